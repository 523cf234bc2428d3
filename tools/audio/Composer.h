#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

// The composer writes a whole track from a description of its style: key,
// tempo, instruments, chord progressions and an arrangement of sections.
// Melodies grow from seeded motifs that return and vary, over chords that
// follow the progressions; bass and drums follow the chosen patterns.

enum class Quality { Diatonic, Major, Power };

struct Chord {
    int degree = 0;  // 0 = tonic, counted in steps of the track's scale
    Quality quality = Quality::Diatonic;
    bool seventh = false;
};

enum class Part { Intro, Verse, Chorus, Bridge, Breakdown, Finale };
enum class HarmonyStyle { Pad, Stabs, Ostinato };
enum class BassStyle { Held, Pulse, RootFifth, Octaves, Walking, Syncopated };
enum class DrumStyle { Ambient, Rock, Driving, March, Heavy, Stealth, Light };

// Which instruments play in a section.
enum Layer : unsigned {
    kLead = 1,
    kCounter = 2,
    kHarmony = 4,
    kArpeggio = 8,
    kBass = 16,
    kDrums = 32,
    kAccent = 64,
    kAll = 127
};

// One note of a motif (two bars of melody): when it starts, how long it
// lasts, and how many scale steps it moves from the note before.
struct MotifNote {
    double beat;
    double length;
    int step;
};
using Motif = std::vector<MotifNote>;

struct Section {
    Part part;
    int bars;
    int progression;    // index into the style's progressions
    unsigned layers;    // Layer bits
    int intensity;      // 0 quiet .. 3 full
    int transpose = 0;  // semitones, for a lift in the last choruses
};

// An instrument of the track; program -1 leaves the part out.
struct Voice {
    int program = -1;
    int low = 60;  // lowest note of the part's range
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    // 0: one player at `pan`. Above 0, a second player doubles the part a
    // moment later, the two sitting `spread` either side of `pan`: the part
    // fills the width of the stereo field.
    int spread = 0;
};

struct TrackStyle {
    std::uint64_t seed = 1;
    double tempo = 120.0;
    int beatsPerBar = 4;
    int tonic = 60;          // MIDI note of the key's root
    std::vector<int> scale;  // seven semitone offsets from the tonic
    std::vector<std::vector<Chord>> progressions;
    int beatsPerChord = 4;
    double melodyDensity = 0.5;  // 0 sparse .. 1 busy
    Motif theme;                 // the chorus's motif; made up from the seed when empty
    Voice lead, counter, harmony, arpeggio, bass, accent;
    int drumKit = 0;
    int drumVolume = 110;
    HarmonyStyle harmonyStyle = HarmonyStyle::Pad;
    bool powerChords = false;  // harmony plays roots and fifths only (distorted guitars)
    BassStyle bassStyle = BassStyle::RootFifth;
    DrumStyle drumStyle = DrumStyle::Rock;
    double arpeggioStep = 0.5;  // beats between arpeggio notes
    Room room;
    std::vector<Section> arrangement;
    int endingBars = 2;  // final held tonic chord
};

// Common scales.
extern const std::vector<int> kMajor;
extern const std::vector<int> kMinor;
extern const std::vector<int> kPhrygian;
extern const std::vector<int> kLydian;

Score compose(const TrackStyle& style);
// A loop of the arrangement alone: no ending, notes never cross the loop's end.
Score composeLoop(const TrackStyle& style);
