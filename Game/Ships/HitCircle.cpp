/*
 * Tests a point against hit circles, using for each circle the point's image nearest that centre.
 */
#include "Game/Ships/HitCircle.h"

#include <algorithm>

#include "Game/PlayAreaCore/WorldWrap.h"

bool liesInAnyCircle(const WorldWrap& wrap, const ShpCoord& point,
                     const std::vector<HitCircle>& circles) {
    return std::any_of(circles.begin(), circles.end(), [&wrap, &point](const HitCircle& circle) {
        ShpCoord image;
        wrap.offset(circle.centre, point, image);
        const double dx = image.getX() - circle.centre.getX();
        const double dy = image.getY() - circle.centre.getY();
        // The squared comparison avoids a root; a point exactly on the edge misses.
        return dx * dx + dy * dy < circle.squaredRadius;
    });
}
