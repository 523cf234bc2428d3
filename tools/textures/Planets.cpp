/*
 * Makes planet textures: flat latitude-longitude surface maps, lit discs painted into an existing
 * picture, and a strip that gives the profile of the rings. surfaceFor turns each PlanetKind into
 * a Surface subclass with fixed colours and a seed, and its at(p, lat) returns the colour at a
 * point of the unit sphere. drawPlanetMap calls at once per pixel. drawPlanetDisc projects each
 * pixel of a circle onto the sphere, shades it by a fixed light, adds an air rim for some kinds,
 * and blends it over the pixels already there, with the ringed kind's rings drawn in two halves
 * around the globe. Each surface seeds its Noise fields from seed, seed + 1 and upward, so one
 * seed gives several different but repeatable fields.
 */
#include "Planets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Noise.h"
#include "Paint.h"
#include "common/Random.h"

namespace {

std::uint8_t byte(double v) {
    return std::uint8_t(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
}

double smoothstep(double a, double b, double v) {
    // When a is greater than b the ratio flips and the curve falls from 1 to 0 instead of rising;
    // smoothstep(0, 1, 0.25) is 0.0625 × 2.5 = 0.15625.
    const double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct Vec {
    double x, y, z;
};

double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A crater on the sphere: its centre direction and angular radius.
struct Crater {
    Vec centre;
    double radius;
    double reach;  // cosine of the angle the crater's rim reaches
};

std::vector<Crater> scatterCraters(unsigned seed, int count, double smallest, double largest) {
    Random random(seed);
    std::vector<Crater> craters;
    for (int i = 0; i < count; ++i) {
        // Scaling x and y by sqrt(1 - z*z) puts each centre on the unit sphere; keeping |z| at or
        // below 0.95 keeps centres off the poles.
        const double z = random.range(-0.95, 0.95), a = random.range(0, 2 * M_PI);
        const double s = std::sqrt(1 - z * z);
        // Many small craters, few big ones.
        const double size = smallest + (largest - smallest) * std::pow(random.uniform(), 3.0);
        // reach is the cosine of 1.25 radii, matching the outer limit of the rim band in
        // craterShade.
        craters.push_back(
            Crater{Vec{s * std::cos(a), s * std::sin(a), z}, size, std::cos(size * 1.25)});
    }
    return craters;
}

// Darkens crater floors and lightens their rims; returns a shade factor.
double craterShade(const std::vector<Crater>& craters, Vec p) {
    double shade = 1.0;
    for (const Crater& c : craters) {
        const double cosAngle = dot(p, c.centre);
        // For unit vectors the dot product is the cosine of the angle between them, so points
        // beyond the rim are skipped before acos is ever called.
        if (cosAngle < c.reach) {
            continue;
        }
        // min guards against rounding that lifts the cosine above 1, where acos has no value; d is
        // the distance in crater radii.
        const double d = std::acos(std::min(1.0, cosAngle)) / c.radius;
        if (d < 0.85) {
            // Floors are darkest at the centre, with a factor of 0.78, rising to 0.865 at d 0.85.
            // The rim peaks at 1.22 at d 1 and falls back to 1 at 1.25. Overlapping craters
            // multiply their factors.
            shade *= 0.78 + 0.1 * d;
        } else if (d < 1.25) {
            shade *= 1.0 + 0.22 * (1 - std::fabs(d - 1.0) / 0.25);
        }
    }
    return shade;
}

struct Surface {
    virtual ~Surface() = default;
    // Colour at a point of the unit sphere with latitude lat (radians).
    virtual Colour at(Vec p, double lat) const = 0;
};

Colour scaled(Colour c, double k) {
    return Colour{c.r * k, c.g * k, c.b * k};
}

// Oceans, continents, ice caps and clouds.
struct EarthSurface : Surface {
    EarthSurface(unsigned seed, Colour deep, Colour shallow, Colour low, Colour high, double sea,
                 double clouds)
        : land(seed),
          relief(seed + 1),
          cloud(seed + 2),
          deep(deep),
          shallow(shallow),
          low(low),
          high(high),
          sea(sea),
          clouds(clouds) {}
    Colour at(Vec p, double lat) const override {
        // The land noise is stretched by 1.8 around 0.5 and clamped to 0..1. Heights below sea are
        // water, blending from deep to shallow over the 0.12 just below sea level.
        const double h = std::clamp(
            (land.fractal(p.x * 1.3 + 10, p.y * 1.3, p.z * 1.3, 6, 0.5) - 0.5) * 1.8 + 0.5, 0.0,
            1.0);
        Colour c = h < sea ? mix(deep, shallow, smoothstep(sea - 0.12, sea, h)) : ground(p, lat, h);
        // Ice caps with ragged edges, reaching further over land.
        const double ragged = relief.fractal(p.x * 3 + 7, p.y * 3, p.z * 3, 4) - 0.5;
        // polar is 1 at the poles, and ice fades in between 0.8 and 0.83, about 72 to 75 degrees
        // before noise. Land adds 0.06, so the ice reaches further from the poles over land.
        const double polar = std::fabs(lat) / (M_PI / 2) + ragged * 0.35 + (h < sea ? 0 : 0.06);
        const Colour ice = mix(Colour{0.8, 0.88, 0.97}, Colour{0.97, 0.98, 1}, ragged + 0.5);
        c = mix(c, ice, smoothstep(0.8, 0.83, polar));
        // The cloud cover is scaled by clouds, so kinds with a smaller value show more ground.
        return mix(c, Colour{1, 1, 1}, cloudCover(p, lat) * clouds);
    }
    // Land of height h above the sea: lowlands rising to highlands and pale
    // peaks.
    virtual Colour ground(Vec p, double, double h) const {
        const double r = relief.fractal(p.x * 5, p.y * 5, p.z * 5, 4);
        const Colour c = mix(low, high, smoothstep(0.45, 0.9, (h - sea) * 1.5 + r * 0.5));
        // Peaks turn to the lightened high colour once the height above sea goes from 0.36 to
        // 0.44.
        return mix(c, lighter(high, 0.5), smoothstep(0.36, 0.44, h - sea));
    }
    // How much cloud hides the ground, 0 to 1.
    virtual double cloudCover(Vec p, double) const {
        const double cover = cloud.fractal(p.x * 2.5, p.y * 2.5 + 3, p.z * 5, 5, 0.55);
        return smoothstep(0.56, 0.75, cover);
    }
    Noise land, relief, cloud;
    Colour deep, shallow, low, high;
    double sea, clouds;
};

// Our own Earth seen from space: forests by the equator, deserts in the dry
// belts either side of it, tundra towards the ice; streaks of cloud along
// the equator and swirls in the stormy middle latitudes.
struct HomeEarthSurface : EarthSurface {
    explicit HomeEarthSurface(unsigned seed)
        : EarthSurface(seed, fromHex(0x0c2a78), fromHex(0x1c78c8), fromHex(0x2e8a34),
                       fromHex(0x8a7a48), 0.6, 0.9),
          dryness(seed + 3),
          swirl(seed + 4) {}
    Colour ground(Vec p, double lat, double h) const override {
        const Colour plain = EarthSurface::ground(p, lat, h);
        // Uses absolute latitude in degrees, so both hemispheres match.
        const double degrees = std::fabs(lat) * 180 / M_PI;
        const double wet = dryness.fractal(p.x * 2.5, p.y * 2.5, p.z * 2.5, 5) - 0.5;
        // Deserts lie mostly inland in the belts either side of the
        // tropics; the noise breaks them into patches.
        const double belt = smoothstep(8, 18, degrees) * smoothstep(40, 28, degrees);
        const double inland = smoothstep(0.02, 0.15, h - sea);
        // Rain noise pulls against dryness with nearly four times the weight of inland, so wet
        // patches break a belt into separate deserts.
        const double dry = smoothstep(0.3, 0.6, belt * 0.55 + inland * 0.25 - wet * 0.9);
        const Colour sand = mix(fromHex(0xc89a58), fromHex(0xe6c488), wet + 0.5);
        const Colour desert = mix(sand, plain, smoothstep(0.15, 0.35, h - sea) * 0.5);
        const Colour forest =
            mix(fromHex(0x1e6a2a), plain, smoothstep(6, 18, degrees + wet * 20) * 0.8 + 0.2);
        const Colour tundra = mix(fromHex(0x7a7a5a), fromHex(0x9a9a86), wet + 0.5);
        const Colour c = mix(forest, desert, dry);
        // Tundra takes over between 50 and 64 degrees, with the line moved by the wet noise.
        return mix(c, tundra, smoothstep(50, 64, degrees + wet * 15));
    }
    double cloudCover(Vec p, double lat) const override {
        const double degrees = std::fabs(lat) * 180 / M_PI;
        // The noise stretched along the lines of latitude and bent into
        // swirls.
        const double bend = swirl.fractal(p.x * 2, p.y * 2, p.z * 2, 3) - 0.5;
        const double streak =
            cloud.fractal(p.x * 2.2 + bend * 1.6, p.y * 2.2 - bend * 1.6, p.z * 7, 5, 0.55);
        // Clear over the deserts, heavy along the equator and in the storm
        // belts.
        const double belts = 0.08 * (1 - smoothstep(0, 10, degrees)) -
                             0.08 * smoothstep(12, 22, degrees) * smoothstep(36, 28, degrees) +
                             0.06 * smoothstep(40, 55, degrees);
        return smoothstep(0.54, 0.72, streak + belts);
    }
    Noise dryness, swirl;
};

// Cratered rock: moons, Mars, Pluto, barren and dead planets, asteroids.
struct RockSurface : Surface {
    RockSurface(unsigned seed, Colour dark, Colour light, int craterCount, double capShare,
                Colour cap)
        : ground(seed),
          patches(seed + 1),
          craters(scatterCraters(seed + 2, craterCount, 0.03, 0.22)),
          dark(dark),
          light(light),
          capShare(capShare),
          cap(cap) {}
    Colour at(Vec p, double lat) const override {
        const double g = ground.fractal(p.x * 3, p.y * 3, p.z * 3, 6, 0.55);
        const double m = patches.fractal(p.x * 1.2 + 4, p.y * 1.2, p.z * 1.2, 4);
        // Fine ground detail is mixed with the inverse of the broad patches, so large areas of
        // light and dark carry grain.
        Colour c = mix(dark, light, smoothstep(0.3, 0.75, g * 0.6 + (1 - m) * 0.5));
        c = scaled(c, craterShade(craters, p));
        // A capShare of 0 leaves out caps; for 0.1 the cap starts where polar passes 0.9, about 81
        // degrees, with edges made ragged by g.
        if (capShare > 0) {
            const double polar = std::fabs(lat) / (M_PI / 2) + (g - 0.5) * 0.15;
            c = mix(c, cap, smoothstep(1 - capShare, 1 - capShare + 0.04, polar));
        }
        return c;
    }
    Noise ground, patches;
    std::vector<Crater> craters;
    Colour dark, light;
    double capShare;
    Colour cap;
};

// Gas giants: latitude bands stirred by turbulence, with an optional storm.
struct BandedSurface : Surface {
    BandedSurface(unsigned seed, std::vector<Colour> bands, double turbulence, Colour storm,
                  double stormSize)
        : stir(seed),
          bands(std::move(bands)),
          turbulence(turbulence),
          storm(storm),
          stormSize(stormSize) {}
    Colour at(Vec p, double lat) const override {
        const double swirl = stir.fractal(p.x * 3, p.y * 3, p.z * 6, 5, 0.55) - 0.5;
        // Maps latitude -π/2..π/2 onto band indices 0..n-1 and then shifts it by the swirl; with
        // nine bands, latitude 0 gives t 4 before the swirl.
        double t = (lat / M_PI + 0.5) * (bands.size() - 1) * 1.0 + swirl * turbulence * 6;
        // Kept just below the last index so i + 1 is still a band.
        t = std::clamp(t, 0.0, double(bands.size() - 1) - 1e-6);
        const std::size_t i = std::size_t(t);
        // Each band stays its own colour for the first and last fifth of its span and blends with
        // the next only in between.
        const double f = smoothstep(0.2, 0.8, t - i);
        Colour c = mix(bands[i], bands[std::min(i + 1, bands.size() - 1)], f);
        if (stormSize > 0) {
            const Vec centre{0.82, 0.45, -0.36};
            // The storm sits at one fixed direction on the sphere, and d is the distance from it
            // in storm radii; cos(d * 9) adds concentric ripples inside it.
            const double d = std::acos(std::min(1.0, dot(p, centre))) / stormSize;
            if (d < 1.0) {
                c = mix(c, storm, smoothstep(1.0, 0.55, d) * (0.75 + 0.25 * std::cos(d * 9)));
            }
        }
        return c;
    }
    Noise stir;
    std::vector<Colour> bands;
    double turbulence;
    Colour storm;
    double stormSize;
};

std::unique_ptr<Surface> surfaceFor(PlanetKind kind, unsigned seed) {
    switch (kind) {
        case PlanetKind::Earth:
            return std::make_unique<EarthSurface>(seed, fromHex(0x1440a8), fromHex(0x2a90e0),
                                                  fromHex(0x3aa040), fromHex(0xa08a50), 0.5, 0.8);
        case PlanetKind::Earth2:
            return std::make_unique<EarthSurface>(seed, fromHex(0x1848b8), fromHex(0x30a0f0),
                                                  fromHex(0x4ab848), fromHex(0xc0a060), 0.52, 0.7);
        case PlanetKind::HomeEarth:
            return std::make_unique<HomeEarthSurface>(seed);
        case PlanetKind::EarthLike:
            return std::make_unique<EarthSurface>(seed, fromHex(0x0a6a78), fromHex(0x20c0b0),
                                                  fromHex(0x8ab830), fromHex(0xd08a40), 0.48, 0.55);
        case PlanetKind::Moon:
            return std::make_unique<RockSurface>(seed, fromHex(0x6a6a70), fromHex(0xd8d8dc), 160, 0,
                                                 Colour{});
        case PlanetKind::Moon2:
            return std::make_unique<RockSurface>(seed, fromHex(0x7a7670), fromHex(0xe0dcd4), 200, 0,
                                                 Colour{});
        case PlanetKind::Mars:
            return std::make_unique<RockSurface>(seed, fromHex(0x8a3a1a), fromHex(0xe8783a), 60,
                                                 0.1, fromHex(0xfff4ec));
        case PlanetKind::Pluto:
            return std::make_unique<RockSurface>(seed, fromHex(0x8a7a6a), fromHex(0xf0e6d8), 70,
                                                 0.15, fromHex(0xffffff));
        case PlanetKind::RockPlanet:
            return std::make_unique<RockSurface>(seed, fromHex(0x6a5040), fromHex(0xc8a070), 90, 0,
                                                 Colour{});
        case PlanetKind::DeadPlanet:
            return std::make_unique<RockSurface>(seed, fromHex(0x3a3838), fromHex(0x8a8078), 260, 0,
                                                 Colour{});
        case PlanetKind::Asteroid:
            return std::make_unique<RockSurface>(seed, fromHex(0x9a8a7c), fromHex(0xece0d0), 40, 0,
                                                 Colour{});
        case PlanetKind::Jupiter:
            return std::make_unique<BandedSurface>(
                seed,
                std::vector<Colour>{fromHex(0xc8a880), fromHex(0xf0e0c0), fromHex(0xc07840),
                                    fromHex(0xf4e8d0), fromHex(0xb86a3a), fromHex(0xf0dcb0),
                                    fromHex(0xc88a50), fromHex(0xf0e4c8), fromHex(0xb08060)},
                0.2, fromHex(0xd0502a), 0.18);
        case PlanetKind::Saturn:
            return std::make_unique<BandedSurface>(
                seed,
                // Gold, butterscotch and pale cream belts round grey-blue poles:
                // sunnier than the rust and cream of the giant's.
                std::vector<Colour>{fromHex(0x6a7888), fromHex(0xc8a24e), fromHex(0xfaeab8),
                                    fromHex(0xd09a3a), fromHex(0xf4d276), fromHex(0xfcf0cc),
                                    fromHex(0xc88e30), fromHex(0xf6dc8e), fromHex(0xb8863a),
                                    fromHex(0xf8e4b0), fromHex(0x6a7888)},
                0.12, Colour{}, 0);
        case PlanetKind::Neptune:
            return std::make_unique<BandedSurface>(
                seed,
                std::vector<Colour>{fromHex(0x2a50c0), fromHex(0x3a70e0), fromHex(0x2a58d0),
                                    fromHex(0x5a90f0), fromHex(0x3060d8), fromHex(0x4a80ea),
                                    fromHex(0x2848b8)},
                0.25, fromHex(0x14286a), 0.12);
    }
    // Reached only for a kind not listed in the switch.
    return nullptr;
}

// Half of a ringed planet's rings, seen tilted: the far half passes behind
// the globe, the near half in front of it.
void drawRingHalf(cairo_t* cr, double cx, double cy, double radius, bool nearHalf) {
    struct Band {
        double from, to;  // radii in planet radii
        Colour colour;
        double alpha;
    };
    const Band bands[] = {
        {1.3, 1.55, fromHex(0xb89a70), 0.55},
        {1.57, 1.95, fromHex(0xf0dcb0), 0.9},
        {2.02, 2.25, fromHex(0xd8bc8a), 0.75},
    };
    // Rotating and then squashing y to 0.28 turns each circle into a tilted ellipse; strokes are
    // also flattened, so bands look thinner at the top and bottom.
    constexpr double kTilt = -0.22, kFlatten = 0.28;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, kTilt);
    cairo_scale(cr, 1, kFlatten);
    for (const Band& band : bands) {
        const double mid = radius * (band.from + band.to) / 2;
        cairo_new_path(cr);
        // Angles 0 to π sweep through positive y, the lower half on screen, which is the half
        // drawn in front of the globe.
        if (nearHalf) {
            cairo_arc(cr, 0, 0, mid, 0, M_PI);
        } else {
            cairo_arc(cr, 0, 0, mid, M_PI, 2 * M_PI);
        }
        setColour(cr, band.colour, band.alpha);
        cairo_set_line_width(cr, radius * (band.to - band.from));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void drawPlanetMap(Canvas& canvas, PlanetKind kind, unsigned seed) {
    const std::unique_ptr<Surface> surface = surfaceFor(kind, seed);
    const int w = canvas.width(), h = canvas.height();
    for (int y = 0; y < h; ++y) {
        // Latitude runs from +π/2 at the top to -π/2 at the bottom, sampled at pixel centres; with
        // h 256, row 0 gives about 1.565.
        const double lat = M_PI * (0.5 - (y + 0.5) / h);
        for (int x = 0; x < w; ++x) {
            const double lon = 2 * M_PI * (x + 0.5) / w;
            const Vec p{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon),
                        std::sin(lat)};
            const Colour c = surface->at(p, lat);
            // Map pixels are always fully opaque.
            canvas.setPixel(x, y, Pixel{byte(c.r), byte(c.g), byte(c.b), 255});
        }
    }
    canvas.markDirty();
}

void drawRingProfile(Canvas& canvas) {
    // The seed is fixed at 606, and each row has one colour and alpha across x, so the texture
    // only varies along its height.
    const Noise noise(606);
    const int h = canvas.height();
    for (int y = 0; y < h; ++y) {
        // t = 0 at the inner edge (bottom row), 1 at the outer edge.
        const double t = 1.0 - (y + 0.5) / h;
        const double fine = noise.fractal(t * 40, 0.5, 3);
        double alpha = 0.45 + 0.5 * fine;
        // The rings fade in over the first 6 percent from the inner edge and out over the last 7
        // percent.
        alpha *= smoothstep(0.0, 0.06, t) * smoothstep(1.0, 0.93, t);
        // The big gap and a few narrow ones.
        alpha *= 1 - 0.95 * (1 - smoothstep(0.0, 0.025, std::fabs(t - 0.62)));
        alpha *= 1 - 0.8 * (1 - smoothstep(0.0, 0.008, std::fabs(t - 0.3)));
        alpha *= 1 - 0.7 * (1 - smoothstep(0.0, 0.006, std::fabs(t - 0.85)));
        const Colour c = mix(fromHex(0xb8a078), fromHex(0xf4e8cc), fine);
        for (int x = 0; x < canvas.width(); ++x) {
            canvas.setPixel(x, y, Pixel{byte(c.r), byte(c.g), byte(c.b), byte(alpha)});
        }
    }
    canvas.markDirty();
}

void drawPlanetDisc(Canvas& canvas, PlanetKind kind, unsigned seed, double cx, double cy,
                    double radius, double spin) {
    const bool ringed = kind == PlanetKind::Saturn;
    if (ringed) {
        // The far half is drawn first so that the globe covers it.
        drawRingHalf(canvas.context(), cx, cy, radius, false);
    }
    const std::unique_ptr<Surface> surface = surfaceFor(kind, seed);
    // Points up and to the left, since ny grows upward, and toward the viewer; its length is very
    // close to 1.
    const Vec light{-0.55, 0.5, 0.67};
    const bool airy = kind == PlanetKind::Earth || kind == PlanetKind::Earth2 ||
                      kind == PlanetKind::HomeEarth || kind == PlanetKind::EarthLike ||
                      kind == PlanetKind::Neptune;
    // The pixel box is padded by 2 pixels around the circle and clipped to the canvas.
    const int x0 = std::max(0, int(cx - radius - 2)),
              x1 = std::min(canvas.width(), int(cx + radius + 2));
    const int y0 = std::max(0, int(cy - radius - 2)),
              y1 = std::min(canvas.height(), int(cy + radius + 2));
    // Called after the far ring half is drawn through cairo and before the loop reads and writes
    // pixels directly.
    canvas.flush();
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const double nx = (px + 0.5 - cx) / radius, ny = -(py + 0.5 - cy) / radius;
            const double d2 = nx * nx + ny * ny;
            // edge is the signed distance inside the rim in pixels, and pixels more than half a
            // pixel outside are skipped.
            const double edge = (1 - std::sqrt(d2)) * radius;
            if (edge <= -0.5) {
                continue;
            }
            // d2 can exceed 1 in the half-pixel band outside the rim, so the root is clamped at 0.
            const double nz = std::sqrt(std::max(0.0, 1 - d2));
            const double lat = std::asin(std::clamp(ny, -1.0, 1.0));
            // Longitude is measured around the vertical axis from the side facing the viewer, and
            // spin turns the globe.
            const double lon = std::atan2(nx, nz) + spin;
            const Vec p{std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon),
                        std::sin(lat)};
            Colour c = surface->at(p, lat);
            const double lit = std::max(0.0, dot(Vec{nx, ny, nz}, light));
            // The dark side keeps 0.18 of its colour, and full light gives 1.13; byte clamps any
            // channel pushed above 1.
            const double shade = 0.18 + 0.95 * lit;
            c = Colour{c.r * shade, c.g * shade, c.b * shade};
            if (airy) {
                const double rim = std::pow(1 - nz, 3.0);
                // The rim term grows as nz drops toward the edge of the disc, and the blue tint is
                // capped at 0.8.
                c = mix(c, Colour{0.55, 0.8, 1}, std::clamp(rim * (0.4 + lit), 0.0, 0.8));
            }
            // Gives one pixel of antialiasing: a pixel centre exactly on the rim gets alpha 0.5.
            const double alpha = std::clamp(edge + 0.5, 0.0, 1.0);
            const Pixel under = canvas.pixel(px, py);
            auto blend = [alpha](double top, std::uint8_t bottom) {
                return byte(top * alpha + bottom / 255.0 * (1 - alpha));
            };
            canvas.setPixel(px, py,
                            Pixel{blend(c.r, under.r), blend(c.g, under.g), blend(c.b, under.b),
                                  byte(alpha + under.a / 255.0 * (1 - alpha))});
        }
    }
    canvas.markDirty();
    if (ringed) {
        // The near half goes on after the globe so that it crosses in front of it.
        drawRingHalf(canvas.context(), cx, cy, radius, true);
    }
}
