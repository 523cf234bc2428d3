#include "Game/Ships/AlienAce1.h"

namespace {
const AlienFighter::Design kDesign = {{200, 3, 110, 300, 500, 60, 45},
                                      150,
                                      400,
                                      {PursuitShip::kNearestFirst, 30, 22},
                                      AlienFighter::Guns::Nose,
                                      "enemyshipbig1.png",
                                      "enemyshipbig1d.png"};
}  // namespace

AlienAce1::AlienAce1(Player* player, Sector* sector, double x, double y)
    : AlienFighter(player, sector, x, y, ShipType::AlienAce1, kDesign) {}
