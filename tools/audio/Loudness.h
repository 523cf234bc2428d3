#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// How loud a sound is to the ear, as one number in dB: the mean power of the
// sound weighted like human hearing (K-weighting: a high-pass that discounts
// sub-bass and a shelf that counts the presence range a little more), taken
// over the part that is sounding (short blocks more than 10 dB below the
// average are left out, so silence and fading tails do not count). A full
// scale 1 kHz sine on one channel measures about -3 dB; channels add up.
//
// Header only: the generator sets every level with it, and the tests measure
// the decoded files with the same yardstick.
namespace loudness {

constexpr double kSampleRate = 44100.0;
constexpr double kPi = 3.14159265358979323846;
// Blocks the sound is cut into before the quiet ones are left out.
constexpr double kBlockSeconds = 0.02;
constexpr int kBlocksPerStep = 4;  // blocks overlap by three quarters
// Blocks more than this far under the mean power of the loud blocks are left out.
constexpr double kRelativeGateDb = -10.0;
// Blocks under this are silence, whatever the sound.
constexpr double kAbsoluteGateDb = -70.0;
// Offset that cancels the weighting's small gain at 1 kHz.
constexpr double kOffsetDb = -0.691;

// A second-order filter section (direct form I, a0 = 1).
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The presence shelf: about +4 dB above 2 kHz (analogue shelf through the
// bilinear transform, prewarped at its corner).
inline Biquad presenceShelf() {
    constexpr double kCornerHz = 1681.97;
    constexpr double kGainDb = 4.0;
    constexpr double kQ = 0.7072;
    const double k = std::tan(kPi * kCornerHz / kSampleRate);
    const double high = std::pow(10.0, kGainDb / 20.0);
    const double band = std::pow(high, 0.5);
    const double norm = 1.0 + k / kQ + k * k;
    return {(high + band * k / kQ + k * k) / norm, 2.0 * (k * k - high) / norm,
            (high - band * k / kQ + k * k) / norm, 2.0 * (k * k - 1.0) / norm,
            (1.0 - k / kQ + k * k) / norm};
}

// The low cut: a second-order high-pass near 38 Hz.
inline Biquad lowCut() {
    constexpr double kCornerHz = 38.14;
    constexpr double kQ = 0.5003;
    const double k = std::tan(kPi * kCornerHz / kSampleRate);
    const double norm = 1.0 + k / kQ + k * k;
    return {1.0 / norm, -2.0 / norm, 1.0 / norm, 2.0 * (k * k - 1.0) / norm,
            (1.0 - k / kQ + k * k) / norm};
}

// Running sum of the weighted power of every frame, all channels added.
inline std::vector<double> weightedEnergy(const std::vector<float>& samples, int channels) {
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    std::vector<double> sum(frames + 1, 0.0);
    std::vector<Biquad> shelves(channels, presenceShelf());
    std::vector<Biquad> cuts(channels, lowCut());
    for (size_t frame = 0; frame < frames; ++frame) {
        double power = 0.0;
        for (int c = 0; c < channels; ++c) {
            const double weighted = cuts[c](shelves[c](samples[frame * channels + c]));
            power += weighted * weighted;
        }
        sum[frame + 1] = sum[frame] + power;
    }
    return sum;
}

inline double toDb(double power) {
    return kOffsetDb + 10.0 * std::log10(std::max(power, 1e-20));
}

// Loudness of interleaved samples with `channels` channels, in dB; a very
// low number for silence.
inline double measure(const std::vector<float>& samples, int channels) {
    const std::vector<double> energy = weightedEnergy(samples, channels);
    const size_t frames = energy.size() - 1;
    const size_t block =
        std::min(frames, static_cast<size_t>(std::lround(kBlockSeconds * kSampleRate)));
    if (block == 0) {
        return toDb(0.0);
    }
    const size_t step = std::max<size_t>(1, block / kBlocksPerStep);
    std::vector<double> powers;
    for (size_t start = 0; start + block <= frames; start += step) {
        const double power = (energy[start + block] - energy[start]) / block;
        if (toDb(power) > kAbsoluteGateDb) {
            powers.push_back(power);
        }
    }
    const auto meanOver = [&](double threshold) {
        double sum = 0.0;
        size_t count = 0;
        for (double power : powers) {
            if (power >= threshold) {
                sum += power;
                ++count;
            }
        }
        return count == 0 ? 0.0 : sum / count;
    };
    const double gate = meanOver(0.0) * std::pow(10.0, kRelativeGateDb / 10.0);
    return toDb(meanOver(gate));
}

}  // namespace loudness
