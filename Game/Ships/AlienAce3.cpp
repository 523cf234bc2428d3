#include "Game/Ships/AlienAce3.h"

#include <vector>

namespace {
const PursuitShip::FighterTraits kTraits = {PursuitShip::kNearestFirst, AlienAce3::kNoseDistance,
                                            AlienAce3::kWingDistance};
// The damaged picture from the first hit on.
const std::vector<int> kDamagedBelowHull = {AlienAce3::kHull};
}  // namespace

AlienAce3::AlienAce3(Player* player, Sector* sector, double x, double y)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::AlienAce3) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    applyHardFireInterval(kHardFireIntervalMs);
    finishConstruction(x, y, kLength, kWidth);
}

void AlienAce3::update(int ms, double seconds) {
    showDamageFrameForHull(kDamagedBelowHull);
    reduceCollisionCooldown(-ms);
    flyFighterStep(ms, seconds, kTraits);
}

void AlienAce3::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getOutline().left);
    positions.push_back(getOutline().right);
}

void AlienAce3::loadImages() {
    addFrames({"enemyshipbig3.png", "enemyshipbig3d.png"}, kLength, kWidth);
}
