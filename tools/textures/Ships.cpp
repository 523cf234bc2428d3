#include "Ships.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Damage.h"
#include "Paint.h"
#include "common/Random.h"

namespace {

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

Frame frameFor(const Box& region) {
    constexpr double kMargin = 1.0;
    const double hx = region.w / 2 - kMargin;
    const double hy = region.h / 2 - kMargin;
    return Frame{region.centreX(), region.centreY(), hx, hy, std::min(hx, hy)};
}

double outlineWidth(const Frame& f) {
    return std::clamp(f.unit / 14.0, 0.9, 3.2);
}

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
    for (std::size_t i = bottom.size() - 1; i-- > 1;) {
        joined.push_back(bottom[i]);
    }
    return {joined};
}

void shapePath(cairo_t* cr, const Shape& shape, const Frame& f) {
    for (const auto& outline : outlines(shape, f)) {
        if (shape.smooth) {
            smoothPath(cr, outline);
        } else {
            polygonPath(cr, outline);
        }
    }
}

// Fills the current path with the house shading: light from the upper left,
// a soft highlight, a crisp dark outline.
void shadeAndOutline(cairo_t* cr, Colour fill, const Frame& f) {
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* body = cairo_pattern_create_linear(x1, y1, x1 + (x2 - x1) * 0.3, y2);
    const Colour top = lighter(fill, 0.35);
    const Colour bottom = darker(fill, 0.38);
    cairo_pattern_add_color_stop_rgb(body, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(body, 0.45, fill.r, fill.g, fill.b);
    cairo_pattern_add_color_stop_rgb(body, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);

    cairo_save(cr);
    cairo_clip_preserve(cr);
    const double hx = x1 + (x2 - x1) * 0.4, hy = y1 + (y2 - y1) * 0.3;
    cairo_pattern_t* shine = cairo_pattern_create_radial(hx, hy, 0, hx, hy, (x2 - x1) * 0.45);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(shine, 1, 1, 1, 1, 0);
    cairo_set_source(cr, shine);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);

    const Colour edge = darker(fill, 0.8);
    setColour(cr, edge);
    cairo_set_line_width(cr, outlineWidth(f));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawLegs(cairo_t* cr, const HullDesign& d, const Frame& f) {
    const Colour leg = darker(d.shapes.back().fill, 0.35);
    for (int side = 0; side < 2; ++side) {
        for (const auto& limb : d.legs) {
            cairo_new_path(cr);
            for (const Point& p : limb) {
                const Point q = f.at(side ? mirrored(p) : p);
                cairo_line_to(cr, q.x, q.y);
            }
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            const double width = std::max(1.2, f.unit * 0.09);
            setColour(cr, darker(leg, 0.7));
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
    constexpr double kCellX = 0.2, kCellY = 0.25;
    cairo_save(cr);
    shapePath(cr, d.shapes.back(), f);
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
            cairo_new_path(cr);
            for (const Point& p : stripe) {
                const Point q = f.at(side ? mirrored(p) : p);
                cairo_line_to(cr, q.x, q.y);
            }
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
        shadeAndOutline(cr, oval.fill, f);
        return;
    }
    cairo_pattern_t* pane =
        cairo_pattern_create_radial(c.x - rx * 0.3, c.y - ry * 0.4, 0, c.x, c.y, std::max(rx, ry));
    const Colour shine = lighter(oval.fill, 0.75);
    const Colour deep = darker(oval.fill, 0.45);
    cairo_pattern_add_color_stop_rgb(pane, 0, shine.r, shine.g, shine.b);
    cairo_pattern_add_color_stop_rgb(pane, 0.35, oval.fill.r, oval.fill.g, oval.fill.b);
    cairo_pattern_add_color_stop_rgb(pane, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, pane);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pane);
    setColour(cr, darker(oval.fill, 0.85));
    cairo_set_line_width(cr, outlineWidth(f) * 0.8);
    cairo_stroke(cr);
}

void drawDomes(cairo_t* cr, const HullDesign& d, const Frame& f) {
    for (const Oval& dome : d.domes) {
        drawOval(cr, dome, f, false);
        if (std::fabs(dome.y) > 1e-9) {
            drawOval(cr, Oval{dome.x, -dome.y, dome.rx, dome.ry, dome.fill}, f, false);
        }
    }
}

void drawTurrets(cairo_t* cr, const HullDesign& d, const Frame& f) {
    const double r = d.turretSize * f.unit;
    const Colour metal = darker(d.shapes.back().fill, 0.25);
    for (int side = 0; side < 2; ++side) {
        for (const Point& p : d.turrets) {
            if (side && std::fabs(p.y) < 1e-9) {
                continue;
            }
            const Point c = f.at(side ? mirrored(p) : p);
            cairo_new_path(cr);
            cairo_rectangle(cr, c.x, c.y - r * 0.28, r * 1.9, r * 0.56);
            setColour(cr, darker(metal, 0.4));
            cairo_fill(cr);
            cairo_arc(cr, c.x, c.y, r, 0, 2 * M_PI);
            shadeAndOutline(cr, metal, f);
            glowDot(cr, c.x, c.y, r * 0.45, d.lightColour, 0.9);
        }
    }
}

void drawLights(cairo_t* cr, const HullDesign& d, const Frame& f) {
    const double r = std::max(1.2, d.lightSize * f.unit);
    for (int side = 0; side < 2; ++side) {
        for (const Point& p : d.lights) {
            if (side && std::fabs(p.y) < 1e-9) {
                continue;
            }
            const Point c = f.at(side ? mirrored(p) : p);
            glowDot(cr, c.x, c.y, r * 2.2, d.lightColour, 0.55);
            glowDot(cr, c.x, c.y, r * 0.8, lighter(d.lightColour, 0.7), 1.0);
        }
    }
}

void drawEngines(cairo_t* cr, const HullDesign& d, const Frame& f) {
    const double r = std::max(1.5, d.engineSize * f.unit);
    for (int side = 0; side < 2; ++side) {
        for (const Point& p : d.engines) {
            if (side && std::fabs(p.y) < 1e-9) {
                continue;
            }
            const Point c = f.at(side ? mirrored(p) : p);
            cairo_save(cr);
            cairo_translate(cr, c.x, c.y);
            cairo_scale(cr, 1.5, 1.0);
            glowDot(cr, 0, 0, r * 1.6, d.engineColour, 0.8);
            cairo_restore(cr);
            glowDot(cr, c.x, c.y, r * 0.7, lighter(d.engineColour, 0.8), 1.0);
        }
    }
}

void drawHull(Canvas& canvas, const HullDesign& d, const Box& region) {
    cairo_t* cr = canvas.context();
    const Frame f = frameFor(region);
    drawLegs(cr, d, f);
    for (const Shape& shape : d.shapes) {
        cairo_new_path(cr);
        shapePath(cr, shape, f);
        shadeAndOutline(cr, shape.fill, f);
    }
    drawPlates(cr, d, f);
    drawStripes(cr, d, f);
    drawDomes(cr, d, f);
    drawTurrets(cr, d, f);
    if (d.cockpit.rx > 0) {
        drawOval(cr, d.cockpit, f, true);
    }
    drawLights(cr, d, f);
    drawEngines(cr, d, f);
}

// House colours.
const Colour kEarthWhite = fromHex(0xeef1f6);
const Colour kEarthGrey = fromHex(0xaeb6c2);
const Colour kEarthBlue = fromHex(0x2f6fe0);
const Colour kCyan = fromHex(0x50f0ff);
const Colour kGlass = fromHex(0x3aa0ff);
const Colour kAlienGreen = fromHex(0x3fae4a);
const Colour kAlienDarkGreen = fromHex(0x2a7a45);
const Colour kAlienPurple = fromHex(0x7b3fb0);
const Colour kAlienDarkPurple = fromHex(0x4d2a7a);
const Colour kAlienRed = fromHex(0xff2a3a);
const Colour kMagenta = fromHex(0xff3ad8);
const Colour kAlienGlass = fromHex(0xd040ff);

HullDesign playerDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.25, 0.18}, {-0.45, 0.98}, {-0.78, 0.98}, {-0.62, 0.2}}, kEarthGrey},
        {{{1, 0}, {0.55, 0.16}, {0.0, 0.27}, {-0.62, 0.36}, {-0.9, 0.3}, {-0.9, 0}}, kEarthWhite},
    };
    d.stripes = {{{0.12, 0.3}, {-0.42, 0.84}}};
    d.trim = kEarthBlue;
    d.stripeWidth = 0.1;
    d.cockpit = Oval{0.3, 0, 0.24, 0.14, kGlass};
    d.lights = {{-0.6, 0.93}};
    d.lightColour = kCyan;
    d.engines = {{-0.9, 0.14}};
    d.engineColour = kCyan;
    d.engineSize = 0.15;
    return d;
}

HullDesign earthShipDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.1, 0.2}, {-0.2, 0.92}, {-0.72, 0.92}, {-0.8, 0.2}}, kEarthGrey},
        {{{0.45, 0.55}, {-0.95, 0.55}, {-0.95, 0.82}, {0.3, 0.82}}, kEarthWhite},
        {{{1, 0}, {0.7, 0.14}, {0.1, 0.24}, {-0.8, 0.26}, {-0.9, 0}}, kEarthWhite},
    };
    d.stripes = {{{0.25, 0.68}, {-0.8, 0.68}}};
    d.trim = kEarthBlue;
    d.stripeWidth = 0.1;
    d.cockpit = Oval{0.38, 0, 0.22, 0.12, kGlass};
    d.engines = {{-0.95, 0.68}};
    d.engineColour = kCyan;
    d.engineSize = 0.12;
    return d;
}

HullDesign commandShipDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.3, 0.3}, {-0.1, 0.95}, {-0.75, 0.95}, {-0.9, 0.35}}, kEarthGrey},
        {{{1, 0}, {0.85, 0.2}, {0.4, 0.33}, {-0.3, 0.4}, {-0.9, 0.45}, {-0.98, 0.3}, {-0.98, 0}},
         kEarthWhite},
    };
    d.stripes = {{{0.85, 0.12}, {-0.85, 0.3}}, {{0.15, 0.5}, {-0.2, 0.88}}};
    d.trim = kEarthBlue;
    d.stripeWidth = 0.035;
    d.plates = 8;
    d.domes = {{-0.45, 0, 0.16, 0.2, kEarthGrey}, {-0.4, 0.7, 0.14, 0.12, kEarthWhite}};
    d.turrets = {{0.05, 0}, {0.45, 0.2}};
    d.turretSize = 0.07;
    d.cockpit = Oval{0.62, 0, 0.1, 0.09, kGlass};
    d.lights = {{-0.1, 0.93}, {-0.7, 0.93}, {0.95, 0}};
    d.lightColour = kCyan;
    d.lightSize = 0.025;
    d.engines = {{-0.98, 0.12}, {-0.98, 0.32}, {-0.92, 0.75}};
    d.engineColour = kCyan;
    d.engineSize = 0.08;
    d.seed = 13;
    return d;
}

HullDesign scoutDesign() {
    HullDesign d;
    d.shapes = {
        {{{1, 0},
          {0.25, 0.32},
          {-0.25, 0.95},
          {-0.55, 0.98},
          {-0.38, 0.35},
          {-0.85, 0.3},
          {-0.7, 0}},
         kAlienGreen},
    };
    d.stripes = {{{0.2, 0.2}, {-0.35, 0.75}}};
    d.trim = kAlienPurple;
    d.stripeWidth = 0.1;
    d.cockpit = Oval{0.25, 0, 0.26, 0.1, kAlienGlass};
    d.lights = {{-0.45, 0.9}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.8, 0.16}};
    d.engineColour = kMagenta;
    return d;
}

HullDesign bomberDesign() {
    HullDesign d;
    // A broad angular delta with a bomb pod under each wing.
    d.shapes = {
        {{{0.3, 0.3}, {-0.2, 0.98}, {-0.68, 0.98}, {-0.58, 0.35}}, kAlienGreen},
        {{{0.2, 0.66}, {0.05, 0.8}, {-0.72, 0.8}, {-0.72, 0.52}, {0.05, 0.52}}, kAlienDarkPurple},
        {{{1, 0}, {0.72, 0.2}, {0.2, 0.4}, {-0.7, 0.42}, {-0.95, 0.24}, {-0.95, 0}}, kAlienPurple},
    };
    d.stripes = {{{0.6, 0.12}, {-0.8, 0.26}}};
    d.trim = kAlienGreen;
    d.stripeWidth = 0.08;
    d.cockpit = Oval{0.42, 0, 0.22, 0.13, kAlienGlass};
    d.lights = {{-0.5, 0.93}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.92, 0.14}};
    d.engineColour = kMagenta;
    d.engineSize = 0.13;
    return d;
}

HullDesign fighterDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.3, 0.15}, {0.05, 0.98}, {-0.35, 0.98}, {-0.25, 0.15}}, kAlienPurple},
        {{{1, 0}, {0.55, 0.14}, {-0.3, 0.2}, {-0.9, 0.34}, {-0.75, 0}}, kAlienGreen},
    };
    d.stripes = {{{0.05, 0.3}, {-0.12, 0.85}}};
    d.trim = kAlienGreen;
    d.stripeWidth = 0.08;
    d.cockpit = Oval{0.35, 0, 0.25, 0.08, kAlienGlass};
    d.lights = {{-0.15, 0.95}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.82, 0.12}};
    d.engineColour = kMagenta;
    return d;
}

HullDesign motherShipDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.2, 0.5}, {-0.15, 0.98}, {-0.7, 0.95}, {-0.75, 0.55}}, kAlienDarkGreen, true},
        {{{1, 0}, {0.75, 0.3}, {0.25, 0.55}, {-0.35, 0.68}, {-0.85, 0.55}, {-1, 0.25}, {-1, 0}},
         kAlienPurple,
         true},
    };
    d.plates = 6;
    d.domes = {{-0.45, 0.8, 0.12, 0.12, kAlienGreen}, {0.55, 0.28, 0.1, 0.1, kAlienGreen}};
    d.cockpit = Oval{0.82, 0, 0.1, 0.1, kAlienGlass};
    d.lights = {{-0.15, 0.95}, {-0.7, 0.92}, {0.3, 0.5}, {-0.6, 0.6}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.035;
    d.engines = {{-0.98, 0.15}};
    d.engineColour = kMagenta;
    d.engineSize = 0.09;
    d.seed = 37;
    return d;
}

HullDesign ace1Design() {
    HullDesign d;
    d.shapes = {
        {{{0.35, 0.2}, {-0.3, 0.98}, {-0.55, 0.98}, {-0.45, 0.25}}, kAlienDarkPurple},
        {{{1, 0}, {0.4, 0.2}, {-0.2, 0.3}, {-0.95, 0.45}, {-0.8, 0}}, fromHex(0x2f9a3a)},
    };
    d.stripes = {{{0.8, 0.05}, {-0.6, 0.25}}, {{0.2, 0.35}, {-0.35, 0.88}}};
    d.trim = kMagenta;
    d.stripeWidth = 0.06;
    d.cockpit = Oval{0.2, 0, 0.22, 0.1, kAlienGlass};
    d.lights = {{-0.4, 0.93}, {0.9, 0}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.88, 0.2}};
    d.engineColour = kMagenta;
    return d;
}

HullDesign ace2Design() {
    HullDesign d;
    d.shapes = {
        {{{-0.2, 0.25}, {0.35, 0.98}, {0.1, 0.98}, {-0.75, 0.3}}, kAlienGreen},
        {{{1, 0}, {0.6, 0.22}, {-0.4, 0.3}, {-1, 0.55}, {-0.75, 0.15}, {-0.85, 0}}, kAlienPurple},
    };
    d.stripes = {{{0.15, 0.45}, {0.25, 0.85}}};
    d.trim = kAlienRed;
    d.stripeWidth = 0.07;
    d.domes = {{-0.35, 0, 0.16, 0.16, kAlienGreen}};
    d.cockpit = Oval{0.4, 0, 0.2, 0.1, kAlienGlass};
    d.lights = {{0.28, 0.93}, {-0.9, 0.48}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.82, 0.1}};
    d.engineColour = kMagenta;
    return d;
}

HullDesign ace3Design() {
    HullDesign d;
    d.shapes = {
        {{{0.4, 0.2}, {0.15, 0.98}, {-0.2, 0.98}, {-0.35, 0.35}}, kAlienDarkGreen},
        {{{-0.3, 0.2}, {-0.75, 0.7}, {-1, 0.65}, {-0.8, 0.15}}, kAlienPurple},
        {{{1, 0}, {0.5, 0.2}, {0, 0.32}, {-0.7, 0.26}, {-0.9, 0}}, kAlienPurple},
    };
    d.stripes = {{{0.3, 0.25}, {0.05, 0.85}}};
    d.trim = kAlienGreen;
    d.stripeWidth = 0.05;
    d.plates = 2;
    d.turrets = {{0.05, 0.95}};
    d.turretSize = 0.07;
    d.cockpit = Oval{0.35, 0, 0.2, 0.1, kAlienGlass};
    d.lights = {{-0.9, 0.62}, {0.9, 0}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.88, 0.12}};
    d.engineColour = kMagenta;
    d.engineSize = 0.08;
    d.seed = 5;
    return d;
}

HullDesign assaultDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.35, 0.3}, {0.0, 0.95}, {-0.6, 0.95}, {-0.7, 0.3}}, kAlienDarkPurple},
        {{{1, 0}, {0.6, 0.22}, {0.1, 0.38}, {-0.6, 0.42}, {-0.95, 0.3}, {-0.95, 0}}, kAlienGreen},
    };
    d.plates = 4;
    d.domes = {{-0.1, 0.92, 0.16, 0.07, kAlienGreen}, {0.2, 0.38, 0.14, 0.07, kAlienGreen}};
    d.stripes = {{{0.7, 0.1}, {-0.8, 0.2}}};
    d.trim = kAlienPurple;
    d.stripeWidth = 0.04;
    d.cockpit = Oval{0.45, 0, 0.18, 0.1, kAlienGlass};
    d.lights = {{-0.55, 0.9}, {0.95, 0}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.04;
    d.engines = {{-0.95, 0.15}};
    d.engineColour = kMagenta;
    d.engineSize = 0.08;
    d.seed = 9;
    return d;
}

HullDesign spiderDesign() {
    HullDesign d;
    d.legs = {
        {{0.1, 0.3}, {0.35, 0.75}, {0.6, 0.95}},
        {{-0.05, 0.35}, {0.05, 0.85}, {0.2, 0.98}},
        {{-0.25, 0.35}, {-0.35, 0.85}, {-0.3, 0.98}},
        {{-0.4, 0.3}, {-0.7, 0.75}, {-0.85, 0.95}},
    };
    d.shapes = {
        {{{1, 0}, {0.85, 0.2}, {0.6, 0.2}, {0.5, 0}}, kAlienDarkPurple, true},
        {{{0.5, 0}, {0.3, 0.5}, {-0.15, 0.65}, {-0.7, 0.55}, {-0.98, 0.25}, {-0.98, 0}},
         kAlienPurple,
         true},
    };
    d.domes = {{-0.2, 0.3, 0.16, 0.14, kAlienGreen}, {-0.6, 0, 0.14, 0.16, kAlienGreen}};
    d.stripes = {{{0.3, 0}, {-0.8, 0}}};
    d.trim = kAlienGreen;
    d.stripeWidth = 0.05;
    d.lights = {{0.88, 0.08}, {0.72, 0.1}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.06;
    d.seed = 21;
    return d;
}

// The spider's hatchling, drawn 20 pixels across: fewer, bolder parts in
// lighter colours than its parent so it reads at that size.
HullDesign smallSpiderDesign() {
    HullDesign d;
    d.legs = {
        {{0.15, 0.3}, {0.4, 0.8}, {0.65, 0.98}},
        {{-0.15, 0.35}, {-0.2, 0.98}},
        {{-0.45, 0.3}, {-0.75, 0.95}},
    };
    d.shapes = {
        {{{1, 0}, {0.88, 0.3}, {0.55, 0.34}, {0.4, 0}}, kAlienGreen, true},
        {{{0.45, 0}, {0.3, 0.55}, {-0.2, 0.66}, {-0.7, 0.52}, {-0.95, 0.22}, {-0.95, 0}},
         fromHex(0x9a5ad0),
         true},
    };
    d.domes = {{-0.25, 0, 0.26, 0.26, kAlienGreen}};
    d.lights = {{0.8, 0.14}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.1;
    return d;
}

HullDesign centipedeHeadDesign(Colour body, Colour shell) {
    HullDesign d;
    d.legs = {{{0.0, 0.4}, {-0.2, 0.95}}, {{-0.4, 0.4}, {-0.6, 0.95}}};
    d.shapes = {
        {{{0.3, 0.45}, {0.8, 0.62}, {1, 0.82}, {0.7, 0.85}, {0.2, 0.7}}, darker(shell, 0.2), true},
        {{{0.7, 0}, {0.5, 0.5}, {0, 0.7}, {-0.6, 0.65}, {-0.95, 0.35}, {-0.95, 0}}, body, true},
    };
    d.domes = {{-0.3, 0, 0.4, 0.3, shell}};
    d.lights = {{0.45, 0.28}, {0.95, 0.8}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.1;
    return d;
}

HullDesign centipedeSectionDesign(Colour body, Colour shell) {
    HullDesign d;
    d.legs = {{{0.3, 0.4}, {0.2, 0.98}}, {{-0.3, 0.4}, {-0.4, 0.98}}};
    d.shapes = {
        {{{0.9, 0}, {0.7, 0.55}, {0, 0.72}, {-0.7, 0.55}, {-0.9, 0}}, body, true},
    };
    d.domes = {{0, 0, 0.45, 0.4, shell}};
    d.stripes = {{{0.3, 0.5}, {0.3, -0.5}}, {{-0.3, 0.5}, {-0.3, -0.5}}};
    d.trim = darker(shell, 0.4);
    d.stripeWidth = 0.06;
    d.lights = {{0, 0.58}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.06;
    return d;
}

HullDesign gunSatelliteDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.25, 0.3}, {0.25, 0.98}, {-0.25, 0.98}, {-0.25, 0.3}}, fromHex(0x4a3a9a)},
        {{{1, 0}, {1, 0.1}, {0.3, 0.12}, {0.3, 0}}, fromHex(0x707a80)},
        {{{0.45, 0}, {0.35, 0.3}, {0, 0.42}, {-0.35, 0.3}, {-0.45, 0}}, kAlienGreen, true},
    };
    d.stripes = {
        {{0.25, 0.55}, {-0.25, 0.55}}, {{0.25, 0.8}, {-0.25, 0.8}}, {{0, 0.35}, {0, 0.98}}};
    d.trim = fromHex(0x8a7ad0);
    d.stripeWidth = 0.03;
    d.cockpit = Oval{0, 0, 0.18, 0.18, kAlienRed};
    d.lights = {{0.97, 0}};
    d.lightColour = kAlienRed;
    return d;
}

HullDesign freighterDesign() {
    HullDesign d;
    const Colour hull = fromHex(0x6a8a5a);
    d.shapes = {
        {{{0.5, 0.4}, {0.5, 0.95}, {-0.7, 0.95}, {-0.7, 0.4}}, fromHex(0x8a6a4a)},
        {{{1, 0}, {0.8, 0.3}, {0.3, 0.42}, {-0.85, 0.42}, {-0.98, 0.25}, {-0.98, 0}}, hull},
    };
    d.stripes = {
        {{0.3, 0.68}, {-0.6, 0.68}}, {{0.1, 0.4}, {0.1, 0.95}}, {{-0.3, 0.4}, {-0.3, 0.95}}};
    d.trim = fromHex(0x5a4030);
    d.stripeWidth = 0.04;
    d.plates = 4;
    d.cockpit = Oval{0.7, 0, 0.14, 0.14, kAlienGlass};
    d.lights = {{0.5, 0.92}, {-0.7, 0.92}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.04;
    d.engines = {{-0.98, 0.12}, {-0.9, 0.3}};
    d.engineColour = kMagenta;
    d.engineSize = 0.09;
    d.seed = 17;
    return d;
}

HullDesign capitalShip1Design() {
    HullDesign d;
    d.shapes = {
        {{{0.35, 0.5}, {0.05, 0.98}, {-0.55, 0.98}, {-0.9, 0.5}}, kAlienDarkPurple},
        {{{1, 0},
          {0.8, 0.14},
          {0.4, 0.62},
          {0.3, 0.8},
          {-0.3, 0.9},
          {-0.85, 0.62},
          {-1, 0.3},
          {-1, 0}},
         kAlienDarkGreen},
    };
    d.plates = 12;
    d.stripes = {{{0.9, 0.05}, {-0.9, 0.05}}, {{0.3, 0.55}, {-0.7, 0.55}}};
    d.trim = kAlienPurple;
    d.stripeWidth = 0.015;
    d.domes = {{-0.35, 0, 0.14, 0.18, kAlienPurple}, {0.1, 0.3, 0.08, 0.1, kAlienGreen}};
    d.turrets = {{0.785, 0.13}, {0.33, 0.76}, {0.05, 0.84}, {-0.25, 0.86}, {-0.55, 0.76},
                 {-0.82, 0.58}, {0.5, 0.35},  {-0.1, 0.45}, {-0.6, 0.4}};
    d.turretSize = 0.045;
    d.cockpit = Oval{0.55, 0, 0.09, 0.07, kAlienGlass};
    d.lights = {{0, 0.96}, {-0.5, 0.96}, {0.98, 0}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.02;
    d.engines = {{-1, 0.1}, {-1, 0.25}};
    d.engineColour = kMagenta;
    d.engineSize = 0.07;
    d.seed = 101;
    return d;
}

HullDesign capitalShip2Design() {
    HullDesign d;
    // Long gun decks down both flanks carry the side turrets.
    d.shapes = {
        {{{0.76, 0.3}, {0.68, 0.88}, {0.58, 0.98}, {-0.86, 0.92}, {-0.94, 0.62}, {-0.9, 0.3}},
         kAlienPurple},
        {{{1, 0}, {1, 0.12}, {0.88, 0.2}, {0.45, 0.42}, {-0.9, 0.46}, {-1, 0.22}, {-1, 0}},
         kAlienGreen},
    };
    d.plates = 10;
    d.stripes = {{{0.85, 0.08}, {-0.9, 0.2}}, {{0.6, 0.72}, {-0.8, 0.62}}};
    d.trim = kAlienDarkPurple;
    d.stripeWidth = 0.02;
    // The bow pair at the nose, then six along each gun deck from bow to stern.
    d.turrets = {{0.92, 0.07}};
    for (int i = 0; i < 6; ++i) {
        d.turrets.push_back(Point{0.557 - 0.2622 * i, 0.857 - 0.027 * i});
    }
    d.turretSize = 0.05;
    d.domes = {{0.1, 0, 0.2, 0.2, kAlienDarkPurple}};
    d.cockpit = Oval{0.1, 0, 0.1, 0.1, kAlienGlass};
    d.lights = {{0.64, 0.95}, {-0.86, 0.9}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.025;
    d.engines = {{-1, 0.12}, {-0.93, 0.5}, {-0.9, 0.78}};
    d.engineColour = kMagenta;
    d.engineSize = 0.08;
    d.seed = 102;
    return d;
}

HullDesign capitalShip3Design() {
    HullDesign d;
    d.shapes = {
        {{{0.9, 0.3}, {0.85, 0.6}, {0, 0.98}, {-0.45, 0.98}, {-0.3, 0.3}}, kAlienDarkGreen, true},
        {{{1, 0}, {0.9, 0.25}, {0.3, 0.55}, {-0.4, 0.55}, {-1, 0.4}, {-1, 0}}, kAlienPurple},
    };
    d.plates = 12;
    d.stripes = {{{0.9, 0.55}, {0, 0.9}}, {{0.8, 0}, {-0.8, 0}}};
    d.trim = kAlienGreen;
    d.stripeWidth = 0.02;
    d.domes = {{0.25, 0, 0.16, 0.2, kAlienDarkPurple}, {-0.55, 0.3, 0.1, 0.1, kAlienGreen}};
    d.turrets = {{0.95, 0},     {0.84, 0.52},  {0.55, 0.7}, {0.25, 0.83},
                 {-0.04, 0.95}, {-0.45, 0.33}, {-0.7, 0.5}, {-0.75, 0.2}};
    d.turretSize = 0.05;
    d.cockpit = Oval{0.6, 0, 0.09, 0.08, kAlienGlass};
    d.lights = {{-0.42, 0.95}, {0.86, 0.58}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.025;
    d.engines = {{-1, 0.12}, {-1, 0.3}};
    d.engineColour = kMagenta;
    d.engineSize = 0.07;
    d.seed = 103;
    return d;
}

// Round and upright craft: rings, spokes, pods and spikes about a hub.
struct RoundDesign {
    Colour hull, trim, light;
    double ringRadius = 0, ringWidth = 0;
    int spokes = 0;
    double hubRadius = 0.3;
    int pods = 0;
    double podDistance = 0, podRadius = 0;
    int spikes = 0;
    double spikeLength = 0;
    int lights = 0;
    double lightDistance = 0;
    int panels = 0;    // solar panels
    double angle = 0;  // turn of the whole pattern, degrees
};

void circlePath(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

void drawRoundDesign(Canvas& canvas, const RoundDesign& d, const Box& region) {
    cairo_t* cr = canvas.context();
    const Frame f = frameFor(region);
    const double R = f.unit;
    cairo_save(cr);
    cairo_translate(cr, f.cx, f.cy);
    cairo_rotate(cr, d.angle * M_PI / 180);
    const Frame local{0, 0, f.hx, f.hy, f.unit};
    for (int i = 0; i < d.panels; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, 2 * M_PI * i / d.panels + M_PI / 4);
        cairo_rectangle(cr, R * 0.3, -R * 0.2, R * 0.68, R * 0.4);
        shadeAndOutline(cr, fromHex(0x3a4aa0), local);
        setColour(cr, fromHex(0x8a9ae0), 0.8);
        cairo_set_line_width(cr, std::max(0.6, R * 0.03));
        for (int k = 1; k < 4; ++k) {
            cairo_move_to(cr, R * (0.3 + 0.17 * k), -R * 0.2);
            cairo_line_to(cr, R * (0.3 + 0.17 * k), R * 0.2);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    for (int i = 0; i < d.spikes; ++i) {
        const double a = 2 * M_PI * (i + 0.5) / d.spikes;
        const double w = M_PI / d.spikes * 0.5;
        cairo_new_path(cr);
        cairo_move_to(cr, std::cos(a - w) * R * 0.5, std::sin(a - w) * R * 0.5);
        cairo_line_to(cr, std::cos(a) * R * d.spikeLength, std::sin(a) * R * d.spikeLength);
        cairo_line_to(cr, std::cos(a + w) * R * 0.5, std::sin(a + w) * R * 0.5);
        cairo_close_path(cr);
        shadeAndOutline(cr, darker(d.hull, 0.2), local);
    }
    if (d.ringRadius > 0) {
        cairo_new_path(cr);
        circlePath(cr, 0, 0, R * (d.ringRadius + d.ringWidth / 2));
        circlePath(cr, 0, 0, R * (d.ringRadius - d.ringWidth / 2));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        shadeAndOutline(cr, d.hull, local);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        setColour(cr, d.trim);
        cairo_set_line_width(cr, std::max(1.0, R * 0.025));
        const int dashes = 24;
        for (int i = 0; i < dashes; i += 2) {
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, R * d.ringRadius, 2 * M_PI * i / dashes,
                      2 * M_PI * (i + 1) / dashes);
            cairo_stroke(cr);
        }
    }
    for (int i = 0; i < d.spokes; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, 2 * M_PI * i / d.spokes);
        cairo_rectangle(cr, R * d.hubRadius * 0.8, -R * 0.05, R * (d.ringRadius - d.hubRadius),
                        R * 0.1);
        shadeAndOutline(cr, darker(d.hull, 0.12), local);
        cairo_restore(cr);
    }
    for (int i = 0; i < d.pods; ++i) {
        const double a = 2 * M_PI * i / d.pods;
        cairo_new_path(cr);
        circlePath(cr, std::cos(a) * R * d.podDistance, std::sin(a) * R * d.podDistance,
                   R * d.podRadius);
        shadeAndOutline(cr, mix(d.hull, d.trim, 0.5), local);
        glowDot(cr, std::cos(a) * R * d.podDistance, std::sin(a) * R * d.podDistance,
                R * d.podRadius * 0.45, d.light, 0.9);
    }
    cairo_new_path(cr);
    circlePath(cr, 0, 0, R * d.hubRadius);
    shadeAndOutline(cr, d.hull, local);
    cairo_new_path(cr);
    circlePath(cr, 0, 0, R * d.hubRadius * 0.55);
    shadeAndOutline(cr, d.trim, local);
    glowDot(cr, 0, 0, R * d.hubRadius * 0.35, d.light, 0.8);
    for (int i = 0; i < d.lights; ++i) {
        const double a = 2 * M_PI * (i + 0.25) / d.lights;
        const double x = std::cos(a) * R * d.lightDistance, y = std::sin(a) * R * d.lightDistance;
        glowDot(cr, x, y, std::max(1.5, R * 0.07), d.light, 0.6);
        glowDot(cr, x, y, std::max(0.8, R * 0.025), lighter(d.light, 0.7), 1.0);
    }
    cairo_restore(cr);
}

RoundDesign roundDesign(Craft craft) {
    RoundDesign d;
    switch (craft) {
        case Craft::EarthStation:
            d = RoundDesign{kEarthWhite, kEarthBlue, kCyan, 0.8, 0.2, 4,   0.32, 4,
                            0.8,         0.13,       0,     0,   8,   0.8, 0,    0};
            break;
        case Craft::AlienStation:
            d = RoundDesign{kAlienPurple, kAlienGreen, kAlienRed, 0.62, 0.14, 6,   0.36, 6,
                            0.62,         0.14,        12,        0.98, 6,    0.9, 0,    15};
            break;
        case Craft::AlienStationRing:
            d = RoundDesign{kAlienDarkGreen,
                            kAlienPurple,
                            kMagenta,
                            0.85,
                            0.14,
                            3,
                            0.4,
                            3,
                            0.55,
                            0.18,
                            6,
                            0.75,
                            12,
                            0.85,
                            0,
                            0};
            break;
        case Craft::JovianBaseShip:
            d = RoundDesign{fromHex(0xf0a030),
                            fromHex(0xc05a10),
                            fromHex(0xfff0a0),
                            0.82,
                            0.22,
                            8,
                            0.4,
                            8,
                            0.82,
                            0.1,
                            0,
                            0,
                            8,
                            0.55,
                            0,
                            0};
            break;
        case Craft::JovianShip:
            // A small saucer: hub, three spokes to a thin ring and three
            // engine pods on it.
            d = RoundDesign{fromHex(0xf0a030),
                            fromHex(0xc05a10),
                            fromHex(0xfff0a0),
                            0.68,
                            0.16,
                            3,
                            0.4,
                            3,
                            0.7,
                            0.22,
                            0,
                            0,
                            3,
                            0.55,
                            0,
                            60};
            break;
        case Craft::Mine:
            d = RoundDesign{fromHex(0x5a4a6a),
                            kAlienRed,
                            kAlienRed,
                            0,
                            0,
                            0,
                            0.58,
                            0,
                            0,
                            0,
                            8,
                            0.98,
                            4,
                            0.4,
                            0,
                            0};
            break;
        case Craft::CaptureSatellite:
            d = RoundDesign{fromHex(0x9aa890),
                            kAlienGreen,
                            fromHex(0x60ff80),
                            0,
                            0,
                            0,
                            0.32,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            0,
                            4,
                            0};
            break;
        default:
            break;
    }
    return d;
}

// A ground gun base seen from above: a hexagonal bunker with a turret.
void drawAlienBase(Canvas& canvas, const Box& region) {
    cairo_t* cr = canvas.context();
    const Frame f = frameFor(region);
    std::vector<Point> hexagon;
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 6 + M_PI / 3 * i;
        hexagon.push_back(Point{f.cx + std::cos(a) * f.hx, f.cy + std::sin(a) * f.hy});
    }
    cairo_new_path(cr);
    polygonPath(cr, hexagon);
    shadeAndOutline(cr, fromHex(0x5a5068), f);
    cairo_new_path(cr);
    for (auto& p : hexagon) {
        p = Point{f.cx + (p.x - f.cx) * 0.72, f.cy + (p.y - f.cy) * 0.72};
    }
    polygonPath(cr, hexagon);
    shadeAndOutline(cr, kAlienDarkPurple, f);
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 6 + M_PI / 3 * i;
        glowDot(cr, f.cx + std::cos(a) * f.hx * 0.85, f.cy + std::sin(a) * f.hy * 0.85, 3.5,
                kAlienRed, 0.9);
    }
    cairo_new_path(cr);
    cairo_rectangle(cr, f.cx, f.cy - 3, f.hx * 0.95, 6);
    shadeAndOutline(cr, fromHex(0x707a80), f);
    cairo_new_path(cr);
    circlePath(cr, f.cx, f.cy, f.unit * 0.42);
    shadeAndOutline(cr, kAlienGreen, f);
    glowDot(cr, f.cx, f.cy, f.unit * 0.15, kAlienRed, 1.0);
}

HullDesign hullDesign(Craft craft) {
    switch (craft) {
        case Craft::Player:
            return playerDesign();
        case Craft::EarthShip:
            return earthShipDesign();
        case Craft::EarthCommandShip:
            return commandShipDesign();
        case Craft::Scout:
            return scoutDesign();
        case Craft::Bomber:
            return bomberDesign();
        case Craft::Fighter:
            return fighterDesign();
        case Craft::MotherShip:
            return motherShipDesign();
        case Craft::Ace1:
            return ace1Design();
        case Craft::Ace2:
            return ace2Design();
        case Craft::Ace3:
            return ace3Design();
        case Craft::AssaultShip:
            return assaultDesign();
        case Craft::Spider:
            return spiderDesign();
        case Craft::SmallSpider:
            return smallSpiderDesign();
        case Craft::CentipedeHead:
            return centipedeHeadDesign(kAlienGreen, kAlienPurple);
        case Craft::CentipedeSection:
            return centipedeSectionDesign(kAlienGreen, kAlienPurple);
        case Craft::MillipedeHead:
            return centipedeHeadDesign(kAlienPurple, fromHex(0xd04a8a));
        case Craft::MillipedeSection:
            return centipedeSectionDesign(kAlienPurple, fromHex(0xd04a8a));
        case Craft::GunSatellite:
            return gunSatelliteDesign();
        case Craft::Freighter:
            return freighterDesign();
        case Craft::CapitalShip1:
            return capitalShip1Design();
        case Craft::CapitalShip2:
            return capitalShip2Design();
        default:
            return capitalShip3Design();
    }
}

// The mother ship's open upper deck, seen through the hull picture.
const Oval kMotherDeckOpening{-0.12, 0, 0.32, 0.36, Colour{}};

void drawMotherShipDeck(Canvas& canvas, const Box& region) {
    cairo_t* cr = canvas.context();
    const Frame f = frameFor(region);
    const Oval& o = kMotherDeckOpening;
    const Point c = f.at(Point{o.x, o.y});
    const double rx = (o.rx + 0.06) * f.hx, ry = (o.ry + 0.06) * f.hy;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    shadeAndOutline(cr, kAlienDarkPurple, f);
    for (int ring = 0; ring < 3; ++ring) {
        const double k = 0.8 - ring * 0.25;
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, rx * k, ry * k);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, kAlienGreen, 0.8);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * M_PI * i / 8;
        glowDot(cr, c.x + std::cos(a) * rx * 0.8, c.y + std::sin(a) * ry * 0.8, 6, kMagenta, 0.9);
    }
    glowDot(cr, c.x, c.y, rx * 0.45, fromHex(0x80ff90), 0.9);
}

void cutMotherDeckOpening(Canvas& canvas, const Box& region) {
    cairo_t* cr = canvas.context();
    const Frame f = frameFor(region);
    const Oval& o = kMotherDeckOpening;
    const Point c = f.at(Point{o.x, o.y});
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, o.rx * f.hx, o.ry * f.hy);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    setColour(cr, darker(kAlienPurple, 0.8));
    cairo_set_line_width(cr, outlineWidth(f) * 1.5);
    cairo_stroke(cr);
}

bool isRound(Craft craft) {
    switch (craft) {
        case Craft::EarthStation:
        case Craft::AlienStation:
        case Craft::AlienStationRing:
        case Craft::JovianBaseShip:
        case Craft::JovianShip:
        case Craft::Mine:
        case Craft::CaptureSatellite:
            return true;
        default:
            return false;
    }
}

void drawIntact(Canvas& canvas, Craft craft, const Box& region) {
    if (craft == Craft::MotherShipDeck) {
        drawMotherShipDeck(canvas, region);
    } else if (craft == Craft::AlienBase) {
        drawAlienBase(canvas, region);
    } else if (isRound(craft)) {
        drawRoundDesign(canvas, roundDesign(craft), region);
    } else {
        drawHull(canvas, hullDesign(craft), region);
        if (craft == Craft::MotherShip) {
            cutMotherDeckOpening(canvas, region);
        }
    }
}

}  // namespace

void drawCraft(Canvas& canvas, Craft craft, const Box& region, double damage) {
    // Glows stop at the region's edge: the code cuts nothing else.
    cairo_t* cr = canvas.context();
    cairo_save(cr);
    cairo_rectangle(cr, region.x, region.y, region.w, region.h);
    cairo_clip(cr);
    drawIntact(canvas, craft, region);
    if (damage > 0) {
        applyDamage(canvas, region, damage, 7000 + unsigned(craft));
    }
    cairo_restore(cr);
}

void drawConstructionBay(Canvas& canvas, Craft craft, const Box& region) {
    cairo_t* cr = canvas.context();
    cairo_rectangle(cr, region.x, region.y, region.w, region.h);
    cairo_clip(cr);
    const Frame f = frameFor(region);
    // The finished front of the ship, and a ghost of the rest over its ribs.
    Canvas ship(canvas.width(), canvas.height());
    const Box inner{region.x + region.w * 0.08, region.y + region.h * 0.12, region.w * 0.84,
                    region.h * 0.76};
    drawIntact(ship, craft, inner);
    const double split = inner.x + inner.w * 0.45;
    cairo_save(cr);
    cairo_rectangle(cr, split, region.y, region.x + region.w - split, region.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, ship.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, region.x, region.y, split - region.x, region.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, ship.surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.3);
    cairo_restore(cr);
    setColour(cr, fromHex(0xffa040), 0.85);
    cairo_set_line_width(cr, std::max(1.5, f.unit * 0.025));
    for (int i = 0; i < 6; ++i) {
        const double x = inner.x + inner.w * (0.08 + 0.065 * i);
        cairo_new_path(cr);
        cairo_move_to(cr, x, inner.y + inner.h * 0.2);
        cairo_curve_to(cr, x - 8, inner.centreY(), x - 8, inner.centreY(), x,
                       inner.y + inner.h * 0.8);
        cairo_stroke(cr);
    }
    // The bay's girders around it.
    const Colour girder = fromHex(0x8a8f98);
    const double beam = std::max(4.0, f.unit * 0.07);
    for (int side = 0; side < 2; ++side) {
        const double y = side ? region.y + region.h - beam - 1 : region.y + 1;
        cairo_new_path(cr);
        cairo_rectangle(cr, region.x + 1, y, region.w - 2, beam);
        shadeAndOutline(cr, girder, f);
        setColour(cr, darker(girder, 0.6));
        cairo_set_line_width(cr, 1.0);
        for (double x = region.x + 1; x < region.x + region.w - beam; x += beam * 1.5) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + beam * 1.5, y + beam);
        }
        cairo_stroke(cr);
    }
    for (int i = 0; i < 4; ++i) {
        const double x = region.x + 1 + (region.w - beam - 2) * i / 3.0;
        cairo_new_path(cr);
        cairo_rectangle(cr, x, region.y + 1, beam, region.h - 2);
        shadeAndOutline(cr, darker(girder, 0.1), f);
        glowDot(cr, x + beam / 2, region.y + beam / 2 + 1, beam, fromHex(0xffd040), 0.9);
        glowDot(cr, x + beam / 2, region.y + region.h - beam / 2 - 1, beam, fromHex(0xffd040), 0.9);
    }
}
