#pragma once

#include "Game/Ships/WreckingStructure.h"

// An alien geothermal plant on the ground, 200 by 200, an opaque picture:
// shots hit it within 75 of its centre along x and y.
class AlienGeothermalPlant : public WreckingStructure {
public:
    static constexpr int kPoints = 5000;
    static constexpr int kHull = 400;
    static constexpr double kLength = 200;
    static constexpr double kWidth = 200;

    AlienGeothermalPlant(Player* player, PlayAreaView* playArea, double x, double y);

private:
    // Picture, inner box and blast points.
    static const Layout& layout();
};
