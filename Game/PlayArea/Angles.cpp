/*
 * Angle helpers in degrees that grow counterclockwise from the x axis, with results kept in 0 to
 * 360. They cover turning by a step, the gap between a heading and a bearing, steering toward a
 * bearing by at most one step, the bearing of a vector, and a point offset relative to a heading.
 */
#include "Game/PlayArea/Angles.h"

#include <cmath>

#include "Base/Shp/ShpCoord.h"

namespace {
const double kStraightUpDeg = 90;
const double kStraightDownDeg = 270;
const double kHalfTurnDeg = 180;
}  // namespace

double turnedLeft(double headingDeg, double turnDeg) {
    const double turned = headingDeg + turnDeg;
    // One subtraction is enough only for a heading and a turn each below 360: 350 + 20 = 370
    // becomes 10.
    return turned >= kFullTurnDeg ? turned - kFullTurnDeg : turned;
}

double turnedRight(double headingDeg, double turnDeg) {
    const double turned = headingDeg - turnDeg;
    return turned < 0 ? turned + kFullTurnDeg : turned;
}

double normalizedDeg(double degrees) {
    // fmod keeps the sign of its first argument, so -30 stays -30 and is then shifted to 330.
    const double turned = std::fmod(degrees, kFullTurnDeg);
    return turned < 0 ? turned + kFullTurnDeg : turned;
}

double clockwiseGapDeg(double headingDeg, double bearing) {
    // This is how far the heading must turn clockwise (toward smaller degrees) to reach the
    // bearing: heading 10 and bearing 350 give 20.
    return normalizedDeg(headingDeg - bearing);
}

double angleBetweenDeg(double firstDeg, double secondDeg) {
    const double gap = clockwiseGapDeg(firstDeg, secondDeg);
    return gap > kHalfTurnDeg ? kFullTurnDeg - gap : gap;
}

double steeredHeading(double headingDeg, double bearing, double turnDeg) {
    const double clockwiseGap = clockwiseGapDeg(headingDeg, bearing);
    if (clockwiseGap == 0) {
        return headingDeg;
    }
    if (clockwiseGap < kHalfTurnDeg) {
        // A step that covers the gap snaps to the bearing instead of overshooting it. Heading 10,
        // bearing 350 and step 30 give 350; step 5 gives 5.
        return turnDeg >= clockwiseGap ? normalizedDeg(bearing)
                                       : turnedRight(normalizedDeg(headingDeg), turnDeg);
    }
    const double counterClockwiseGap = kFullTurnDeg - clockwiseGap;
    return turnDeg >= counterClockwiseGap ? normalizedDeg(bearing)
                                          : turnedLeft(normalizedDeg(headingDeg), turnDeg);
}

double bearingDeg(double dx, double dy) {
    // Vertical vectors give exactly 90 or 270, and a zero vector counts as straight up.
    if (dx == 0) {
        return dy >= 0 ? kStraightUpDeg : kStraightDownDeg;
    }
    const double bearing = std::atan2(dy, dx) * kRadiansToDegrees;
    return bearing < 0 ? bearing + kFullTurnDeg : bearing;
}

ShpCoord offsetAlongHeading(const ShpCoord& from, double headingDeg, double ahead, double left) {
    const double angle = headingDeg * kDegreesToRadians;
    // ahead runs along the heading and left along the heading turned 90 degrees counterclockwise.
    // z is kept unchanged.
    return ShpCoord(from.getX() + ahead * std::cos(angle) - left * std::sin(angle),
                    from.getY() + ahead * std::sin(angle) + left * std::cos(angle), from.getZ());
}
