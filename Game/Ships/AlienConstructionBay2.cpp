#include "Game/Ships/AlienConstructionBay2.h"

const WreckingStructure::Layout& AlienConstructionBay2::layout() {
    static const Layout kLayout = {
        "capitalship2_construction.png",
        kTransparent,
        kSmokeBelowHull,
        // The inner box: to the left and right of the centre, above and below.
        150,
        127,
        130,
        // Blast points by step.
        {{-90, 29}, {80, -20}, {0, 0}, {60, 20}, {-60, -30}}};
    return kLayout;
}

AlienConstructionBay2::AlienConstructionBay2(Player* player, PlayAreaView* playArea, double x,
                                             double y)
    : WreckingStructure(
          player, playArea, x, y,
          {kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs, kLength, kWidth},
          ShipType::AlienConstructionBay2, layout()) {}
