#include "Game/Ships/SmallSpider.h"

#include <cstdlib>

namespace {
const PursuitShip::FighterTraits kTraits = {PursuitShip::kNearestFirst, SmallSpider::kNoseDistance,
                                            SmallSpider::kWingDistance};
const int kWholeTurnDeg = 360;
}  // namespace

SmallSpider::SmallSpider(Player* player, Sector* sector, double x, double y)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::SmallSpider) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    applyHardFireInterval(kHardFireIntervalMs);
    finishConstruction(x, y, kLength, kWidth);
    setAge(kStartAgeMs);
    setHeading(std::rand() % kWholeTurnDeg);
    setSpeed(kStartSpeed);
}

void SmallSpider::update(int ms, double seconds) {
    flyFighterStep(ms, seconds, kTraits);
}

void SmallSpider::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getOutline().nose);
}

void SmallSpider::loadImages() {
    loadPicture("spidershipsmall.png", kLength, kWidth);
}
