#pragma once

#include "Base/Shp/ShpCoord.h"

// The hull points of a satellite around its centre for a heading: the nose
// 20 ahead with a point 20 to each side of it, and two tail points 20
// behind and 10 to each side. Both satellite classes are this shape.
struct SatelliteOutline {
    ShpCoord nose;
    ShpCoord noseLeft;
    ShpCoord noseRight;
    ShpCoord tailLeft;
    ShpCoord tailRight;
};

SatelliteOutline satelliteOutline(const ShpCoord& centre, double headingDeg);
