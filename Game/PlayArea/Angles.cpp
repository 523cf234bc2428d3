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
    return turned >= kFullTurnDeg ? turned - kFullTurnDeg : turned;
}

double turnedRight(double headingDeg, double turnDeg) {
    const double turned = headingDeg - turnDeg;
    return turned < 0 ? turned + kFullTurnDeg : turned;
}

double steeredHeading(double headingDeg, double bearing, double turnDeg) {
    if (bearing == headingDeg) {
        return headingDeg;
    }
    const double clockwiseGap =
        bearing <= headingDeg ? headingDeg - bearing : headingDeg + kFullTurnDeg - bearing;
    if (clockwiseGap < kHalfTurnDeg) {
        const double turned = turnedRight(headingDeg, turnDeg);
        return headingDeg > bearing && turned < bearing ? bearing : turned;
    }
    const double turned = turnedLeft(headingDeg, turnDeg);
    return headingDeg < bearing && turned > bearing ? bearing : turned;
}

double bearingDeg(double dx, double dy) {
    if (dx == 0) {
        return dy >= 0 ? kStraightUpDeg : kStraightDownDeg;
    }
    const double bearing = std::atan2(dy, dx) * kRadiansToDegrees;
    return bearing < 0 ? bearing + kFullTurnDeg : bearing;
}

ShpCoord offsetAlongHeading(const ShpCoord& from, double headingDeg, double ahead, double left) {
    const double angle = headingDeg * kDegreesToRadians;
    return ShpCoord(from.getX() + ahead * std::cos(angle) - left * std::sin(angle),
                    from.getY() + ahead * std::sin(angle) + left * std::cos(angle), from.getZ());
}
