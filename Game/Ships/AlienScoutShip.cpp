#include "Game/Ships/AlienScoutShip.h"

namespace {
const AlienFighter::Design kDesign = {{100, 1, 80, 250, 1000, 40, 30},
                                      150,
                                      750,
                                      {PursuitShip::kNearestFirst, 20, 15},
                                      AlienFighter::Guns::Nose,
                                      "enemyship1.png",
                                      nullptr};
}  // namespace

AlienScoutShip::AlienScoutShip(Player* player, Sector* sector, double x, double y)
    : AlienFighter(player, sector, x, y, ShipType::AlienScoutShip, kDesign) {}
