#pragma once

#include <functional>
#include <vector>

#include "common/Random.h"

// Sound synthesis primitives: signals, oscillators, noise, envelopes, filters
// and level control. A signal is mono float samples at kSampleRate.
namespace synth {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Signal = std::vector<float>;
// A value that changes over the sound's time in seconds (a pitch, a cutoff...).
using Curve = std::function<double(double)>;

enum class Wave { Sine, Triangle, Saw, Square };

int samplesFor(double seconds);
double timeOf(int sample);

// Curves.
Curve constant(double value);
// Exponential glide from `from` to `to` over `seconds`, then held.
Curve glide(double from, double to, double seconds);

// Band-limited oscillator following a frequency curve in Hz.
Signal oscillator(Wave wave, double seconds, const Curve& frequency);
// Sine whose frequency is modulated by a second sine (frequency modulation).
Signal fm(double seconds, const Curve& carrier, double ratio, const Curve& index);
Signal whiteNoise(double seconds, Random& random);
// Noise with energy falling towards high frequencies (integrated white noise).
Signal brownNoise(double seconds, Random& random);
// Random clicks of random height, `density` per second, each decaying quickly.
Signal crackle(double seconds, double density, Random& random);

// Envelopes, multiplied into the signal.
void attackDecay(Signal& signal, double attack, double decayTime);
// Straight segments through (time, level) points; level 0 after the last.
void shape(Signal& signal, const std::vector<std::pair<double, double>>& points);
void multiply(Signal& signal, const Curve& gain);
// The last `seconds` of the sound die away exponentially, `depthDb` down at the end.
void fadeOut(Signal& signal, double seconds, double depthDb);

// Filters with a cutoff curve in Hz and a resonance (0.5 gentle .. 10 sharp).
void lowPass(Signal& signal, const Curve& cutoff, double resonance = 0.7);
void highPass(Signal& signal, const Curve& cutoff, double resonance = 0.7);
void bandPass(Signal& signal, const Curve& centre, double resonance = 1.0);

// Soft saturation; drive 1 is gentle, higher adds grit.
void saturate(Signal& signal, double drive);
// Adds `source` times `gain` into `target` from `offset` seconds on, growing it as needed.
void mixInto(Signal& target, const Signal& source, double gain = 1.0, double offset = 0.0);
double peak(const Signal& signal);
// Scales the signal so its largest sample reaches `level` (linear, full scale 1).
void normalise(Signal& signal, double level);
// Short fades at both ends so the sound starts and stops without a click.
void declick(Signal& signal, double fadeIn = 0.002, double fadeOut = 0.01);

}  // namespace synth
