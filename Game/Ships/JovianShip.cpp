#include "Game/Ships/JovianShip.h"

JovianShip::JovianShip(Player* player, Sector* sector, double x, double y)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kEarthSide, ShipType::JovianShip),
      hitReaction(kHull) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    finishConstruction(x, y, kLength, kWidth);
}

// Turns change the heading; the spin alone sets the picture's angle.
void JovianShip::update(int ms, double seconds) {
    addAge(ms);
    const double spin = getPictureAngle();
    Sighting sighting;
    if (hitReaction.tumbles(getHull(), ms)) {
        turnHeadingLeft(seconds);
    } else if (getAge() >= kHuntAgeMs) {
        sighting = sightHostile();
        pursue(sighting, kCloseRange, seconds);
    }
    spinPicture(spin, kSpinDegPerS, seconds);
    moveAlongHeading(seconds);
    requestFire(sighting, ms, kFighterFireWindow, Aim::Required);
    setCollisionPoints({wrapIntoPlayArea()});
}

void JovianShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getGraphicCoord());
}

void JovianShip::loadImages() {
    loadWholePicture("jovianship.png");
}
