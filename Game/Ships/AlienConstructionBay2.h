#pragma once

#include "Game/Ships/WreckingStructure.h"

// An alien bay with a capital ship under construction, 400 by 300: shots
// hit it from 150 behind its centre to 127 ahead and within 130 along y. It
// smokes only once its hull is below 200.
class AlienConstructionBay2 : public WreckingStructure {
public:
    static constexpr int kPoints = 750;
    static constexpr int kHull = 300;
    static constexpr double kLength = 400;
    static constexpr double kWidth = 300;
    static constexpr int kSmokeBelowHull = 200;

    AlienConstructionBay2(Player* player, PlayAreaView* playArea, double x, double y);

private:
    // Picture, inner box and blast points.
    static const Layout& layout();
};
