#include "Game/Ships/AlienFighterShip.h"

namespace {
const AlienFighter::Design kDesign = {{100, 1, 95, 245, 1000, 40, 50},
                                      147,
                                      750,
                                      {PursuitShip::kNearestFirst, 20, 25},
                                      AlienFighter::Guns::Wings,
                                      "enemyship3.png",
                                      nullptr};
}  // namespace

AlienFighterShip::AlienFighterShip(Player* player, Sector* sector, double x, double y)
    : AlienFighter(player, sector, x, y, ShipType::AlienFighterShip, kDesign) {}
