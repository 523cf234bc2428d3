/*
 * Builds a wreckable alien ship. The class's constants are copied and feed Ship, the blast points
 * and blast count feed WreckSequence, and the smoke trail is started, stepped and drawn only
 * through the calls below.
 */
#include "Game/Ships/WreckingShip.h"

WreckingShip::WreckingShip(Player* player, PlayAreaView* playArea, const ShipConstants& constants,
                           ShipType type, const std::vector<HullOffset>& blastPoints,
                           int blastsInSequence)
    : Ship(player, playArea, constants.points, constants.hull, constants.turnRateDegPerS,
           constants.maxSpeed, constants.fireIntervalMs, kAlienSide, type),
      WreckSequence(*this, blastPoints, blastsInSequence),
      constants(constants),
      smoke(player, this) {}

void WreckingShip::finishWreckingShip(double x, double y) {
    // Length and width come from the copied constants, not from the caller.
    finishConstruction(x, y, constants.length, constants.width);
}

void WreckingShip::startSmoke() {
    smoke.start();
}

void WreckingShip::updateSmoke(double seconds) {
    smoke.update(seconds);
}

void WreckingShip::drawExtra() {
    smoke.draw();
}
