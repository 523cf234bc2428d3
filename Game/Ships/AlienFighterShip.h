#pragma once

#include <list>

#include "Game/Ships/PursuitShip.h"

// An alien fighter of one hull point with broad wings and a gun at each
// wing tip. It flies the
// pursuit step.
class AlienFighterShip : public PursuitShip {
public:
    static constexpr int kPoints = 100;
    static constexpr int kHull = 1;
    static constexpr double kTurnRateDegPerS = 95;
    static constexpr double kMaxSpeed = 245;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr double kEasyMaxSpeed = 147;
    static constexpr int kHardFireIntervalMs = 750;
    static constexpr int kLength = 40;
    static constexpr int kWidth = 50;
    static constexpr double kNoseDistance = 20;
    static constexpr double kWingDistance = 25;

    AlienFighterShip(Player* player, Sector* sector, double x, double y);

    void update(int ms, double seconds) override;
    // The left, then the right wing gun, as the last update placed them.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;
};
