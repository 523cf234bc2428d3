#include "Tracks.h"

namespace {

// General MIDI programs (0-based) the tracks use.
enum Program {
    kElectricPiano = 4,
    kGlockenspiel = 9,
    kVibraphone = 11,
    kMarimba = 12,
    kOverdrivenGuitar = 29,
    kDistortionGuitar = 30,
    kAcousticBass = 32,
    kFingerBass = 33,
    kPickBass = 34,
    kFretlessBass = 35,
    kSynthBass = 38,
    kContrabass = 43,
    kPizzicato = 45,
    kHarp = 46,
    kTimpani = 47,
    kStrings = 48,
    kSlowStrings = 49,
    kChoir = 52,
    kVoiceOohs = 53,
    kTrumpet = 56,
    kTrombone = 57,
    kTuba = 58,
    kFrenchHorn = 60,
    kBrassSection = 61,
    kSynthBrass = 62,
    kOboe = 68,
    kClarinet = 71,
    kFlute = 73,
    kSquareLead = 80,
    kSawLead = 81,
    kWarmPad = 89,
    kPolySynth = 90,
};

// Drum kits (programs on the drum channel).
constexpr int kStandardKit = 0;
constexpr int kPowerKit = 16;
constexpr int kBrushKit = 40;
constexpr int kOrchestraKit = 48;

constexpr Quality M = Quality::Major;
constexpr Quality D = Quality::Diatonic;

Chord seventh(int degree) {
    return {degree, D, true};
}

// The hero's theme: a rising call and a stepping descent. It leads the title
// theme's chorus and returns in the victory fanfare and the ending.
const Motif kHeroTheme = {{0.0, 0.75, 0}, {0.75, 0.25, 0}, {1.0, 1.5, 4},
                          {2.5, 0.5, -2}, {3.0, 1.0, 2},   {4.0, 1.5, 3},
                          {5.5, 0.5, -1}, {6.0, 1.0, -1},  {7.0, 1.0, -1}};

TrackStyle titleTheme() {
    TrackStyle s;
    s.theme = kHeroTheme;
    s.seed = 1001;
    s.tempo = 128;
    s.tonic = 62;
    s.scale = kMajor;
    s.progressions = {{{0}, {4}, {5}, {3}}, {{0}, {3}, {5}, {4}}, {{1}, {4}, {2}, {5}}};
    s.melodyDensity = 0.45;
    s.lead = {kTrumpet, 65, 110, 64, 50};
    s.counter = {kFrenchHorn, 53, 90, 44, 50};
    s.harmony = {kStrings, 55, 85, 84, 60};
    s.bass = {kContrabass, 38, 105, 64, 30};
    s.accent = {kTimpani, 38, 110, 64, 40};
    s.arpeggio = {kGlockenspiel, 74, 60, 90, 60};
    s.harmonyStyle = HarmonyStyle::Ostinato;
    s.bassStyle = BassStyle::Pulse;
    s.drumStyle = DrumStyle::March;
    s.drumKit = kOrchestraKit;
    s.room = {0.7, 0.3, 0.9, 0.6};
    // A march: fanfare, the theme twice, a second strain, the theme, then a
    // gentler trio in the key a fourth up, and the theme back at full height.
    s.arrangement = {
        {Part::Intro, 4, 1, kHarmony | kBass | kAccent | kDrums | kLead, 2},
        {Part::Chorus, 8, 1, kLead | kHarmony | kBass | kDrums, 2},
        {Part::Chorus, 8, 1, kAll & ~kArpeggio, 3},
        {Part::Verse, 8, 0, kLead | kCounter | kHarmony | kBass | kDrums, 2},
        {Part::Chorus, 8, 1, kAll, 3},
        {Part::Bridge, 16, 2, kLead | kCounter | kHarmony | kBass | kArpeggio, 1, 5},
        {Part::Intro, 4, 1, kHarmony | kBass | kAccent | kDrums, 2},
        {Part::Chorus, 8, 1, kAll, 3},
        {Part::Finale, 8, 1, kAll, 3, 2},
    };
    return s;
}

TrackStyle bossBattle() {
    TrackStyle s;
    s.seed = 2002;
    s.tempo = 152;
    s.tonic = 54;
    s.scale = kMinor;
    s.progressions = {{{0}, {5}, {3}, {4, M}}, {{5}, {6, M}, {0}, {0}}, {{3}, {4, M}, {0}, {5}}};
    s.melodyDensity = 0.55;
    s.lead = {kSynthBrass, 60, 105, 64, 40};
    s.counter = {kChoir, 57, 85, 40, 60};
    s.harmony = {kStrings, 50, 90, 88, 50};
    s.arpeggio = {kSawLead, 62, 65, 30, 40};
    s.arpeggioStep = 0.25;
    s.bass = {kSynthBass, 43, 85, 64, 20};  // kept above the kick, so the fight stays clear
    s.accent = {kTimpani, 38, 100, 64, 40};
    s.harmonyStyle = HarmonyStyle::Ostinato;
    s.bassStyle = BassStyle::Octaves;
    s.drumStyle = DrumStyle::Driving;
    s.drumKit = kPowerKit;
    s.drumVolume = 86;
    s.room = {0.6, 0.4, 0.8, 0.45};
    // A climb: the ostinato alone, then the theme over it again and again,
    // each time a semitone higher and fuller, broken once by a dark choir.
    s.arrangement = {
        {Part::Intro, 8, 0, kArpeggio | kAccent | kDrums, 1},
        {Part::Verse, 16, 0, kLead | kHarmony | kBass | kDrums | kAccent, 2},
        {Part::Verse, 16, 0, kAll, 2, 1},
        {Part::Breakdown, 8, 2, kCounter | kHarmony | kAccent, 1, 1},
        {Part::Chorus, 16, 1, kAll, 3, 2},
        {Part::Chorus, 16, 1, kAll, 3, 3},
        {Part::Finale, 8, 2, kAll, 3, 3},
    };
    return s;
}

TrackStyle chase(std::uint64_t seed, double tempo, int tonic, const std::vector<int>& scale,
                 int lead, int harmony, HarmonyStyle harmonyStyle, int bass, BassStyle bassStyle,
                 DrumStyle drums) {
    TrackStyle s;
    s.seed = seed;
    s.tempo = tempo;
    s.tonic = tonic;
    s.scale = scale;
    s.melodyDensity = 0.6;
    s.lead = {lead, 64, 105, 64, 40};
    s.harmony = {harmony, 50, 85, 40, 40};
    s.bass = {bass, 33, 110, 64, 20};
    s.harmonyStyle = harmonyStyle;
    s.bassStyle = bassStyle;
    s.drumStyle = drums;
    s.drumKit = kPowerKit;
    s.room = {0.5, 0.4, 0.8, 0.4};
    return s;
}

TrackStyle spaceChase1() {
    TrackStyle s = chase(3003, 164, 64, kMinor, kSawLead, kPolySynth, HarmonyStyle::Stabs,
                         kSynthBass, BassStyle::Pulse, DrumStyle::Driving);
    s.progressions = {{{0}, {6}, {5}, {6}}, {{5}, {6}, {0}, {0}}, {{3}, {4}, {5}, {6}}};
    s.arpeggio = {kSquareLead, 64, 75, 90, 40};
    s.arpeggioStep = 0.25;
    // Builds and drops: the sequencer alone, a build, the drop; the floor
    // falls away to the arpeggio, builds again, drops again, and runs out.
    s.arrangement = {
        {Part::Intro, 8, 0, kArpeggio | kDrums, 1},
        {Part::Verse, 8, 0, kLead | kArpeggio | kBass | kDrums, 2},
        {Part::Chorus, 16, 1, kAll, 3},
        {Part::Breakdown, 8, 2, kArpeggio | kHarmony, 0},
        {Part::Verse, 8, 2, kLead | kArpeggio | kBass | kDrums, 1},
        {Part::Verse, 8, 0, kLead | kHarmony | kArpeggio | kBass | kDrums, 2},
        {Part::Chorus, 16, 1, kAll, 3},
        {Part::Chorus, 8, 1, kAll, 3, 2},
        {Part::Intro, 8, 0, kArpeggio | kBass | kDrums, 1},
    };
    return s;
}

TrackStyle spaceChase2() {
    TrackStyle s = chase(4004, 172, 57, kMinor, kOverdrivenGuitar, kDistortionGuitar,
                         HarmonyStyle::Ostinato, kPickBass, BassStyle::RootFifth, DrumStyle::Rock);
    s.progressions = {{{0}, {5}, {2}, {6}}, {{3, M}, {6}, {0}, {4, M}}, {{5}, {6}, {0}, {0}}};
    // Two rhythm guitars, one on each side.
    s.harmony = {kDistortionGuitar, 45, 105, 64, 40, 56};
    s.powerChords = true;
    s.lead.pan = 72;
    s.lead.spread = 24;
    s.counter = {kBrassSection, 57, 80, 40, 40, 24};
    s.bass.low = 38;
    s.bass.volume = 90;
    s.drumVolume = 84;
    // A rock song: the riff alone, verse, chorus, a bare verse, chorus, a
    // long guitar solo over the verse chords, the floor falling away to
    // guitars and brass, the riff building back, then the chorus a tone higher.
    s.arrangement = {
        {Part::Intro, 8, 0, kHarmony, 1},
        {Part::Verse, 16, 0, kLead | kHarmony | kBass | kDrums, 2},
        {Part::Chorus, 8, 1, kAll, 3},
        {Part::Verse, 8, 0, kLead | kBass | kDrums, 1},
        {Part::Chorus, 8, 1, kAll, 3},
        {Part::Bridge, 16, 0, kLead | kCounter | kBass | kDrums, 3},
        {Part::Breakdown, 8, 2, kHarmony | kCounter, 0},
        {Part::Breakdown, 8, 2, kHarmony | kDrums, 1},
        {Part::Chorus, 8, 1, kAll, 3, 2},
        {Part::Finale, 8, 1, kAll, 3, 2},
    };
    return s;
}

TrackStyle adrift() {
    TrackStyle s;
    s.seed = 5005;
    s.tempo = 66;
    s.tonic = 65;
    s.scale = kLydian;
    s.progressions = {{seventh(0), {1}, seventh(5), {2}},
                      {{4}, {5}, {1}, seventh(0)},
                      {seventh(3), {2}, {1}, {4}}};
    s.beatsPerBar = 3;
    s.beatsPerChord = 6;
    s.melodyDensity = 0.15;
    s.lead = {kVibraphone, 65, 95, 50, 90};
    s.counter = {kVoiceOohs, 57, 70, 80, 100};
    s.harmony = {kWarmPad, 53, 85, 64, 100};
    s.arpeggio = {kHarp, 53, 70, 90, 90};
    s.arpeggioStep = 1.0;
    s.bass = {kFretlessBass, 29, 90, 64, 60};
    s.harmonyStyle = HarmonyStyle::Pad;
    s.bassStyle = BassStyle::Held;
    s.drumStyle = DrumStyle::Ambient;
    s.room = {0.95, 0.2, 1.0, 0.85};
    // A slow waltz in an arch: pads, a first tune, a second, a voice alone
    // at the centre, then the second and first tunes again, and the pads.
    s.arrangement = {
        {Part::Intro, 4, 0, kHarmony | kBass, 0},
        {Part::Verse, 8, 0, kLead | kHarmony | kBass | kArpeggio, 1},
        {Part::Chorus, 8, 1, kLead | kCounter | kHarmony | kBass | kArpeggio | kDrums, 1},
        {Part::Bridge, 8, 2, kCounter | kHarmony | kBass, 0},
        {Part::Chorus, 8, 1, kAll, 2},
        {Part::Verse, 8, 0, kLead | kHarmony | kBass | kArpeggio, 1},
        {Part::Intro, 4, 0, kHarmony | kArpeggio, 0},
    };
    return s;
}

TrackStyle bigShips() {
    TrackStyle s;
    s.seed = 6006;
    s.tempo = 72;
    s.tonic = 48;
    s.scale = kPhrygian;
    s.progressions = {{{0}, {1}, {0}, {6}}, {{5}, {6}, {0}, {1}}, {{3}, {1}, {0}, {4}}};
    s.melodyDensity = 0.25;
    s.lead = {kTrombone, 48, 110, 54, 50};
    s.counter = {kChoir, 55, 85, 74, 80};
    s.harmony = {kSlowStrings, 48, 95, 64, 70};
    s.bass = {kContrabass, 28, 110, 64, 30};
    s.accent = {kTimpani, 36, 120, 64, 50};
    s.harmonyStyle = HarmonyStyle::Pad;
    s.bassStyle = BassStyle::Pulse;
    s.drumStyle = DrumStyle::Heavy;
    s.drumKit = kOrchestraKit;
    s.room = {0.9, 0.5, 1.0, 0.7};
    // A ground: one slow progression throughout, each variation adding a
    // layer and a new line over it, until everything plays; then it thins.
    s.arrangement = {
        {Part::Intro, 4, 0, kBass | kAccent, 0},
        {Part::Verse, 8, 0, kBass | kAccent | kHarmony, 1},
        {Part::Verse, 8, 0, kLead | kBass | kAccent | kHarmony, 1},
        {Part::Bridge, 8, 0, kLead | kCounter | kHarmony | kBass | kDrums, 2},
        {Part::Chorus, 8, 0, kAll, 3},
        {Part::Breakdown, 4, 0, kCounter | kHarmony, 1},
        {Part::Finale, 8, 0, kAll, 3},
    };
    return s;
}

TrackStyle covert() {
    TrackStyle s;
    s.seed = 7007;
    s.tempo = 96;
    s.tonic = 58;
    s.scale = kMinor;
    s.progressions = {{seventh(0), seventh(3), seventh(0), {4, M}},
                      {{5}, {2}, {3}, {4, M}},
                      {{5}, {6}, {0}, {0}}};
    s.melodyDensity = 0.35;
    s.lead = {kVibraphone, 62, 100, 44, 60};
    s.counter = {kClarinet, 55, 75, 88, 60};
    s.harmony = {kWarmPad, 52, 70, 64, 70, 44};
    s.arpeggio = {kPizzicato, 57, 85, 96, 50};
    s.bass = {kAcousticBass, 40, 94, 64, 30};  // a light upright, not a rumble
    s.harmonyStyle = HarmonyStyle::Pad;
    s.bassStyle = BassStyle::Walking;
    s.drumStyle = DrumStyle::Stealth;
    s.drumKit = kBrushKit;
    s.room = {0.6, 0.5, 0.8, 0.5};
    // A jazz tune: bass and brushes, the head (A A B A), a solo over the A
    // chords, and the head's second half to close.
    s.arrangement = {
        {Part::Intro, 4, 0, kBass | kDrums, 1},
        {Part::Verse, 8, 0, kLead | kHarmony | kBass | kDrums, 1},
        {Part::Verse, 8, 0, kLead | kHarmony | kArpeggio | kBass | kDrums, 1},
        {Part::Chorus, 8, 1, kLead | kCounter | kHarmony | kBass | kDrums, 2},
        {Part::Verse, 8, 0, kLead | kHarmony | kBass | kDrums, 1},
        {Part::Bridge, 16, 0, kCounter | kArpeggio | kBass | kDrums, 2},
        {Part::Chorus, 8, 1, kLead | kCounter | kHarmony | kBass | kDrums, 2},
        {Part::Verse, 8, 0, kAll, 2},
    };
    return s;
}

TrackStyle serious() {
    TrackStyle s;
    s.seed = 8008;
    s.tempo = 118;
    s.tonic = 59;
    s.scale = kMinor;
    s.progressions = {{{0}, {5}, {3}, {4, M}},
                      {{2}, {6}, {5}, {6}},
                      {{5}, {2}, {6}, {4, M}},
                      {{0}, {3}, {4, M}, {0}}};
    s.melodyDensity = 0.4;
    s.lead = {kFrenchHorn, 58, 110, 52, 50};
    s.counter = {kOboe, 64, 80, 96, 50};
    s.harmony = {kStrings, 47, 90, 64, 50, 60};
    s.bass = {kContrabass, 35, 102, 64, 30};
    s.accent = {kTimpani, 35, 110, 64, 40};
    s.harmonyStyle = HarmonyStyle::Ostinato;
    s.bassStyle = BassStyle::Pulse;
    s.drumStyle = DrumStyle::Rock;
    s.drumKit = kStandardKit;
    s.room = {0.6, 0.4, 0.9, 0.5};
    // Two themes set out (the second in the relative major), worked through
    // in far keys, then brought back, both in the home key, and a coda.
    s.arrangement = {
        {Part::Intro, 4, 0, kHarmony | kBass | kAccent, 1},
        {Part::Verse, 8, 0, kLead | kHarmony | kBass | kDrums, 2},
        {Part::Chorus, 8, 1, kLead | kCounter | kHarmony | kBass | kDrums | kAccent, 2},
        {Part::Bridge, 8, 2, kLead | kCounter | kHarmony | kBass, 1, 5},
        {Part::Breakdown, 8, 2, kCounter | kHarmony | kAccent | kDrums, 2, -2},
        {Part::Bridge, 8, 2, kLead | kHarmony | kBass | kAccent | kDrums, 3, 3},
        {Part::Verse, 8, 0, kAll, 3},
        {Part::Chorus, 8, 3, kAll, 3},
        {Part::Finale, 8, 0, kAll, 3},
    };
    return s;
}

TrackStyle missionControl() {
    TrackStyle s;
    s.seed = 9009;
    s.tempo = 112;
    s.tonic = 55;
    s.scale = kMajor;
    s.progressions = {{{0}, {3}, seventh(1), {4}}, {{3}, {4}, {2}, {5}}, {{1}, {4}, {0}, {0}}};
    s.melodyDensity = 0.5;
    s.lead = {kMarimba, 67, 110, 54, 40};
    s.counter = {kFlute, 67, 75, 90, 50};
    s.harmony = {kElectricPiano, 55, 85, 64, 40, 44};
    s.arpeggio = {kSquareLead, 67, 45, 100, 40};
    s.arpeggioStep = 0.25;
    s.bass = {kFingerBass, 36, 110, 64, 20};
    s.harmonyStyle = HarmonyStyle::Stabs;
    s.bassStyle = BassStyle::Syncopated;
    s.drumStyle = DrumStyle::Light;
    s.drumKit = kStandardKit;
    s.room = {0.4, 0.5, 0.8, 0.35};
    // A rondo: the refrain comes back between two different episodes
    // (A B A C A B A), the second episode quieter, the last refrain lifted.
    s.arrangement = {
        {Part::Intro, 4, 0, kArpeggio | kBass | kDrums, 1},
        {Part::Chorus, 8, 0, kLead | kHarmony | kBass | kDrums, 2},
        {Part::Verse, 8, 1, kLead | kCounter | kHarmony | kBass | kDrums, 1},
        {Part::Chorus, 8, 0, kLead | kArpeggio | kHarmony | kBass | kDrums, 2},
        {Part::Bridge, 8, 2, kCounter | kArpeggio | kHarmony | kBass, 0},
        {Part::Chorus, 8, 0, kAll, 2},
        {Part::Verse, 8, 1, kLead | kHarmony | kBass | kDrums, 2},
        {Part::Finale, 8, 0, kAll, 3, 2},
    };
    return s;
}

TrackStyle earthSaved() {
    TrackStyle s;
    s.theme = kHeroTheme;
    s.seed = 1010;
    s.tempo = 100;
    s.tonic = 63;
    s.scale = kMajor;
    s.progressions = {{{0}, {3}, {4}, {0}}, {{5}, {3}, {0}, {4}}, {{3}, {4}, {2}, {5}}};
    s.melodyDensity = 0.4;
    s.lead = {kTrumpet, 63, 110, 64, 60};
    s.counter = {kChoir, 60, 85, 80, 80};
    s.harmony = {kStrings, 55, 90, 48, 70};
    s.arpeggio = {kHarp, 63, 70, 96, 60};
    s.bass = {kContrabass, 39, 105, 64, 40};
    s.accent = {kTimpani, 39, 115, 64, 50};
    s.harmonyStyle = HarmonyStyle::Pad;
    s.bassStyle = BassStyle::RootFifth;
    s.drumStyle = DrumStyle::March;
    s.drumKit = kOrchestraKit;
    s.room = {0.8, 0.3, 1.0, 0.65};
    // The hero's theme and its variations: sung softly over the harp, again
    // with the choir, a quiet interlude, then grander and higher each time.
    s.arrangement = {
        {Part::Intro, 8, 0, kHarmony | kArpeggio | kAccent, 1},
        {Part::Chorus, 8, 0, kLead | kHarmony | kArpeggio, 1},
        {Part::Chorus, 8, 1, kLead | kCounter | kHarmony | kBass | kArpeggio, 2},
        {Part::Bridge, 8, 2, kCounter | kHarmony | kArpeggio | kBass, 1},
        {Part::Chorus, 8, 1, kLead | kCounter | kHarmony | kBass | kAccent | kDrums, 2, 2},
        {Part::Finale, 8, 1, kAll, 3, 5},
    };
    s.endingBars = 3;
    return s;
}

TrackStyle jingle() {
    TrackStyle s;
    s.theme = kHeroTheme;
    s.seed = 1111;
    s.tempo = 120;
    s.tonic = 56;
    s.scale = kMajor;
    s.progressions = {{{0}, {3}, {4}, {0}}};
    s.melodyDensity = 0.55;
    s.lead = {kTrumpet, 64, 110, 64, 50};
    s.harmony = {kBrassSection, 55, 85, 64, 50};
    s.bass = {kTuba, 36, 100, 64, 40};
    s.accent = {kTimpani, 36, 110, 64, 50};
    s.harmonyStyle = HarmonyStyle::Stabs;
    s.bassStyle = BassStyle::RootFifth;
    s.drumStyle = DrumStyle::March;
    s.drumKit = kOrchestraKit;
    s.room = {0.6, 0.4, 0.9, 0.5};
    s.arrangement = {{Part::Chorus, 4, 0, kLead | kHarmony | kBass | kAccent | kDrums, 2}};
    return s;
}

}  // namespace

const std::vector<Track>& musicTracks() {
    static const std::vector<Track> tracks = {
        {"jax_jetley.ogg", Mood::Heroic, titleTheme()},
        {"jax_jetley_bosses.ogg", Mood::Boss, bossBattle()},
        {"spacechase1.ogg", Mood::Chase, spaceChase1()},
        {"spacechase2.ogg", Mood::Chase, spaceChase2()},
        {"adrift_in_space.ogg", Mood::Calm, adrift()},
        {"big_ships.ogg", Mood::Tense, bigShips()},
        {"covert_mission.ogg", Mood::Stealthy, covert()},
        {"serious_mission.ogg", Mood::Tense, serious()},
        {"mission_control.ogg", Mood::Steady, missionControl()},
        {"earth_saved.ogg", Mood::Heroic, earthSaved()},
    };
    return tracks;
}

const TrackStyle& victoryJingle() {
    static const TrackStyle style = jingle();
    return style;
}
