#pragma once

#include <vector>

class ShpCoord;
class Sprite;
class WorldWrap;

// Whether something touches a sprite's box: one of its points, taken at its
// image nearest the centre of the sprite's graphic, lies strictly inside the
// box shrunk by the inset on every side (an inset of 0 is the box itself).
bool anyPointInsideBox(const WorldWrap& wrap, const std::vector<ShpCoord>& points,
                       const Sprite& box, double inset);
