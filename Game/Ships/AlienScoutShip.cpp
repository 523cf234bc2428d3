#include "Game/Ships/AlienScoutShip.h"

namespace {
const PursuitShip::FighterTraits kTraits = {
    PursuitShip::kNearestFirst, AlienScoutShip::kNoseDistance, AlienScoutShip::kWingDistance};
}  // namespace

AlienScoutShip::AlienScoutShip(Player* player, Sector* sector, double x, double y)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::AlienScoutShip) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    applyHardFireInterval(kHardFireIntervalMs);
    finishConstruction(x, y, kLength, kWidth);
}

void AlienScoutShip::update(int ms, double seconds) {
    flyFighterStep(ms, seconds, kTraits);
}

void AlienScoutShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getOutline().nose);
}

void AlienScoutShip::loadImages() {
    loadPicture("enemyship1.png", kLength, kWidth);
}
