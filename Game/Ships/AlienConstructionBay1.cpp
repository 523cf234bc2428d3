#include "Game/Ships/AlienConstructionBay1.h"

const WreckingStructure::Layout& AlienConstructionBay1::layout() {
    static const Layout kLayout = {
        "mothership_construction.png",
        kTransparent,
        kHull,
        // The inner box: to the left and right of the centre, above and below.
        65,
        65,
        75,
        // Blast points by step.
        {{-50, 29}, {40, -20}, {0, 0}, {30, 20}, {-30, -30}}};
    return kLayout;
}

AlienConstructionBay1::AlienConstructionBay1(Player* player, PlayAreaView* playArea, double x,
                                             double y)
    : WreckingStructure(
          player, playArea, x, y,
          {kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs, kLength, kWidth},
          ShipType::AlienConstructionBay1, layout()) {}
