#pragma once

#include <list>

#include "Game/Ships/PursuitShip.h"

// The smallest alien fighter: one hull point and one gun in its nose. It flies the
// pursuit step.
class AlienScoutShip : public PursuitShip {
public:
    static constexpr int kPoints = 100;
    static constexpr int kHull = 1;
    static constexpr double kTurnRateDegPerS = 80;
    static constexpr double kMaxSpeed = 250;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr double kEasyMaxSpeed = 150;
    static constexpr int kHardFireIntervalMs = 750;
    static constexpr int kLength = 40;
    static constexpr int kWidth = 30;
    static constexpr double kNoseDistance = 20;
    static constexpr double kWingDistance = 15;

    AlienScoutShip(Player* player, Sector* sector, double x, double y);

    void update(int ms, double seconds) override;
    // The nose gun, as the last update placed it.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;
};
