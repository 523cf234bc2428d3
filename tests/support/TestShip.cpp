/*
 * Builds a small test ship on Ship from the class's constants, then sets its easy-level speed and
 * hard-level fire interval and places it. update runs the frame steps in order: age, time since
 * the shot, stun, motion along the heading, wrap into the play area. It then rebuilds the
 * collision points and the gun from the new position. placeAt rebuilds them the same way, so guns
 * set with setGuns last only until the next update or placement.
 */
#include "support/TestShip.h"

namespace {
const char* const kPicture = "enemyship1.png";
}  // namespace

TestShip::TestShip(Player* player, PlayAreaView* playArea, ShipType type, bool earthSide, double x,
                   double y)
    : Ship(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
           earthSide, type) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    applyHardFireInterval(kHardFireIntervalMs);
    finishConstruction(x, y, kLength, kWidth);
    // refreshPoints reads the ship's position, so it has to come after finishConstruction has
    // placed the ship.
    refreshPoints();
}

void TestShip::loadImages() {
    loadPicture(kPicture, static_cast<int>(kLength), static_cast<int>(kWidth));
}

void TestShip::update(int ms, double seconds) {
    addAge(ms);
    addMsSinceShot(ms);
    updateStun(seconds);
    moveAlongHeading(seconds);
    wrapIntoPlayArea();
    refreshPoints();
}

void TestShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.insert(positions.end(), guns.begin(), guns.end());
}

void TestShip::placeAt(double x, double y) {
    setPosition(x, y, getZ());
    refreshPoints();
}

// Each call replaces all five collision points and the gun list, so points set from outside do not
// survive the next refresh.
void TestShip::refreshPoints() {
    const ShpCoord centre = getGraphicCoord();
    const ShpCoord nose = pointAlongHeading(centre, kNoseDistance, 0);
    setCollisionPoints({centre, nose, pointAlongHeading(centre, -kNoseDistance, 0),
                        pointAlongHeading(centre, 0, kWingDistance),
                        pointAlongHeading(centre, 0, -kWingDistance)});
    guns = {nose};
}
