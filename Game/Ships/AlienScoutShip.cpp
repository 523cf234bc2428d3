/*
 * Fills one static design table, built once by an immediately called lambda, and hands it to
 * AlienFighter; the scout's numbers, picture and single nose gun all come from that table.
 */
#include "Game/Ships/AlienScoutShip.h"

namespace {
const AlienFighter::Design kDesign = [] {
    AlienFighter::Design d{};
    d.constants.points = 100;
    d.constants.hull = 1;
    d.constants.turnRateDegPerS = 80;
    d.constants.maxSpeed = 250;
    d.constants.fireIntervalMs = 1000;
    d.constants.length = 40;
    d.constants.width = 30;
    d.easyMaxSpeed = 150;
    d.hardFireIntervalMs = 750;
    d.traits.prefersLargeShips = PursuitShip::kNearestFirst;
    d.traits.noseDistance = 20;
    d.traits.wingDistance = 15;
    d.guns = AlienFighter::Guns::Nose;
    d.picture = "enemyship1.png";
    // Null: the scout has no damaged picture.
    d.damagedPicture = nullptr;
    return d;
}();
}  // namespace

AlienScoutShip::AlienScoutShip(Player* player, PlayAreaView* playArea, double x, double y)
    : AlienFighter(player, playArea, x, y, ShipType::AlienScoutShip, kDesign) {}
