#include "Tiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Paint.h"
#include "common/Random.h"

namespace {

constexpr int kTile = 200;
// Noise cells across a tile: whole numbers keep every tile's edges equal to
// its neighbours'.
constexpr int kCells = 4;

double smoothstep(double a, double b, double v) {
    const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double tileNoise(const Noise& noise, double u, double v, int octaves, int cellsPerTile = kCells) {
    const double scale = double(cellsPerTile) / kTile;
    return noise.fractal(u * scale, v * scale, octaves, 0.5, cellsPerTile, cellsPerTile);
}

const Noise kGrain(1301), kPatch(1302), kEdge(1303), kFine(1304), kRidge(1305), kCrack(1306);

// Distance along one axis between two points of a tile, the shorter way
// round: features near an edge carry on across it, so tiles stay seamless.
double wrappedOffset(double a, double b) {
    double d = a - b;
    while (d > kTile / 2) {
        d -= kTile;
    }
    while (d < -kTile / 2) {
        d += kTile;
    }
    return d;
}

// A round feature of the ground: a crater (bowl and raised rim) or a boulder.
struct Feature {
    double x, y, r;
};

std::vector<Feature> scatter(unsigned seed, int count, double low, double high, double margin) {
    Random random(seed);
    std::vector<Feature> features;
    for (int i = 0; i < count; ++i) {
        const double r = random.range(low, high);
        const double x = random.range(margin, kTile - margin);
        const double y = random.range(margin, kTile - margin);
        features.push_back(Feature{x, y, r});
    }
    return features;
}

// Height of a crater at normalised distance d from its centre: a bowl
// sunk below the ground and a rim raised around it.
double craterHeight(double d, double depth) {
    const double bowl = d < 1 ? -depth * (1 - d * d) : 0;
    const double rim = depth * 0.55 * std::exp(-(d - 1) * (d - 1) / 0.06);
    return bowl + rim;
}

double boulderHeight(double d, double height) {
    return d < 1 ? height * std::sqrt(1 - d * d) : 0;
}

template <typename Shape>
double featuresHeight(const std::vector<Feature>& features, double u, double v, bool wrap,
                      double scale, Shape shape) {
    double h = 0;
    for (const Feature& f : features) {
        constexpr double kReach = 1.6;  // radii a feature's shape reaches
        const double dx = wrap ? wrappedOffset(u, f.x) : u - f.x;
        const double dy = wrap ? wrappedOffset(v, f.y) : v - f.y;
        if (std::fabs(dx) >= kReach * f.r || std::fabs(dy) >= kReach * f.r) {
            continue;
        }
        const double d = std::sqrt(dx * dx + dy * dy) / f.r;
        if (d < kReach) {
            h += shape(d, f.r * scale);
        }
    }
    return h;
}

// A point of ground: its height (in pixels, for the shading) and colour.
struct Ground {
    double height;
    Colour colour;
};

// How far inside its tile a point lies, 0 on the edge to 1 at `reach`
// pixels in: landmarks fade out toward the edges, so a variant tile meets
// its plain neighbours without a seam.
double insideness(double u, double v, double reach) {
    const double inside = std::min(std::min(u, kTile - u), std::min(v, kTile - v));
    return smoothstep(0, reach, inside);
}

// The even mottling of the plain ground, 0 to 1: mostly fine detail, with
// only a faint trace of the tile-sized blotches that would show the grid.
double mottle(double u, double v) {
    const double broad = tileNoise(kGrain, u, v, 3, kCells);
    const double detail = tileNoise(kGrain, u + 91, v + 53, 3, 16);
    return std::clamp(0.5 + (broad - 0.5) * 0.25 + (detail - 0.5) * 1.1, 0.0, 1.0);
}

// The small grit scattered over the highland: many, tiny and alike, so it
// reads as texture, never as a landmark.
const std::vector<Feature> kHighlandGrit = scatter(1311, 70, 0.8, 1.8, 0);

// Terrain A: a dusty highland of sand and pale rock with fine grain and
// grit; quiet and alike in every direction, so that hundreds of tiles side
// by side show no grid.
Ground terrainA(double u, double v) {
    const double g = mottle(u, v);
    const double fine = tileNoise(kFine, u, v, 3, 20);
    const double grit = featuresHeight(kHighlandGrit, u, v, true, 0.9, boulderHeight);
    // Shaded relief comes from the fine grain: broad swells would show as
    // ridges repeating every tile.
    const double height = g * 1.5 + fine * 3 + grit;
    Colour c = mix(fromHex(0xb48e5c), fromHex(0xd4b884), g);
    c = mix(c, fromHex(0xe8d4a4), smoothstep(0.55, 0.9, fine) * 0.35);
    c = mix(c, fromHex(0x8e8478), std::min(1.0, grit * 0.5));
    return Ground{height, c};
}

// Terrain B: a dark basalt basin with a fine web of hairline cracks.
Ground terrainB(double u, double v) {
    const double g = mottle(u + 37, v + 11);
    const double web = std::fabs(2 * tileNoise(kCrack, u, v, 3, 10) - 1);  // 0 on a crack
    const double crack = 1 - smoothstep(0.03, 0.1, web);
    const double speckle = tileNoise(kFine, u + 5, v + 3, 3, 16);
    const double height = g * 4 + (1 - crack) * 1.5;
    Colour c = mix(fromHex(0x4c2e28), fromHex(0x6a4234), g);
    c = mix(c, fromHex(0x8a5e4a), smoothstep(0.65, 0.9, speckle) * 0.3);
    c = mix(c, fromHex(0x2e1a16), crack * 0.4);
    return Ground{height, c};
}

// The landmarks of the rare highland variant: a few craters, boulders and a
// patch of dry scrub.
Ground highlandLandmarks(Ground g, double u, double v, const std::vector<Feature>& craters,
                         const std::vector<Feature>& boulders) {
    const double fade = insideness(u, v, 40);
    const double crater = featuresHeight(craters, u, v, false, 0.4, craterHeight) * fade;
    const double rock = featuresHeight(boulders, u, v, false, 0.8, boulderHeight) * fade;
    g.height += crater + rock;
    g.colour = mix(g.colour, fromHex(0x8a6c4a), std::min(1.0, -std::min(crater, 0.0) * 0.25));
    g.colour = mix(g.colour, fromHex(0x9a8e80), std::min(1.0, rock * 0.2));
    const double scrub = tileNoise(kPatch, u, v, 3, 4) * 0.6 + tileNoise(kFine, u, v, 2, 25) * 0.4;
    g.colour = mix(g.colour, fromHex(0x6e7a3a), smoothstep(0.62, 0.7, scrub) * 0.75 * fade);
    return g;
}

// The landmarks of the rare basin variants: old craters, and lava glowing in
// deep cracks where `lava` is set.
Ground basinLandmarks(Ground g, double u, double v, const std::vector<Feature>& craters,
                      bool lava) {
    const double fade = insideness(u, v, 45);
    const double crater = featuresHeight(craters, u, v, false, 0.45, craterHeight) * fade;
    g.height += crater;
    g.colour = mix(g.colour, fromHex(0x5a3a34), std::min(1.0, std::fabs(crater) * 0.12));
    if (!lava) {
        return g;
    }
    const double rift = std::fabs(2 * tileNoise(kRidge, u, v, 3, 5) - 1);
    const double scorched = (1 - smoothstep(0.02, 0.1, rift)) * fade;
    const double glow = (1 - smoothstep(0.008, 0.035, rift)) * fade;
    g.colour = mix(g.colour, fromHex(0x1e1010), scorched * 0.8);
    const double hot = smoothstep(0.35, 0.55, tileNoise(kPatch, u + 71, v + 29, 3, 2));
    g.colour = mix(g.colour, fromHex(0xff8a28), glow * hot * 0.95);
    return g;
}

// How much lower the basin lies than the highland.
constexpr double kCliff = 10;

// Light from the upper left, as on every picture of the game.
double lightOn(double dhdu, double dhdv) {
    const double nx = -dhdu, ny = -dhdv, nz = 1;
    const double lx = -0.55, ly = -0.55, lz = 0.63;
    const double lambert = (nx * lx + ny * ly + nz * lz) / std::sqrt(nx * nx + ny * ny + nz * nz);
    return std::clamp(0.45 + 0.75 * lambert, 0.35, 1.4);
}

std::uint8_t byte(double v) {
    return std::uint8_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
}

// Paints a tile from a function giving ground at tile pixel (u, v): the
// height field is sampled one pixel beyond the tile so the shading at its
// edges matches the tiles beside it.
template <typename GroundAt>
void paintGround(Canvas& canvas, const Box& tile, GroundAt groundAt) {
    constexpr int kSide = kTile + 2;
    std::vector<Ground> field(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            field[y * kSide + x] = groundAt(x - 0.5, y - 0.5);
        }
    }
    auto at = [&](int x, int y) -> const Ground& { return field[(y + 1) * kSide + x + 1]; };
    for (int py = 0; py < kTile; ++py) {
        for (int px = 0; px < kTile; ++px) {
            const double dhdu = (at(px + 1, py).height - at(px - 1, py).height) / 2;
            const double dhdv = (at(px, py + 1).height - at(px, py - 1).height) / 2;
            const double light = lightOn(dhdu, dhdv);
            const Colour c = at(px, py).colour;
            canvas.setPixel(int(tile.x) + px, int(tile.y) + py,
                            Pixel{byte(c.r * light), byte(c.g * light), byte(c.b * light), 255});
        }
    }
    canvas.markDirty();
}

// Corner terrains of a transition tile: true where the corner is B.
struct Corners {
    bool nw, ne, sw, se;
};

// Eased so the blend is flat across every tile edge: tiles that meet then
// agree in the slope of the ground as well as in its colour.
double ease(double s) {
    return s * s * (3 - 2 * s);
}

// The share of terrain B the corners give a point of a tile: a blend eased
// flat across every edge.
double cornerWeight(Corners corners, double u, double v) {
    const double s = ease(std::clamp(u / kTile, 0.0, 1.0));
    const double t = ease(std::clamp(v / kTile, 0.0, 1.0));
    const double top = corners.nw * (1 - s) + corners.ne * s;
    const double bottom = corners.sw * (1 - s) + corners.se * s;
    return top * (1 - t) + bottom * t;
}

// The share of terrain B at a point given its blend weight: pushed about by
// noise at two scales so the border between the terrains wanders instead of
// running straight.
double wanderingShare(double weight, double u, double v) {
    const double wobble =
        (tileNoise(kEdge, u, v, 4, 3) - 0.5) * 0.75 + (tileNoise(kFine, u, v, 3, 12) - 0.5) * 0.2;
    // The wandering fades out toward pure corners, so tile edges where both
    // corners agree stay plain.
    const double ragged = std::min(1.0, 4 * weight * (1 - weight));
    return smoothstep(0.35, 0.65, weight + wobble * ragged);
}

// One side of a tile: its two corners (true = B) from where the side starts
// (north and south sides start in the west, west and east sides in the
// north), and where the wandering border meets it, in pixels past its
// middle toward its highland corner.
struct Side {
    bool start, end;
    double crossing = 0;
};

enum class Edge { North, South, West, East };

// The point of a tile `along` pixels along an edge from its start.
Point onEdge(Edge edge, double along) {
    switch (edge) {
        case Edge::North:
            return Point{along, 0};
        case Edge::South:
            return Point{along, kTile};
        case Edge::West:
            return Point{0, along};
        case Edge::East:
            return Point{kTile, along};
    }
    return Point{};
}

// The sides of a tile and where its border meets those whose corners
// differ. Worked out on the edge itself, where a tile and its match agree.
struct TileSides {
    Side north, south, west, east;

    explicit TileSides(Corners corners)
        : north{corners.nw, corners.ne},
          south{corners.sw, corners.se},
          west{corners.nw, corners.sw},
          east{corners.ne, corners.se} {
        findCrossing(north, Edge::North, corners);
        findCrossing(south, Edge::South, corners);
        findCrossing(west, Edge::West, corners);
        findCrossing(east, Edge::East, corners);
    }

private:
    // Walks from the highland corner toward the middle and beyond until the
    // ground turns to basin.
    static void findCrossing(Side& side, Edge edge, Corners corners) {
        if (side.start == side.end) {
            return;
        }
        double past = kTile / 2;
        while (past > -kTile / 2) {
            const Point p = onEdge(edge, side.start ? kTile / 2 + past : kTile / 2 - past);
            if (wanderingShare(cornerWeight(corners, p.x, p.y), p.x, p.y) >= 0.5) {
                break;
            }
            past -= 1;
        }
        side.crossing = past;
    }
};

// Where a side's corners differ, the border between the terrains meets it.
// The maps lay such a side against plain basin as well as against its
// match, and against the basin the highland would end there in a
// right-angled step. So the basin spreads a soft round bay from where the
// border meets the side a little way over the highland: against plain
// basin the step's corner is rounded off, and against its match, which
// spreads the same bay, the two make one low round swell of the border,
// never a wedge up the seam.
double sideBay(const Side& side, double along, double in) {
    if (side.start == side.end) {
        return 0;
    }
    constexpr double kLength = 45;   // pixels past the crossing the bay reaches
    constexpr double kDepth = 45;    // pixels in from the side it reaches
    constexpr double kShare = 0.85;  // basin share at its heart
    const double past = (side.start ? along : kTile - along) - kTile / 2 - side.crossing;
    const double reach = std::hypot(std::max(past, 0.0) / kLength, in / kDepth);
    return kShare * (1 - smoothstep(0, 1, reach));
}

// The share of terrain B at a point of a tile: its corners' blend, widened
// by the bays of its sides, wandering.
double basinShare(Corners corners, const TileSides& sides, double u, double v) {
    const double bays =
        std::max(std::max(sideBay(sides.north, u, v), sideBay(sides.south, u, kTile - v)),
                 std::max(sideBay(sides.west, v, u), sideBay(sides.east, v, kTile - u)));
    return wanderingShare(std::max(cornerWeight(corners, u, v), bays), u, v);
}

// A tile of one or two terrains; `details` landmarks (craters, boulders,
// lava) on the rare variants, kept clear of the edges.
void paintTransitionTile(Canvas& canvas, const Box& tile, Corners corners, int details,
                         double landmarkScale, bool lava, unsigned seed) {
    const std::vector<Feature> spots =
        scatter(seed, details, 12 * landmarkScale, 24 * landmarkScale, 45);
    const std::vector<Feature> rocks = scatter(seed + 50, details * 3, 3, 6, 30);
    const TileSides sides(corners);
    paintGround(canvas, tile, [&](double u, double v) {
        const double b = basinShare(corners, sides, u, v);
        // Each terrain is worked out only where it shows.
        auto highland = [&] {
            const Ground a = terrainA(u, v);
            return details > 0 ? highlandLandmarks(a, u, v, spots, rocks) : a;
        };
        auto basin = [&] {
            const Ground g = terrainB(u, v);
            return details > 0 ? basinLandmarks(g, u, v, spots, lava) : g;
        };
        if (b <= 0) {
            return highland();
        }
        if (b >= 1) {
            Ground g = basin();
            g.height -= kCliff;
            return g;
        }
        const Ground a = highland(), low = basin();
        Ground g{a.height * (1 - b) + (low.height - kCliff) * b, mix(a.colour, low.colour, b)};
        // Scree darkens the slope where the basin drops away.
        g.colour = mix(g.colour, fromHex(0x3a2418), (1 - std::fabs(b - 0.5) * 2) * 0.25);
        return g;
    });
}

// Tile ids 1 to 14: corner terrains (NW, NE, SW, SE; true = B), how many
// details (boulders on A, craters on B) lie inside, their size, and whether
// lava glows in the basin's cracks. Tile 6 lies several times in one basin:
// many small craters and no lava, nothing that catches the eye as the same
// landmark again.
struct TransitionTile {
    int id;
    Corners corners;
    int details;
    double landmarkScale = 1;
    bool lava = true;
};

const TransitionTile kTransitionTiles[] = {
    {1, {false, false, false, false}, 0}, {2, {true, true, true, true}, 0},
    {3, {true, true, true, true}, 2},     {4, {false, false, false, false}, 3},
    {5, {true, true, true, true}, 1},     {6, {true, true, true, true}, 7, 0.5, false},
    {7, {false, false, true, true}, 0},   {8, {false, false, true, false}, 0},
    {9, {false, false, false, true}, 0},  {10, {true, false, true, false}, 0},
    {11, {false, true, false, true}, 0},  {12, {true, true, false, false}, 0},
    {13, {true, false, false, false}, 0}, {14, {false, true, false, false}, 0},
};

void paintTransition(Canvas& canvas, int id, const Box& tile) {
    for (const TransitionTile& t : kTransitionTiles) {
        if (t.id == id) {
            paintTransitionTile(canvas, tile, t.corners, t.details, t.landmarkScale, t.lava,
                                1400 + id);
        }
    }
}

// Chapter 47's ground: a field of alien moss with fern-like purple growth
// and pale flowers. Its two field tiles alternate like a checkerboard: near
// their edges both grow the same shared pattern, so they join each other and
// themselves in any order; inside, each grows its own.
struct MossField {
    Point offset;  // where the tile's own growth is sampled from
    std::vector<Feature> clumps;
};

// A noise value of the field, the tile's own inside and the shared one at
// its edges.
double fieldNoise(const Noise& noise, const MossField& field, double u, double v, int octaves,
                  int cells) {
    const double shared = tileNoise(noise, u, v, octaves, cells);
    const double own = tileNoise(noise, u + field.offset.x, v + field.offset.y, octaves, cells);
    return shared + (own - shared) * insideness(u, v, 45);
}

Ground moss(double u, double v, const MossField& field) {
    const double g = fieldNoise(kGrain, field, u, v, 5, kCells);
    const double p = fieldNoise(kPatch, field, u, v, 3, 8);
    const double tufts = fieldNoise(kFine, field, u, v, 3, 16);
    const double clumps =
        featuresHeight(field.clumps, u, v, false, 0.45, boulderHeight) * insideness(u, v, 20);
    Colour c = mix(fromHex(0x2e4e30), fromHex(0x6a9a4a), g);
    c = mix(c, fromHex(0x4e3262), smoothstep(0.55, 0.7, p) * 0.6);
    c = mix(c, fromHex(0x8ab85a), smoothstep(0.62, 0.8, tufts) * 0.5);
    c = mix(c, fromHex(0x7a4a9a), std::min(1.0, clumps * 0.2));
    const double bloom = smoothstep(0.8, 0.9, fieldNoise(kEdge, field, u + 13, v + 7, 3, 10));
    c = mix(c, fromHex(0xe8c8ff), bloom * 0.6);
    return Ground{g * 6 + tufts * 4 + clumps * (0.6 + tufts), c};
}

void paintField(Canvas& canvas, const Box& tile, unsigned seed, Point offset) {
    const MossField field{offset, scatter(seed, 14, 3, 8, 16)};
    paintGround(canvas, tile, [&](double u, double v) { return moss(u, v, field); });
}

void paintPad(Canvas& canvas, const Box& tile, int style) {
    for (int py = 0; py < kTile; ++py) {
        for (int px = 0; px < kTile; ++px) {
            const double g = tileNoise(kFine, px + 0.5, py + 0.5, 3);
            const double grime = tileNoise(kPatch, px + 0.5, py + 0.5, 4, 3);
            Colour c = mix(fromHex(0x5a6068), fromHex(0x7a828c), g);
            c = mix(c, fromHex(0x4a4238), smoothstep(0.55, 0.8, grime) * 0.5);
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
    // Rivets at the corners of every plate.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            for (int corner = 0; corner < 4; ++corner) {
                const double x = column * 50 + (corner % 2 ? 44 : 6);
                const double y = row * 50 + (corner / 2 ? 44 : 6);
                cairo_new_path(cr);
                cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
                setColour(cr, fromHex(0x2a2e34));
                cairo_fill(cr);
                cairo_arc(cr, x - 0.5, y - 0.5, 0.8, 0, 2 * M_PI);
                setColour(cr, fromHex(0xb0b8c2));
                cairo_fill(cr);
            }
        }
    }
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

// How solid the floating crust of tile `second` is at (u, v): near the
// edges both tiles share one pattern, so they join each other and
// themselves in any order; inside, each has its own.
double crustSolidity(bool second, double u, double v) {
    const double shared = tileNoise(kEdge, u, v, 5, 4);
    const double own = tileNoise(second ? kPatch : kRidge, u, v, 5, 4);
    const double inside = std::min(std::min(u, kTile - u), std::min(v, kTile - v));
    return shared + (own - shared) * smoothstep(0, 45, inside);
}

// Floating crust broken by holes through which the backdrop shows; its
// broken edges catch the light.
void paintCrust(Canvas& canvas, const Box& tile, bool second) {
    for (int py = 0; py < kTile; ++py) {
        for (int px = 0; px < kTile; ++px) {
            const double u = px + 0.5, v = py + 0.5;
            const double solid = crustSolidity(second, u, v);
            const double alpha = smoothstep(0.38, 0.46, solid);
            const double slopeU =
                (crustSolidity(second, u + 1, v) - crustSolidity(second, u - 1, v)) * 60;
            const double slopeV =
                (crustSolidity(second, u, v + 1) - crustSolidity(second, u, v - 1)) * 60;
            const double g = tileNoise(kGrain, u, v, 4);
            Colour c = mix(fromHex(0x4a3a6a), fromHex(0x9a7ab0), g);
            c = mix(c, fromHex(0xc8a0e0),
                    smoothstep(0.75, 0.9, tileNoise(kFine, u, v, 3, 12)) * 0.4);
            const double light = lightOn(slopeU, slopeV);
            c = Colour{c.r * light, c.g * light, c.b * light};
            c = mix(fromHex(0x1a1020), c, smoothstep(0.46, 0.54, solid));
            canvas.setPixel(int(tile.x) + px, int(tile.y) + py,
                            Pixel{byte(c.r), byte(c.g), byte(c.b), byte(alpha)});
        }
    }
    canvas.markDirty();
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
    paintField(canvas, canvas.region(600, kTile, kTile, kTile), 1321, Point{61, 17});
    paintField(canvas, canvas.region(800, kTile, kTile, kTile), 1322, Point{113, 149});
}

void drawTransparentTiles(Canvas& canvas) {
    for (int i = 0; i < 2; ++i) {
        paintCrust(canvas, canvas.region(kTile * i, 0, kTile, kTile), i == 1);
    }
}

void drawComTower(Canvas& canvas, const Box& tile) {
    paintPad(canvas, tile, 0);
    cairo_t* cr = canvas.context();
    const double cx = tile.centreX(), cy = tile.centreY();
    // Three arms: a dark casing, then the purple arm inside it.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 3; ++i) {
            const double a = 2 * M_PI * i / 3 + M_PI / 2;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + std::cos(a) * 85, cy + std::sin(a) * 85);
        }
        setColour(cr, pass ? fromHex(0x6a4a9a) : fromHex(0x1a1420));
        cairo_set_line_width(cr, pass ? 7 : 12);
        cairo_stroke(cr);
    }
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

void drawGroundPatch(Canvas& canvas, GroundPatch kind) {
    const Box whole = canvas.region(0, 0, kTile, kTile);
    switch (kind) {
        case GroundPatch::Basin:
            paintTransition(canvas, 6, whole);
            break;
        case GroundPatch::Highland:
            paintTransition(canvas, 9, whole);
            break;
        case GroundPatch::Crust:
            paintCrust(canvas, whole, true);
            break;
        case GroundPatch::Moss:
            paintField(canvas, whole, 1321, Point{61, 17});
            break;
    }
}
