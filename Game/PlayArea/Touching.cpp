/*
 * Tests a sprite's box against points such as a ship's hull points, each first moved to its image
 * nearest the box's graphic centre, then compared strictly with the inset edges.
 */
#include "Game/PlayArea/Touching.h"

#include <algorithm>

#include "Base/Shp/ShpCoord.h"
#include "Base/Sprite.h"
#include "Game/PlayAreaCore/WorldWrap.h"

bool anyPointInsideBox(const WorldWrap& wrap, const std::vector<ShpCoord>& points, const Sprite& box,
                       double inset) {
    const ShpCoord& centre = box.getGraphicCoord();
    return std::any_of(points.begin(), points.end(), [&](const ShpCoord& point) {
        ShpCoord image;
        wrap.offset(centre, point, image);
        return box.getLeft() + inset < image.getX() && image.getX() < box.getRight() - inset &&
               box.getBottom() + inset < image.getY() && image.getY() < box.getTop() - inset;
    });
}
