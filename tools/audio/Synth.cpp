/*
 * Builds mono sounds sample by sample. Generators create a Signal sized by samplesFor, and the
 * in-place processors then reshape it. Every time-varying parameter is a Curve evaluated at
 * timeOf(i), so a generator and the envelopes applied after it share one clock that starts at 0.
 * All envelopes go through multiply, and the three filters share one state-variable core that
 * differs only in which output it keeps.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Nyquist guard for filter cutoffs.
constexpr double kMaxCutoff = kSampleRate * 0.45;
// Keeps the filter coefficient above zero. The upper bound, 19845 Hz, keeps it finite, since tan
// grows without limit as the cutoff nears half the sample rate.
constexpr double kMinCutoff = 10.0;

// Polynomial correction that removes most aliasing from a waveform's jump.
double polyBlep(double phase, double step) {
    // Within one step after the wrap, the correction rises from -1 to 0; within one step before
    // it, it rises from 0 to 1. This spreads the jump over two samples.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double waveSample(Wave wave, double phase, double step) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2.0 * kPi * phase);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::fabs(phase - 0.5);
        case Wave::Saw:
            return 2.0 * phase - 1.0 - polyBlep(phase, step);
        // The wave jumps up at phase 0 and down at phase 0.5, so the shifted phase places the
        // second correction, with the opposite sign, on the falling edge.
        case Wave::Square: {
            const double half = std::fmod(phase + 0.5, 1.0);
            return (phase < 0.5 ? 1.0 : -1.0) + polyBlep(phase, step) - polyBlep(half, step);
        }
    }
    return 0.0;
}

enum class FilterMode { Low, High, Band };

// State-variable filter in trapezoidal form: stable under fast cutoff sweeps.
void stateVariable(Signal& signal, const Curve& cutoff, double resonance, FilterMode mode) {
    // Higher resonance means less damping: 0.7 gives about 1.43 and 10 gives 0.1. Values below 0.1
    // are treated as 0.1.
    const double damping = 1.0 / std::max(resonance, 0.1);
    double low = 0.0;
    double band = 0.0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double frequency =
            std::clamp(cutoff(timeOf(static_cast<int>(i))), kMinCutoff, kMaxCutoff);
        // The coefficient is recomputed on every sample so the cutoff can follow its curve; 1000
        // Hz gives about 0.0714.
        const double g = std::tan(kPi * frequency / kSampleRate);
        const double input = signal[i];
        const double high = (input - (damping + g) * band - low) / (1.0 + damping * g + g * g);
        const double bandOut = g * high + band;
        const double lowOut = g * bandOut + low;
        band = bandOut + g * high;
        low = lowOut + g * bandOut;
        switch (mode) {
            case FilterMode::Low:
                signal[i] = static_cast<float>(lowOut);
                break;
            case FilterMode::High:
                signal[i] = static_cast<float>(high);
                break;
            case FilterMode::Band:
                // Scaling by the damping brings the band-pass gain at the centre to 1, which would
                // otherwise rise with resonance.
                signal[i] = static_cast<float>(bandOut * damping);
                break;
        }
    }
}

}  // namespace

int samplesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

double timeOf(int sample) {
    return static_cast<double>(sample) / kSampleRate;
}

Curve constant(double value) {
    return [value](double) { return value; };
}

Curve glide(double from, double to, double seconds) {
    return [=](double t) { return from * std::pow(to / from, std::min(t / seconds, 1.0)); };
}

Signal oscillator(Wave wave, double seconds, const Curve& frequency) {
    Signal out(samplesFor(seconds));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        // step is the fraction of a cycle per sample: 441 Hz gives 0.01, one cycle every 100
        // samples.
        const double step = frequency(timeOf(static_cast<int>(i))) / kSampleRate;
        out[i] = static_cast<float>(waveSample(wave, phase, step));
        phase = std::fmod(phase + step, 1.0);
    }
    return out;
}

Signal fm(double seconds, const Curve& carrier, double ratio, const Curve& index) {
    Signal out(samplesFor(seconds));
    double carrierPhase = 0.0;
    double modulatorPhase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = timeOf(static_cast<int>(i));
        const double frequency = carrier(t);
        // index is the peak phase deviation in radians. The modulator runs at the carrier
        // frequency times ratio, so ratio 2 on 220 Hz gives 440 Hz.
        const double modulation = index(t) * std::sin(2.0 * kPi * modulatorPhase);
        out[i] = static_cast<float>(std::sin(2.0 * kPi * carrierPhase + modulation));
        carrierPhase = std::fmod(carrierPhase + frequency / kSampleRate, 1.0);
        modulatorPhase = std::fmod(modulatorPhase + frequency * ratio / kSampleRate, 1.0);
    }
    return out;
}

Signal whiteNoise(double seconds, Random& random) {
    Signal out(samplesFor(seconds));
    for (float& sample : out) {
        sample = static_cast<float>(random.bipolar());
    }
    return out;
}

Signal brownNoise(double seconds, Random& random) {
    constexpr double kLeak = 0.995;
    constexpr double kStep = 0.1;
    Signal out(samplesFor(seconds));
    double value = 0.0;
    for (float& sample : out) {
        // Each sample keeps 0.995 of the last one, so low frequencies build up while the value
        // still drifts back towards 0.
        value = value * kLeak + random.bipolar() * kStep;
        sample = static_cast<float>(value);
    }
    normalise(out, 1.0);
    return out;
}

Signal crackle(double seconds, double density, Random& random) {
    constexpr double kClickDecay = 0.9;
    Signal out(samplesFor(seconds));
    // The chance of a new click on any one sample: 100 clicks per second gives about 0.00227.
    const double perSample = density / kSampleRate;
    double value = 0.0;
    for (float& sample : out) {
        if (random.chance(perSample)) {
            value = random.bipolar();
        }
        sample = static_cast<float>(value);
        // The sign flips and the height shrinks by 0.9 each sample, so after 22 samples a click is
        // about a tenth of its height.
        value *= -kClickDecay;
    }
    return out;
}

void attackDecay(Signal& signal, double attack, double decayTime) {
    multiply(signal, [=](double t) {
        // With attack 0, the first branch is never taken and the sound starts at full level.
        return t < attack ? t / attack : std::exp(-(t - attack) / decayTime);
    });
}

void shape(Signal& signal, const std::vector<std::pair<double, double>>& points) {
    multiply(signal, [&points](double t) {
        double previousTime = 0.0;
        // Before the first point, the level holds the first point's value, and points that share a
        // time make a step. With points (0,0), (0.1,1), (0.5,0), the level is 0.5 at 0.05 s and
        // 0.75 at 0.2 s. With no points, the level is 0 throughout.
        double previousLevel = points.empty() ? 0.0 : points.front().second;
        for (const auto& [time, level] : points) {
            if (t < time) {
                const double span = time - previousTime;
                return span <= 0.0
                           ? level
                           : previousLevel + (level - previousLevel) * (t - previousTime) / span;
            }
            previousTime = time;
            previousLevel = level;
        }
        return 0.0;
    });
}

void multiply(Signal& signal, const Curve& gain) {
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] = static_cast<float>(signal[i] * gain(timeOf(static_cast<int>(i))));
    }
}

void fadeOut(Signal& signal, double seconds, double depthDb) {
    const double start = timeOf(static_cast<int>(signal.size())) - seconds;
    multiply(signal, [=](double t) {
        // Falls linearly in decibels across the last `seconds`; a depthDb of 60 ends at 0.001.
        return std::pow(10.0, -depthDb / 20.0 * std::clamp((t - start) / seconds, 0.0, 1.0));
    });
}

void lowPass(Signal& signal, const Curve& cutoff, double resonance) {
    stateVariable(signal, cutoff, resonance, FilterMode::Low);
}

void highPass(Signal& signal, const Curve& cutoff, double resonance) {
    stateVariable(signal, cutoff, resonance, FilterMode::High);
}

void bandPass(Signal& signal, const Curve& centre, double resonance) {
    stateVariable(signal, centre, resonance, FilterMode::Band);
}

void saturate(Signal& signal, double drive) {
    const double norm = std::tanh(drive);
    for (float& sample : signal) {
        // Dividing by tanh(drive) keeps an input of 1 at 1 while lower samples are raised.
        sample = static_cast<float>(std::tanh(sample * drive) / norm);
    }
}

void mixInto(Signal& target, const Signal& source, double gain, double offset) {
    const size_t start = static_cast<size_t>(samplesFor(offset));
    if (target.size() < start + source.size()) {
        target.resize(start + source.size(), 0.0f);
    }
    for (size_t i = 0; i < source.size(); ++i) {
        target[start + i] += static_cast<float>(source[i] * gain);
    }
}

double peak(const Signal& signal) {
    double highest = 0.0;
    for (float sample : signal) {
        highest = std::max(highest, static_cast<double>(std::fabs(sample)));
    }
    return highest;
}

void normalise(Signal& signal, double level) {
    const double highest = peak(signal);
    if (highest <= 0.0) {
        return;
    }
    const double scale = level / highest;
    for (float& sample : signal) {
        sample = static_cast<float>(sample * scale);
    }
}

void declick(Signal& signal, double fadeIn, double fadeOut) {
    const double length = timeOf(static_cast<int>(signal.size()));
    multiply(signal, [=](double t) {
        // The lowest of a ramp in from 0, a ramp out to 0 at the end, and 1. The default 2 ms ramp
        // in spans about 88 samples.
        return std::min({1.0, t / fadeIn, std::max(0.0, (length - t) / fadeOut)});
    });
}

}  // namespace synth
