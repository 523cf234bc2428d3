/*
 * Describes the first alien capital ship once and passes that layout, with the ship's stats, to
 * the capital ship base. The layout is a function-local static, built on the first call and shared
 * by every ship of this class.
 */
#include "Game/Ships/AlienCapitalShip1.h"

#include "Game/Ships/HullLimits.h"

namespace {
const double kRearAhead = -125;
const double kInnerAhead = -25;
}  // namespace

const CapitalShip::Layout& AlienCapitalShip1::layout() {
    static const Layout kLayout = [] {
        Layout l;
        l.intactPicture = "capitalship1.png";
        l.damagedPictureStem = "capitalship1_damaged";
        l.damagedPictures = 27;
        // Picture 1 below 600, one more every 20 down to 27 below 80.
        l.damageHullLimits = steppedHullLimits(600, 20, 80);
        l.turns = kTurns;
        l.rearAhead = kRearAhead;
        l.innerAhead = kInnerAhead;
        // Each turret gives its offset ahead of the centre and to the side, the arc of bearings it
        // covers, and its laser. The list runs from the stern up one side to the two heavy bow
        // guns, then from the bow back along the other side. An arc such as 330 to 30 wraps
        // through 0.
        l.turrets = {
            {{-165, 88}, {130, 180}, kLight},   {{-141, 110}, {115, 165}, kLight},
            {{-107, 125}, {100, 150}, kLight},  {{-73, 135}, {80, 130}, kLight},
            {{-39, 140}, {65, 115}, kLight},    {{0, 137}, {50, 100}, kLight},
            {{34, 129}, {30, 80}, kLight},      {{66, 115}, {15, 65}, kLight},
            {{157, 20}, {330, 30}, kHeavy},     {{157, -20}, {330, 30}, kHeavy},
            {{66, -115}, {295, 345}, kLight},   {{34, -129}, {280, 330}, kLight},
            {{0, -137}, {260, 310}, kLight},    {{-39, -140}, {245, 295}, kLight},
            {{-73, -135}, {230, 280}, kLight},  {{-107, -125}, {210, 260}, kLight},
            {{-141, -110}, {195, 255}, kLight}, {{-165, -88}, {180, 240}, kLight},
        };
        // Turret numbers count from 1. The heavy bow pair, 9 and 10, comes first, then the first
        // side from bow to stern (8 down to 1), then the other side from stern to bow (18 down to
        // 11).
        l.firingOrder = {9, 10, 8, 7, 6, 5, 4, 3, 2, 1, 18, 17, 16, 15, 14, 13, 12, 11};
        // Each circle is a distance ahead of the centre and a squared radius: radius 100 at 25
        // behind, 75 at 125 behind and 90 at the centre.
        l.hitCircles = {{kInnerAhead, 100 * 100}, {kRearAhead, 75 * 75}, {0, 90 * 90}};
        l.blastPoints = {{kRearAhead, 0},  {-141, 40}, {-107, -40},
                         {kInnerAhead, 0}, {0, 37},    {34, -30}};
        return l;
    }();
    return kLayout;
}

AlienCapitalShip1::AlienCapitalShip1(Player* player, PlayAreaView* playArea, double x, double y)
    : CapitalShip(player, playArea, x, y,
                  {kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs, kLength, kWidth},
                  ShipType::AlienCapitalShip1, layout()) {}
