/*
 * Paints backdrops and space objects, mostly pixel by pixel from seeded noise, with cairo for
 * glows and outlines. A nebula backdrop goes from backdropLook (two colours, a density and a seed)
 * to paintNebulaArea, which evaluates nebulaColour on a coarse grid and blends it into pixels;
 * drawNebulaStars then scatters stars over it, and drawNebula does both for a whole canvas. The
 * pixel painters write through setPixel and call markDirty once their loops end. Cairo drawing
 * over the same pixels, such as the comet head or the base domes, comes after that call.
 */
#include "Scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "common/Random.h"

namespace {

// Clamps to 0..1, scales to 255 and adds 0.5 to round: 0.5 becomes 128, and anything above 1
// becomes 255.
std::uint8_t byte(double v) {
    return std::uint8_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
}

Pixel pixelOf(Colour c, double alpha = 1.0) {
    return Pixel{byte(c.r), byte(c.g), byte(c.b), byte(alpha)};
}

// Hermite ramp from 0 at a to 1 at b. Callers also pass a > b to get a falling ramp:
// smoothstep(1.0, 0.6, r) is 1 for r <= 0.6 and 0 at r = 1.
double smoothstep(double a, double b, double v) {
    const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Backdrop size on screen: the 1024 x 1024 picture is stretched over it.
constexpr double kScreenW = 800, kScreenH = 600;

}  // namespace

// The scale makes the area's coordinates screen units, so stars keep the same size and spacing
// whatever the area's pixel size. Their number follows the screen: 800 x 600 / 1850 gives 259.
void drawNebulaStars(Canvas& canvas, const Box& area, double screenW, double screenH,
                     unsigned seed) {
    cairo_t* cr = canvas.context();
    cairo_save(cr);
    cairo_translate(cr, area.x, area.y);
    cairo_scale(cr, area.w / screenW, area.h / screenH);
    // Derived from the look's seed, so each backdrop gets its own stars.
    Random random(seed * 31 + 7);
    const int count = int(screenW * screenH / 1850);
    for (int i = 0; i < count; ++i) {
        const double x = random.range(0, screenW), y = random.range(0, screenH);
        // Nine stars in ten are small (0.5 to 1.1) and the rest larger (1.2 to 2.2); glowDot gets
        // twice that as radius.
        const double size =
            random.uniform() < 0.9 ? random.range(0.5, 1.1) : random.range(1.2, 2.2);
        const double alpha = random.range(0.25, 0.8);
        // The tint moves white by up to half toward either a cool blue or a warm colour, picked
        // evenly.
        const Colour tint =
            mix(Colour{1, 1, 1}, random.uniform() < 0.5 ? Colour{0.7, 0.8, 1} : Colour{1, 0.9, 0.7},
                random.uniform() * 0.5);
        glowDot(cr, x, y, size * 2, tint, alpha);
    }
    cairo_restore(cr);
}

// Density runs from 0.25 to 0.75 and each backdrop has its own seed. A value the switch does not
// list falls through to a value-initialised look.
NebulaLook backdropLook(Backdrop backdrop) {
    switch (backdrop) {
        case Backdrop::Faint1:
            return {fromHex(0x4a5a8a), fromHex(0x7a4a8a), 0.25, 11};
        case Backdrop::Green4:
            return {fromHex(0x2fbf5a), fromHex(0x20a0a0), 0.55, 24};
        case Backdrop::Green2:
            return {fromHex(0x5acf3a), fromHex(0xc0d040), 0.5, 22};
        case Backdrop::Green10:
            return {fromHex(0x1a9088), fromHex(0x3060c0), 0.7, 30};
        case Backdrop::Green7:
            return {fromHex(0x40d090), fromHex(0x90e060), 0.45, 27};
        case Backdrop::Green5:
            return {fromHex(0x22a07a), fromHex(0x10586a), 0.7, 25};
        case Backdrop::DarkBlue1:
            return {fromHex(0x1a3a9a), fromHex(0x3a1a7a), 0.55, 41};
        case Backdrop::Purple8:
            return {fromHex(0x9a3ad0), fromHex(0xd040a0), 0.65, 58};
        case Backdrop::Purple1:
            return {fromHex(0x7a2ab0), fromHex(0x3a4ad0), 0.5, 51};
        case Backdrop::DarkBlue10:
            return {fromHex(0x1a4ab0), fromHex(0x20a0c0), 0.75, 50};
        case Backdrop::DarkBlue6:
            return {fromHex(0x22308a), fromHex(0x6a2a9a), 0.4, 46};
        case Backdrop::Red10:
            return {fromHex(0xd0302a), fromHex(0xf09030), 0.75, 70};
        case Backdrop::Red5:
            return {fromHex(0xc02050), fromHex(0x8a20a0), 0.55, 65};
        case Backdrop::Red7:
            return {fromHex(0xe0502a), fromHex(0xa01010), 0.6, 67};
    }
    return {};
}

void drawNebula(Canvas& canvas, const NebulaLook& look) {
    // The whole canvas is painted as if it were an 800 x 600 screen, so the stretched picture
    // shows the same proportions on screen.
    paintNebulaArea(canvas, canvas.whole(), kScreenW, kScreenH, look);
    drawNebulaStars(canvas, canvas.whole(), kScreenW, kScreenH, look.seed);
}

namespace {

// Gas brighter than the knee is pressed down toward the ceiling, so that no
// backdrop outshines the ships flying over it (green ones least of all).
constexpr double kGasKnee = 0.15, kGasCeiling = 0.3;

// Weighted brightness with the BT.601 luma weights.
double luma(Colour c) {
    return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b;
}

Colour dimmed(Colour c) {
    const double l = luma(c);
    if (l <= kGasKnee) {
        return c;
    }
    const double room = kGasCeiling - kGasKnee;
    const double capped = kGasKnee + room * (1 - std::exp(-(l - kGasKnee) / room));
    return Colour{c.r * capped / l, c.g * capped / l, c.b * capped / l};
}

// The nebula's colour at a point of the screen it is painted for.
Colour nebulaColour(const NebulaLook& look, const Noise& shape, const Noise& warp,
                    const Noise& tint, const Noise& veil, const Noise& dust, double sx, double sy) {
    // One noise unit spans 260 screen pixels.
    constexpr double kScale = 1.0 / 260;
    // Empty space is near black, tinted 6% toward the look's main colour.
    const Colour space = mix(fromHex(0x04030a), look.main, 0.06);
    // Domain warp: two samples of the same warp field, the second shifted by (7.3, 3.1) so x and y
    // differ. Each is centred on 0, and 1.6 times that moves the lookup point by up to 0.8 noise
    // units.
    const double wx = warp.fractal(sx * kScale, sy * kScale, 3) - 0.5;
    const double wy = warp.fractal(sx * kScale + 7.3, sy * kScale + 3.1, 3) - 0.5;
    const double u = sx * kScale + 1.6 * wx, v = sy * kScale + 1.6 * wy;
    // Value-noise sums crowd around one half: stretch them first.
    const double cloud = std::clamp((shape.fractal(u, v, 6, 0.55) - 0.5) * 2.2 + 0.5, 0.0, 1.0);
    // Thicker looks start their gas at lower cloud values and glow brighter. Density 0.25 starts
    // at cloud 0.425 with gain 0.55; density 0.75 starts at 0.275 with gain 0.85.
    const double density =
        smoothstep(0.5 - 0.3 * look.density, 0.92, cloud) * (0.4 + 0.6 * look.density);
    const double haze = 0.12 * smoothstep(0.2, 0.8, cloud);
    // The fourth power keeps only the brightest ridges: 0.8 becomes 0.41 and 0.5 becomes 0.06.
    const double filament = std::pow(veil.ridged(u * 1.6, v * 1.6, look.seed * 0.37, 4), 4.0);
    // Dust lanes above 0.55 of their field cut the gas by up to 70% in the glow sum below.
    const double lane = smoothstep(0.55, 0.75, dust.fractal(u * 1.3, v * 1.3, 4));
    const double hue = tint.fractal(u * 0.7, v * 0.7, 3);
    const Colour gas = mix(look.main, look.second, smoothstep(0.35, 0.7, hue));
    // Backdrops stay dim enough for the ships to read against them.
    const double glow = std::clamp((haze + density * (1 - 0.7 * lane) + filament * density * 0.6) *
                                       (0.45 + 0.45 * look.density),
                                   0.0, 1.2);
    const Colour c = mix(space, gas, std::min(1.0, glow));
    // The knee is applied last, so highlights are held under the ceiling too.
    return dimmed(mix(c, lighter(gas, 0.6), std::clamp(glow - 0.75, 0.0, 0.5)));
}

}  // namespace

void paintNebulaArea(Canvas& canvas, const Box& area, double screenW, double screenH,
                     const NebulaLook& look) {
    // Five independent noise fields, seeded one after another from the look's seed.
    const Noise shape(look.seed), warp(look.seed + 1), tint(look.seed + 2), veil(look.seed + 3),
        dust(look.seed + 4);
    // The gas is smooth: sample it every other pixel and blend in between.
    constexpr int kStep = 2;
    const int x0 = int(area.x), y0 = int(area.y), w = int(area.w), h = int(area.h);
    // Two extra columns and rows let the last pixel read its right and lower neighbours. With w =
    // 800 there are 402 columns; pixel 799 uses sample columns 399 and 400.
    const int columns = w / kStep + 2, rows = h / kStep + 2;
    std::vector<Colour> samples(std::size_t(columns) * rows);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            // Grid point i maps back to screen coordinate (2i + 0.5) * screenW / w, so painting a
            // smaller area samples the same screen-sized pattern.
            samples[std::size_t(j) * columns + i] =
                nebulaColour(look, shape, warp, tint, veil, dust, (i * kStep + 0.5) * screenW / w,
                             (j * kStep + 0.5) * screenH / h);
        }
    }
    for (int y = 0; y < h; ++y) {
        const int j = y / kStep;
        // With a step of 2, the weights are 0 or 0.5: even pixels copy a sample, and odd ones
        // average two (or four).
        const double ty = double(y % kStep) / kStep;
        for (int x = 0; x < w; ++x) {
            const int i = x / kStep;
            const double tx = double(x % kStep) / kStep;
            const Colour* row = &samples[std::size_t(j) * columns + i];
            const Colour top = mix(row[0], row[1], tx);
            const Colour bottom = mix(row[columns], row[columns + 1], tx);
            canvas.setPixel(x0 + x, y0 + y, pixelOf(mix(top, bottom, ty)));
        }
    }
    // Tells the canvas its pixels were written directly, after the loop and before anything else
    // draws there.
    canvas.markDirty();
}

namespace {

struct Crater {
    double x, y, r;
};

// How far a rock's lumps may reach beyond its lobes (a share of the lobe's
// radius), and the pixels it keeps clear of the picture's edge.
constexpr double kMostLump = 0.12;
// Clearance in pixels, turned into a share by dividing by box.w in the lump limit below.
constexpr double kRockClearance = 1.5;
// Under a chapter's light a flat rock shows at a quarter to a half of its
// picture's brightness, so the picture is light: its shade runs from
// kLeastShade on the dark side to kLeastShade + kLitShade facing the light,
// and a band of kRimLight kRimBand pixels wide runs inside the outline
// where it faces the light (fully from kRimFacing of the way round to it).
constexpr double kLeastShade = 0.85;
constexpr double kLitShade = 0.5;
constexpr double kRimBand = 3.5;
constexpr double kRimFacing = 0.45;
const Colour kRimLight{1, 0.97, 0.9};

// A lit rock made of round lobes with lumpy edges and craters, inside a box.
void paintRock(Canvas& canvas, const Box& box, const std::vector<Lobe>& lobes, Colour rock,
               unsigned seed) {
    // Two noise fields from the rock's seed: one warps the outline, one grains the surface.
    const Noise edge(seed), grain(seed + 1);
    Random random(seed);
    std::vector<Crater> craters;
    // Four craters per lobe, drawn from one Random stream: each within 0.6 of the lobe's radius
    // from its centre, with a radius of 12% to 28% of the lobe's. Every crater shades whichever
    // lobe's pixels it covers.
    for (const Lobe& lobe : lobes) {
        for (int i = 0; i < 4; ++i) {
            const double a = random.range(0, 2 * M_PI), d = random.range(0, 0.6) * lobe.radius;
            craters.push_back(Crater{lobe.x + std::cos(a) * d, lobe.y + std::sin(a) * d,
                                     lobe.radius * random.range(0.12, 0.28)});
        }
    }
    // Light from the upper left and toward the viewer in y-up coordinates; the vector's length is
    // within 0.1% of 1.
    const double lightX = -0.5, lightY = 0.55, lightZ = 0.67;
    // Pixels outside the rock are skipped and keep whatever the canvas held.
    for (int py = int(box.y); py < int(box.y + box.h); ++py) {
        for (int px = int(box.x); px < int(box.x + box.w); ++px) {
            // Shares of the box, y up.
            const double u = (px + 0.5 - box.x) / box.w;
            const double v = 1.0 - (py + 0.5 - box.y) / box.h;
            double best = 1e9;
            const Lobe* owner = nullptr;
            // Each pixel belongs to the lobe for which it is nearest in that lobe's own wobbled
            // radii. Overlapping lobes so merge into one outline, and each part is shaded as its
            // owner's sphere.
            for (const Lobe& lobe : lobes) {
                const double a = std::atan2(v - lobe.y, u - lobe.x);
                // Lumps only ever push the outline out, so the rock covers
                // the whole of its lobe, as far as the picture has room.
                const double room =
                    std::min(std::min(lobe.x, 1 - lobe.x), std::min(lobe.y, 1 - lobe.y)) -
                    kRockClearance / box.w;
                const double lumps = std::clamp(room / lobe.radius - 1, 0.0, kMostLump);
                // Noise is read on a circle around (5, 5) by the pixel's angle, so the outline
                // closes with no seam.
                const double wobble =
                    1.0 + lumps * edge.value(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5, 0.5);
                const double d = std::hypot(u - lobe.x, v - lobe.y) / (lobe.radius * wobble);
                if (d < best) {
                    best = d;
                    owner = &lobe;
                }
            }
            // owner stays null only when there are no lobes.
            if (!owner || best >= 1.0) {
                continue;
            }
            const double radiusPx = owner->radius * box.w;
            // Sphere normal from the offset in lobe radii. nz is clamped at 0 for pixels out in
            // the lumps, beyond the lobe's circle.
            const double nx = (u - owner->x) / owner->radius, ny = (v - owner->y) / owner->radius;
            const double nz = std::sqrt(std::max(0.0, 1 - std::min(1.0, nx * nx + ny * ny)));
            double light = std::max(0.0, nx * lightX + ny * lightY + nz * lightZ);
            const double g = grain.fractal(u * 8, v * 8, 4);
            // Shade runs from 0.85 facing away to 1.35 facing the light; the channel clamp below
            // keeps the product at 1 or less.
            double shade = kLeastShade + kLitShade * light;
            for (const Crater& c : craters) {
                const double dd = std::hypot(u - c.x, v - c.y) / c.r;
                if (dd < 1.0) {
                    // side is the offset from the crater centre projected on the light's
                    // direction, in crater radii. The floor (inside 0.75) is scaled 0.53 to 1.03
                    // and the rim ring 0.9 to 1.3, so floor and rim shade on opposite sides.
                    // Overlapping craters multiply.
                    const double side = ((u - c.x) * lightX + (v - c.y) * lightY) / c.r;
                    shade *= dd < 0.75 ? 0.78 + 0.25 * side : 1.1 - 0.2 * side;
                }
            }
            Colour c = mix(rock, lighter(rock, 0.45), g);
            c = Colour{std::min(1.0, c.r * shade), std::min(1.0, c.g * shade),
                       std::min(1.0, c.b * shade)};
            // A band of light just inside the outline on the lit side, then
            // a thin dark edge: the rock keeps its shape over any backdrop.
            const double rim = (1 - best) * radiusPx;
            const double facing = std::clamp((nx * lightX + ny * lightY) / kRimFacing, 0.0, 1.0);
            // Worked: band is 1 within 1 px of the outline and 0 at 3.5 px; at 2.25 px it is 0.5.
            const double band = std::clamp((kRimBand - rim) / (kRimBand - 1), 0.0, 1.0);
            c = mix(c, kRimLight, facing * band);
            // The outer 1.2 px darken toward the edge colour: fully dark at 0.2 px or less,
            // unchanged from 1.2 px.
            if (rim < 1.2) {
                c = mix(fromHex(0x1a1410), c, std::clamp(rim - 0.2, 0.0, 1.0));
            }
            // Alpha ramps over the outermost pixel, which smooths the outline's edge.
            canvas.setPixel(px, py, pixelOf(c, std::clamp(rim, 0.0, 1.0)));
        }
    }
    canvas.markDirty();
}

}  // namespace

void drawFlatAsteroid(Canvas& canvas, Lobe first, Lobe second, Colour rock, unsigned seed) {
    std::vector<Lobe> lobes{first};
    // A second lobe with a radius of zero or less is left out, so single-lobe rocks pass one with
    // radius 0.
    if (second.radius > 0) {
        lobes.push_back(second);
    }
    paintRock(canvas, canvas.whole(), lobes, rock, seed);
}

void drawAsteroidBase(Canvas& canvas, const Box& region) {
    // One lobe filling the region, with a fixed rock colour and seed. The domes below use cairo's
    // y-down coordinates, unlike the lobe's y-up shares.
    paintRock(canvas, region, {{0.5, 0.5, 0.48}}, fromHex(0x8a8078), 321);
    cairo_t* cr = canvas.context();
    const double cx = region.centreX(), cy = region.centreY(), r = region.w / 2;
    const Point domes[] = {{-0.25, -0.15}, {0.22, 0.2}, {0.15, -0.3}};
    setColour(cr, fromHex(0x3a2a5a));
    cairo_set_line_width(cr, 3);
    // Moves to the first dome and then lines to all three, drawing an open conduit through domes
    // 0, 1 and 2; the first line_to has zero length.
    cairo_move_to(cr, cx + domes[0].x * r, cy + domes[0].y * r);
    for (const Point& d : domes) {
        cairo_line_to(cr, cx + d.x * r, cy + d.y * r);
    }
    cairo_stroke(cr);
    for (const Point& d : domes) {
        const double x = cx + d.x * r, y = cy + d.y * r, dr = r * 0.2;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, dr, 0, 2 * M_PI);
        shadeBall(cr,
                  Ball{Point{x - dr * 0.3, y - dr * 0.4}, Point{x, y}, dr, Colour{0.8, 0.6, 1},
                       Colour{0.48, 0.25, 0.7}, Colour{0.2, 0.1, 0.35}, 0.5},
                  fromHex(0x1a0a2a), 1.2);
        glowDot(cr, x, y, dr * 0.55, fromHex(0xff3040), 0.9);
    }
}

void drawComet(Canvas& canvas, const Box& region) {
    // Head at 80% of the width on the centre line; the tail fills the region from its left edge up
    // to the head.
    const double headX = region.x + region.w * 0.8, headY = region.centreY();
    const Noise streaks(808);
    // The tail streams to the left: a warm dust fan around a blue ion core,
    // streaked along its length and fading with distance.
    for (int py = int(region.y); py < int(region.y + region.h); ++py) {
        for (int px = int(region.x); px < int(headX); ++px) {
            const double behind = headX - (px + 0.5);
            const double across = py + 0.5 - headY;
            // The dust fan widens 0.2 px per pixel behind the head from 5% of the region's height.
            // fade falls from 1 at the head to 0 at the left edge.
            const double spread = region.h * 0.05 + behind * 0.2;
            const double fade = std::pow(1.0 - behind / (headX - region.x), 1.2);
            // Noise stretched ten times along the tail (60 against 6) gives lengthwise streaks
            // that vary brightness by up to 40%.
            const double streak = 0.6 + 0.4 * streaks.fractal(behind / 60, across / 6, 3);
            const double dust = std::exp(-std::pow(across / spread, 2)) * fade * streak;
            // The ion core has the same Gaussian shape at 0.3 of the dust's width and no streaks.
            const double ion = std::exp(-std::pow(across / (spread * 0.3), 2)) * fade;
            const double alpha = std::clamp(dust * 1.1 + ion * 0.7, 0.0, 1.0);
            // Nearly transparent pixels are skipped and keep the canvas's earlier contents.
            if (alpha <= 0.002) {
                continue;
            }
            const Colour c =
                mix(Colour{1, 0.85, 0.6}, Colour{0.6, 0.85, 1}, ion / (dust + ion + 1e-9));
            canvas.setPixel(px, py, pixelOf(lighter(c, 0.3 * ion), alpha));
        }
    }
    canvas.markDirty();
    cairo_t* cr = canvas.context();
    // The head glows go after markDirty so cairo draws over the written tail.
    glowDot(cr, headX, headY, region.h * 0.28, Colour{0.7, 0.9, 1}, 0.8);
    glowDot(cr, headX, headY, region.h * 0.12, Colour{1, 1, 1}, 1.0);
    glowDot(cr, headX, headY, region.h * 0.05, Colour{1, 1, 1}, 1.0);
}

void drawCrystal(Canvas& canvas, Colour colour, int facets) {
    cairo_t* cr = canvas.context();
    // All sizes come from the canvas width, and the centre is taken at half of it on both axes.
    const double s = canvas.width(), cx = s / 2, cy = s / 2;
    glowDot(cr, cx, cy, s * 0.5, colour, 0.55);
    // A tall gem: a ring of side points between a top and a bottom tip.
    const double top = s * 0.1, bottom = s * 0.9, middle = s * 0.42, half = s * 0.26;
    std::vector<Point> ring;
    // facets + 1 points across the front from cx - half to cx + half (angle 0 to pi). Each sits up
    // to 4% of the width lower toward the middle, so the girdle curves.
    for (int i = 0; i <= facets; ++i) {
        const double a = M_PI * i / facets;
        ring.push_back(Point{cx - std::cos(a) * half, middle + std::sin(a) * s * 0.04});
    }
    for (int i = 0; i < facets; ++i) {
        // The middle facets are brightest: with 4 facets the shades are about 0.48, 0.80, 0.80 and
        // 0.48.
        const double shade = 0.25 + 0.6 * std::sin(M_PI * (i + 0.5) / facets);
        // Each facet is two triangles, one to the top tip (lightened) and one to the bottom tip
        // (darkened), each filled and then outlined.
        for (int half2 = 0; half2 < 2; ++half2) {
            cairo_new_path(cr);
            cairo_move_to(cr, ring[i].x, ring[i].y);
            cairo_line_to(cr, ring[i + 1].x, ring[i + 1].y);
            cairo_line_to(cr, cx, half2 ? bottom : top);
            cairo_close_path(cr);
            const Colour c =
                half2 ? darker(colour, 0.45 - shade * 0.3) : lighter(colour, shade * 0.6);
            setColour(cr, c, 0.95);
            cairo_fill_preserve(cr);
            setColour(cr, darker(colour, 0.7));
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
    }
    // Highlight dot up and left of the girdle's middle.
    glowDot(cr, cx - half * 0.3, middle - s * 0.12, s * 0.08, Colour{1, 1, 1}, 0.95);
}

void drawWormhole(Canvas& canvas, const Box& region, bool front) {
    // The front and back layers differ in colours, noise seed, arm count and the sign of their
    // twist, so when stacked their arms turn opposite ways.
    const Colour armColour = front ? fromHex(0x9ad0ff) : fromHex(0x8a3ad8);
    const Colour coreColour = front ? fromHex(0xffffff) : fromHex(0x1a0a40);
    const Noise noise(front ? 91 : 90);
    const int arms = front ? 3 : 4;
    const double twist = front ? -3.2 : 3.6;
    // R is one pixel less than the half width, so the disc keeps a pixel clear of the region's
    // edge.
    const double cx = region.centreX(), cy = region.centreY(), R = region.w / 2 - 1;
    for (int py = int(region.y); py < int(region.y + region.h); ++py) {
        for (int px = int(region.x); px < int(region.x + region.w); ++px) {
            const double dx = (px + 0.5 - cx) / R, dy = (py + 0.5 - cy) / R;
            const double r = std::hypot(dx, dy);
            if (r >= 1.0) {
                continue;
            }
            const double a = std::atan2(dy, dx);
            // Logarithmic spiral arms, with noise wobbling the phase; adding 0.05 keeps the log
            // finite at the centre.
            const double spiral =
                0.5 + 0.5 * std::sin(arms * a + twist * std::log(r + 0.05) +
                                     2 * noise.fractal(dx * 3 + 4, dy * 3 + 4, 3));
            // fade is 1 inside r = 0.6 and falls to 0 at the rim.
            const double fade = smoothstep(1.0, 0.6, r);
            double alpha, mixing;
            if (front) {
                // Cubing sharpens the front arms, and the last factor empties the middle inside r
                // = 0.05. The core colour takes over inside r = 0.5.
                alpha = std::pow(spiral, 3.0) * fade * 0.85 * smoothstep(0.05, 0.3, r);
                mixing = smoothstep(0.5, 0.0, r);
            } else {
                // The back layer is at least 45% opaque under its arms, a solid dark backing, with
                // its core colour inside r = 0.35.
                alpha = fade * (0.45 + 0.55 * spiral);
                mixing = smoothstep(0.35, 0.0, r);
            }
            Colour c = mix(darker(armColour, 0.5), lighter(armColour, 0.3), spiral);
            c = mix(c, coreColour, mixing);
            canvas.setPixel(px, py, pixelOf(c, alpha));
        }
    }
    canvas.markDirty();
}

void drawCloud(Canvas& canvas) {
    const Noise noise(404);
    const double w = canvas.width(), h = canvas.height();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const double dx = (x + 0.5 - w / 2) / (w / 2), dy = (y + 0.5 - h / 2) / (h / 2);
            // Elliptical falloff, slightly shorter vertically, that is 1 inside 0.35 of the half
            // size and 0 at the edge.
            const double falloff = smoothstep(1.0, 0.35, std::hypot(dx, dy * 1.1));
            // Noise scaled 70 px across and 50 px down makes the puffs wider than tall.
            const double n = noise.fractal(x / 70.0, y / 50.0, 5);
            const double alpha = smoothstep(0.35, 0.7, n * (0.55 + 0.6 * falloff)) * falloff * 0.85;
            // Brightness goes from 1.0 at the top row to 0.85 at the bottom, with blue 0.04
            // higher.
            const double shade = 0.85 + 0.15 * (1 - dy) * 0.5;
            canvas.setPixel(x, y,
                            pixelOf(Colour{shade, shade, std::min(1.0, shade + 0.04)}, alpha));
        }
    }
    canvas.markDirty();
}
