#pragma once

#include "Game/Ships/CapitalShip.h"

// The heaviest-armed alien capital ship: 400 by 300, nineteen turrets, most
// of them heavy; it turns toward its target and has no turret astern.
class AlienCapitalShip3 : public CapitalShip {
public:
    static constexpr int kPoints = 3000;
    static constexpr int kHull = 900;
    static constexpr int kFireIntervalMs = 300;
    static constexpr double kLength = 400;
    static constexpr double kWidth = 300;

    AlienCapitalShip3(Player* player, PlayAreaView* playArea, double x, double y);

private:
    // Pictures, turrets, hit circles and blast points.
    static const Layout& layout();
};
