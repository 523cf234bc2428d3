/*
 * Shares the escort step: tumbleOrHunt ages the ship, turns it left while its hit reaction says it
 * tumbles, and otherwise hunts once it is old enough; the returned sighting stays as constructed
 * while it tumbles or is still young.
 */
#include "Game/Ships/Wingman.h"

Wingman::Wingman(Player* player, PlayAreaView* playArea, ShipType type)
    : PursuitShip(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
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
