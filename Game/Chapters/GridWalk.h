#pragma once

#include <vector>

#include "Game/Chapters/ChapterPlan.h"

// The steps of a walk over a 5000 by 5000 play area, row by row from the
// bottom: along a row by the step, and on past the right edge back by the
// offset and up by the row step.
struct GridSteps {
    int step;
    int offset;
    int rowStep;
};

// Eight points, rows 2500 apart, the rows between them shifted half a step.
constexpr GridSteps kCoarseGrid = {2500, 6250, 1250};
// Sixteen points, four to a row.
constexpr GridSteps kFineGrid = {1250, 5625, 1250};
// Sixty-four points, eight to a row.
constexpr GridSteps kFinestGrid = {625, 5312, 625};

// Decides whether an object stands on a point the walk visits, and may move
// it elsewhere; the walk itself goes on from where it was.
using GridPointRule = bool (*)(PlanPoint& point);

// The points the walk builds on, in the order it visits them.
std::vector<PlanPoint> gridWalk(const GridSteps& steps, GridPointRule rule);

// The rules the chapters use.
// Nothing at the centre, where the player starts.
bool skipCentre(PlanPoint& point);
// The centre's object moved 300 right of it.
bool centreMovedRight(PlanPoint& point);
// The centre's object moved 500 left of it.
bool centreMovedLeft(PlanPoint& point);
// The centre's object moved 500 left, and the top row's 100 down.
bool centreMovedLeftTopRowLowered(PlanPoint& point);
// Nothing on the lines through the centre.
bool skipCentreLines(PlanPoint& point);
// Nothing in the square within 500 of the centre.
bool skipCentreSquare(PlanPoint& point);
