/*
 * Describes the heaviest-armed alien capital ship once, as a function-local static layout, and
 * passes it with the ship's stats to the capital ship base. The base does the turning, firing and
 * damage. This file gives only the pictures, damage limits, turrets, firing order, hit circles and
 * blast points.
 */
#include "Game/Ships/AlienCapitalShip3.h"

#include "Game/Ships/HullLimits.h"

namespace {
const double kRearAhead = -105;
const double kInnerAhead = 48;
}  // namespace

const CapitalShip::Layout& AlienCapitalShip3::layout() {
    static const Layout kLayout = [] {
        Layout l;
        l.intactPicture = "capitalship3.png";
        l.damagedPictureStem = "capitalship3_damaged";
        l.damagedPictures = 28;
        // Picture 1 below 900, one more every 30 down to 28 below 90.
        l.damageHullLimits = steppedHullLimits(900, 30, 90);
        l.turns = kTurns;
        l.rearAhead = kRearAhead;
        l.innerAhead = kInnerAhead;
        // No turret covers 160 to 200 degrees.
        l.turrets = {
            {{-150, 50}, {110, 160}, kLight},  {{-121, 70}, {110, 160}, kLight},
            {{-89, 90}, {100, 150}, kLight},   {{-7, 145}, {60, 120}, kHeavy},
            {{30, 144}, {55, 110}, kHeavy},    {{66, 140}, {50, 100}, kHeavy},
            {{109, 125}, {40, 90}, kHeavy},    {{143, 103}, {30, 80}, kHeavy},
            {{168, 77}, {15, 65}, kHeavy},     {{190, 0}, {330, 30}, kHeavy},
            {{168, -77}, {295, 345}, kHeavy},  {{143, -103}, {280, 330}, kHeavy},
            {{109, -125}, {270, 320}, kHeavy}, {{66, -140}, {260, 310}, kHeavy},
            {{30, -144}, {250, 305}, kHeavy},  {{-7, -145}, {240, 300}, kHeavy},
            {{-89, -90}, {210, 260}, kLight},  {{-121, -70}, {200, 250}, kLight},
            {{-150, -50}, {200, 250}, kLight},
        };
        // Numbers count from 1. The dead-ahead turret, 10, fires first. Then come 9 to 1 down the
        // first side from bow to stern, then 19 to 11 along the other side from stern to bow.
        l.firingOrder = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 19, 18, 17, 16, 15, 14, 13, 12, 11};
        // Two circles only: radius 120 at 48 ahead, and radius 38 at 105 behind.
        l.hitCircles = {{kInnerAhead, 120 * 120}, {kRearAhead, 38 * 38}};
        // Six blast points, each given as ahead then to the side.
        l.blastPoints = {{kRearAhead, 0},  {-121, 40}, {-89, -40},
                         {kInnerAhead, 0}, {0, 37},    {109, -30}};
        return l;
    }();
    return kLayout;
}

AlienCapitalShip3::AlienCapitalShip3(Player* player, PlayAreaView* playArea, double x, double y)
    : CapitalShip(player, playArea, x, y,
                  {kPoints, kHull, kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs, kLength, kWidth},
                  ShipType::AlienCapitalShip3, layout()) {}
