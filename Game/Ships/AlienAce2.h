#pragma once

#include <list>

#include "Game/Ships/PursuitShip.h"

// An elite alien fighter of three hull points with one nose gun that goes
// for the big ships of the earth side first (except on easy); it shows its
// damaged picture once hit. It flies the
// pursuit step.
class AlienAce2 : public PursuitShip {
public:
    static constexpr int kPoints = 200;
    static constexpr int kHull = 3;
    static constexpr double kTurnRateDegPerS = 130;
    static constexpr double kMaxSpeed = 280;
    static constexpr int kFireIntervalMs = 500;
    static constexpr double kEasyMaxSpeed = 140;
    static constexpr int kHardFireIntervalMs = 400;
    static constexpr int kLength = 60;
    static constexpr int kWidth = 45;
    static constexpr double kNoseDistance = 30;
    static constexpr double kWingDistance = 22;

    AlienAce2(Player* player, Sector* sector, double x, double y);

    void update(int ms, double seconds) override;
    // The nose gun, as the last update placed it.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;
};
