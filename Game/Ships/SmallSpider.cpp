#include "Game/Ships/SmallSpider.h"

#include <cstdlib>

namespace {
const AlienFighter::Design kDesign = {{200, 1, 100, 300, 500, 20, 20},
                                      150,
                                      350,
                                      {PursuitShip::kNearestFirst, 10, 10},
                                      AlienFighter::Guns::Nose,
                                      "spidershipsmall.png",
                                      nullptr};
const int kWholeTurnDeg = 360;
}  // namespace

SmallSpider::SmallSpider(Player* player, Sector* sector, double x, double y)
    : AlienFighter(player, sector, x, y, ShipType::SmallSpider, kDesign) {
    setAge(kStartAgeMs);
    setHeading(std::rand() % kWholeTurnDeg);
    setSpeed(kStartSpeed);
}
