/*
 * Seeded value noise. lattice hashes an integer corner to a value in [0, 1]. value blends the four
 * or eight corners of the cell holding a point, with a quintic fade. fractal and ridged sum
 * octaves of value. In 2D, corner indices are wrapped by the period so a picture tiles. The 2D
 * fractal doubles the period along with the frequency, so every octave wraps at the same place in
 * the picture.
 */
#include "Noise.h"

#include <cmath>

namespace {

double smooth(double t) {
    // 6t^5 - 15t^4 + 10t^3 has zero slope at t = 0 and t = 1, so neighbouring cells join without
    // creases. t = 0.5 gives 0.5.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// A period of 0 or less leaves the index as it is. Otherwise C++ % keeps the sign, so negatives
// are shifted up: wrap(-1, 4) gives -1 % 4 = -1, then 3.
int wrap(int value, int period) {
    if (period <= 0) {
        return value;
    }
    const int r = value % period;
    return r < 0 ? r + period : r;
}

}  // namespace

double Noise::lattice(int x, int y, int z) const {
    std::uint32_t h = seed * 0x27d4eb2dU;
    h ^= std::uint32_t(x) * 0x85ebca6bU;
    h = (h << 13) | (h >> 19);
    h ^= std::uint32_t(y) * 0xc2b2ae35U;
    h = (h << 11) | (h >> 21);
    h ^= std::uint32_t(z) * 0x165667b1U;
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    // The low 24 bits are scaled so that 0 maps to 0 and 0xffffff maps to 1.
    return double(h & 0xffffff) / double(0xffffff);
}

double Noise::value(double x, double y, int periodX, int periodY) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int x0 = int(fx);
    const int y0 = int(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const int xa = wrap(x0, periodX), xb = wrap(x0 + 1, periodX);
    const int ya = wrap(y0, periodY), yb = wrap(y0 + 1, periodY);
    return lerp(lerp(lattice(xa, ya, 0), lattice(xb, ya, 0), tx),
                lerp(lattice(xa, yb, 0), lattice(xb, yb, 0), tx), ty);
}

// Never wraps: sphere maps sample the unit sphere, so they need no period.
double Noise::value(double x, double y, double z) const {
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int x0 = int(fx), y0 = int(fy), z0 = int(fz);
    const double tx = smooth(x - fx), ty = smooth(y - fy), tz = smooth(z - fz);
    auto plane = [&](int zi) {
        return lerp(lerp(lattice(x0, y0, zi), lattice(x0 + 1, y0, zi), tx),
                    lerp(lattice(x0, y0 + 1, zi), lattice(x0 + 1, y0 + 1, zi), tx), ty);
    };
    return lerp(plane(z0), plane(z0 + 1), tz);
}

double Noise::fractal(double x, double y, int octaves, double gain, int periodX,
                      int periodY) const {
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * value(x, y, periodX, periodY);
        total += amplitude;
        amplitude *= gain;
        x *= 2;
        y *= 2;
        periodX *= 2;
        periodY *= 2;
    }
    // Dividing by the summed amplitudes keeps the result in [0, 1]. With octaves = 3 and gain 0.5,
    // total is 1.75. octaves must be at least 1, or total stays 0.
    return sum / total;
}

double Noise::fractal(double x, double y, double z, int octaves, double gain) const {
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * value(x, y, z);
        total += amplitude;
        amplitude *= gain;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
    }
    return sum / total;
}

double Noise::ridged(double x, double y, double z, int octaves, double gain) const {
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // The fold maps n = 0.5 to 1 and n = 0 or 1 to 0, so peaks form where the noise crosses
        // its midpoint.
        sum += amplitude * (1.0 - std::fabs(2.0 * value(x, y, z) - 1.0));
        total += amplitude;
        amplitude *= gain;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
    }
    return sum / total;
}
