/*
 * Heading arithmetic in degrees: one-step turns, normalising, gaps between directions, steering
 * toward a bearing, bearings of offsets and offsets along a heading. steeredHeading builds on
 * clockwiseGapDeg, which builds on normalisedDeg.
 */
#include "Game/PlayAreaCore/Angles.h"

#include <cmath>

#include "Base/Shp/ShpCoord.h"

namespace {
const double kStraightUpDeg = 90;
const double kStraightDownDeg = 270;
const double kHalfTurnDeg = 180;
}  // namespace

double turnedLeft(double headingDeg, double turnDeg) {
    const double turned = headingDeg + turnDeg;
    // One wrap only, so a turn under a full turn from a heading in [0, 360) stays in range.
    return turned >= kFullTurnDeg ? turned - kFullTurnDeg : turned;
}

double turnedRight(double headingDeg, double turnDeg) {
    const double turned = headingDeg - turnDeg;
    return turned < 0 ? turned + kFullTurnDeg : turned;
}

double normalisedDeg(double angleDeg) {
    // fmod keeps the sign of its argument: -30 stays -30, then becomes 330.
    const double wrapped = std::fmod(angleDeg, kFullTurnDeg);
    if (wrapped >= 0) {
        return wrapped;
    }
    // A tiny negative angle would round up to a full turn.
    return wrapped + kFullTurnDeg < kFullTurnDeg ? wrapped + kFullTurnDeg : 0;
}

double clockwiseGapDeg(double headingDeg, double bearing) {
    return normalisedDeg(headingDeg - bearing);
}

double angleBetweenDeg(double firstDeg, double secondDeg) {
    const double gap = clockwiseGapDeg(firstDeg, secondDeg);
    return gap > kHalfTurnDeg ? kFullTurnDeg - gap : gap;
}

double steeredHeading(double headingDeg, double bearing, double turnDeg) {
    // Example: heading 350 toward bearing 10 has a clockwise gap of 340, so the counter-clockwise
    // 20 is shorter; a 5 degree turn gives 355, a 25 degree turn ends on 10. A gap of exactly 180
    // takes the left turn.
    const double clockwiseGap = clockwiseGapDeg(headingDeg, bearing);
    if (clockwiseGap == 0) {
        return headingDeg;
    }
    if (clockwiseGap < kHalfTurnDeg) {
        return turnDeg >= clockwiseGap ? normalisedDeg(bearing)
                                       : turnedRight(normalisedDeg(headingDeg), turnDeg);
    }
    const double counterClockwiseGap = kFullTurnDeg - clockwiseGap;
    return turnDeg >= counterClockwiseGap ? normalisedDeg(bearing)
                                          : turnedLeft(normalisedDeg(headingDeg), turnDeg);
}

double bearingDeg(double dx, double dy) {
    if (dx == 0) {
        return dy >= 0 ? kStraightUpDeg : kStraightDownDeg;
    }
    // atan2 gives (-180, 180] in degrees here; negatives move up a full turn, so (-1, -1) gives
    // 225.
    const double bearing = std::atan2(dy, dx) * kRadiansToDegrees;
    return bearing < 0 ? bearing + kFullTurnDeg : bearing;
}

ShpCoord offsetAlongHeading(const ShpCoord& from, double headingDeg, double ahead, double left) {
    const double angle = headingDeg * kDegreesToRadians;
    // The offset (ahead, left) rotated by the heading: at 90, ahead 10 lands at y + 10 and left 10
    // at x - 10.
    return ShpCoord(from.getX() + ahead * std::cos(angle) - left * std::sin(angle),
                    from.getY() + ahead * std::sin(angle) + left * std::cos(angle), from.getZ());
}
