#pragma once

#include <list>

#include "Game/Ships/PursuitShip.h"

// The largest elite alien fighter: three hull points and a gun at each
// wing; it shows its damaged picture once hit. It flies the
// pursuit step.
class AlienAce3 : public PursuitShip {
public:
    static constexpr int kPoints = 200;
    static constexpr int kHull = 3;
    static constexpr double kTurnRateDegPerS = 120;
    static constexpr double kMaxSpeed = 290;
    static constexpr int kFireIntervalMs = 500;
    static constexpr double kEasyMaxSpeed = 145;
    static constexpr int kHardFireIntervalMs = 400;
    static constexpr int kLength = 75;
    static constexpr int kWidth = 75;
    static constexpr double kNoseDistance = 37;
    static constexpr double kWingDistance = 37;

    AlienAce3(Player* player, Sector* sector, double x, double y);

    void update(int ms, double seconds) override;
    // The left, then the right wing gun, as the last update placed them.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;
};
