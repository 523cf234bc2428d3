/*
 * Each frame the mine arms once a target comes within 300 units on both axes, unless it is
 * stunned. Armed, it speeds up and turns toward that target. Then it spins its picture, moves
 * along its heading and wraps back into the play area.
 */
#include "Game/Ships/AlienMine.h"

#include <cmath>

AlienMine::AlienMine(Player* player, PlayAreaView* playArea, double x, double y)
    : PursuitShip(player, playArea, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::AlienMine) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    finishConstruction(x, y, kLength, kWidth);
    // Set once here; update never adds age, so the mine stays touchable from the start.
    setAge(kAgeMs);
}

void AlienMine::update(int, double seconds) {
    // Read before steering, so the spin carries on from the angle the picture had when the frame
    // began.
    const double pictureAngle = getPictureAngle();
    if (!updateStun(seconds)) {
        home(seconds);
    }
    spin(pictureAngle, seconds);
    moveAlongHeading(seconds);
    wrapIntoPlayArea();
}

void AlienMine::home(double seconds) {
    const Sighting sighting = sightHostileOrPlayer();
    // The armed flag is never cleared, so one close pass keeps the mine homing for good.
    if (std::fabs(sighting.dx) <= kArmingReach && std::fabs(sighting.dy) <= kArmingReach) {
        armed = true;
    }
    if (armed) {
        accelerate(seconds);
        turnToward(sighting.bearingDeg, seconds);
    }
}

void AlienMine::spin(double fromDeg, double seconds) {
    if (armed) {
        spinPicture(fromDeg, kSpinDegPerS, seconds);
    } else {
        spinPicture(0, 0, seconds);
    }
}

void AlienMine::getGunPositions(std::list<ShpCoord>&) const {}

void AlienMine::loadImages() {
    loadPicture("alienmine.png", kLength, kWidth);
}
