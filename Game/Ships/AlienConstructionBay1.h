#pragma once

#include "Game/Ships/WreckingStructure.h"

// An alien bay with a mother ship under construction, 200 by 160: shots hit
// it within 65 along x and 75 along y of its centre.
class AlienConstructionBay1 : public WreckingStructure {
public:
    static constexpr int kPoints = 500;
    static constexpr int kHull = 200;
    static constexpr double kLength = 200;
    static constexpr double kWidth = 160;

    AlienConstructionBay1(Player* player, PlayAreaView* playArea, double x, double y);

private:
    // Picture, inner box and blast points.
    static const Layout& layout();
};
