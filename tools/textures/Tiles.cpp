#include "Tiles.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "Paint.h"
#include "Random.h"

namespace {

constexpr int kTile = 200;
// Noise cells across a tile: whole numbers keep every tile's edges equal to
// its neighbours'.
constexpr int kCells = 4;

std::uint8_t byte(double v) {
    return std::uint8_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
}

double smoothstep(double a, double b, double v) {
    const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double tileNoise(const Noise& noise, double u, double v, int octaves, int cellsPerTile = kCells) {
    const double scale = double(cellsPerTile) / kTile;
    return noise.fractal(u * scale, v * scale, octaves, 0.5, cellsPerTile, cellsPerTile);
}

const Noise kGrain(1301), kPatch(1302), kEdge(1303), kFine(1304);

// The two ground kinds of the surface chapters: a sandy plain and a dark
// basalt basin.
Colour terrainA(double u, double v) {
    const double g = tileNoise(kGrain, u, v, 5);
    const double p = tileNoise(kPatch, u, v, 3, 2);
    Colour c = mix(fromHex(0xb08a58), fromHex(0xe0c48a), g);
    c = mix(c, fromHex(0x9aa060), smoothstep(0.55, 0.75, p) * 0.5);
    return mix(c, fromHex(0x8a6a40), smoothstep(0.62, 0.7, tileNoise(kFine, u, v, 2, 20)) * 0.5);
}

Colour terrainB(double u, double v) {
    const double g = tileNoise(kGrain, u + 37, v + 11, 5);
    Colour c = mix(fromHex(0x4a2a2a), fromHex(0x7a4a3a), g);
    return mix(c, fromHex(0xc04a20), smoothstep(0.72, 0.8, tileNoise(kPatch, u, v, 4, 8)) * 0.6);
}

// Corner terrains of a transition tile: true where the corner is B.
struct Corners {
    bool nw, ne, sw, se;
};

struct Spot {
    double x, y, r;
};

void paintTransitionTile(Canvas& canvas, const Box& tile, Corners corners, int details,
                         unsigned seed) {
    Random random(seed);
    std::vector<Spot> spots;
    for (int i = 0; i < details; ++i) {
        spots.push_back(Spot{random.range(45, 155), random.range(45, 155), random.range(10, 26)});
    }
    for (int py = 0; py < kTile; ++py) {
        for (int px = 0; px < kTile; ++px) {
            const double u = px + 0.5, v = py + 0.5;
            const double s = u / kTile, t = v / kTile;
            const double top = corners.nw * (1 - s) + corners.ne * s;
            const double bottom = corners.sw * (1 - s) + corners.se * s;
            const double weight = top * (1 - t) + bottom * t;
            const double wobble = (tileNoise(kEdge, u, v, 4) - 0.5) * 0.5;
            // The ragged border fades out toward pure corners, so tile edges
            // where both corners agree stay plain.
            const double ragged = std::min(1.0, 4 * weight * (1 - weight));
            const double b = smoothstep(0.42, 0.58, weight + wobble * ragged);
            Colour c = mix(terrainA(u, v), terrainB(u, v), b);
            // Shade the rim where the basin drops away.
            c = mix(c, fromHex(0x2a1810), (1 - std::fabs(b - 0.5) * 2) * 0.45);
            for (const Spot& spot : spots) {
                const double d = std::hypot(u - spot.x, v - spot.y) / spot.r;
                if (d < 1.0) {
                    const double side = ((u - spot.x) - (v - spot.y)) / spot.r;
                    c = mix(c, d < 0.75 ? darker(c, 0.35) : lighter(c, 0.25 - 0.2 * side), 0.8);
                }
            }
            canvas.setPixel(int(tile.x) + px, int(tile.y) + py,
                            Pixel{byte(c.r), byte(c.g), byte(c.b), 255});
        }
    }
    canvas.markDirty();
}

// Tile ids 1 to 14: corner terrains (NW, NE, SW, SE; true = B) and how many
// details (boulders on A, craters on B) lie inside.
struct TransitionTile {
    int id;
    Corners corners;
    int details;
};

const TransitionTile kTransitionTiles[] = {
    {1, {false, false, false, false}, 0}, {2, {true, true, true, true}, 0},
    {3, {true, true, true, true}, 2},     {4, {false, false, false, false}, 3},
    {5, {true, true, true, true}, 1},     {6, {true, true, true, true}, 3},
    {7, {false, false, true, true}, 0},   {8, {false, false, true, false}, 0},
    {9, {false, false, false, true}, 0},  {10, {true, false, true, false}, 0},
    {11, {false, true, false, true}, 0},  {12, {true, true, false, false}, 0},
    {13, {true, false, false, false}, 0}, {14, {false, true, false, false}, 0},
};

void paintTransition(Canvas& canvas, int id, const Box& tile) {
    for (const TransitionTile& t : kTransitionTiles) {
        if (t.id == id) {
            paintTransitionTile(canvas, tile, t.corners, t.details, 1400 + id);
        }
    }
}

// Chapter 47's ground: alien moss fields in a checkerboard, and metal pads
// for the structures.
void paintField(Canvas& canvas, const Box& tile, bool second) {
    for (int py = 0; py < kTile; ++py) {
        for (int px = 0; px < kTile; ++px) {
            const double u = px + 0.5, v = py + 0.5;
            const double g = tileNoise(kGrain, u, v, 5);
            const double p = tileNoise(kPatch, u, v, 3, 4);
            Colour c = mix(fromHex(0x3a5a3a), fromHex(0x6a9a4a), g);
            c = mix(c, fromHex(0x5a3a6a), smoothstep(0.55, 0.7, p) * 0.6);
            if (second) {
                c = mix(c, fromHex(0x4a6a7a), 0.2);
            }
            canvas.setPixel(int(tile.x) + px, int(tile.y) + py,
                            Pixel{byte(c.r), byte(c.g), byte(c.b), 255});
        }
    }
    canvas.markDirty();
}

void paintPad(Canvas& canvas, const Box& tile, int style) {
    for (int py = 0; py < kTile; ++py) {
        for (int px = 0; px < kTile; ++px) {
            const double g = tileNoise(kFine, px + 0.5, py + 0.5, 3);
            const Colour c = mix(fromHex(0x5a6068), fromHex(0x7a828c), g);
            canvas.setPixel(int(tile.x) + px, int(tile.y) + py,
                            Pixel{byte(c.r), byte(c.g), byte(c.b), 255});
        }
    }
    canvas.markDirty();
    cairo_t* cr = canvas.context();
    cairo_save(cr);
    cairo_rectangle(cr, tile.x, tile.y, tile.w, tile.h);
    cairo_clip(cr);
    cairo_translate(cr, tile.x, tile.y);
    // Plate joints on a 50-pixel grid, so pads join any pad.
    setColour(cr, fromHex(0x2a2e34));
    cairo_set_line_width(cr, 2);
    for (int k = 0; k <= 4; ++k) {
        cairo_move_to(cr, k * 50, 0);
        cairo_line_to(cr, k * 50, kTile);
        cairo_move_to(cr, 0, k * 50);
        cairo_line_to(cr, kTile, k * 50);
    }
    cairo_stroke(cr);
    setColour(cr, fromHex(0x9aa2ac), 0.6);
    cairo_set_line_width(cr, 1);
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, k * 50 + 2, 2);
        cairo_line_to(cr, k * 50 + 2, kTile - 2);
        cairo_move_to(cr, 2, k * 50 + 2);
        cairo_line_to(cr, kTile - 2, k * 50 + 2);
    }
    cairo_stroke(cr);
    if (style == 1) {
        cairo_new_path(cr);
        cairo_arc(cr, 100, 100, 60, 0, 2 * M_PI);
        setColour(cr, fromHex(0xffc020), 0.85);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            const double a = M_PI / 2 * i + M_PI / 4;
            glowDot(cr, 100 + std::cos(a) * 60, 100 + std::sin(a) * 60, 8, fromHex(0xff4030), 0.9);
        }
    } else if (style == 2) {
        for (int i = 0; i < 6; ++i) {
            cairo_rectangle(cr, 60, 55 + i * 16, 80, 7);
        }
        setColour(cr, fromHex(0x1a1e24));
        cairo_fill(cr);
        for (int corner = 0; corner < 4; ++corner) {
            glowDot(cr, 25 + (corner % 2) * 150, 25 + (corner / 2) * 150, 7, fromHex(0x60ff80),
                    0.9);
        }
    }
    cairo_restore(cr);
}

void drawComTower(Canvas& canvas, const Box& tile) {
    paintPad(canvas, tile, 0);
    cairo_t* cr = canvas.context();
    const double cx = tile.centreX(), cy = tile.centreY();
    for (int i = 0; i < 3; ++i) {
        const double a = 2 * M_PI * i / 3 + M_PI / 2;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * 85, cy + std::sin(a) * 85);
    }
    setColour(cr, fromHex(0x1a1420));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
        const double a = 2 * M_PI * i / 3 + M_PI / 2;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * 85, cy + std::sin(a) * 85);
    }
    setColour(cr, fromHex(0x6a4a9a));
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    for (int ring = 0; ring < 3; ++ring) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 55 - ring * 15, 0, 2 * M_PI);
        cairo_pattern_t* shade =
            cairo_pattern_create_radial(cx - 15, cy - 15, 2, cx, cy, 55 - ring * 15);
        const Colour c = ring % 2 ? fromHex(0x3fae4a) : fromHex(0x7b3fb0);
        const Colour light = lighter(c, 0.4), deep = darker(c, 0.4);
        cairo_pattern_add_color_stop_rgb(shade, 0, light.r, light.g, light.b);
        cairo_pattern_add_color_stop_rgb(shade, 1, deep.r, deep.g, deep.b);
        cairo_set_source(cr, shade);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(shade);
        setColour(cr, fromHex(0x1a1420));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    glowDot(cr, cx, cy, 22, fromHex(0xff3040), 1.0);
    for (int i = 0; i < 3; ++i) {
        const double a = 2 * M_PI * i / 3 + M_PI / 2;
        glowDot(cr, cx + std::cos(a) * 85, cy + std::sin(a) * 85, 10, fromHex(0xff3ad8), 0.95);
    }
}

}  // namespace

void drawPlanetTiles1(Canvas& canvas) {
    for (int i = 0; i < 5; ++i) {
        paintTransition(canvas, 1 + i, canvas.region(kTile * i, 0, kTile, kTile));
        paintTransition(canvas, 6 + i, canvas.region(kTile * i, kTile, kTile, kTile));
    }
}

void drawPlanetTiles2(Canvas& canvas) {
    for (int i = 0; i < 4; ++i) {
        paintTransition(canvas, 11 + i, canvas.region(kTile * i, 0, kTile, kTile));
    }
    drawComTower(canvas, canvas.region(800, 0, kTile, kTile));
    for (int i = 0; i < 3; ++i) {
        paintPad(canvas, canvas.region(kTile * i, kTile, kTile, kTile), i);
    }
    paintField(canvas, canvas.region(600, kTile, kTile, kTile), false);
    paintField(canvas, canvas.region(800, kTile, kTile, kTile), true);
}

void drawTransparentTiles(Canvas& canvas) {
    // Floating crust broken by holes through which the backdrop shows.
    for (int i = 0; i < 2; ++i) {
        const Box tile = canvas.region(kTile * i, 0, kTile, kTile);
        for (int py = 0; py < kTile; ++py) {
            for (int px = 0; px < kTile; ++px) {
                const double u = px + 0.5, v = py + 0.5;
                const double solid = tileNoise(i ? kPatch : kEdge, u, v, 5, 4);
                const double alpha = smoothstep(0.42, 0.5, solid);
                const double g = tileNoise(kGrain, u, v, 4);
                Colour c = mix(fromHex(0x4a3a6a), fromHex(0x8a6aa0), g);
                c = mix(fromHex(0x1a1020), c, smoothstep(0.5, 0.58, solid));
                canvas.setPixel(int(tile.x) + px, int(tile.y) + py,
                                Pixel{byte(c.r), byte(c.g), byte(c.b), byte(alpha)});
            }
        }
    }
    canvas.markDirty();
}

void drawGeothermalPlant(Canvas& canvas, const Box& region) {
    setColour(canvas.context(), fromHex(0x5a6068));
    cairo_paint(canvas.context());
    paintPad(canvas, region, 0);
    cairo_t* cr = canvas.context();
    const double cx = region.centreX(), cy = region.centreY();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx - 50, cy - 40);
        cairo_line_to(cr, cx + 50, cy + 40);
        cairo_move_to(cr, cx - 50, cy + 40);
        cairo_line_to(cr, cx + 50, cy - 40);
        setColour(cr, pass ? fromHex(0xb0783a) : fromHex(0x2a1a10));
        cairo_set_line_width(cr, pass ? 8 : 13);
        cairo_stroke(cr);
    }
    const Point tanks[] = {{-50, -40}, {50, 40}, {-50, 40}, {50, -40}};
    for (const Point& t : tanks) {
        const double x = cx + t.x, y = cy + t.y;
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 22, 0, 2 * M_PI);
        cairo_pattern_t* dome = cairo_pattern_create_radial(x - 7, y - 8, 2, x, y, 22);
        cairo_pattern_add_color_stop_rgb(dome, 0, 0.95, 0.85, 0.6);
        cairo_pattern_add_color_stop_rgb(dome, 1, 0.55, 0.35, 0.15);
        cairo_set_source(cr, dome);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(dome);
        setColour(cr, fromHex(0x1a1008));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 34, 0, 2 * M_PI);
    setColour(cr, fromHex(0x3a2a4a));
    cairo_fill_preserve(cr);
    setColour(cr, fromHex(0x100818));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    glowDot(cr, cx, cy, 30, fromHex(0xff6020), 1.0);
    glowDot(cr, cx, cy, 12, fromHex(0xffe080), 1.0);
}
