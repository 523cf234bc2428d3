#include "Game/Ships/AlienAce2.h"

namespace {
const AlienFighter::Design kDesign = {{200, 3, 130, 280, 500, 60, 45},
                                      140,
                                      400,
                                      {PursuitShip::kLargeShipsFirst, 30, 22},
                                      AlienFighter::Guns::Nose,
                                      "enemyshipbig2.png",
                                      "enemyshipbig2d.png"};
}  // namespace

AlienAce2::AlienAce2(Player* player, Sector* sector, double x, double y)
    : AlienFighter(player, sector, x, y, ShipType::AlienAce2, kDesign) {}
