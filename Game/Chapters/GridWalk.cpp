/*
 * Walks a fixed 5000 unit square row by row from the bottom, offering each point to a rule that
 * may drop or move it; the rules keep clear the centre, where the player starts, the lines through
 * it or the square around it.
 */
#include "Game/Chapters/GridWalk.h"

namespace {

// The walk covers the standard play area whatever the chapter's size.
const int kWalkedSize = 5000;
const double kCentre = 2500;
const double kMovedRightX = 2800;
const double kMovedLeftX = 2000;
const double kTopRowY = 3750;
const double kLoweredTopRowY = 3650;
const double kCentreSquareHalf = 500;

bool isCentre(const PlanPoint& point) {
    return point.x == kCentre && point.y == kCentre;
}

bool isNearCentre(double value) {
    return value > kCentre - kCentreSquareHalf && value < kCentre + kCentreSquareHalf;
}

}  // namespace

std::vector<PlanPoint> gridWalk(const GridSteps& steps, GridPointRule rule) {
    std::vector<PlanPoint> built;
    int x = 0;
    int y = 0;
    while (y < kWalkedSize) {
        PlanPoint point{static_cast<double>(x), static_cast<double>(y)};
        if (rule(point)) {
            built.push_back(point);
        }
        // Coarse grid trace: 0,0 and 2500,0; then x reaches 5000 and wraps to -1250 at y 1250,
        // lifted to 1250; then 1250,1250 and 3750,1250; the next row gives 0,2500 and 2500,2500,
        // and so on, eight points until y reaches 5000.
        x += steps.step;
        if (x >= kWalkedSize) {
            x -= steps.offset;
            y += steps.rowStep;
        }
        while (x < 0) {
            x += steps.step;
        }
    }
    return built;
}

bool skipCentre(PlanPoint& point) {
    return !isCentre(point);
}

bool centreMovedRight(PlanPoint& point) {
    if (isCentre(point)) {
        point.x = kMovedRightX;
    }
    return true;
}

bool centreMovedLeft(PlanPoint& point) {
    if (isCentre(point)) {
        point.x = kMovedLeftX;
    }
    return true;
}

bool centreMovedLeftTopRowLowered(PlanPoint& point) {
    if (point.y == kTopRowY) {
        point.y = kLoweredTopRowY;
    }
    return centreMovedLeft(point);
}

// A point is dropped when either coordinate is 2500, not only when both are.
bool skipCentreLines(PlanPoint& point) {
    return point.x != kCentre && point.y != kCentre;
}

bool skipCentreSquare(PlanPoint& point) {
    return !(isNearCentre(point.x) && isNearCentre(point.y));
}
