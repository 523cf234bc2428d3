#include "Game/Ships/Wingman.h"

Wingman::Wingman(Player* player, Sector* sector, ShipType type)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kEarthSide, type),
      hitReaction(kHull) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
}

PursuitShip::Sighting Wingman::tumbleOrHunt(int ms, double seconds) {
    addAge(ms);
    Sighting sighting;
    if (hitReaction.tumbles(getHull(), ms)) {
        turnHeadingLeft(seconds);
    } else if (getAge() >= kHuntAgeMs) {
        sighting = sightHostile();
        pursue(sighting, closeRange(sighting), seconds);
    }
    return sighting;
}
