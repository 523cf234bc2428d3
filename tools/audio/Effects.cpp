#include "Effects.h"

#include <cmath>

using namespace synth;

namespace effects {

namespace {

// Equal-tempered frequency of a MIDI note number.
double noteFrequency(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A low sine whose pitch drops: the body of every shot and blast.
Signal thump(double seconds, double from, double to, double decay) {
    Signal body = oscillator(Wave::Sine, seconds, glide(from, to, seconds * 0.6));
    attackDecay(body, 0.002, decay);
    return body;
}

// A bell-like chime: a sine with a quieter inharmonic partial.
Signal chime(double frequency, double seconds, double decay) {
    Signal tone = oscillator(Wave::Sine, seconds, constant(frequency));
    mixInto(tone, oscillator(Wave::Sine, seconds, constant(frequency * 2.76)), 0.25);
    mixInto(tone, oscillator(Wave::Triangle, seconds, constant(frequency * 2.0)), 0.15);
    attackDecay(tone, 0.003, decay);
    declick(tone);
    return tone;
}

// Weapons die away fully before they stop: their last moments fall a further
// 40 dB, so a shot never ends on a cut, however loud it is played.
void ringDown(Signal& shot) {
    constexpr double kSeconds = 0.1;
    constexpr double kDepthDb = 40.0;
    fadeOut(shot, kSeconds, kDepthDb);
    declick(shot);
}

// A laser shot: two detuned waves diving in pitch, a click of noise on top.
Signal laserShot(Wave wave, double from, double to, double seconds, double detune, uint64_t seed) {
    Random random(seed);
    Signal shot = oscillator(wave, seconds, glide(from, to, seconds));
    mixInto(shot, oscillator(wave, seconds, glide(from * detune, to * detune, seconds)), 0.7);
    lowPass(shot, glide(9000.0, 1500.0, seconds), 1.2);
    attackDecay(shot, 0.002, seconds * 0.3);
    Signal click = whiteNoise(0.02, random);
    highPass(click, constant(3000.0));
    attackDecay(click, 0.0005, 0.004);
    mixInto(shot, click, 0.5);
    ringDown(shot);
    return shot;
}

// Takes out the sub-bass below about 40 Hz, which only muddies the mix:
// two passes of a gentle high-pass make a steep edge.
void cutSubBass(Signal& signal) {
    constexpr double kCornerHz = 45.0;
    highPass(signal, constant(kCornerHz));
    highPass(signal, constant(kCornerHz));
}

// The instant of impact: a hard, bright snap of noise over a short knock.
Signal crack(Random& random) {
    constexpr double kLength = 0.12;
    Signal snap = whiteNoise(kLength, random);
    highPass(snap, constant(1800.0));
    attackDecay(snap, 0.0003, 0.012);
    Signal knock = whiteNoise(kLength, random);
    bandPass(knock, glide(1400.0, 300.0, 0.06), 1.2);
    attackDecay(knock, 0.0005, 0.03);
    mixInto(snap, knock, 1.2);
    lowPass(snap, constant(9000.0));
    return snap;
}

// Burning debris: a dense crackle in the 1-4 kHz band, where even the
// smallest speaker carries it, dying away with the blast. Driven hard, so
// every click snaps rather than ticks.
Signal debris(double seconds, Random& random) {
    constexpr double kDensity = 1500.0;  // clicks per second
    constexpr double kDrive = 6.0;
    Signal sparks = crackle(seconds, kDensity, random);
    highPass(sparks, constant(1000.0));
    lowPass(sparks, constant(4000.0));
    normalise(sparks, 1.0);
    saturate(sparks, kDrive);
    lowPass(sparks, constant(4500.0));
    attackDecay(sparks, 0.003, seconds * 0.2);
    return sparks;
}

// An explosion: a crack at the moment of impact, then a falling noise burst,
// a deep thump, a rumble and burning debris.
Signal explosion(double seconds, double weight, double debrisLevel, uint64_t seed) {
    Random random(seed);
    Signal blast = whiteNoise(seconds, random);
    lowPass(blast, glide(6000.0, 200.0 / weight, seconds * 0.7), 0.8);
    attackDecay(blast, 0.002, seconds * 0.15);

    Signal rumble = brownNoise(seconds, random);
    lowPass(rumble, constant(400.0 / weight), 0.9);
    attackDecay(rumble, 0.005, seconds * 0.25);
    mixInto(blast, rumble, 0.5 * weight);

    mixInto(blast, thump(seconds * 0.6, 110.0 / weight, 50.0, seconds * 0.1), 0.8);

    mixInto(blast, debris(seconds, random), debrisLevel);
    mixInto(blast, crack(random), 1.5);
    cutSubBass(blast);
    saturate(blast, 1.0 + 0.5 * weight);
    declick(blast, 0.0005, 0.05);
    return blast;
}

// The breech slamming shut: a hard 2-3 kHz knock with a short metallic ring.
Signal clack(double seconds, Random& random) {
    Signal knock = whiteNoise(seconds, random);
    bandPass(knock, constant(2500.0), 2.5);
    attackDecay(knock, 0.0005, 0.012);
    for (double hertz : {2150.0, 2870.0}) {
        Signal ring = oscillator(Wave::Sine, seconds, constant(hertz));
        attackDecay(ring, 0.0005, 0.04);
        mixInto(knock, ring, 0.35);
    }
    return knock;
}

}  // namespace

Signal earthLaser() {
    return laserShot(Wave::Square, 1900.0, 320.0, 0.22, 1.012, 11);
}

Signal earthCannon() {
    constexpr double kLength = 0.36;
    Random random(12);
    Signal shot = oscillator(Wave::Saw, kLength, glide(620.0, 70.0, 0.25));
    lowPass(shot, glide(5000.0, 400.0, kLength), 1.5);
    attackDecay(shot, 0.002, 0.08);
    mixInto(shot, thump(kLength, 160.0, 40.0, 0.09), 1.2);
    Signal blast = whiteNoise(kLength, random);
    lowPass(blast, glide(7000.0, 500.0, 0.15));
    attackDecay(blast, 0.001, 0.04);
    mixInto(shot, blast, 0.8);
    saturate(shot, 2.0);
    mixInto(shot, clack(0.15, random), 3.0);
    ringDown(shot);
    return shot;
}

Signal alienLaser() {
    constexpr double kLength = 0.2;
    // A warbling, rising-then-falling ring: pitch wobbles fast around its glide.
    const Curve pitch = [](double t) {
        return (700.0 + 1400.0 * std::sin(kPi * std::min(t / 0.14, 1.0))) *
               (1.0 + 0.08 * std::sin(2.0 * kPi * 45.0 * t));
    };
    Signal shot = fm(kLength, pitch, 1.5, glide(4.0, 0.5, kLength));
    mixInto(shot, oscillator(Wave::Triangle, kLength, pitch), 0.4);
    shape(shot, {{0.0, 0.0}, {0.004, 1.0}, {0.06, 0.7}, {kLength, 0.0}});
    ringDown(shot);
    return shot;
}

Signal alienCannon() {
    constexpr double kLength = 0.38;
    Random random(14);
    Signal shot = fm(kLength, glide(240.0, 55.0, 0.3), 1.41, glide(8.0, 1.0, kLength));
    mixInto(shot, oscillator(Wave::Square, kLength, glide(120.0, 40.0, 0.3)), 0.5);
    lowPass(shot, glide(4000.0, 300.0, kLength), 2.0);
    attackDecay(shot, 0.003, 0.1);
    Signal hiss = whiteNoise(kLength, random);
    bandPass(hiss, glide(3000.0, 600.0, 0.2), 2.0);
    attackDecay(hiss, 0.002, 0.05);
    mixInto(shot, hiss, 0.7);
    saturate(shot, 3.0);
    ringDown(shot);
    return shot;
}

Signal missile(int variant) {
    // Each volley differs a little in pitch, speed and texture.
    constexpr double kSpread[7] = {0.0, 0.6, -0.5, 1.0, -0.9, 0.3, -0.2};
    const double spread = kSpread[variant % 7];
    const double length = 0.6 + 0.05 * spread;
    const double pitch = std::pow(2.0, spread * 2.0 / 12.0);
    Random random(100 + variant);

    // The whoosh: noise through a resonant filter that rises as the missile leaves.
    Signal whoosh = whiteNoise(length, random);
    bandPass(whoosh, glide(500.0 * pitch, 3200.0 * pitch, length * 0.8), 3.0);
    shape(whoosh, {{0.0, 0.0}, {0.03, 1.0}, {length * 0.4, 0.6}, {length, 0.0}});

    Signal roar = brownNoise(length, random);
    lowPass(roar, constant(700.0 * pitch));
    shape(roar, {{0.0, 0.0}, {0.01, 1.0}, {length * 0.6, 0.3}, {length, 0.0}});
    mixInto(whoosh, roar, 0.8);

    mixInto(whoosh, thump(0.2, 140.0 * pitch, 50.0, 0.05), 0.8);
    Signal ignition = crackle(0.25, 120.0, random);
    highPass(ignition, constant(2000.0));
    attackDecay(ignition, 0.001, 0.06);
    mixInto(whoosh, ignition, 0.3);
    cutSubBass(whoosh);
    saturate(whoosh, 1.2);
    ringDown(whoosh);
    return whoosh;
}

Signal smallExplosion() {
    constexpr double kLength = 0.85;
    constexpr double kDebris = 1.5;  // loud: the small blast must carry on a small speaker
    return explosion(kLength, 1.0, kDebris, 21);
}

Signal largeExplosion() {
    constexpr double kDebris = 0.2;
    Signal blast = explosion(1.8, 2.0, kDebris, 22);
    // A second, later burst gives the big blast its rolling tail.
    Signal echo = explosion(1.2, 1.5, kDebris, 23);
    lowPass(echo, constant(1200.0));
    mixInto(blast, echo, 0.3, 0.18);
    blast.resize(samplesFor(1.9));
    declick(blast, 0.001, 0.1);
    return blast;
}

Signal playerHit() {
    constexpr double kLength = 0.5;
    Random random(31);
    // Metal struck hard: two clashing square waves, ring-modulated and falling.
    Signal clang = oscillator(Wave::Square, kLength, glide(330.0, 180.0, kLength));
    const Signal ring = oscillator(Wave::Sine, kLength, glide(523.0, 300.0, kLength));
    for (size_t i = 0; i < clang.size(); ++i) {
        clang[i] *= ring[i];
    }
    lowPass(clang, glide(6000.0, 800.0, kLength), 2.0);
    attackDecay(clang, 0.001, 0.12);
    Signal crunch = whiteNoise(kLength, random);
    lowPass(crunch, glide(8000.0, 600.0, 0.2));
    attackDecay(crunch, 0.001, 0.05);
    mixInto(clang, crunch, 0.9);
    mixInto(clang, thump(0.3, 180.0, 60.0, 0.06), 0.9);
    saturate(clang, 2.5);
    declick(clang);
    return clang;
}

Signal powerUp() {
    // A quick rising major arpeggio of chimes.
    constexpr double kNotes[] = {72, 76, 79, 84};
    constexpr double kStep = 0.06;
    Signal sound;
    for (size_t i = 0; i < std::size(kNotes); ++i) {
        mixInto(sound, chime(noteFrequency(kNotes[i]), 0.3, 0.09), 0.6, i * kStep);
    }
    Signal shimmer =
        oscillator(Wave::Sine, 0.45, glide(noteFrequency(84), noteFrequency(96), 0.45));
    shape(shimmer, {{0.0, 0.0}, {0.1, 0.3}, {0.45, 0.0}});
    mixInto(sound, shimmer, 0.5);
    declick(sound);
    return sound;
}

Signal bonus() {
    // A bright rising sweep, then a two-note "ding-ding" with a sparkle above.
    Signal sound =
        oscillator(Wave::Square, 0.18, glide(noteFrequency(67), noteFrequency(91), 0.18));
    lowPass(sound, constant(4000.0));
    shape(sound, {{0.0, 0.0}, {0.01, 0.35}, {0.16, 0.2}, {0.18, 0.0}});
    constexpr double kDings[] = {84, 91};
    for (size_t i = 0; i < std::size(kDings); ++i) {
        Signal ding = chime(noteFrequency(kDings[i]), 0.5, 0.14);
        Signal edge = oscillator(Wave::Square, 0.5, constant(noteFrequency(kDings[i])));
        lowPass(edge, constant(5000.0));
        attackDecay(edge, 0.002, 0.06);
        mixInto(ding, edge, 0.25);
        mixInto(sound, ding, 0.7, 0.16 + i * 0.1);
    }
    declick(sound);
    return sound;
}

Signal satellite() {
    // A burst of data chirps, then a confirming rising two-tone.
    constexpr double kChirps[] = {88, 81, 93, 84, 90, 86};
    constexpr double kChirpStep = 0.055;
    Signal sound;
    for (size_t i = 0; i < std::size(kChirps); ++i) {
        Signal chirp = oscillator(Wave::Sine, 0.045, constant(noteFrequency(kChirps[i])));
        shape(chirp, {{0.0, 0.0}, {0.003, 1.0}, {0.035, 0.8}, {0.045, 0.0}});
        mixInto(sound, chirp, 0.45, i * kChirpStep);
    }
    const double confirm = std::size(kChirps) * kChirpStep + 0.03;
    constexpr double kConfirm[] = {76, 83};
    for (size_t i = 0; i < std::size(kConfirm); ++i) {
        Signal tone = oscillator(Wave::Triangle, 0.22, constant(noteFrequency(kConfirm[i])));
        mixInto(tone, oscillator(Wave::Sine, 0.22, constant(noteFrequency(kConfirm[i] + 12))), 0.3);
        shape(tone, {{0.0, 0.0}, {0.005, 1.0}, {0.15, 0.7}, {0.22, 0.0}});
        mixInto(sound, tone, 0.8, confirm + i * 0.11);
    }
    declick(sound);
    return sound;
}

namespace {

// The tractor beam's hum: a buzzing low drone with a pulsing whine above it.
Signal tractorBeam(double seconds, double humFrom, double humTo, double whineFrom, double whineTo) {
    Signal hum = oscillator(Wave::Saw, seconds, glide(humFrom, humTo, seconds));
    mixInto(hum, oscillator(Wave::Saw, seconds, glide(humFrom * 1.01, humTo * 1.01, seconds)));
    lowPass(hum, glide(humFrom * 6.0, humTo * 10.0, seconds), 3.0);
    Signal whine = oscillator(Wave::Sine, seconds, glide(whineFrom, whineTo, seconds));
    multiply(whine, [](double t) { return 0.6 + 0.4 * std::sin(2.0 * kPi * 14.0 * t); });
    mixInto(hum, whine, 0.5);
    return hum;
}

}  // namespace

Signal engageTractorBeam() {
    constexpr double kLength = 0.8;
    Signal sound = tractorBeam(kLength, 70.0, 140.0, 400.0, 1300.0);
    shape(sound, {{0.0, 0.0}, {0.25, 1.0}, {0.65, 0.9}, {kLength, 0.0}});
    saturate(sound, 1.5);
    declick(sound);
    return sound;
}

Signal disengageTractorBeam() {
    constexpr double kLength = 0.7;
    Signal sound = tractorBeam(kLength, 140.0, 60.0, 1300.0, 300.0);
    shape(sound, {{0.0, 0.0}, {0.02, 1.0}, {0.3, 0.8}, {kLength, 0.0}});
    saturate(sound, 1.5);
    declick(sound);
    return sound;
}

Signal alarmLoop() {
    // High and low tones, each fading fully in and out inside its half, so the
    // loop's end meets its start in silence.
    constexpr double kHalf = 0.5;
    constexpr double kTone = 0.38;
    constexpr double kNotes[] = {81, 76};
    Signal loop(samplesFor(2 * kHalf), 0.0f);
    for (size_t i = 0; i < std::size(kNotes); ++i) {
        const double frequency = noteFrequency(kNotes[i]);
        Signal tone = oscillator(Wave::Square, kTone, constant(frequency));
        mixInto(tone, oscillator(Wave::Sine, kTone, constant(frequency * 0.5)), 0.6);
        lowPass(tone, constant(3500.0), 0.9);
        shape(tone, {{0.0, 0.0}, {0.01, 1.0}, {kTone - 0.03, 0.85}, {kTone, 0.0}});
        mixInto(loop, tone, 1.0, i * kHalf);
    }
    return loop;
}

Signal menuRollover() {
    constexpr double kLength = 0.08;
    Signal tick = oscillator(Wave::Sine, kLength, glide(2200.0, 1800.0, kLength));
    mixInto(tick, oscillator(Wave::Sine, kLength, constant(3300.0)), 0.2);
    attackDecay(tick, 0.002, 0.015);
    declick(tick);
    return tick;
}

Signal menuClick() {
    constexpr double kLength = 0.14;
    Random random(41);
    Signal click = whiteNoise(0.01, random);
    highPass(click, constant(2500.0));
    attackDecay(click, 0.0003, 0.002);
    Signal blip = oscillator(Wave::Triangle, kLength, glide(1400.0, 900.0, 0.05));
    attackDecay(blip, 0.001, 0.025);
    mixInto(click, blip, 0.8);
    declick(click, 0.0005, 0.01);
    return click;
}

}  // namespace effects
