/*
 * Draws the heads-up display pictures on Cairo canvases: the objective arrow, the sector map with
 * its frame and markers, power-up tokens, bonus tokens, the score box and the status panel with
 * its shield and damage bars. Each public function paints one picture into the canvas context it
 * is given, using the shared helpers from the painting header (glowDot, gradientFill, roundedRect,
 * polygonPath). The status frame and the two bar pictures share the slot constants below, so the
 * frame's slots and the bars line up pixel for pixel. Power-up tokens are built in two steps: a
 * shaded coloured disc from tokenColour, then the kind's symbol from drawIcon, both drawn on the
 * same 32-pixel grid centred at (16, 16).
 */
#include "Hud.h"

#include <cmath>

namespace {

// Status panel layout on its 128 x 128 grid (x from the left, rows from
// the bottom): two bar slots the bar pictures fill exactly.
constexpr double kShieldSlotX = 20, kDamageSlotX = 80, kSlotW = 28;
// Rows are counted from the bottom, so users convert them with s - row. For example, the shield
// bar spans rows 4 to 124, which is top-down y 4 to 124 on a 128-pixel panel, and the damage bar
// spans top-down y 22 to 124.
constexpr double kSlotBottom = 4, kShieldTop = 124, kDamageTop = 106;

// Fills the current path and then strokes the same path as an outline. Because the fill is
// preserved and the stroke is not, the path is used up on return, so callers can start the next
// shape without clearing it.
void outlinedFill(cairo_t* cr, Colour fill, Colour outline, double width) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

}  // namespace

void drawObjectiveArrow(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    // The points trace an arrow pointing right, with its tip at (30, 16), and a shaft running from
    // x 3 to 17 between y 11 and 21.
    const std::vector<Point> arrow = {{30, 16}, {17, 4},  {17, 11}, {3, 11},
                                      {3, 21},  {17, 21}, {17, 28}};
    glowDot(cr, 20, 16, 15, fromHex(0xffe040), 0.35);
    cairo_new_path(cr);
    polygonPath(cr, arrow);
    // The gradient runs over the arrow's own height, y 4 to 28. The dark stroke after it outlines
    // the same arrow polygon.
    gradientFill(cr, 4, 28, fromHex(0xfff27a), fromHex(0xf0a020));
    setColour(cr, fromHex(0x402000));
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawSectorMap(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    // Only the width is read, so the picture is drawn as a square.
    const double s = canvas.width();
    cairo_pattern_t* field = cairo_pattern_create_radial(s / 2, s / 2, 0, s / 2, s / 2, s * 0.75);
    cairo_pattern_add_color_stop_rgb(field, 0, 0.05, 0.16, 0.2);
    cairo_pattern_add_color_stop_rgb(field, 1, 0.01, 0.05, 0.08);
    cairo_set_source(cr, field);
    cairo_paint(cr);
    cairo_pattern_destroy(field);
    cairo_set_source_rgba(cr, 0.25, 0.8, 0.7, 0.25);
    cairo_set_line_width(cr, 1);
    // The seven lines in each direction split the map into an 8 by 8 grid. The half-pixel offset
    // puts each 1-pixel line on a single pixel column or row, for example at 16.5, 32.5 and so on
    // up to 112.5 when s is 128.
    for (int i = 1; i < 8; ++i) {
        cairo_move_to(cr, s * i / 8 + 0.5, 0);
        cairo_line_to(cr, s * i / 8 + 0.5, s);
        cairo_move_to(cr, 0, s * i / 8 + 0.5);
        cairo_line_to(cr, s, s * i / 8 + 0.5);
    }
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 0.3, 0.95, 0.8, 0.3);
    // The rings have radii of 0.16, 0.32 and 0.48 of the width. The outermost one, 61.44 pixels on
    // a 128-pixel map, stays just inside the edge.
    for (int ring = 1; ring <= 3; ++ring) {
        cairo_new_path(cr);
        cairo_arc(cr, s / 2, s / 2, s * 0.16 * ring, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
}

void drawSectorMapFrame(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double s = canvas.width();
    constexpr double kBorder = 7;
    cairo_new_path(cr);
    roundedRect(cr, 0.5, 0.5, s - 1, s - 1, 10);
    roundedRect(cr, kBorder, kBorder, s - 2 * kBorder, s - 2 * kBorder, 4);
    // With the even-odd rule, only the band between the outer and inner rounded rectangles is
    // filled, which leaves the window in the middle empty. The stroke then outlines both edges of
    // the band.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    gradientFill(cr, 0, s, fromHex(0x9ab8d8), fromHex(0x3a5070));
    setColour(cr, fromHex(0x101828));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // The fill rule is put back to winding so that the fills in glowDot, and any drawing after
    // this call, are not affected by the even-odd rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // These values centre the four corner lights in the border band: 4 and s - 4, which is 4 and
    // 124 on a 128-pixel frame. The nested loop visits all four corners.
    const double corners[] = {kBorder / 2 + 0.5, s - kBorder / 2 - 0.5};
    for (double x : corners) {
        for (double y : corners) {
            glowDot(cr, x, y, 4, fromHex(0x60f0ff), 0.9);
        }
    }
}

void drawMarker(Canvas& canvas, Colour colour, bool ringed) {
    cairo_t* cr = canvas.context();
    const double s = canvas.width(), c = s / 2;
    cairo_new_path(cr);
    cairo_arc(cr, c, c, s * 0.44, 0, 2 * M_PI);
    cairo_pattern_t* ball =
        cairo_pattern_create_radial(c - s * 0.12, c - s * 0.12, 0, c, c, s * 0.44);
    const Colour light = lighter(colour, 0.6);
    cairo_pattern_add_color_stop_rgb(ball, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(ball, 1, colour.r, colour.g, colour.b);
    cairo_set_source(cr, ball);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(ball);
    setColour(cr, darker(colour, 0.6));
    cairo_set_line_width(cr, s / 12);
    cairo_stroke(cr);
    // The stroke above has used up the path, so this arc begins a new, separate disc rather than
    // joining the outline.
    if (ringed) {
        cairo_arc(cr, c, c, s * 0.2, 0, 2 * M_PI);
        setColour(cr, fromHex(0x2080ff));
        cairo_fill(cr);
    }
}

namespace {

// Every token has its own colour, so none is taken for another at a glance.
Colour tokenColour(PowerUp kind) {
    switch (kind) {
        case PowerUp::Armor:
            return fromHex(0x8494aa);
        case PowerUp::Atomic:
            return fromHex(0x7ee030);
        case PowerUp::Concussion:
            return fromHex(0xff8000);
        case PowerUp::HeatSeeking:
            return fromHex(0xe8282a);
        case PowerUp::DoubleFire:
            return fromHex(0xffe81a);
        case PowerUp::PlasmaCannon:
            return fromHex(0x10d8c0);
        case PowerUp::Repair:
            return fromHex(0x26b04c);
        case PowerUp::Shield:
            return fromHex(0x1a50ff);
        case PowerUp::Spray:
            return fromHex(0xff3aa8);
        case PowerUp::Starburst:
            return fromHex(0xf2e6c8);
        case PowerUp::Emp:
            return fromHex(0xa040f0);
    }
    // This is reached only for a value outside the listed kinds, and it gives white.
    return Colour{1, 1, 1};
}

// A shot streaking along `angle`: a dark casing, a glow and a white core.
void bolt(cairo_t* cr, double x, double y, double angle, double length) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The three strokes go over the same line from widest to narrowest, so each narrower layer
    // sits on top of the one before it: a dark casing, then a gold glow, then a white core.
    const double widths[] = {4.2, 3.0, 1.4};
    const Colour colours[] = {fromHex(0x3a1a00), fromHex(0xffd040), Colour{1, 1, 1}};
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -length / 2, 0);
        cairo_line_to(cr, length / 2, 0);
        setColour(cr, colours[i]);
        cairo_set_line_width(cr, widths[i]);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The missile points along +x in its own frame before the rotation by angle. The body runs from x
// -7 to 4, the nose from 4 to 8, the fins fan out at the back, and the exhaust glow sits at x -9.
void missileIcon(cairo_t* cr, double cx, double cy, double angle, Colour tip) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    roundedRect(cr, -7, -2, 11, 4, 1.5);
    setColour(cr, fromHex(0xeef0f4));
    cairo_fill(cr);
    cairo_move_to(cr, 4, -2);
    cairo_line_to(cr, 8, 0);
    cairo_line_to(cr, 4, 2);
    cairo_close_path(cr);
    setColour(cr, tip);
    cairo_fill(cr);
    cairo_move_to(cr, -7, -2);
    cairo_line_to(cr, -9, -4.5);
    cairo_line_to(cr, -4, -2);
    cairo_move_to(cr, -7, 2);
    cairo_line_to(cr, -9, 4.5);
    cairo_line_to(cr, -4, 2);
    setColour(cr, fromHex(0x404a60));
    cairo_fill(cr);
    glowDot(cr, -9, 0, 3, Colour{1, 0.6, 0.1}, 0.9);
    cairo_restore(cr);
}

void drawIcon(cairo_t* cr, PowerUp kind) {
    // The icons are laid out on the token's 32-pixel grid, with c as its centre.
    const double c = 16;
    const Colour white{1, 1, 1};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (kind) {
        case PowerUp::Armor:
            cairo_move_to(cr, c, 7);
            cairo_line_to(cr, 24, 10);
            cairo_curve_to(cr, 24, 18, 20, 23, c, 26);
            cairo_curve_to(cr, 12, 23, 8, 18, 8, 10);
            cairo_close_path(cr);
            outlinedFill(cr, fromHex(0xd8dde6), fromHex(0x303848), 1.2);
            // Riveted plates: a seam and a row of rivets.
            cairo_new_path(cr);
            cairo_move_to(cr, 9, 15);
            cairo_line_to(cr, 23, 15);
            setColour(cr, fromHex(0x5a6678));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            for (double x : {11.5, c, 20.5}) {
                glowDot(cr, x, 12, 1.6, fromHex(0x404a5a), 1.0);
                glowDot(cr, x, 18.5, 1.6, fromHex(0x404a5a), 1.0);
            }
            break;
        case PowerUp::Atomic:
            cairo_set_line_width(cr, 1.4);
            setColour(cr, white);
            for (int i = 0; i < 3; ++i) {
                cairo_save(cr);
                cairo_translate(cr, c, c);
                // The orbits are rotated by 0, 60 and 120 degrees.
                cairo_rotate(cr, M_PI * i / 3);
                cairo_scale(cr, 9, 3.5);
                cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
                // The transform is restored before stroking so that the line width is 1.4 device
                // pixels. Stroking inside the 9 by 3.5 scale would stretch the line unevenly.
                cairo_restore(cr);
                cairo_stroke(cr);
            }
            glowDot(cr, c, c, 5, fromHex(0xb0ff60), 1.0);
            break;
        case PowerUp::Concussion:
            // The glow sits at x 22, the tip of the missile's nose once it is centred at x 14, so
            // it reads as a blast at impact.
            glowDot(cr, 22, c, 7, fromHex(0xffe080), 0.9);
            missileIcon(cr, 14, c, 0, fromHex(0xffc020));
            break;
        case PowerUp::HeatSeeking:
            cairo_set_line_width(cr, 2);
            cairo_set_source_rgba(cr, 1, 0.8, 0.5, 0.8);
            cairo_move_to(cr, 6, 24);
            cairo_curve_to(cr, 10, 24, 12, 20, 14, 16);
            cairo_stroke(cr);
            // With y running downwards, an angle of -0.6 tilts the missile up and to the right, at
            // the end of the curved trail.
            missileIcon(cr, 18, 13, -0.6, fromHex(0xff3030));
            break;
        case PowerUp::DoubleFire:
            bolt(cr, c, 11.5, 0, 18);
            bolt(cr, c, 20.5, 0, 18);
            break;
        case PowerUp::PlasmaCannon:
            // A plasma ball flying right, its trail and speed lines behind.
            cairo_set_line_width(cr, 1.4);
            setColour(cr, fromHex(0xa0f8ff), 0.9);
            // The middle speed line ends at x 13 and the outer two end at x 11, so the lines taper
            // around the ball.
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, 6, c + i * 4.5);
                cairo_line_to(cr, 13 - std::abs(i) * 2, c + i * 4.5);
            }
            cairo_stroke(cr);
            cairo_save(cr);
            cairo_translate(cr, 15, c);
            // The horizontal scale of 2 stretches this glow into an oval trail behind the plasma
            // ball.
            cairo_scale(cr, 2, 1);
            glowDot(cr, 0, 0, 4, fromHex(0x60f0ff), 0.9);
            cairo_restore(cr);
            glowDot(cr, 19, c, 7, fromHex(0x60f0ff), 1.0);
            glowDot(cr, 19.5, c, 3.5, white, 1.0);
            break;
        case PowerUp::Repair:
            // The cross has arms 6 pixels wide that reach from 7 to 25 on both axes.
            polygonPath(cr, {{c - 3, 7},
                             {c + 3, 7},
                             {c + 3, c - 3},
                             {25, c - 3},
                             {25, c + 3},
                             {c + 3, c + 3},
                             {c + 3, 25},
                             {c - 3, 25},
                             {c - 3, c + 3},
                             {7, c + 3},
                             {7, c - 3},
                             {c - 3, c - 3}});
            outlinedFill(cr, white, fromHex(0x106030), 1.2);
            break;
        case PowerUp::Shield:
            cairo_set_line_width(cr, 3);
            setColour(cr, fromHex(0xb0f0ff));
            cairo_arc(cr, c, c, 8, 0, 2 * M_PI);
            cairo_stroke(cr);
            glowDot(cr, c, c, 7, fromHex(0x60c0ff), 0.7);
            break;
        case PowerUp::Spray:
            bolt(cr, c + 2, c, 0, 14);
            // The side bolts are turned by ±0.45 rad so the three shots fan out.
            bolt(cr, c, c - 6, -0.45, 13);
            bolt(cr, c, c + 6, 0.45, 13);
            break;
        case PowerUp::Starburst:
            // A ring of shots bursting out of a golden star.
            for (int i = 0; i < 12; ++i) {
                const double a = 2 * M_PI * i / 12;
                glowDot(cr, c + std::cos(a) * 8.5, c + std::sin(a) * 8.5, 2.4, Colour{1, 0.9, 0.4},
                        1.0);
            }
            cairo_new_path(cr);
            // The radii alternate between 5.5 and 2.2 over 16 vertices, which gives an
            // eight-pointed star. With no current point, the first cairo_line_to acts as a move.
            for (int i = 0; i < 16; ++i) {
                const double a = M_PI * i / 8, r = i % 2 ? 2.2 : 5.5;
                cairo_line_to(cr, c + std::cos(a) * r, c + std::sin(a) * r);
            }
            cairo_close_path(cr);
            outlinedFill(cr, fromHex(0xffe060), fromHex(0x6a3a00), 0.8);
            break;
        case PowerUp::Emp: {
            const std::vector<Point> flash = {{18, 5},  {10, 17}, {15, 17}, {13, 27},
                                              {22, 14}, {17, 14}, {20, 5}};
            cairo_new_path(cr);
            polygonPath(cr, flash);
            outlinedFill(cr, fromHex(0xe8f4ff), fromHex(0x203080), 1.0);
            break;
        }
    }
}

}  // namespace

void drawPowerUp(Canvas& canvas, PowerUp kind) {
    cairo_t* cr = canvas.context();
    const Colour colour = tokenColour(kind);
    cairo_new_path(cr);
    // The token disc has radius 14.5 about (16, 16), which leaves a margin for the 1.5 outline
    // inside the 32-pixel picture.
    cairo_arc(cr, 16, 16, 14.5, 0, 2 * M_PI);
    shadeBall(cr,
              Ball{Point{12, 11}, Point{16, 16}, 15, lighter(colour, 0.5), colour,
                   darker(colour, 0.55), 0.6},
              darker(colour, 0.8), 1.5);
    // The darker inner disc gives every icon the same backing, so light symbols stay readable on
    // light token colours.
    cairo_arc(cr, 16, 16, 11, 0, 2 * M_PI);
    setColour(cr, darker(colour, 0.5), 0.9);
    cairo_fill(cr);
    drawIcon(cr, kind);
}

void drawBonusToken(Canvas& canvas, const std::string& caption, Colour colour) {
    cairo_t* cr = canvas.context();
    const Box box = canvas.region(0, 0, 40, 40);
    const double cx = box.centreX(), cy = box.centreY();
    glowDot(cr, cx, cy, 20, colour, 0.6);
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        // The radii alternate between 19 and 15.5 around 16 vertices, giving an eight-pointed star
        // that fits the 40-pixel box.
        const double a = M_PI * i / 8, r = i % 2 ? 15.5 : 19;
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    cairo_close_path(cr);
    gradientFill(cr, box.y, box.y + box.h, lighter(colour, 0.45), darker(colour, 0.35));
    setColour(cr, darker(colour, 0.8));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Captions longer than two characters drop from size 15 to 12.5 so they fit inside the star.
    drawCaption(cr, caption, TextStyle{caption.size() > 2 ? 12.5 : 15, true}, cx, cy, 30,
                Lettering{Colour{1, 1, 1}, Colour{1, 0.95, 0.8}, darker(colour, 0.85), 1.3});
}

void drawScoreBox(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const Box box = canvas.region(0, 0, 128, 49);
    cairo_new_path(cr);
    // The outline is inset by 1.5 so the 2.2-wide stroke stays inside the 128 by 49 box. The inner
    // line at inset 5 draws a second border.
    roundedRect(cr, box.x + 1.5, box.y + 1.5, box.w - 3, box.h - 3, 10);
    gradientFill(cr, box.y, box.y + box.h, fromHex(0x1a2a4a), fromHex(0x080c1a), 0.8);
    setColour(cr, fromHex(0x60c8ff));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRect(cr, box.x + 5, box.y + 5, box.w - 10, box.h - 10, 7);
    setColour(cr, fromHex(0x2a5080), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawStatusFrame(Canvas& canvas, bool redAlert) {
    cairo_t* cr = canvas.context();
    const double s = canvas.width();
    const Colour edge = redAlert ? fromHex(0xff3030) : fromHex(0x60c8ff);
    const Colour panelTop = redAlert ? fromHex(0x4a0a0a) : fromHex(0x1a2a4a);
    const Colour panelBottom = redAlert ? fromHex(0x200404) : fromHex(0x080c1a);
    if (redAlert) {
        glowDot(cr, s / 2, s / 2, s * 0.7, fromHex(0xff2020), 0.35);
    }
    cairo_new_path(cr);
    roundedRect(cr, 1.5, 1.5, s - 3, s - 3, 12);
    gradientFill(cr, 0, s, panelTop, panelBottom, 0.82);
    setColour(cr, edge);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Slots, in top-down pixels.
    for (double x : {kShieldSlotX, kDamageSlotX}) {
        // This converts the slot's bottom-up top row into a top-down y, with a margin of 1.5. For
        // the shield, on a 128-pixel panel, top is 128 - 124 - 1.5 = 2.5 and the height is 128 - 4
        // + 1.5 - 2.5 = 123. This encloses drawBar's y 4 to 124 with 1.5 pixels to spare on each
        // side, as the x range 18.5 to 49.5 does around 20 to 48.
        const double top = s - (x == kShieldSlotX ? kShieldTop : kDamageTop) - 1.5;
        cairo_new_path(cr);
        roundedRect(cr, x - 1.5, top, kSlotW + 3, s - kSlotBottom + 1.5 - top, 4);
        setColour(cr, Colour{0, 0, 0}, 0.65);
        cairo_fill_preserve(cr);
        setColour(cr, darker(edge, 0.3));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Emblems between the slots: a shield above, a spanner-like cross below.
    const double mid = (kShieldSlotX + kSlotW + kDamageSlotX) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, mid, 14);
    cairo_line_to(cr, mid + 9, 18);
    cairo_curve_to(cr, mid + 9, 28, mid + 4, 33, mid, 36);
    cairo_curve_to(cr, mid - 4, 33, mid - 9, 28, mid - 9, 18);
    cairo_close_path(cr);
    outlinedFill(cr, redAlert ? fromHex(0xff8080) : fromHex(0x60c8ff), fromHex(0x0a1020), 1.2);
    cairo_new_path(cr);
    // The two rectangles cross at y s - 29, which is the centre of the vertical bar's span from s
    // - 38 to s - 20.
    cairo_rectangle(cr, mid - 2.5, s - 38, 5, 18);
    cairo_rectangle(cr, mid - 9, s - 31.5, 18, 5);
    outlinedFill(cr, redAlert ? fromHex(0xff3030) : fromHex(0xff9040), fromHex(0x200a04), 1.2);
    setColour(cr, edge, 0.6);
    cairo_set_line_width(cr, 1);
    // Five rungs at y 46 to 78, 8 pixels apart, fill the gap between the two emblems.
    for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, mid - 4, 46 + i * 8);
        cairo_line_to(cr, mid + 4, 46 + i * 8);
    }
    cairo_stroke(cr);
}

namespace {

// A bar fill in its slot, rows kSlotBottom..top (from the bottom), lit in
// segments.
void drawBar(Canvas& canvas, double slotX, double top, Colour low, Colour high) {
    cairo_t* cr = canvas.context();
    const double s = canvas.height();
    // The slot's bottom-up rows are turned into top-down y here: y0 is the top of the bar and y1
    // its bottom.
    const double y0 = s - top, y1 = s - kSlotBottom;
    cairo_new_path(cr);
    roundedRect(cr, slotX, y0, kSlotW, y1 - y0, 3);
    // The gradient runs from high at the top to low at the bottom, so a full bar shows its bright
    // colour at the top.
    gradientFill(cr, y0, y1, high, low);
    cairo_new_path(cr);
    // The white shine peaks at 0.3 of the bar's width and fades out by 0.6, giving a vertical
    // highlight left of centre.
    cairo_pattern_t* shine = cairo_pattern_create_linear(slotX, 0, slotX + kSlotW, 0);
    cairo_pattern_add_color_stop_rgba(shine, 0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(shine, 0.3, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(shine, 0.6, 1, 1, 1, 0.0);
    cairo_set_source(cr, shine);
    cairo_rectangle(cr, slotX + 2, y0 + 1, kSlotW - 4, y1 - y0 - 2);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_set_line_width(cr, 1);
    // The segment lines are placed every 8 pixels upward from the bottom and stop more than 2
    // pixels below the top. On a 128-pixel panel, the shield bar gets lines at 116 down to 12 (14
    // lines), and the damage bar gets lines at 116 down to 28 (12 lines).
    for (double y = y1 - 8; y > y0 + 2; y -= 8) {
        cairo_move_to(cr, slotX + 1, y + 0.5);
        cairo_line_to(cr, slotX + kSlotW - 1, y + 0.5);
    }
    cairo_stroke(cr);
}

}  // namespace

void drawStatusShield(Canvas& canvas) {
    drawBar(canvas, kShieldSlotX, kShieldTop, fromHex(0x1a60e0), fromHex(0x70f0ff));
}

void drawStatusDamage(Canvas& canvas) {
    drawBar(canvas, kDamageSlotX, kDamageTop, fromHex(0xffb020), fromHex(0xe01010));
}
