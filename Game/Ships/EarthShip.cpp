#include "Game/Ships/EarthShip.h"

EarthShip::EarthShip(Player* player, Sector* sector, double x, double y)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kEarthSide, ShipType::EarthShip),
      hitReaction(kHull) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    finishConstruction(x, y, kLength, kWidth);
}

void EarthShip::update(int ms, double seconds) {
    addAge(ms);
    Sighting sighting;
    if (hitReaction.tumbles(getHull(), ms)) {
        turnLeft(seconds);
    } else if (getAge() >= kHuntAgeMs) {
        sighting = sightHostile();
        pursue(sighting, fighterCloseRange(sighting), seconds);
    }
    moveAlongHeading(seconds);
    requestFire(sighting, ms, kFighterFireWindow, Aim::Required);
    const ShpCoord centre = wrapIntoPlayArea();
    gunPoint = pointAlongHeading(centre, kGunDistance, 0);
    setCollisionPoints({centre, gunPoint, pointAlongHeading(centre, -kGunDistance, 0),
                        pointAlongHeading(centre, kAxisPointDistance, 0),
                        pointAlongHeading(centre, -kAxisPointDistance, 0)});
}

void EarthShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(gunPoint);
}

void EarthShip::loadImages() {
    loadPicture("earthship.png", kLength, kWidth);
}
