#include "Game/Ships/AlienAce1.h"

#include <vector>

namespace {
const PursuitShip::FighterTraits kTraits = {PursuitShip::kNearestFirst, AlienAce1::kNoseDistance,
                                            AlienAce1::kWingDistance};
// The damaged picture from the first hit on.
const std::vector<int> kDamagedBelowHull = {AlienAce1::kHull};
}  // namespace

AlienAce1::AlienAce1(Player* player, Sector* sector, double x, double y)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::AlienAce1) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    applyHardFireInterval(kHardFireIntervalMs);
    finishConstruction(x, y, kLength, kWidth);
}

void AlienAce1::update(int ms, double seconds) {
    showDamageFrameForHull(kDamagedBelowHull);
    reduceCollisionCooldown(-ms);
    flyFighterStep(ms, seconds, kTraits);
}

void AlienAce1::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getOutline().nose);
}

void AlienAce1::loadImages() {
    addFrames({"enemyshipbig1.png", "enemyshipbig1d.png"}, kLength, kWidth);
}
