#pragma once

#include <cstdint>

// Smooth value noise and its fractal sums, seeded, in 2D (optionally
// periodic, for pictures that must tile) and 3D (for sphere maps, sampled on
// the unit sphere so that the map wraps and has no seams at the poles).
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed(seed) {}

    // Value noise in [0, 1]. A period of 0 means no wrapping on that axis.
    double value(double x, double y, int periodX = 0, int periodY = 0) const;
    double value(double x, double y, double z) const;

    // Fractal sums of octaves, each twice the frequency and `gain` times the
    // amplitude of the one before; normalised to [0, 1].
    double fractal(double x, double y, int octaves, double gain = 0.5, int periodX = 0,
                   int periodY = 0) const;
    double fractal(double x, double y, double z, int octaves, double gain = 0.5) const;

    // The same, from |2n - 1| folded octaves: sharp ridges and veils.
    double ridged(double x, double y, double z, int octaves, double gain = 0.5) const;

private:
    double lattice(int x, int y, int z) const;

    std::uint32_t seed;
};
