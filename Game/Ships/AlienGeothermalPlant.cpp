#include "Game/Ships/AlienGeothermalPlant.h"

const WreckingStructure::Layout& AlienGeothermalPlant::layout() {
    static const Layout kLayout = {
        "plant.png",
        kNoTransparency,
        kHull,
        // The inner box: to the left and right of the centre, above and below.
        75,
        75,
        75,
        // Blast points by step.
        {{-50, 29}, {40, -20}, {0, 0}, {30, 20}, {-30, -30}}};
    return kLayout;
}

AlienGeothermalPlant::AlienGeothermalPlant(Player* player, PlayAreaView* playArea, double x,
                                           double y)
    : WreckingStructure(
          player, playArea, x, y,
          {kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs, kLength, kWidth},
          ShipType::AlienGeothermalPlant, layout()) {}
