#include "Game/Ships/AlienFighterShip.h"

namespace {
const PursuitShip::FighterTraits kTraits = {
    PursuitShip::kNearestFirst, AlienFighterShip::kNoseDistance, AlienFighterShip::kWingDistance};
}  // namespace

AlienFighterShip::AlienFighterShip(Player* player, Sector* sector, double x, double y)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::AlienFighterShip) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    applyHardFireInterval(kHardFireIntervalMs);
    finishConstruction(x, y, kLength, kWidth);
}

void AlienFighterShip::update(int ms, double seconds) {
    flyFighterStep(ms, seconds, kTraits);
}

void AlienFighterShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getOutline().left);
    positions.push_back(getOutline().right);
}

void AlienFighterShip::loadImages() {
    loadPicture("enemyship3.png", kLength, kWidth);
}
