#include "Game/Ships/AlienAce2.h"

#include <vector>

namespace {
const PursuitShip::FighterTraits kTraits = {PursuitShip::kLargeShipsFirst, AlienAce2::kNoseDistance,
                                            AlienAce2::kWingDistance};
// The damaged picture from the first hit on.
const std::vector<int> kDamagedBelowHull = {AlienAce2::kHull};
}  // namespace

AlienAce2::AlienAce2(Player* player, Sector* sector, double x, double y)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::AlienAce2) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    applyHardFireInterval(kHardFireIntervalMs);
    finishConstruction(x, y, kLength, kWidth);
}

void AlienAce2::update(int ms, double seconds) {
    showDamageFrameForHull(kDamagedBelowHull);
    reduceCollisionCooldown(-ms);
    flyFighterStep(ms, seconds, kTraits);
}

void AlienAce2::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getOutline().nose);
}

void AlienAce2::loadImages() {
    addFrames({"enemyshipbig2.png", "enemyshipbig2d.png"}, kLength, kWidth);
}
