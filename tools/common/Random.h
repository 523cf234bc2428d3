#pragma once

#include <cstdint>

// A small seeded random generator (SplitMix64) shared by the picture and
// sound generators: the same seed gives the same numbers on every machine,
// so every generated file comes out byte for byte alike.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [low, high).
    double range(double low, double high) { return low + (high - low) * uniform(); }
    // Uniform in [-1, 1).
    double bipolar() { return range(-1.0, 1.0); }
    // Uniform integer in [0, count).
    int below(int count) { return int(next() % std::uint64_t(count)); }
    bool chance(double probability) { return uniform() < probability; }

private:
    std::uint64_t state;
};
