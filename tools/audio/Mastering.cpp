#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "Loudness.h"

namespace mastering {

namespace {

constexpr double kSampleRate = 44100.0;
// The limiter sees peaks this far ahead and glides its gain down over that time.
constexpr double kLookAheadSeconds = 0.005;
// Time for the gain to recover most of the way after a peak.
constexpr double kReleaseSeconds = 0.15;
// Rounds of gain and limiting that bring a sound to its loudness.
constexpr int kRounds = 3;
// Quieter than this, a sound is silence and is left alone.
constexpr double kSilenceDb = -90.0;
// How long a piece takes to fade out after its last sound.
constexpr double kEndFadeSeconds = 0.3;

double decibels(double db) {
    return std::pow(10.0, db / 20.0);
}

// The gain each frame needs so its loudest channel stays under the ceiling.
std::vector<double> neededGain(const std::vector<float>& samples, int channels, double ceiling) {
    std::vector<double> gain(samples.size() / channels, 1.0);
    for (size_t frame = 0; frame < gain.size(); ++frame) {
        for (int c = 0; c < channels; ++c) {
            const double level = std::fabs(samples[frame * channels + c]);
            if (level > ceiling) {
                gain[frame] = std::min(gain[frame], ceiling / level);
            }
        }
    }
    return gain;
}

// Smallest value in [i, i + window) for every i.
std::vector<double> minimumAhead(const std::vector<double>& values, size_t window) {
    std::vector<double> out(values.size());
    std::deque<size_t> candidates;
    for (size_t i = values.size(); i-- > 0;) {
        while (!candidates.empty() && values[candidates.back()] >= values[i]) {
            candidates.pop_back();
        }
        candidates.push_back(i);
        while (candidates.front() >= i + window) {
            candidates.pop_front();
        }
        out[i] = values[candidates.front()];
    }
    return out;
}

// Lets the gain rise back slowly, never above what the peaks ahead allow.
void release(std::vector<double>& gain) {
    const double coefficient = std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
    double current = 1.0;
    for (double& value : gain) {
        current = std::min(value, 1.0 - (1.0 - current) * coefficient);
        value = current;
    }
}

// Running mean over the previous `window` values: every mean stays at or under
// each peak's need, because each value averaged already looked ahead to it.
std::vector<double> smoothBehind(const std::vector<double>& values, size_t window) {
    std::vector<double> out(values.size());
    double sum = 0.0;
    for (size_t i = 0; i < values.size(); ++i) {
        sum += values[i];
        if (i >= window) {
            sum -= values[i - window];
        }
        out[i] = sum / static_cast<double>(std::min(i + 1, window));
    }
    return out;
}

void scale(std::vector<float>& samples, double gain) {
    for (float& sample : samples) {
        sample = static_cast<float>(sample * gain);
    }
}

// Holds every peak under the ceiling: the gain glides down just before a peak
// and recovers slowly after it.
void limit(std::vector<float>& samples, int channels, double ceiling) {
    const size_t window = static_cast<size_t>(kLookAheadSeconds * kSampleRate);
    std::vector<double> gain = minimumAhead(neededGain(samples, channels, ceiling), window);
    release(gain);
    gain = smoothBehind(gain, window);
    for (size_t frame = 0; frame < gain.size(); ++frame) {
        for (int c = 0; c < channels; ++c) {
            samples[frame * channels + c] =
                static_cast<float>(samples[frame * channels + c] * gain[frame]);
        }
    }
}

}  // namespace

void master(std::vector<float>& samples, int channels, double loudnessDb, double ceilingDb) {
    // The limiter takes a little loudness off the loudest sounds; a few rounds
    // of gain and limiting settle close to the target.
    for (int round = 0; round < kRounds; ++round) {
        const double level = loudness::measure(samples, channels);
        if (level <= kSilenceDb) {
            return;
        }
        scale(samples, decibels(loudnessDb - level));
        limit(samples, channels, decibels(ceilingDb));
    }
}

void endAtSilence(std::vector<float>& samples, int channels, double silenceDb) {
    const double silence = decibels(silenceDb);
    const auto lastSound = std::find_if(samples.rbegin(), samples.rend(), [silence](float sample) {
        return std::fabs(sample) > silence;
    });
    const size_t soundFrames = static_cast<size_t>(samples.rend() - lastSound) / channels;
    const size_t fade = static_cast<size_t>(kEndFadeSeconds * kSampleRate);
    const size_t frames = std::min(samples.size() / channels, soundFrames + fade);
    samples.resize(frames * channels);
    for (size_t frame = frames - std::min(frames, fade); frame < frames; ++frame) {
        const double gain = static_cast<double>(frames - 1 - frame) / fade;
        for (int c = 0; c < channels; ++c) {
            samples[frame * channels + c] =
                static_cast<float>(samples[frame * channels + c] * gain);
        }
    }
}

}  // namespace mastering
