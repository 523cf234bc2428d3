#include "Game/Ships/AlienBomberShip.h"

namespace {
const AlienFighter::Design kDesign = {{100, 1, 110, 240, 1000, 40, 30},
                                      144,
                                      750,
                                      {PursuitShip::kLargeShipsFirst, 20, 15},
                                      AlienFighter::Guns::Nose,
                                      "enemyship2.png",
                                      nullptr};
}  // namespace

AlienBomberShip::AlienBomberShip(Player* player, Sector* sector, double x, double y)
    : AlienFighter(player, sector, x, y, ShipType::AlienBomberShip, kDesign) {}
