/*
 * Gives the third ace a fixed design, built once by an immediately invoked lambda on a
 * value-initialised Design. Unlike the other two aces, it has a square 75 by 75 body with guns on
 * the wings, not the nose.
 */
#include "Game/Ships/AlienAce3.h"

namespace {
const AlienFighter::Design kDesign = [] {
    AlienFighter::Design d{};
    d.constants.points = 200;
    d.constants.hull = 3;
    d.constants.turnRateDegPerS = 120;
    d.constants.maxSpeed = 290;
    d.constants.fireIntervalMs = 500;
    d.constants.length = 75;
    d.constants.width = 75;
    d.easyMaxSpeed = 145;
    d.hardFireIntervalMs = 400;
    d.traits.prefersLargeShips = PursuitShip::kNearestFirst;
    // Both distances are 37, half of 75 rounded down, because length and width are equal.
    d.traits.noseDistance = 37;
    d.traits.wingDistance = 37;
    d.guns = AlienFighter::Guns::Wings;
    d.picture = "enemyshipbig3.png";
    d.damagedPicture = "enemyshipbig3d.png";
    return d;
}();
}  // namespace

AlienAce3::AlienAce3(Player* player, PlayAreaView* playArea, double x, double y)
    : AlienFighter(player, playArea, x, y, ShipType::AlienAce3, kDesign) {}
