/*
 * Steps the earth ship each frame: it tumbles or hunts, moves, and asks to fire only when aimed at
 * a sighted target inside the fighter window. It then wraps and lays five collision points along
 * its axis.
 */
#include "Game/Ships/EarthShip.h"

EarthShip::EarthShip(Player* player, PlayAreaView* playArea, double x, double y)
    : Wingman(player, playArea, ShipType::EarthShip) {
    finishConstruction(x, y, kLength, kWidth);
}

void EarthShip::update(int ms, double seconds) {
    const Sighting sighting = tumbleOrHunt(ms, seconds);
    moveAlongHeading(seconds);
    requestFire(sighting, ms, kFighterFireWindow, Aim::Required);
    const ShpCoord centre = wrapIntoPlayArea();
    // Stored so that getGunPositions reports the nose gun from this update.
    gunPoint = pointAlongHeading(centre, kGunDistance, 0);
    setCollisionPoints({centre, gunPoint, pointAlongHeading(centre, -kGunDistance, 0),
                        pointAlongHeading(centre, kAxisPointDistance, 0),
                        pointAlongHeading(centre, -kAxisPointDistance, 0)});
}

double EarthShip::closeRange(const Sighting& sighting) const {
    return fighterCloseRange(sighting);
}

void EarthShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(gunPoint);
}

void EarthShip::loadImages() {
    loadPicture("earthship.png", kLength, kWidth);
}
