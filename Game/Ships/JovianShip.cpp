/*
 * Gives the jovian wingman its size, spin and central gun. Each frame it lets Wingman's
 * tumbleOrHunt steer, spins its picture independently of the heading, moves, and fires through the
 * fighters' window.
 */
#include "Game/Ships/JovianShip.h"

JovianShip::JovianShip(Player* player, PlayAreaView* playArea, double x, double y)
    : Wingman(player, playArea, ShipType::JovianShip) {
    finishConstruction(x, y, kLength, kWidth);
}

// Turns change the heading; the spin alone sets the picture's angle.
void JovianShip::update(int ms, double seconds) {
    // Kept before tumbleOrHunt turns the heading, so the spin continues from last frame's picture
    // angle.
    const double spin = getPictureAngle();
    const Sighting sighting = tumbleOrHunt(ms, seconds);
    spinPicture(spin, kSpinDegPerS, seconds);
    moveAlongHeading(seconds);
    // With Aim::Required it fires only while its heading is within a degree of the bearing.
    requestFire(sighting, ms, kFighterFireWindow, Aim::Required);
    setCollisionPoints({wrapIntoPlayArea()});
}

double JovianShip::closeRange(const Sighting&) const {
    return kCloseRange;
}

void JovianShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getGraphicCoord());
}

void JovianShip::loadImages() {
    loadWholePicture("jovianship.png");
}
