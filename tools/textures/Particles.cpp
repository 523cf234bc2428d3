/*
 * Paints textures for shots, missiles, shields and particles onto a Canvas, either as cairo paths
 * through canvas.context() or, for smoke and fire, pixel by pixel through paintPuff. The draw
 * functions stack the helpers ellipseGlow, denseGlow, hotCore and glowDot from back to front, so
 * each later layer covers the earlier ones. Sizes are shares of the canvas width and height, so a
 * texture scales with its canvas; many functions use only the width for both axes. paintPuff
 * writes pixels with setPixel and calls markDirty once all of them are set.
 */
#include "Particles.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "common/Random.h"

namespace {

// Moves to (cx, cy) and scales x by rx and y by ry, so glowDot's dot of radius 1 at the origin
// comes out as an ellipse; save and restore keep that transform from reaching later drawing.
void ellipseGlow(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    glowDot(cr, 0, 0, 1, c, alpha);
    cairo_restore(cr);
}

constexpr double kLatticeOffset = 0.37;

// A soft, noisy round puff painted pixel by pixel: colour by distance from
// the centre, alpha fading to the edge.
template <typename Shade>
void paintPuff(Canvas& canvas, unsigned seed, double roughness, Shade shade) {
    const Noise noise(seed);
    // Both axes are divided by half the width, so r is 1 on the circle inscribed in the width;
    // with width 64, half is 32 and pixel (0, 32) gives dx = (0.5 - 32) / 32 ≈ -0.98.
    const double half = canvas.width() / 2.0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const double dx = (x + 0.5 - half) / half, dy = (y + 0.5 - half) / half;
            // Offset from the lattice so no noise cell corner sits at the centre.
            const double n = noise.fractal(x * 6.0 / canvas.width() + kLatticeOffset,
                                           y * 6.0 / canvas.width() + kLatticeOffset, 4);
            // n is centred on 0.5, so roughness sets how far the noise pushes each pixel's
            // apparent radius in or out, which makes the outline ragged instead of a clean circle.
            const double r = std::sqrt(dx * dx + dy * dy) + (n - 0.5) * roughness;
            // Clamping to 0..2 means the shade lambdas only ever see radii in that range; before
            // noise, corner pixels sit near 1.41.
            canvas.setPixel(x, y, shade(std::clamp(r, 0.0, 2.0), n));
        }
    }
    canvas.markDirty();
}

std::uint8_t byte(double v) {
    // Maps 0..1 to 0..255 with rounding and clamps values outside the range first; 0.5 gives 127.5
    // + 0.5, which truncates to 128.
    return std::uint8_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
}

}  // namespace

namespace {

// A glow that stays dense most of the way out: the saturated halo of a shot.
// Its outer ring is a lighter tint of the colour and nearly opaque, so a
// shot a few pixels across still reads over a nebula of its own colour.
void denseGlow(cairo_t* cr, double cx, double cy, double rx, double ry, Colour c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    const Colour ring = lighter(c, 0.35);
    // The gradient runs from the centre to radius 1 in the scaled frame, so each stop is a share
    // of rx and ry: solid colour to half way, the lighter ring at 0.88, and a fade to clear at the
    // rim.
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, c.r, c.g, c.b, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.88, ring.r, ring.g, ring.b, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 1, ring.r, ring.g, ring.b, 0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    // cairo_set_source keeps its own reference to the pattern, so destroying it after the fill
    // only drops this function's reference.
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
}

// A white-hot streak along x from x0 to x1, `thickness` across, its rim
// tinted toward the glow.
void hotCore(cairo_t* cr, double x0, double x1, double y, double thickness, Colour glow) {
    // Line cap and width are set without save and restore, so they stay on cr for any later
    // drawing.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    setColour(cr, mix(Colour{1, 1, 1}, glow, 0.35));
    cairo_set_line_width(cr, thickness);
    // The path is kept so that a white stroke 0.55 as thick can go over the tinted one, leaving a
    // tinted rim of about 0.225 of the thickness on each side.
    cairo_stroke_preserve(cr);
    setColour(cr, Colour{1, 1, 1});
    cairo_set_line_width(cr, thickness * 0.55);
    cairo_stroke(cr);
}

}  // namespace

void drawBolt(Canvas& canvas, Colour glow, double widthShare) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width(), h = canvas.height();
    // With h 16 and widthShare 0.5, halfWidth is 4, so the glow's vertical radius is 7.6, the core
    // is 4.4 thick and the white dot has radius 5.2.
    const double halfWidth = h * widthShare / 2;
    denseGlow(cr, w / 2, h / 2, w * 0.49, halfWidth * 1.9, glow);
    hotCore(cr, w * 0.2, w * 0.84, h / 2, halfWidth * 1.1, glow);
    // Sits at 0.8 of the width, just behind the core's end at 0.84, adding a white glow near that
    // end.
    glowDot(cr, w * 0.8, h / 2, halfWidth * 1.3, Colour{1, 1, 1}, 1.0);
}

void drawPlasmaBall(Canvas& canvas, Colour glow) {
    cairo_t* cr = canvas.context();
    // Each coordinate is a share of the width, the vertical centre s / 2 included.
    const double s = canvas.width();
    // A trail behind the ball, the ball's glow, then its white-hot heart.
    denseGlow(cr, s * 0.4, s / 2, s * 0.4, s * 0.22, darker(glow, 0.1));
    denseGlow(cr, s * 0.56, s / 2, s * 0.42, s * 0.4, glow);
    hotCore(cr, s * 0.42, s * 0.7, s / 2, s * 0.26, glow);
    glowDot(cr, s * 0.64, s / 2, s * 0.16, Colour{1, 1, 1}, 1.0);
}

void drawHeatSeeker(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double w = canvas.width(), h = canvas.height();
    // Flame at the tail, body, fins, red warhead at the nose.
    ellipseGlow(cr, w * 0.12, h / 2, w * 0.14, h * 0.22, Colour{1, 0.6, 0.1}, 0.95);
    // The fin outline reaches from 0.12 to 0.88 of the height and is filled before the body so the
    // body covers its inner edge.
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.2, h * 0.12);
    cairo_line_to(cr, w * 0.38, h * 0.32);
    cairo_line_to(cr, w * 0.38, h * 0.68);
    cairo_line_to(cr, w * 0.2, h * 0.88);
    cairo_close_path(cr);
    setColour(cr, fromHex(0x3a4a6a));
    cairo_fill(cr);
    roundedRect(cr, w * 0.2, h * 0.33, w * 0.58, h * 0.34, h * 0.1);
    // gradientFill is given the body's top and bottom y as the range of its two colours.
    gradientFill(cr, h * 0.33, h * 0.67, Colour{0.95, 0.95, 0.97}, Colour{0.55, 0.58, 0.65});
    cairo_new_path(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.76, h * 0.33);
    cairo_curve_to(cr, w * 0.9, h * 0.35, w * 0.97, h * 0.45, w * 0.98, h * 0.5);
    cairo_curve_to(cr, w * 0.97, h * 0.55, w * 0.9, h * 0.65, w * 0.76, h * 0.67);
    cairo_close_path(cr);
    setColour(cr, fromHex(0xe83030));
    cairo_fill(cr);
}

void drawConcussionMissile(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double s = canvas.width();
    // The exhaust glow is drawn first so the body covers its inner part.
    ellipseGlow(cr, s * 0.14, s / 2, s * 0.16, s * 0.2, Colour{1, 0.7, 0.2}, 0.9);
    roundedRect(cr, s * 0.2, s * 0.32, s * 0.5, s * 0.36, s * 0.08);
    setColour(cr, fromHex(0x6a7080));
    cairo_fill(cr);
    cairo_new_path(cr);
    // The arc from -π/2 to π/2 is the right half of a circle; closing the path makes the flat back
    // at x 0.7, and the nose reaches out to 0.94 of the width.
    cairo_arc(cr, s * 0.7, s / 2, s * 0.24, -M_PI / 2, M_PI / 2);
    cairo_close_path(cr);
    setColour(cr, fromHex(0xffc020));
    cairo_fill(cr);
    glowDot(cr, s * 0.78, s / 2, s * 0.2, Colour{1, 1, 0.7}, 0.9);
}

void drawShieldBubble(Canvas& canvas, const Box& region) {
    cairo_t* cr = canvas.context();
    // Unlike the other textures, this one is sized by the region, not the canvas; shrinking the
    // radii by half a pixel keeps the rim inside the region.
    const double cx = region.centreX(), cy = region.centreY();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, region.w / 2 - 0.5, region.h / 2 - 0.5);
    // The inner circle of the gradient starts at x 0.15, so its focus is off the centre. The stops
    // keep the interior almost clear and bright only in a ring between 0.88 and 0.96, clear again
    // at the rim.
    cairo_pattern_t* halo = cairo_pattern_create_radial(0.15, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(halo, 0, 0.4, 0.9, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(halo, 0.6, 0.4, 0.9, 1, 0.08);
    cairo_pattern_add_color_stop_rgba(halo, 0.88, 0.5, 0.95, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(halo, 0.96, 0.85, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(halo, 1, 0.5, 0.95, 1, 0.0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    cairo_restore(cr);
}

void drawEmpRing(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double s = canvas.width();
    const double r = s * 0.44;
    // The gradient spans a band from r - 0.06s to r + 0.05s. With s 64, r is 28.16, the band runs
    // 24.32 to 31.36, and the brightest stop, at 0.5, lies at 27.84.
    cairo_pattern_t* ring =
        cairo_pattern_create_radial(s / 2, s / 2, r - s * 0.06, s / 2, s / 2, r + s * 0.05);
    cairo_pattern_add_color_stop_rgba(ring, 0, 0.3, 0.6, 1, 0);
    cairo_pattern_add_color_stop_rgba(ring, 0.5, 0.9, 0.97, 1, 1);
    cairo_pattern_add_color_stop_rgba(ring, 0.6, 0.5, 0.8, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(ring, 1, 0.3, 0.5, 1, 0);
    cairo_set_source(cr, ring);
    // The disc is filled out to the band's outer radius; the first and last stops have alpha 0, so
    // the centre and the outside stay clear.
    cairo_arc(cr, s / 2, s / 2, r + s * 0.05, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
}

void drawGlowParticle(Canvas& canvas, Colour core, Colour edge) {
    cairo_t* cr = canvas.context();
    const double s = canvas.width();
    // The edge-coloured dot fills the whole canvas, and the core dot, a quarter of the width in
    // radius, goes over its centre.
    glowDot(cr, s / 2, s / 2, s / 2, edge, 1.0);
    glowDot(cr, s / 2, s / 2, s * 0.25, core, 1.0);
}

void drawSmokePuff(Canvas& canvas) {
    // The seed is fixed at 55, so every smoke puff comes out the same. Alpha is 1 for r up to
    // 0.375 and falls to 0 at r 1; the grey is lighter toward the centre, and blue is raised by 4
    // percent.
    paintPuff(canvas, 55, 0.4, [](double r, double n) {
        const double alpha = std::clamp((1.0 - r) * 1.6, 0.0, 1.0);
        const double grey = 0.5 + 0.2 * n + 0.15 * (1 - r);
        return Pixel{byte(grey), byte(grey), byte(grey * 1.04), byte(alpha * (0.8 + 0.2 * n))};
    });
}

void drawFireball(Canvas& canvas, unsigned seed) {
    paintPuff(canvas, seed, 0.5, [](double r, double n) {
        // At r 0 with n 0.5, heat is 1.15, clamped to 1, which gives yellow; at r 0.6 it is 0.49,
        // just below the 0.5 split, so it is nearly full orange on the red-to-orange half of the
        // ramp.
        const double heat = std::clamp(1.15 - r * 1.1 + (n - 0.5) * 0.4, 0.0, 1.0);
        const Colour red{0.85, 0.12, 0.02}, orange{1, 0.55, 0.08}, yellow{1, 0.92, 0.5};
        const Colour c =
            heat > 0.5 ? mix(orange, yellow, (heat - 0.5) * 2) : mix(red, orange, heat * 2);
        const double alpha = std::clamp((1.0 - r) * 1.6, 0.0, 1.0);
        return Pixel{byte(c.r), byte(c.g), byte(c.b), byte(alpha)};
    });
}

void drawEmpBurst(Canvas& canvas) {
    cairo_t* cr = canvas.context();
    const double s = canvas.width();
    // The bolts use a fixed seed of 77, so every burst has the same pattern.
    glowDot(cr, s / 2, s / 2, s / 2, Colour{0.2, 0.45, 1}, 0.9);
    Random random(77);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int bolt = 0; bolt < 9; ++bolt) {
        // Nine bolts are evenly spaced around the circle, each with a small random turn, and the
        // angle then wanders at each step.
        double a = 2 * M_PI * bolt / 9 + random.range(-0.2, 0.2);
        double x = s / 2, y = s / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        for (int step = 0; step < 5; ++step) {
            a += random.range(-0.5, 0.5);
            // Five steps of 0.08s each put a bolt's end at most 0.4s from the centre, inside the
            // background glow's radius of 0.5s.
            x += std::cos(a) * s * 0.08;
            y += std::sin(a) * s * 0.08;
            cairo_line_to(cr, x, y);
        }
        cairo_set_source_rgba(cr, 0.5, 0.8, 1, 0.6);
        cairo_set_line_width(cr, s * 0.035);
        // The path is kept for a second, thinner, near-white stroke over the wide translucent blue
        // one.
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 0.95, 1, 1, 1);
        cairo_set_line_width(cr, s * 0.012);
        cairo_stroke(cr);
    }
    // This bright dot is drawn last and covers the point where all the bolts start.
    glowDot(cr, s / 2, s / 2, s * 0.22, Colour{0.85, 0.95, 1}, 1.0);
}

void drawStarDot(Canvas& canvas) {
    const double s = canvas.width();
    glowDot(canvas.context(), s / 2, s / 2, s / 2, Colour{1, 1, 1}, 1.0);
}
