/*
 * Gives the second ace a fixed design, built once by an immediately invoked lambda on a
 * value-initialised Design. It differs from the first ace in turn rate, speeds and pictures, and
 * in choosing large ships first. Its nose and wing distances are half its length and width.
 */
#include "Game/Ships/AlienAce2.h"

namespace {
const AlienFighter::Design kDesign = [] {
    AlienFighter::Design d{};
    d.constants.points = 200;
    d.constants.hull = 3;
    d.constants.turnRateDegPerS = 130;
    d.constants.maxSpeed = 280;
    d.constants.fireIntervalMs = 500;
    d.constants.length = 60;
    d.constants.width = 45;
    // Half of maxSpeed 280; hardFireIntervalMs is 400 against the normal 500.
    d.easyMaxSpeed = 140;
    d.hardFireIntervalMs = 400;
    d.traits.prefersLargeShips = PursuitShip::kLargeShipsFirst;
    d.traits.noseDistance = 30;
    d.traits.wingDistance = 22;
    d.guns = AlienFighter::Guns::Nose;
    d.picture = "enemyshipbig2.png";
    d.damagedPicture = "enemyshipbig2d.png";
    return d;
}();
}  // namespace

AlienAce2::AlienAce2(Player* player, PlayAreaView* playArea, double x, double y)
    : AlienFighter(player, playArea, x, y, ShipType::AlienAce2, kDesign) {}
