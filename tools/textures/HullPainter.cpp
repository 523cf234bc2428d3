/*
 * Paints a HullDesign into a pixel box with cairo. frameFor turns the box into a Frame that leaves
 * a margin for the outline, and every part is placed through that frame. Shapes, stripes and legs
 * are always drawn together with their mirror across the keel. Domes, turrets, lights and engines
 * on the keel are drawn once. drawHull fixes the layering from legs at the bottom to engines on
 * top. The last shape acts as the body: it clips the plates and sets the leg, plate and turret
 * colours.
 */
#include "HullPainter.h"

#include <algorithm>
#include <cmath>

#include "common/Random.h"

// The small branch estimates outlineWidth from side/2 - 1. Example, if side 64 is below
// kLargeHullSide: (32 - 1)/14 = 2.21, so margin = 2.11. The frame's unit is then 29.89, its
// outline is 2.14, and a tip's outer edge lands at 30.96, inside the 31-pixel limit.
double hullMargin(const Box& region) {
    const double side = std::min(region.w, region.h);
    if (side < kLargeHullSide) {
        // The outline round the hull's tips stays a pixel inside the region.
        const double outline = std::clamp((side / 2 - 1) / 14.0, 0.9, 3.2);
        return 1.0 + outline / 2;
    }
    // Big boxes add a fixed clear border and 1.2% of the side. For example, if side 500 takes this
    // branch, the outline is 3.2 (clamped from 17.9) and the margin is kClearBorder + 1.6 + 6.
    const double outline = std::clamp(side / 28.0, 0.9, 3.2);
    return kClearBorder + outline / 2 + side * 0.012;
}

Frame frameFor(const Box& region) {
    const double margin = hullMargin(region);
    const double hx = region.w / 2 - margin;
    const double hy = region.h / 2 - margin;
    // unit is the shorter half-extent, so sizes scaled by it stay round on wide boxes.
    return Frame{region.centreX(), region.centreY(), hx, hy, std::min(hx, hy)};
}

double outlineWidth(const Frame& f) {
    // Example: unit 29.89 gives 2.14 px; below 12.6 the width holds at 0.9, and above 44.8 it
    // holds at 3.2.
    return std::clamp(f.unit / 14.0, 0.9, 3.2);
}

namespace {

Point mirrored(Point p) {
    return Point{p.x, -p.y};
}

// The closed outlines of a shape, in canvas pixels.
std::vector<std::vector<Point>> outlines(const Shape& shape, const Frame& f) {
    std::vector<Point> top, bottom;
    for (const Point& p : shape.half) {
        top.push_back(f.at(p));
        bottom.push_back(f.at(mirrored(p)));
    }
    const bool onCentre =
        std::fabs(shape.half.front().y) < 1e-9 && std::fabs(shape.half.back().y) < 1e-9;
    if (!onCentre) {
        return {top, bottom};
    }
    std::vector<Point> joined = top;
    // The bottom is walked backwards, skipping its first and last points, because they coincide
    // with the top's ends. For five half points this gives t0 to t4, then b3, b2 and b1: eight
    // points.
    for (std::size_t i = bottom.size() - 1; i-- > 1;) {
        joined.push_back(bottom[i]);
    }
    return {joined};
}

// Appends to the current path without clearing it, so callers start a new path first.
void shapePath(cairo_t* cr, const Shape& shape, const Frame& f) {
    for (const auto& outline : outlines(shape, f)) {
        if (shape.smooth) {
            smoothPath(cr, outline);
        } else {
            polygonPath(cr, outline);
        }
    }
}

// Starts a new path along design points, mirrored across the keel on side 1.
void polylinePath(cairo_t* cr, const std::vector<Point>& points, const Frame& f, int side) {
    // Right after cairo_new_path there is no current point, so the first cairo_line_to acts as a
    // move.
    cairo_new_path(cr);
    for (const Point& p : points) {
        const Point q = f.at(side ? mirrored(p) : p);
        cairo_line_to(cr, q.x, q.y);
    }
}

void drawLegs(cairo_t* cr, const HullDesign& d, const Frame& f) {
    const Colour leg = darker(d.shapes.back().fill, 0.35);
    for (int side = 0; side < 2; ++side) {
        for (const auto& limb : d.legs) {
            polylinePath(cr, limb, f, side);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            const double width = std::max(1.2, f.unit * 0.09);
            setColour(cr, darker(leg, 0.7));
            // A wider dark stroke first, then the leg stroke over it, leaves a dark border of
            // outlineWidth on each side.
            cairo_set_line_width(cr, width + 2 * outlineWidth(f));
            cairo_stroke_preserve(cr);
            setColour(cr, leg);
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
    }
}

// Armour panelling on big hulls: engraved seams on a regular grid and a few
// raised or sunken plates set into its cells, mirrored across the keel like
// the rest of the ship so the hull reads calm at any size.
void drawPlates(cairo_t* cr, const HullDesign& d, const Frame& f) {
    if (d.plates == 0) {
        return;
    }
    // Cells are 0.2 by 0.25 in design units, giving a grid 10 columns long and 4 rows deep on each
    // side of the keel.
    constexpr double kCellX = 0.2, kCellY = 0.25;
    cairo_save(cr);
    shapePath(cr, d.shapes.back(), f);
    // Clipping to the body shape trims plates and seams that run past its edge, such as a two-cell
    // plate starting in the last column.
    cairo_clip(cr);
    const Colour base = d.shapes.back().fill;
    const double seam = std::max(0.6, outlineWidth(f) * 0.4);
    Random random(d.seed);
    for (int i = 0; i < d.plates; ++i) {
        const int column = random.below(int(2 / kCellX));
        const int row = random.below(int(1 / kCellY));
        const int span = 1 + random.below(2);
        const bool raised = random.uniform() < 0.5;
        for (int side = 0; side < 2; ++side) {
            // Example: column 3, row 1, span 2 gives x from -0.376 to 0.176 and y from 0.28 to
            // 0.47, with the same panel mirrored below the keel.
            const double y = (row + 0.12) * kCellY * (side ? -1 : 1);
            const Point a = f.at(Point{-1 + (column + 0.12) * kCellX, y});
            const Point b = f.at(
                Point{-1 + (column + span - 0.12) * kCellX, y + 0.76 * kCellY * (side ? -1 : 1)});
            cairo_rectangle(cr, std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                            std::fabs(b.y - a.y));
            setColour(cr, raised ? lighter(base, 0.1) : darker(base, 0.12));
            cairo_fill_preserve(cr);
            setColour(cr, darker(base, 0.5), 0.45);
            cairo_set_line_width(cr, seam);
            cairo_stroke(cr);
        }
    }
    // Seams between the hull sections, dark with a lit lip below.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        for (double x = -1 + kCellX; x < 1; x += kCellX) {
            const Point top = f.at(Point{x, 1}), bottom = f.at(Point{x, -1});
            cairo_move_to(cr, top.x + pass * seam, top.y);
            cairo_line_to(cr, bottom.x + pass * seam, bottom.y);
        }
        for (double y = kCellY; y < 1; y += kCellY) {
            for (int side = 0; side < 2; ++side) {
                const Point left = f.at(Point{-1, side ? -y : y}),
                            right = f.at(Point{1, side ? -y : y});
                cairo_move_to(cr, left.x, left.y + pass * seam);
                cairo_line_to(cr, right.x, right.y + pass * seam);
            }
        }
        setColour(cr, pass ? lighter(base, 0.3) : darker(base, 0.55), pass ? 0.25 : 0.4);
        cairo_set_line_width(cr, seam);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawStripes(cairo_t* cr, const HullDesign& d, const Frame& f) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.0, f.unit * d.stripeWidth));
    setColour(cr, d.trim);
    for (int side = 0; side < 2; ++side) {
        for (const auto& stripe : d.stripes) {
            polylinePath(cr, stripe, f, side);
            cairo_stroke(cr);
        }
    }
}

void drawOval(cairo_t* cr, const Oval& oval, const Frame& f, bool glass) {
    const Point c = f.at(Point{oval.x, oval.y});
    const double rx = oval.rx * f.hx, ry = oval.ry * f.hy;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    if (!glass) {
        shadeAndOutline(cr, oval.fill, outlineWidth(f));
        return;
    }
    // Glass is shaded as a ball with its highlight offset up and to the left, sized to the larger
    // radius.
    shadeBall(cr,
              Ball{Point{c.x - rx * 0.3, c.y - ry * 0.4}, c, std::max(rx, ry),
                   lighter(oval.fill, 0.75), oval.fill, darker(oval.fill, 0.45), 0.35},
              darker(oval.fill, 0.85), outlineWidth(f) * 0.8);
}

void drawDomes(cairo_t* cr, const HullDesign& d, const Frame& f) {
    for (const Oval& dome : d.domes) {
        drawOval(cr, dome, f, false);
        // A dome off the keel gets a mirrored copy with the same size and fill.
        if (std::fabs(dome.y) > 1e-9) {
            drawOval(cr, Oval{dome.x, -dome.y, dome.rx, dome.ry, dome.fill}, f, false);
        }
    }
}

// The canvas positions of design points and their mirror images across the
// keel (a point on the keel stands once).
std::vector<Point> mirroredPairs(const std::vector<Point>& points, const Frame& f) {
    // Example: the points (0.95, 0) and (-0.1, 0.93) give three positions, because the keel point
    // is not repeated.
    std::vector<Point> placed;
    for (int side = 0; side < 2; ++side) {
        for (const Point& p : points) {
            if (side && std::fabs(p.y) < 1e-9) {
                continue;
            }
            placed.push_back(f.at(side ? mirrored(p) : p));
        }
    }
    return placed;
}

void drawTurrets(cairo_t* cr, const HullDesign& d, const Frame& f) {
    const double r = d.turretSize * f.unit;
    const Colour metal = darker(d.shapes.back().fill, 0.25);
    for (const Point& c : mirroredPairs(d.turrets, f)) {
        cairo_new_path(cr);
        // The barrel is painted first, running 1.9r toward +x, so the turret ball then covers its
        // root.
        cairo_rectangle(cr, c.x, c.y - r * 0.28, r * 1.9, r * 0.56);
        setColour(cr, darker(metal, 0.4));
        cairo_fill(cr);
        // cairo_fill has consumed the barrel path, so the arc starts a fresh path with no joining
        // line.
        cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
        shadeAndOutline(cr, metal, outlineWidth(f));
        glowDot(cr, c.x, c.y, r * 0.45, d.lightColour, 0.9);
    }
}

void drawLights(cairo_t* cr, const HullDesign& d, const Frame& f) {
    const double r = std::max(1.2, d.lightSize * f.unit);
    for (const Point& c : mirroredPairs(d.lights, f)) {
        // A wide half-opaque halo, then a small bright core.
        glowDot(cr, c.x, c.y, r * 2.2, d.lightColour, 0.55);
        glowDot(cr, c.x, c.y, r * 0.8, lighter(d.lightColour, 0.7), 1.0);
    }
}

void drawEngines(cairo_t* cr, const HullDesign& d, const Frame& f) {
    const double r = std::max(1.5, d.engineSize * f.unit);
    for (const Point& c : mirroredPairs(d.engines, f)) {
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        // Scaling around the engine's centre stretches the flame 1.5 times along x; the restore
        // keeps that stretch off the core dot.
        cairo_scale(cr, 1.5, 1.0);
        glowDot(cr, 0, 0, r * 1.6, d.engineColour, 0.8);
        cairo_restore(cr);
        glowDot(cr, c.x, c.y, r * 0.7, lighter(d.engineColour, 0.8), 1.0);
    }
}
}  // namespace

void drawHull(Canvas& canvas, const HullDesign& d, const Box& region) {
    cairo_t* cr = canvas.context();
    const Frame f = frameFor(region);
    // Legs go first so the hull covers their roots; later parts are drawn over the shapes.
    drawLegs(cr, d, f);
    for (const Shape& shape : d.shapes) {
        cairo_new_path(cr);
        shapePath(cr, shape, f);
        shadeAndOutline(cr, shape.fill, outlineWidth(f));
    }
    drawPlates(cr, d, f);
    drawStripes(cr, d, f);
    drawDomes(cr, d, f);
    drawTurrets(cr, d, f);
    // The cockpit is drawn only when its rx is above zero.
    if (d.cockpit.rx > 0) {
        drawOval(cr, d.cockpit, f, true);
    }
    drawLights(cr, d, f);
    drawEngines(cr, d, f);
}
