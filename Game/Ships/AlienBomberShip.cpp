#include "Game/Ships/AlienBomberShip.h"

namespace {
const PursuitShip::FighterTraits kTraits = {
    PursuitShip::kLargeShipsFirst, AlienBomberShip::kNoseDistance, AlienBomberShip::kWingDistance};
}  // namespace

AlienBomberShip::AlienBomberShip(Player* player, Sector* sector, double x, double y)
    : PursuitShip(player, sector, kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs,
                  kAlienSide, ShipType::AlienBomberShip) {
    applyEasyMaxSpeed(kEasyMaxSpeed);
    applyHardFireInterval(kHardFireIntervalMs);
    finishConstruction(x, y, kLength, kWidth);
}

void AlienBomberShip::update(int ms, double seconds) {
    flyFighterStep(ms, seconds, kTraits);
}

void AlienBomberShip::getGunPositions(std::list<ShpCoord>& positions) const {
    positions.push_back(getOutline().nose);
}

void AlienBomberShip::loadImages() {
    loadPicture("enemyship2.png", kLength, kWidth);
}
