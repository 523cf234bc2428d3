#pragma once

#include <vector>

#include "Base/Shp/ShpCoord.h"

class WorldWrap;

// A circle around a point of a big ship's hull inside which shots hit it.
struct HitCircle {
    ShpCoord centre;
    double squaredRadius;
};

// True when the point's image nearest the centre of one of the circles lies
// strictly inside that circle (squared distances compared).
bool liesInAnyCircle(const WorldWrap& wrap, const ShpCoord& point,
                     const std::vector<HitCircle>& circles);
