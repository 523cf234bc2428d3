#pragma once

#include <list>

#include "Game/Ships/PursuitShip.h"

// One of the small spiders a destroyed spider leaves behind: a tiny
// fighter with one nose gun that scatters on a random heading at full speed
// and hunts after 300 ms. It flies the
// pursuit step.
class SmallSpider : public PursuitShip {
public:
    static constexpr int kPoints = 200;
    static constexpr int kHull = 1;
    static constexpr double kTurnRateDegPerS = 100;
    static constexpr double kMaxSpeed = 300;
    static constexpr int kFireIntervalMs = 500;
    static constexpr double kEasyMaxSpeed = 150;
    static constexpr int kHardFireIntervalMs = 350;
    static constexpr int kLength = 20;
    static constexpr int kWidth = 20;
    static constexpr double kNoseDistance = 10;
    static constexpr double kWingDistance = 10;
    static constexpr int kStartAgeMs = 200;
    static constexpr double kStartSpeed = 300;

    SmallSpider(Player* player, Sector* sector, double x, double y);

    void update(int ms, double seconds) override;
    // The nose gun, as the last update placed it.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;
};
