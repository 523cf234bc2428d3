#pragma once

#include <cairo.h>

#include <vector>

#include "Canvas.h"
#include "Paint.h"

// Ship designs are drawn in normalised coordinates: x from -1 (tail) to +1
// (nose), y from -1 to +1 across the span, positive y up. Shapes whose half
// outline starts and ends on the centre line are mirrored into one outline;
// others are drawn twice, once on each side.
struct Shape {
    std::vector<Point> half;
    Colour fill;
    bool smooth = false;
};

struct Oval {
    double x, y, rx, ry;
    Colour fill;
};

struct HullDesign {
    std::vector<std::vector<Point>> legs;  // jointed limbs drawn under the hull
    std::vector<Shape> shapes;             // drawn in order, the last one is the body
    std::vector<std::vector<Point>> stripes;
    Colour trim;
    double stripeWidth = 0.06;  // share of the smaller side
    int plates = 0;             // armour plates scattered over the body
    std::vector<Oval> domes;    // mirrored when y != 0
    std::vector<Point> turrets;
    double turretSize = 0.05;
    Oval cockpit{0, 0, 0, 0, Colour{}};
    std::vector<Point> lights;
    Colour lightColour;
    double lightSize = 0.07;
    std::vector<Point> engines;
    Colour engineColour;
    double engineSize = 0.12;
    unsigned seed = 1;
};

// Maps normalised ship coordinates into a canvas box.
struct Frame {
    double cx, cy, hx, hy;
    double unit;  // the smaller half side, for sizes
    Point at(Point p) const { return Point{cx + p.x * hx, cy - p.y * hy}; }
};

// Craft whose region is at least this many pixels on its shorter side keep
// a clear border of kClearBorder pixels inside it, and their hull a margin
// beyond that for its outline: the picture is filtered, and ink on the
// region's edge would smear into the texture beside it.
constexpr double kLargeHullSide = 100;
constexpr double kClearBorder = 2;
// The margin between a craft's region and its hull.
double hullMargin(const Box& region);

Frame frameFor(const Box& region);
// The width of the dark outline round every part of a hull drawn in f.
double outlineWidth(const Frame& f);

// Draws a hull design filling `region`, nose toward +x.
void drawHull(Canvas& canvas, const HullDesign& d, const Box& region);
