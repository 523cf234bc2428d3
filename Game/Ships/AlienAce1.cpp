/*
 * Gives the first ace a fixed design, built once by an immediately invoked lambda on a
 * value-initialised Design. Unset fields keep their defaults. The nose and wing distances, 30 and
 * 22, are half the length 60 and the width 45, rounded down.
 */
#include "Game/Ships/AlienAce1.h"

namespace {
const AlienFighter::Design kDesign = [] {
    AlienFighter::Design d{};
    d.constants.points = 200;
    d.constants.hull = 3;
    d.constants.turnRateDegPerS = 110;
    d.constants.maxSpeed = 300;
    d.constants.fireIntervalMs = 500;
    d.constants.length = 60;
    d.constants.width = 45;
    // Half of maxSpeed 300; hardFireIntervalMs is 400 against the normal 500.
    d.easyMaxSpeed = 150;
    d.hardFireIntervalMs = 400;
    d.traits.prefersLargeShips = PursuitShip::kNearestFirst;
    d.traits.noseDistance = 30;
    d.traits.wingDistance = 22;
    d.guns = AlienFighter::Guns::Nose;
    d.picture = "enemyshipbig1.png";
    d.damagedPicture = "enemyshipbig1d.png";
    return d;
}();
}  // namespace

AlienAce1::AlienAce1(Player* player, PlayAreaView* playArea, double x, double y)
    : AlienFighter(player, playArea, x, y, ShipType::AlienAce1, kDesign) {}
