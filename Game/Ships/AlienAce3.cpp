#include "Game/Ships/AlienAce3.h"

namespace {
const AlienFighter::Design kDesign = {{200, 3, 120, 290, 500, 75, 75},
                                      145,
                                      400,
                                      {PursuitShip::kNearestFirst, 37, 37},
                                      AlienFighter::Guns::Wings,
                                      "enemyshipbig3.png",
                                      "enemyshipbig3d.png"};
}  // namespace

AlienAce3::AlienAce3(Player* player, Sector* sector, double x, double y)
    : AlienFighter(player, sector, x, y, ShipType::AlienAce3, kDesign) {}
