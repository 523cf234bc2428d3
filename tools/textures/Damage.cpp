#include "Damage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Paint.h"
#include "common/Random.h"

namespace {

enum class Mark { Scorch, Crack, Hole, Spark };

struct DamageMark {
    Mark kind;
    double x, y;  // canvas pixels
    double size;
    double angle;
    std::uint32_t seed;
};

// The most marks a wrecked ship carries; a big ship gets more.
int markCount(const Box& region) {
    return int(std::clamp(std::sqrt(region.w * region.h) / 4.5, 10.0, 45.0));
}

constexpr int kSolidAlpha = 200;
// The large scorch and the hole every damaged frame shows.
constexpr std::size_t kFirstMarks = 2;

// How much of a ring of `radius` about (x, y) lies on the hull, 0 to 1.
double hullCover(const Canvas& canvas, const Box& region, double x, double y, double radius) {
    constexpr int kSamples = 12;
    int solid = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double a = 2 * M_PI * i / kSamples;
        const int px = int(x + std::cos(a) * radius), py = int(y + std::sin(a) * radius);
        const bool inside = px >= region.x && py >= region.y && px < region.x + region.w &&
                            py < region.y + region.h;
        solid += inside && canvas.pixel(px, py).a >= kSolidAlpha;
    }
    return double(solid) / kSamples;
}

// A mark of `size` placed where the hull surrounds it best of a few tries.
DamageMark wellInside(const Canvas& canvas, const Box& region, Random& random, Mark kind,
                      double size) {
    constexpr int kTries = 60;
    DamageMark best{kind, region.centreX(), region.centreY(), size, 0, 0};
    double bestCover = -1;
    for (int i = 0; i < kTries && bestCover < 1; ++i) {
        const double x = random.range(region.x + size, region.x + region.w - size);
        const double y = random.range(region.y + size, region.y + region.h - size);
        const double cover =
            hullCover(canvas, region, x, y, size) + hullCover(canvas, region, x, y, size * 0.5);
        if (cover / 2 > bestCover) {
            bestCover = cover / 2;
            best.x = x;
            best.y = y;
        }
    }
    best.angle = random.range(0, 2 * M_PI);
    best.seed = std::uint32_t(random.next());
    return best;
}

// Marks in the order they appear; each lies on the hull. The first two,
// shown from the first damage frame on, are a large scorch and a hole, so
// even the lightest damage reads at a glance on the smallest craft.
std::vector<DamageMark> planMarks(const Canvas& canvas, const Box& region, std::uint32_t seed) {
    canvas.flush();
    Random random(seed);
    // Marks stay modest on a capital ship but must still read on a ship
    // drawn only a few dozen pixels across.
    const double unit = std::min(region.w, region.h);
    const bool small = unit < 80, medium = unit < 140;
    const double smallest = small ? 0.09 : medium ? 0.05 : 0.035;
    const double largest = small ? 0.16 : medium ? 0.09 : 0.075;
    std::vector<DamageMark> marks;
    marks.push_back(wellInside(canvas, region, random, Mark::Scorch,
                               unit * (small    ? 0.2
                                       : medium ? 0.14
                                                : 0.1)));
    marks.push_back(wellInside(canvas, region, random, Mark::Hole,
                               unit * (small    ? 0.13
                                       : medium ? 0.09
                                                : 0.06)));
    const int wanted = markCount(region);
    for (int tries = 0; tries < wanted * 40 && int(marks.size()) < wanted; ++tries) {
        const double x = random.range(region.x + 1, region.x + region.w - 1);
        const double y = random.range(region.y + 1, region.y + region.h - 1);
        const double pick = random.uniform();
        const double size = random.range(smallest, largest) * unit;
        const double angle = random.range(0, 2 * M_PI);
        const std::uint32_t markSeed = std::uint32_t(random.next());
        if (canvas.pixel(int(x), int(y)).a < kSolidAlpha) {
            continue;
        }
        // Holes and sparks come more often with heavier damage.
        Mark kind = Mark::Scorch;
        if (pick < 0.25) {
            kind = Mark::Crack;
        } else if (pick < 0.42) {
            kind = Mark::Hole;
        } else if (pick < 0.55) {
            kind = Mark::Spark;
        }
        marks.push_back(DamageMark{kind, x, y, size, angle, markSeed});
    }
    return marks;
}

void scorch(cairo_t* cr, const DamageMark& m) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_translate(cr, m.x, m.y);
    cairo_rotate(cr, m.angle);
    cairo_scale(cr, 1.6, 1.0);
    cairo_pattern_t* soot = cairo_pattern_create_radial(0, 0, 0, 0, 0, m.size * 1.3);
    // Black soot inside a ring of heat-tarnished bronze, which shows on dark
    // hulls as well as on light ones.
    cairo_pattern_add_color_stop_rgba(soot, 0, 0.06, 0.05, 0.04, 0.92);
    cairo_pattern_add_color_stop_rgba(soot, 0.45, 0.14, 0.09, 0.06, 0.75);
    cairo_pattern_add_color_stop_rgba(soot, 0.72, 0.5, 0.32, 0.16, 0.3);
    cairo_pattern_add_color_stop_rgba(soot, 1, 0.5, 0.32, 0.16, 0);
    cairo_set_source(cr, soot);
    cairo_arc(cr, 0, 0, m.size * 1.3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(soot);
    cairo_restore(cr);
}

void crack(cairo_t* cr, const DamageMark& m) {
    Random random(m.seed);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int branch = 0; branch < 3; ++branch) {
        double x = m.x, y = m.y;
        double a = m.angle + branch * 2.1;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        for (int step = 0; step < 4; ++step) {
            a += random.range(-0.6, 0.6);
            x += std::cos(a) * m.size * 0.5;
            y += std::sin(a) * m.size * 0.5;
            cairo_line_to(cr, x, y);
        }
        cairo_set_source_rgba(cr, 0.05, 0.04, 0.04, 0.85);
        cairo_set_line_width(cr, std::clamp(m.size * 0.07, 0.7, 1.6));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// The ragged outline of a torn hole: a lumpy tear with small teeth of
// metal all round and, here and there, a long split running outwards.
std::vector<Point> tornOutline(const DamageMark& m, Random& random, double scale) {
    constexpr int kCorners = 24;
    constexpr double kSplitChance = 0.15;
    const double lump2 = random.range(0, 2 * M_PI), lump3 = random.range(0, 2 * M_PI);
    std::vector<Point> outline;
    for (int i = 0; i < kCorners; ++i) {
        const double a = m.angle + 2 * M_PI * (i + random.range(-0.3, 0.3)) / kCorners;
        const double lump = 0.72 + 0.16 * std::sin(2 * a + lump2) + 0.1 * std::sin(3 * a + lump3);
        double tooth = i % 2 ? random.range(0.7, 0.88) : random.range(0.95, 1.1);
        if (i % 2 == 0 && random.uniform() < kSplitChance) {
            tooth = random.range(1.25, 1.45);
        }
        const double r = m.size * scale * lump * tooth;
        outline.push_back(Point{m.x + std::cos(a) * r, m.y + std::sin(a) * r});
    }
    return outline;
}

void hole(cairo_t* cr, const DamageMark& m) {
    Random random(m.seed);
    const std::vector<Point> torn = tornOutline(m, random, 1.0);
    const std::vector<Point> core = tornOutline(m, random, 0.55);
    const double edge = std::clamp(m.size * 0.14, 0.8, 2.6);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    // Burnt plating around the tear.
    glowDot(cr, m.x, m.y, m.size * 1.6, Colour{0.1, 0.07, 0.05}, 0.95);
    // Heat spreading from the torn lip: red far out, white-hot at the edge.
    struct Heat {
        double width;
        Colour colour;
        double alpha;
    };
    const Heat heat[] = {{5.0, {0.6, 0.1, 0.02}, 0.18},
                         {3.6, {0.9, 0.25, 0.04}, 0.25},
                         {2.4, {1.0, 0.5, 0.1}, 0.4},
                         {1.4, {1.0, 0.78, 0.3}, 0.6},
                         {0.6, {1.0, 0.97, 0.8}, 0.9}};
    for (const Heat& h : heat) {
        cairo_new_path(cr);
        polygonPath(cr, torn);
        setColour(cr, h.colour, h.alpha);
        cairo_set_line_width(cr, edge * h.width);
        cairo_stroke(cr);
    }
    // The dark inside of the hull, glowing dull red towards the lip.
    cairo_new_path(cr);
    polygonPath(cr, torn);
    cairo_pattern_t* inside = cairo_pattern_create_radial(m.x, m.y, 0, m.x, m.y, m.size);
    cairo_pattern_add_color_stop_rgb(inside, 0, 0.01, 0.01, 0.02);
    cairo_pattern_add_color_stop_rgb(inside, 0.55, 0.05, 0.025, 0.02);
    cairo_pattern_add_color_stop_rgb(inside, 1, 0.35, 0.08, 0.02);
    cairo_set_source(cr, inside);
    cairo_fill(cr);
    cairo_pattern_destroy(inside);
    cairo_restore(cr);
    // Right through the hull at the heart of the hole.
    cairo_save(cr);
    cairo_new_path(cr);
    polygonPath(cr, core);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void spark(cairo_t* cr, const DamageMark& m) {
    const double r = std::max(2.5, m.size * 0.5);
    glowDot(cr, m.x, m.y, r * 1.4, Colour{1, 0.55, 0.1}, 0.85);
    cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.95);
    cairo_set_line_width(cr, std::clamp(r * 0.1, 0.5, 1.5));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int ray = 0; ray < 4; ++ray) {
        const double a = m.angle + ray * M_PI / 2;
        cairo_move_to(cr, m.x - std::cos(a) * r * 0.2, m.y - std::sin(a) * r * 0.2);
        cairo_line_to(cr, m.x + std::cos(a) * r, m.y + std::sin(a) * r);
    }
    cairo_stroke(cr);
    glowDot(cr, m.x, m.y, r * 0.4, Colour{1, 1, 0.85}, 1.0);
}

}  // namespace

void applyDamage(Canvas& canvas, const Box& region, double level, std::uint32_t seed) {
    const std::vector<DamageMark> marks = planMarks(canvas, region, seed);
    const std::size_t shown =
        std::clamp(std::size_t(std::ceil(std::clamp(level, 0.0, 1.0) * marks.size())), kFirstMarks,
                   marks.size());
    cairo_t* cr = canvas.context();
    cairo_save(cr);
    cairo_rectangle(cr, region.x, region.y, region.w, region.h);
    cairo_clip(cr);
    // Paint in layers so the later sparks are never hidden by soot.
    const Mark order[] = {Mark::Scorch, Mark::Crack, Mark::Hole, Mark::Spark};
    for (Mark layer : order) {
        for (std::size_t i = 0; i < shown; ++i) {
            const DamageMark& m = marks[i];
            if (m.kind != layer) {
                continue;
            }
            // Marks grow as the damage spreads; the first two show full
            // size from the first frame on.
            DamageMark grown = m;
            if (i >= kFirstMarks) {
                grown.size *= 0.75 + 0.5 * level;
            }
            switch (m.kind) {
                case Mark::Scorch:
                    scorch(cr, grown);
                    break;
                case Mark::Crack:
                    crack(cr, grown);
                    break;
                case Mark::Hole:
                    hole(cr, grown);
                    break;
                case Mark::Spark:
                    spark(cr, grown);
                    break;
            }
        }
    }
    cairo_restore(cr);
}
