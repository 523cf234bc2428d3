/*
 * Fills the bomber's design once, when the program loads. Each bomber is built from it, and the
 * fighter base keeps only a reference to it, so the design lives at namespace scope for the whole
 * run. A null damaged picture means no second frame.
 */
#include "Game/Ships/AlienBomberShip.h"

namespace {
const AlienFighter::Design kDesign = [] {
    AlienFighter::Design d{};
    d.constants.points = 100;
    d.constants.hull = 1;
    d.constants.turnRateDegPerS = 110;
    d.constants.maxSpeed = 240;
    d.constants.fireIntervalMs = 1000;
    d.constants.length = 40;
    d.constants.width = 30;
    d.easyMaxSpeed = 144;
    d.hardFireIntervalMs = 750;
    d.traits.prefersLargeShips = PursuitShip::kLargeShipsFirst;
    d.traits.noseDistance = 20;
    d.traits.wingDistance = 15;
    d.guns = AlienFighter::Guns::Nose;
    d.picture = "enemyship2.png";
    d.damagedPicture = nullptr;
    return d;
}();
}  // namespace

AlienBomberShip::AlienBomberShip(Player* player, PlayAreaView* playArea, double x, double y)
    : AlienFighter(player, playArea, x, y, ShipType::AlienBomberShip, kDesign) {}
