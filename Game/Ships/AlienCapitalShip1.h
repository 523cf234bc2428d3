#pragma once

#include "Game/Ships/CapitalShip.h"

// The heaviest alien warship: 400 by 300, eighteen turrets around its
// outline, a heavy pair in the bow; it turns toward its target.
class AlienCapitalShip1 : public CapitalShip {
public:
    static constexpr int kPoints = 2000;
    static constexpr int kHull = 600;
    static constexpr int kFireIntervalMs = 300;
    static constexpr double kLength = 400;
    static constexpr double kWidth = 300;

    AlienCapitalShip1(Player* player, PlayAreaView* playArea, double x, double y);

private:
    // Pictures, turrets, hit circles and blast points.
    static const Layout& layout();
};
