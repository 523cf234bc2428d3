/*
 * Fills the design of the wing-gunned fighter once, when the program loads, and builds each ship
 * from it. The fighter base holds the design by reference, so it lives at namespace scope. It
 * targets the nearest ship first and has no damaged picture.
 */
#include "Game/Ships/AlienFighterShip.h"

namespace {
const AlienFighter::Design kDesign = [] {
    AlienFighter::Design d{};
    d.constants.points = 100;
    d.constants.hull = 1;
    d.constants.turnRateDegPerS = 95;
    d.constants.maxSpeed = 245;
    d.constants.fireIntervalMs = 1000;
    d.constants.length = 40;
    d.constants.width = 50;
    d.easyMaxSpeed = 147;
    d.hardFireIntervalMs = 750;
    d.traits.prefersLargeShips = PursuitShip::kNearestFirst;
    d.traits.noseDistance = 20;
    d.traits.wingDistance = 25;
    d.guns = AlienFighter::Guns::Wings;
    d.picture = "enemyship3.png";
    d.damagedPicture = nullptr;
    return d;
}();
}  // namespace

AlienFighterShip::AlienFighterShip(Player* player, PlayAreaView* playArea, double x, double y)
    : AlienFighter(player, playArea, x, y, ShipType::AlienFighterShip, kDesign) {}
