#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

// A colour with components in [0, 1].
struct Colour {
    double r, g, b;
};

struct Point {
    double x, y;
};

Colour mix(Colour a, Colour b, double t);
Colour lighter(Colour c, double t);
Colour darker(Colour c, double t);
Colour greyed(Colour c, double t);
Colour fromHex(unsigned int rgb);

void setColour(cairo_t* cr, Colour c, double alpha = 1.0);

// Fills the current path, keeping it, with a top-to-bottom gradient from
// `top` at row y0 to `bottom` at row y1.
void gradientFill(cairo_t* cr, double y0, double y1, Colour top, Colour bottom, double alpha = 1.0);

// Closed paths.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void polygonPath(cairo_t* cr, const std::vector<Point>& points);
// A closed path through the points, rounded with Catmull-Rom curves.
void smoothPath(cairo_t* cr, const std::vector<Point>& points);

// Fills the current path with the house shading of hulls and their parts:
// light from the upper left, a soft highlight, a crisp dark outline of the
// given width. The path is used up.
void shadeAndOutline(cairo_t* cr, Colour fill, double outlineWidth);

// A round body lit from the upper left (a coin, a medal, a glass dome):
// `shine` at the lit spot, `fill` a `middle` share of the way out and
// `deep` at the rim.
struct Ball {
    Point light;
    Point centre;
    double radius;
    Colour shine, fill, deep;
    double middle;
};
// Fills the current path with the ball's shading and strokes it.
void shadeBall(cairo_t* cr, const Ball& ball, Colour outline, double outlineWidth);

// A soft round glow: full colour at the centre fading to nothing at radius.
void glowDot(cairo_t* cr, double x, double y, double radius, Colour c, double alpha = 1.0);

// Blurs a whole ARGB surface with three box passes of the given radius.
void blurSurface(cairo_surface_t* surface, int radius);

// Draws `shape` on a scratch layer, blurs it and paints it under the
// current drawing: a soft halo in the shape's own colours.
void paintBlurred(Canvas& canvas, int radius, double alpha,
                  const std::function<void(cairo_t*)>& shape);

// Text in the game's style fonts ("DejaVu Sans" family, bold).
struct TextStyle {
    double size;
    bool condensed = false;
    bool bold = true;
};
void setFont(cairo_t* cr, const TextStyle& style);
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style);
// Adds the outline of `text`, centred horizontally on x with its capitals
// centred vertically on y, to the current path.
void centredTextPath(cairo_t* cr, const std::string& text, const TextStyle& style, double x,
                     double y);
// Same, with its left end at x.
void leftTextPath(cairo_t* cr, const std::string& text, const TextStyle& style, double x, double y);

// Filled text with a top-to-bottom gradient and a dark outline.
struct Lettering {
    Colour top;
    Colour bottom;
    Colour outline;
    double outlineWidth;
    double weight = 0;  // pixels the letters are thickened by on each side
};
void fillLettering(cairo_t* cr, const Lettering& look);

// A caption centred at (x, y), shrunk to fit maxWidth when needed.
void drawCaption(cairo_t* cr, const std::string& text, TextStyle style, double x, double y,
                 double maxWidth, const Lettering& look);

// Draws a picture design on a scratch canvas of w x h and paints it scaled
// into `at` on the target.
void stamp(Canvas& target, int w, int h, const std::function<void(Canvas&)>& draw, const Box& at,
           double alpha = 1.0);
