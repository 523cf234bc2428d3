/*
 * Computes the five satellite hull points by offsetting the centre along and across the given
 * heading. The constants give each point's distance ahead and to the left.
 */
#include "Game/Ships/SatelliteOutline.h"

#include "Game/PlayAreaCore/Angles.h"

namespace {
const double kNoseAhead = 20;
const double kNoseHalfWidth = 20;
const double kTailAhead = -20;
const double kTailHalfWidth = 10;
}  // namespace

SatelliteOutline satelliteOutline(const ShpCoord& centre, double headingDeg) {
    // Negative half widths place the right-hand points, and the tail uses a negative ahead
    // distance.
    return {offsetAlongHeading(centre, headingDeg, kNoseAhead, 0),
            offsetAlongHeading(centre, headingDeg, kNoseAhead, kNoseHalfWidth),
            offsetAlongHeading(centre, headingDeg, kNoseAhead, -kNoseHalfWidth),
            offsetAlongHeading(centre, headingDeg, kTailAhead, kTailHalfWidth),
            offsetAlongHeading(centre, headingDeg, kTailAhead, -kTailHalfWidth)};
}
