/*
 * Turns a TrackStyle into a Score of timed MIDI-style notes, either as a piece with a closing
 * chord or as a loop whose tail is trimmed. A Writer draws every random choice from one generator
 * seeded by the style, so the order in which parts and sections are written decides which draws
 * each note gets. write() sets up the channels and builds one motif and one answer per section
 * part. It then walks the arrangement and has each section add its layers in a fixed order:
 * melody, counter, harmony, arpeggio, bass, accent, drums. Shared state carries across sections:
 * the last harmony voicing, the last counter pitch, per-part occurrence counts and the map of
 * doubled channels that add() consults.
 */
#include "Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "common/Random.h"

// Scales as semitone offsets from the tonic, seven degrees each; scaleOffset and stepFrom index
// them modulo 7, so a style's scale needs exactly seven entries.
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kPhrygian = {0, 1, 3, 5, 7, 8, 10};
const std::vector<int> kLydian = {0, 2, 4, 6, 7, 9, 11};

namespace {

// Channel numbers of the six pitched parts; a doubled part's second player takes a channel past
// these (see secondPlayerChannel), and the drums use kDrumChannel.
enum Channel {
    kLeadChannel = 0,
    kCounterChannel = 1,
    kHarmonyChannel = 2,
    kArpeggioChannel = 3,
    kBassChannel = 4,
    kAccentChannel = 5
};

// General MIDI drum keys.
enum Drum {
    kKick = 36,
    kSideStick = 37,
    kSnare = 38,
    kLowTom = 41,
    kClosedHat = 42,
    kMidLowTom = 45,
    kOpenHat = 46,
    kMidTom = 47,
    kHighTom = 50,
    kCrash = 49,
    kRide = 51,
    kTambourine = 54,
    kShaker = 70
};

// How long after the first player a doubling second player comes in: late
// enough to sound as two, too soon to hear as an echo.
constexpr double kDoubleDelaySeconds = 0.018;
// Upper end of the pan range; a doubled part's right player is clamped to it, and its left player
// to 0.
constexpr int kPanRight = 127;

constexpr int kLeadRange = 19;  // semitones above a voice's lowest note
constexpr int kHarmonyRange = 14;
// Length of a motif and of one melody unit; writeMelody plays bars / kMotifBars units, so an odd
// last bar of a section gets no melody.
constexpr int kMotifBars = 2;
// At 120 bpm this half beat is 0.25 seconds of silence before the loop point.
constexpr double kLoopBreathBeats = 0.5;
constexpr int kUnitsPerPhrase = 4;  // two-bar units in an eight-bar phrase
// Scale steps each unit of a phrase starts above (or below) the middle of the range.
constexpr int kAnchors[kUnitsPerPhrase] = {0, 2, 4, -1};
constexpr int kChorusLift = 3;  // semitones the chorus melody sits higher

// Division that rounds toward minus infinity for b > 0, unlike C++ '/', which truncates:
// floorDiv(-1, 7) = (-1 - 7 + 1) / 7 = -1, where -1 / 7 gives 0. Negative scale degrees and
// pitches below the tonic rely on this.
int floorDiv(int a, int b) {
    return (a >= 0 ? a : a - b + 1) / b;
}
// Remainder in [0, b) for b > 0, matching floorDiv: wrap(-1, 7) = -1 - (-1 * 7) = 6, so degree -1
// maps to the seventh scale step an octave down.
int wrap(int a, int b) {
    return a - floorDiv(a, b) * b;
}

// A drum line over one bar of sixteenths: 'X' accent, 'x' normal, 'o' ghost.
struct DrumLine {
    // General MIDI drum key the line strikes.
    int key;
    // Sixteen marks, one per sixteenth of a 4/4 bar; writeDrumBar reads them modulo 16, so longer
    // bars repeat the start of the pattern and shorter bars cut it off.
    const char* steps;
    // The line plays only in sections whose intensity is at least this value, so lines stack up as
    // a section grows louder.
    int minIntensity;
};

// Built once on first call and shared by every Writer; writeDrumBar uses at(), so a DrumStyle
// missing from this map throws std::out_of_range.
const std::map<DrumStyle, std::vector<DrumLine>>& drumPatterns() {
    static const std::map<DrumStyle, std::vector<DrumLine>> patterns = {
        {DrumStyle::Ambient,
         {{kRide, "x.......o.......", 1},
          {kShaker, "..o...o...o...o.", 2},
          {kKick, "x...............", 2}}},
        {DrumStyle::Rock,
         {{kKick, "X.....x.X.x.....", 1},
          {kSnare, "....X.......X...", 1},
          {kClosedHat, "x.x.x.x.x.x.x.x.", 0},
          {kOpenHat, "..............x.", 3}}},
        {DrumStyle::Driving,
         {{kKick, "X...x...X...x...", 1},
          {kSnare, "....X.......X..o", 1},
          {kClosedHat, "xoxoxoxoxoxoxoxo", 0},
          {kOpenHat, "..x...x...x...x.", 3},
          {kKick, "..x.......x...x.", 3}}},
        {DrumStyle::March,
         {{kSnare, "X..xx.x.X..xx.x.", 1},
          {kKick, "X.......X.......", 1},
          {kSnare, "o.o.o.o.o.o.o.o.", 0},
          {kCrash, "X...............", 3}}},
        {DrumStyle::Heavy,
         {{kKick, "X.........x.....", 1},
          {kSnare, "........X.......", 1},
          {kRide, "x...x...x...x...", 0},
          {kLowTom, "..........x..x..", 2},
          {kKick, "X.x.......x.x...", 3}}},
        {DrumStyle::Stealth,
         {{kSideStick, "....x.......x...", 1},
          {kKick, "o......o..o.....", 1},
          {kClosedHat, "x.ox.ox.x.ox.ox.", 0},
          {kShaker, "oxoxoxoxoxoxoxox", 2}}},
        {DrumStyle::Light,
         {{kKick, "x.....x...x.....", 1},
          {kSideStick, "....x.......x...", 1},
          {kClosedHat, "..x...x...x...x.", 0},
          {kShaker, "xoxoxoxoxoxoxoxo", 2},
          {kTambourine, "....x.......x...", 3}}},
    };
    return patterns;
}

// Writes the notes of one track, section by section.
class Writer {
public:
    // Keeps a reference to the style, so the style must outlive the Writer; compose and
    // composeLoop use a temporary Writer that ends with the call.
    Writer(const TrackStyle& style, bool loop) : style(style), loop(loop), random(style.seed) {}

    // The calls must come in this order: add() needs doubledOn from setUpInstruments, and the
    // melody needs the motifs. Sections are laid end to end, each starting at the sum of the
    // earlier sections' bars times beatsPerBar. A piece gets endingBars more bars for the final
    // chord, while a loop keeps its length and only trims notes near the end.
    Score write() {
        setUpInstruments();
        makeMotifs();
        double beat = 0.0;
        for (size_t i = 0; i < style.arrangement.size(); ++i) {
            const Section& section = style.arrangement[i];
            // Only the final section is marked last, which suppresses its drum fill and lets its
            // closing melody note be held a full bar.
            const bool last = i + 1 == style.arrangement.size();
            writeSection(section, beat, last);
            beat += section.bars * style.beatsPerBar;
        }
        // A loop gets no ending, so its length is exactly the sum of the sections.
        if (loop) {
            breatheBefore(beat);
        } else {
            writeEnding(beat);
            beat += style.endingBars * style.beatsPerBar;
        }
        score.lengthBeats = beat;
        return score;
    }

private:
    // Registers one instrument per voice that has a program (program < 0 means the part is
    // silent). A voice with spread becomes two players panned pan - spread and pan + spread. For
    // example, pan 64 with spread 20 gives 44 and 84. The drums are always added last, centred at
    // pan 64 with reverb 30.
    void setUpInstruments() {
        score.tempo = style.tempo;
        score.room = style.room;
        const std::pair<Channel, const Voice*> voices[] = {
            {kLeadChannel, &style.lead},       {kCounterChannel, &style.counter},
            {kHarmonyChannel, &style.harmony}, {kArpeggioChannel, &style.arpeggio},
            {kBassChannel, &style.bass},       {kAccentChannel, &style.accent}};
        for (const auto& [channel, voice] : voices) {
            if (voice->program < 0) {
                continue;
            }
            if (voice->spread == 0) {
                score.instruments.push_back(
                    {channel, voice->program, voice->volume, voice->pan, voice->reverb, 0});
                continue;
            }
            // A doubled part keeps its own channel for the left player; the right player gets the
            // extra channel, and add() copies every note to it through doubledOn.
            const int second = secondPlayerChannel(channel);
            score.instruments.push_back({channel, voice->program, voice->volume,
                                         std::max(0, voice->pan - voice->spread), voice->reverb,
                                         0});
            score.instruments.push_back({second, voice->program, voice->volume,
                                         std::min(kPanRight, voice->pan + voice->spread),
                                         voice->reverb, 0});
            doubledOn[channel] = second;
        }
        score.instruments.push_back({kDrumChannel, style.drumKit, style.drumVolume, 64, 30, 0});
    }

    // The channel of a doubled part's second player: the first free ones past
    // the parts', skipping the drums.
    static int secondPlayerChannel(Channel channel) {
        // Channels 6 onward, one per part: the lead's partner is 6 + 0 = 6 and the counter's is 7.
        // Any result at or past kDrumChannel moves up one so it never lands on the drums.
        const int second = kAccentChannel + 1 + channel;
        return second >= kDrumChannel ? second + 1 : second;
    }

    // --- Motifs --------------------------------------------------------------

    Motif makeMotif(double density) {
        // Dense melodies move on eighths and sparse ones on quarters.
        const double grid = density > 0.3 ? 0.5 : 1.0;
        const int beats = kMotifBars * style.beatsPerBar;
        std::vector<double> onsets;
        // Stops before the last beat of the motif, so each motif leaves room to breathe before the
        // next unit.
        for (double beat = 0.0; beat < beats - 1.0; beat += grid) {
            const bool downbeat = std::fmod(beat, style.beatsPerBar) == 0.0;
            const bool onBeat = std::fmod(beat, 1.0) == 0.0;
            // With density 0.5, a downbeat sounds with chance 0.95, another beat with 0.35 + 0.25
            // = 0.6, and an off-beat eighth with 0.1 + 0.3 = 0.4.
            const double chance = downbeat ? 0.95
                                  : onBeat ? 0.35 + 0.5 * density
                                           : 0.1 + 0.6 * density;
            // The empty check makes beat 0 always an onset, so a motif is never empty.
            if (onsets.empty() || random.chance(chance)) {
                onsets.push_back(beat);
            }
        }
        // Scale steps each later note moves from the one before; the repeated ±1 entries make
        // stepwise motion the most likely pick.
        static const int kSteps[] = {-2, -1, -1, -1, 1, 1, 1, 2, 0, 2, -3, 3, 4, -2};
        Motif motif;
        for (size_t i = 0; i < onsets.size(); ++i) {
            // Each note lasts until the next onset, the last until one grid step before the
            // motif's end, and none longer than 3 beats. In 4/4 with an eighth grid, a final onset
            // at 6.5 lasts 7.5 - 6.5 = 1 beat.
            const double end = i + 1 < onsets.size() ? onsets[i + 1] : beats - grid;
            // The first note's step is 0 because writeMotif places it on the opening chord instead
            // of stepping.
            const int step = i == 0 ? 0 : kSteps[random.below(std::size(kSteps))];
            motif.push_back({onsets[i], std::min(end - onsets[i], 3.0), step});
        }
        return motif;
    }

    // A variation: some notes split in two, some steps turned the other way.
    Motif vary(const Motif& motif) {
        Motif varied;
        for (const MotifNote& note : motif) {
            // A quarter of the steps are mirrored, so a rise becomes a fall of the same size.
            const int step = random.chance(0.25) ? -note.step : note.step;
            if (note.length >= 1.0 && random.chance(0.4)) {
                const double half = note.length / 2.0;
                varied.push_back({note.beat, half, step});
                // The second half's step is relative to the first half and moves one scale step up
                // or down.
                varied.push_back({note.beat + half, half, random.chance(0.5) ? 1 : -1});
            } else {
                varied.push_back({note.beat, note.length, step});
            }
        }
        return varied;
    }

    void makeMotifs() {
        // The chorus runs 0.1 denser and the bridge 0.1 sparser than the verse, clamped to 0..1.
        // The random draws happen in verse, chorus, bridge order.
        for (Part part : {Part::Verse, Part::Chorus, Part::Bridge}) {
            const double density = style.melodyDensity + (part == Part::Chorus   ? 0.1
                                                          : part == Part::Bridge ? -0.1
                                                                                 : 0);
            motifs[part] = makeMotif(std::clamp(density, 0.0, 1.0));
            answers[part] = vary(motifs[part]);
        }
        // The chorus motif is generated even when a theme replaces it, so the verse and bridge
        // motifs come out the same with or without a theme.
        if (!style.theme.empty()) {
            motifs[Part::Chorus] = style.theme;
            answers[Part::Chorus] = vary(style.theme);
        }
        // The intro previews the chorus, the finale brings it back with a further-varied answer,
        // and the breakdown reuses the bridge, so those parts draw no new motif.
        motifs[Part::Intro] = motifs[Part::Chorus];
        answers[Part::Intro] = answers[Part::Chorus];
        motifs[Part::Finale] = motifs[Part::Chorus];
        answers[Part::Finale] = vary(answers[Part::Chorus]);
        motifs[Part::Breakdown] = motifs[Part::Bridge];
        answers[Part::Breakdown] = answers[Part::Bridge];
    }

    // --- Harmony -------------------------------------------------------------

    int scaleOffset(int degree) const {
        // Degree to semitones, counting octaves: in major, degree 9 gives scale[2] + 12 = 4 + 12 =
        // 16, and degree -1 gives scale[6] - 12 = 11 - 12 = -1.
        return style.scale[wrap(degree, 7)] + 12 * floorDiv(degree, 7);
    }

    // Semitone offsets from the tonic of the chord's tones, root first.
    std::vector<int> chordTones(const Chord& chord) const {
        // Tones are stacked in scale thirds, so the quality comes from the scale unless
        // overridden. In minor, degree 4 gives 7, 10, 14, and Quality::Major turns that into 7,
        // 11, 14.
        const int root = scaleOffset(chord.degree);
        int third = scaleOffset(chord.degree + 2);
        int fifth = scaleOffset(chord.degree + 4);
        switch (chord.quality) {
            case Quality::Diatonic:
                break;
            case Quality::Major:
                third = root + 4;
                fifth = root + 7;
                break;
            case Quality::Power:
                // A power chord has no third: the second slot holds the fifth and the third slot
                // the octave, which writeBass allows for when it picks a fifth.
                third = root + 7;
                fifth = root + 12;
                break;
        }
        std::vector<int> tones = {root, third, fifth};
        if (chord.seventh) {
            // The seventh is always the diatonic one, even for Major and Power qualities.
            tones.push_back(scaleOffset(chord.degree + 6));
        }
        return tones;
    }

    // The scale with the chord's tones put in, for passing notes over that chord.
    std::vector<int> scaleOver(const Chord& chord) const {
        // Each chord tone missing from the scale replaces any scale note a semitone from it. In
        // minor over a major V chord, pitch class 11 replaces 10, which gives harmonic minor for
        // stepFrom to walk.
        std::vector<int> scale = style.scale;
        for (int tone : chordTones(chord)) {
            const int pitchClass = wrap(tone, 12);
            if (std::find(scale.begin(), scale.end(), pitchClass) != scale.end()) {
                continue;
            }
            for (int& note : scale) {
                if (std::abs(note - pitchClass) == 1) {
                    note = pitchClass;
                }
            }
        }
        std::sort(scale.begin(), scale.end());
        return scale;
    }

    // The progression repeats through the section: with 4 beats per chord, beat 9 is chord index
    // 2, and index 5 of a four-chord progression wraps to chord 1. The beat is measured from the
    // section start, so each section begins on the first chord of its progression.
    const Chord& chordAt(const Section& section, double beatInSection) const {
        const std::vector<Chord>& progression = style.progressions[section.progression];
        const int index = static_cast<int>(beatInSection / style.beatsPerChord);
        return progression[index % progression.size()];
    }

    int keyOf(int offset, int transpose) const { return style.tonic + transpose + offset; }

    // The chord tone nearest to `pitch`.
    int nearestChordTone(int pitch, const Chord& chord, int transpose) const {
        int best = pitch;
        // Any real distance is at most 12, so the first match always replaces this starting value.
        int bestDistance = 1000;
        for (int tone : chordTones(chord)) {
            const int pitchClass = wrap(keyOf(tone, transpose), 12);
            for (int candidate = pitch - 12; candidate <= pitch + 12; ++candidate) {
                if (wrap(candidate, 12) == pitchClass &&
                    std::abs(candidate - pitch) < bestDistance) {
                    best = candidate;
                    bestDistance = std::abs(candidate - pitch);
                }
            }
        }
        return best;
    }

    // Moves `pitch` by `steps` along the scale over the chord.
    int stepFrom(int pitch, int steps, const Chord& chord, int transpose) const {
        // Finds the scale step nearest the pitch within its octave above the tonic, then moves
        // along the chord-adjusted scale, carrying octaves. With tonic 60 in major, pitch 65 is
        // step 3, and 2 steps up gives step 5, that is 60 + 9 = 69.
        const std::vector<int> scale = scaleOver(chord);
        const int base = style.tonic + transpose;
        const int octave = floorDiv(pitch - base, 12);
        const int inOctave = pitch - base - octave * 12;
        int index = 0;
        for (int i = 0; i < 7; ++i) {
            // Ties keep the lower step, so a pitch between two scale notes counts as the lower
            // one.
            if (std::abs(scale[i] - inOctave) < std::abs(scale[index] - inOctave)) {
                index = i;
            }
        }
        const int target = index + steps;
        return base + 12 * (octave + floorDiv(target, 7)) + scale[wrap(target, 7)];
    }

    // Shifts by whole octaves into [low, low + range); every call passes a range of 12 or
    // kLeadRange, so any pitch class lands in the window.
    int placeInRange(int pitch, int low, int range) const {
        while (pitch < low) {
            pitch += 12;
        }
        while (pitch >= low + range) {
            pitch -= 12;
        }
        return pitch;
    }

    // The chord voiced in the harmony range, moving as little as possible from the last voicing.
    std::vector<int> voice(const Chord& chord, int transpose) {
        // Each inversion starts on a different chord tone. Its tones are placed in the octave
        // above harmony.low and pushed up by octaves until each is above the last. It costs the
        // total semitone movement from the previous voicing, or the distance from low + 7 when the
        // chord size changed or nothing was voiced yet.
        const std::vector<int> tones =
            style.powerChords ? chordTones({chord.degree, Quality::Power}) : chordTones(chord);
        std::vector<int> best;
        std::vector<int> lowest;
        int bestMove = 1 << 20;
        for (size_t inversion = 0; inversion < tones.size(); ++inversion) {
            std::vector<int> candidate;
            int previous = -1;
            for (size_t i = 0; i < tones.size(); ++i) {
                int key = keyOf(tones[(inversion + i) % tones.size()], transpose);
                key = placeInRange(key, style.harmony.low, 12);
                while (key <= previous) {
                    key += 12;
                }
                candidate.push_back(key);
                previous = key;
            }
            int move = 0;
            for (size_t i = 0; i < candidate.size(); ++i) {
                // With tonic 60, transpose 0 and low 55, a C triad's inversions come out as 60 64
                // 67, 64 67 72 and 55 60 64.
                move += lastVoicing.size() == candidate.size()
                            ? std::abs(candidate[i] - lastVoicing[i])
                            : std::abs(candidate[i] - (style.harmony.low + 7));
            }
            // Only voicings whose top note stays below low + 19 may win, and among those the
            // smallest move wins, with ties going to the earlier inversion.
            if (candidate.back() < style.harmony.low + kHarmonyRange + 5 && move < bestMove) {
                best = candidate;
                bestMove = move;
            }
            if (lowest.empty() || candidate.back() < lowest.back()) {
                lowest = candidate;
            }
        }
        // A wide chord (a power chord's octave) may reach over the range in
        // every inversion: then it is played in its lowest, never left out.
        lastVoicing = best.empty() ? lowest : best;
        return lastVoicing;
    }

    // --- Notes -----------------------------------------------------------------

    void add(int channel, double beat, double length, int key, int velocity) {
        // Every note of a doubled part is played again on the second player's channel, slightly
        // later. The delay converts seconds to beats with tempo as beats per minute, so at 120 bpm
        // it is 0.018 * 2 = 0.036 beats.
        play(channel, beat, length, key, velocity);
        const auto second = doubledOn.find(channel);
        if (second != doubledOn.end()) {
            play(second->second, beat + kDoubleDelaySeconds * style.tempo / 60.0, length, key,
                 velocity);
        }
    }

    // One player's note, a little louder or softer than written.
    void play(int channel, double beat, double length, int key, int velocity) {
        // Velocity moves by random.below(9) - 4 and is clamped to 1..127. The key is clamped to
        // 0..127, so extreme transposes are pinned instead of leaving the MIDI range.
        velocity = std::clamp(velocity + random.below(9) - 4, 1, 127);
        score.notes.push_back({beat, length, channel, std::clamp(key, 0, 127), velocity});
    }

    // Intensity sets loudness in steps of 10: intensity 0 is 70 and intensity 2 is 90, before each
    // part's own offset.
    int baseVelocity(const Section& section) const { return 70 + 10 * section.intensity; }

    // Whether the section has the layer and the track an instrument for it.
    bool plays(const Section& section, Layer layer) const {
        if (!(section.layers & layer)) {
            return false;
        }
        switch (layer) {
            case kLead:
                return style.lead.program >= 0;
            case kCounter:
                return style.counter.program >= 0;
            case kHarmony:
                return style.harmony.program >= 0;
            case kArpeggio:
                return style.arpeggio.program >= 0;
            case kBass:
                return style.bass.program >= 0;
            case kAccent:
                return style.accent.program >= 0;
            default:  // the drums: every track has a kit
                return true;
        }
    }

    void writeSection(const Section& section, double start, bool last) {
        // The post-increment makes a part's first appearance occurrence 0, which writeMelody plays
        // without variation.
        const int occurrence = occurrences[section.part]++;
        // Layers are written in a fixed order because each one draws from the shared random
        // generator; reordering them changes every later note.
        if (plays(section, kLead)) {
            writeMelody(section, start, occurrence, last);
        }
        if (plays(section, kCounter)) {
            writeCounter(section, start);
        }
        if (plays(section, kHarmony)) {
            writeHarmony(section, start);
        }
        if (plays(section, kArpeggio)) {
            writeArpeggio(section, start);
        }
        if (plays(section, kBass)) {
            writeBass(section, start);
        }
        if (plays(section, kAccent)) {
            writeAccent(section, start);
        }
        if (plays(section, kDrums)) {
            writeDrums(section, start, last);
        }
    }

    // The melody in two-bar units, phrases of four: the motif, the motif
    // higher, the answer, then half the motif and a long cadence note.
    void writeMelody(const Section& section, double start, int occurrence, bool last) {
        // Chorus and finale melodies sit kChorusLift semitones higher, so their range is shifted
        // up too.
        const bool high = section.part == Part::Chorus || section.part == Part::Finale;
        const int low = style.lead.low + (high ? kChorusLift : 0);
        const int units = section.bars / kMotifBars;
        for (int unit = 0; unit < units; ++unit) {
            // In an eight-bar phrase, units 0 to 3 play the motif from the centre, the motif two
            // steps higher, the answer four steps higher, and the first bar of the motif one step
            // lower with a cadence note.
            const int inPhrase = unit % kUnitsPerPhrase;
            const bool finalUnit = unit == units - 1;
            // The section's last unit also closes, so a section that ends mid-phrase still
            // resolves.
            const bool cadence = inPhrase == kUnitsPerPhrase - 1 || finalUnit;
            Motif motif = inPhrase == 2 ? answers[section.part] : motifs[section.part];
            // The chance is drawn before the intro check, so skipped intro units still use the
            // same random draws.
            if (occurrence > 0 && random.chance(0.5)) {
                motif = vary(motif);
            }
            // The intro plays units 0 and 2 of each phrase and leaves 1 and 3 silent.
            if (section.part == Part::Intro && inPhrase % 2 == 1) {
                continue;  // the intro only hints at the theme
            }
            const double unitStart = start + unit * kMotifBars * style.beatsPerBar;
            const double sectionBeat = unitStart - start;
            const int pitch = writeMotif(section, motif, unitStart, sectionBeat, low,
                                         kAnchors[inPhrase], cadence);
            // A cadence unit plays only the motif's first bar; the long closing note fills its
            // second bar.
            if (cadence) {
                writeCadence(section, unitStart + style.beatsPerBar,
                             sectionBeat + style.beatsPerBar, pitch, low, finalUnit,
                             last && finalUnit);
            }
        }
    }

    // Plays a motif from `at` (sectionBeat into the section); returns its last pitch.
    int writeMotif(const Section& section, const Motif& motif, double at, double sectionBeat,
                   int low, int anchor, bool firstBarOnly) {
        // Start on a chord tone near the middle of the range, shifted by the anchor.
        const Chord& opening = chordAt(section, sectionBeat);
        // Starts at low + 19 / 2 - 2 = low + 7, moves by the anchor along the scale, then snaps to
        // a tone of the opening chord.
        int pitch =
            nearestChordTone(stepFrom(low + kLeadRange / 2 - 2, anchor, opening, section.transpose),
                             opening, section.transpose);
        for (size_t i = 0; i < motif.size(); ++i) {
            const MotifNote& note = motif[i];
            if (firstBarOnly && note.beat >= style.beatsPerBar) {
                break;
            }
            const Chord& chord = chordAt(section, sectionBeat + note.beat);
            int next = i == 0 ? pitch : stepFrom(pitch, note.step, chord, section.transpose);
            // A step that would leave the range is taken in the opposite direction. placeInRange
            // then folds back any pitch still outside.
            if (next >= low + kLeadRange || next < low) {
                next = stepFrom(pitch, -note.step, chord, section.transpose);
            }
            // Notes on even beats of the motif are pulled to the chord so strong beats agree with
            // the harmony, while other notes may pass between chord tones.
            if (std::fmod(note.beat, 2.0) == 0.0) {
                next = nearestChordTone(next, chord, section.transpose);
            }
            pitch = placeInRange(next, low, kLeadRange);
            const int accent = std::fmod(note.beat, style.beatsPerBar) == 0.0 ? 8 : 0;
            // Notes are cut to 95% of their length so repeated pitches are heard as separate
            // notes; bar downbeats get 8 more velocity.
            add(kLeadChannel, at + note.beat, note.length * 0.95, pitch,
                baseVelocity(section) + 10 + accent);
        }
        return pitch;
    }

    // A long chord tone closing a phrase: the chord's root at the section's end.
    void writeCadence(const Section& section, double at, double sectionBeat, int pitch, int low,
                      bool sectionEnd, bool pieceEnd) {
        const Chord& chord = chordAt(section, sectionBeat);
        // At a section's end the melody resolves to the chord's root; mid-section it goes to the
        // chord tone nearest the last motif pitch, so it moves the least.
        const int target = sectionEnd ? keyOf(chordTones(chord)[0], section.transpose)
                                      : nearestChordTone(pitch, chord, section.transpose);
        // Only the piece's last cadence is held the full bar; the others stop half a beat early to
        // leave a gap before the next phrase.
        const double length = pieceEnd ? style.beatsPerBar : style.beatsPerBar - 0.5;
        add(kLeadChannel, at, length, placeInRange(target, low, kLeadRange),
            baseVelocity(section) + 8);
    }

    // A slow line of chord tones under the melody, moving by the smallest steps.
    void writeCounter(const Section& section, double start) {
        // Moves every half bar, two chord tones per 4/4 bar.
        const double step = style.beatsPerBar / 2.0;
        // lastCounter stays 0 until a counter line has been written, and then each section
        // continues from where the previous one ended.
        int pitch = lastCounter > 0 ? lastCounter : style.counter.low + 7;
        for (double beat = 0.0; beat < section.bars * style.beatsPerBar; beat += step) {
            const Chord& chord = chordAt(section, beat);
            // Nudges two semitones up or down at random, then snaps to the nearest chord tone, so
            // the line moves by small steps.
            pitch =
                nearestChordTone(pitch + (random.chance(0.5) ? 2 : -2), chord, section.transpose);
            pitch = placeInRange(pitch, style.counter.low, kLeadRange);
            add(kCounterChannel, start + beat, step, pitch, baseVelocity(section) - 6);
        }
        lastCounter = pitch;
    }

    void writeHarmony(const Section& section, double start) {
        const int chordBeats = style.beatsPerChord;
        const int velocity = baseVelocity(section) - 10;
        for (int beat = 0; beat < section.bars * style.beatsPerBar; beat += chordBeats) {
            // voice() carries lastVoicing across chords and sections, so the harmony moves
            // smoothly even at section borders.
            const std::vector<int> keys = voice(chordAt(section, beat), section.transpose);
            for (int key : keys) {
                switch (style.harmonyStyle) {
                    case HarmonyStyle::Pad:
                        add(kHarmonyChannel, start + beat, chordBeats, key, velocity);
                        break;
                    case HarmonyStyle::Stabs:
                        // Stabs fall at 0, 1.5 and 3 beats into each bar of the chord, with the
                        // first louder.
                        for (double at : {0.0, 1.5, 3.0}) {
                            for (int bar = 0; bar < chordBeats; bar += style.beatsPerBar) {
                                add(kHarmonyChannel, start + beat + bar + at, 0.4, key,
                                    velocity + (at == 0.0 ? 12 : 4));
                            }
                        }
                        break;
                    case HarmonyStyle::Ostinato:
                        for (double at = 0.0; at < chordBeats; at += 0.5) {
                            // keys.front() is the voicing's lowest note, which pulses in eighths
                            // while the upper notes sound only on beats; every second beat is
                            // accented.
                            if (key == keys.front() || std::fmod(at, 1.0) == 0.0) {
                                add(kHarmonyChannel, start + beat + at, 0.4, key,
                                    velocity + (std::fmod(at, 2.0) == 0.0 ? 10 : 0));
                            }
                        }
                        break;
                }
            }
        }
    }

    void writeArpeggio(const Section& section, double start) {
        const double step = style.arpeggioStep;
        int index = 0;
        for (double beat = 0.0; beat < section.bars * style.beatsPerBar; beat += step) {
            const Chord& chord = chordAt(section, beat);
            const std::vector<int> tones = chordTones(chord);
            // Up two octaves and back down.
            const int span = static_cast<int>(tones.size()) * 2;
            const int position = index % (2 * span - 2);
            const int rung = position < span ? position : 2 * span - 2 - position;
            // The octave comes from the rung rather than from placeInRange, so the pattern climbs
            // exactly two octaves above arpeggio.low.
            const int key = placeInRange(keyOf(tones[rung % tones.size()], section.transpose),
                                         style.arpeggio.low, 12) +
                            12 * (rung / static_cast<int>(tones.size()));
            const int accent = std::fmod(beat, 1.0) == 0.0 ? 8 : 0;
            add(kArpeggioChannel, start + beat, step * 0.9, key,
                baseVelocity(section) - 8 + accent);
            // The index is not reset when the chord changes, so the up-and-down shape continues
            // across chords within a section and restarts at each new section.
            ++index;
        }
    }

    void writeBass(const Section& section, double start) {
        const int chordBeats = style.beatsPerChord;
        const int velocity = baseVelocity(section) + 4;
        // Sections at intensity 0 always hold whole-bar roots, whatever the style's bass pattern.
        const BassStyle bassStyle = section.intensity == 0 ? BassStyle::Held : style.bassStyle;
        const int total = section.bars * style.beatsPerBar;
        for (int beat = 0; beat < total; beat += chordBeats) {
            const Chord& chord = chordAt(section, beat);
            const std::vector<int> tones = chordTones(chord);
            const int root = placeInRange(keyOf(tones[0], section.transpose), style.bass.low, 12);
            // For a power chord tones[2] is the octave, so the fifth is set to 7 semitones
            // directly.
            const int fifth = root + (chord.quality == Quality::Power ? 7 : tones[2] - tones[0]);
            // The % 12 folds an interval above an octave back into one; for a power chord this
            // third is the fifth.
            const int third = root + (tones[1] - tones[0]) % 12;
            // The chord after this one in the cycling progression. At a section's last chord it
            // wraps to the progression's first chord, not the next section's.
            const Chord& next = chordAt(section, beat + chordBeats);
            const int nextRoot =
                placeInRange(keyOf(chordTones(next)[0], section.transpose), style.bass.low, 12);
            const double at = start + beat;
            for (int bar = 0; bar < chordBeats; bar += style.beatsPerBar) {
                const double b = at + bar;
                switch (bassStyle) {
                    case BassStyle::Held:
                        add(kBassChannel, b, style.beatsPerBar, root, velocity);
                        break;
                    case BassStyle::Pulse:
                        // Except for Held, Walking and Pulse, these patterns use fixed positions
                        // up to 3.5 beats, which fit a 4/4 bar.
                        for (double s = 0.0; s < style.beatsPerBar; s += 0.5) {
                            add(kBassChannel, b + s, 0.45, root,
                                velocity + (std::fmod(s, 1.0) == 0.0 ? 6 : -4));
                        }
                        break;
                    case BassStyle::RootFifth:
                        add(kBassChannel, b, 1.5, root, velocity + 6);
                        add(kBassChannel, b + 1.5, 0.5, root, velocity - 6);
                        add(kBassChannel, b + 2.0, 1.5, fifth, velocity);
                        add(kBassChannel, b + 3.5, 0.5, root, velocity - 6);
                        break;
                    case BassStyle::Octaves:
                        for (double s = 0.0; s < style.beatsPerBar; s += 0.5) {
                            add(kBassChannel, b + s, 0.45,
                                std::fmod(s, 1.0) == 0.0 ? root : root + 12, velocity);
                        }
                        break;
                    case BassStyle::Walking: {
                        // The last beat approaches the next root from a semitone above or below;
                        // one coin flip is made per bar.
                        const int approach = nextRoot + (random.chance(0.5) ? 1 : -1);
                        const int walk[] = {root, third, fifth, approach};
                        // In bars shorter than four beats the walk stops early and drops its last
                        // notes.
                        for (int s = 0; s < 4 && s < style.beatsPerBar; ++s) {
                            add(kBassChannel, b + s, 0.9, walk[s], velocity - (s % 2) * 6);
                        }
                        break;
                    }
                    case BassStyle::Syncopated:
                        add(kBassChannel, b, 0.7, root, velocity + 6);
                        add(kBassChannel, b + 0.75, 0.5, root, velocity - 4);
                        add(kBassChannel, b + 2.0, 0.45, fifth, velocity);
                        add(kBassChannel, b + 2.5, 0.9, root + 12, velocity - 2);
                        add(kBassChannel, b + 3.5, 0.45, nextRoot - 1, velocity - 6);
                        break;
                }
            }
        }
    }

    // Heavy downbeats (timpani, low brass, choir): the root on each chord, a roll into the next
    // section.
    void writeAccent(const Section& section, double start) {
        const int total = section.bars * style.beatsPerBar;
        const int velocity = baseVelocity(section);
        for (int beat = 0; beat < total; beat += style.beatsPerChord) {
            const int root =
                placeInRange(keyOf(chordTones(chordAt(section, beat))[0], section.transpose),
                             style.accent.low, 12);
            add(kAccentChannel, start + beat, 1.5, root, velocity + 8);
        }
        // At intensity 2 or more, eight sixteenth notes fill the last two beats on the last
        // chord's root. Their velocity rises by int(s * 15), at intensity 2 from 70 through 73, 77
        // and up to 96.
        if (section.intensity >= 2) {
            const int root =
                placeInRange(keyOf(chordTones(chordAt(section, total - 1))[0], section.transpose),
                             style.accent.low, 12);
            for (double s = 0.0; s < 2.0; s += 0.25) {
                add(kAccentChannel, start + total - 2.0 + s, 0.25, root,
                    velocity - 20 + static_cast<int>(s * 15));
            }
        }
    }

    // One bar of the style's lines that the intensity calls for; where two
    // lines strike the same drum at once, the first line's stroke counts.
    void writeDrumBar(double barStart, int intensity) {
        // A 4/4 bar has 16 sixteenths and a 3/4 bar has 12, which cuts off the last four marks.
        const int sixteenths = style.beatsPerBar * 4;
        std::set<std::pair<int, int>> struck;  // (drum, sixteenth)
        for (const DrumLine& line : drumPatterns().at(style.drumStyle)) {
            if (intensity < line.minIntensity) {
                continue;
            }
            for (int s = 0; s < sixteenths; ++s) {
                const char mark = line.steps[s % 16];
                // The set keeps the first stroke of each drum at each sixteenth. In Heavy at
                // intensity 3, the second kick line's hits at 0 and 10 are dropped because the
                // first line already plays them.
                if (mark == '.' || !struck.insert({line.key, s}).second) {
                    continue;
                }
                // Intensity adds 8 per level after taking off 10: an accent at intensity 3 gives
                // 112 - 10 + 24 = 126, and a normal hit at intensity 0 gives 82.
                const int velocity = mark == 'X' ? 112 : mark == 'x' ? 92 : 58;
                add(kDrumChannel, barStart + s * 0.25, 0.25, line.key,
                    velocity - 10 + 8 * intensity);
            }
        }
    }

    void writeFill(double barStart, int intensity) {
        // Two sixteenths on each tom from high to low; the order of this array is what makes the
        // fill descend.
        static const int kToms[] = {kHighTom,   kHighTom,   kMidTom, kMidTom,
                                    kMidLowTom, kMidLowTom, kLowTom, kLowTom};
        // The fill covers the bar's last two beats in sixteenths, growing 4 louder per stroke from
        // 80 to 108.
        const double fillStart = barStart + style.beatsPerBar - 2.0;
        for (int s = 0; s < 8; ++s) {
            const int key = intensity >= 2 ? kToms[s] : kSnare;
            add(kDrumChannel, fillStart + s * 0.25, 0.25, key, 80 + 4 * s);
        }
    }

    void writeDrums(const Section& section, double start, bool last) {
        const int fillBars = style.drumStyle == DrumStyle::Ambient ? 0 : 1;
        for (int bar = 0; bar < section.bars; ++bar) {
            const double barStart = start + bar * style.beatsPerBar;
            // Only the last bar of a section of 4 or more bars gets a fill, and not in the piece's
            // final section or in Ambient styles.
            const bool fill = fillBars > 0 && bar == section.bars - 1 && !last && section.bars >= 4;
            writeDrumBar(barStart, section.intensity);
            if (fill) {
                // The fill replaces the bar's second half.
                auto& notes = score.notes;
                // Drums are the last layer a section writes, so the only drum notes at or after
                // this beat are the ones writeDrumBar just wrote for this bar's second half.
                const double half = barStart + style.beatsPerBar - 2.0;
                notes.erase(std::remove_if(notes.begin(), notes.end(),
                                           [half](const Note& note) {
                                               return note.channel == kDrumChannel &&
                                                      note.beat >= half;
                                           }),
                            notes.end());
                writeFill(barStart, section.intensity);
            }
        }
        // The section's opening crash is added after the bars, so a fill erase can never remove
        // it.
        if (section.intensity >= 1 && style.drumStyle != DrumStyle::Ambient) {
            add(kDrumChannel, start, 2.0, kCrash, 100);
        }
    }

    // Everyone stops a little before a loop repeats, so only the room still
    // rings where the end joins the start.
    void breatheBefore(double end) {
        // Notes starting within half a beat of the end are removed, and every remaining note is
        // shortened to end at the cut. This keeps any note from running across the loop point.
        const double cut = end - kLoopBreathBeats;
        auto& notes = score.notes;
        notes.erase(std::remove_if(notes.begin(), notes.end(),
                                   [cut](const Note& note) { return note.beat >= cut; }),
                    notes.end());
        for (Note& note : notes) {
            // After the erase every note starts before the cut, so the new length stays positive.
            note.length = std::min(note.length, cut - note.beat);
        }
    }

    void writeEnding(double start) {
        // The ending uses the last section's transpose and intensity and needs a non-empty
        // arrangement. It is a tonic chord held for endingBars bars by each part that has a
        // program, apart from the arpeggio.
        const Section& closing = style.arrangement.back();
        const int transpose = closing.transpose;
        const Chord tonic{0, Quality::Diatonic, false};
        const double length = style.endingBars * style.beatsPerBar;
        const int velocity = baseVelocity(closing) + 4;
        if (style.lead.program >= 0) {
            // The lead's final tonic sits in the octave starting five semitones above its lowest
            // note.
            const int key = placeInRange(keyOf(0, transpose), style.lead.low + 5, 12);
            add(kLeadChannel, start, length, key, velocity + 6);
        }
        if (style.counter.program >= 0) {
            add(kCounterChannel, start, length,
                placeInRange(keyOf(chordTones(tonic)[1], transpose), style.counter.low, 12),
                velocity);
        }
        if (style.harmony.program >= 0) {
            // The harmony's last chord is voiced close to the section's final voicing through
            // lastVoicing.
            for (int key : voice(tonic, transpose)) {
                add(kHarmonyChannel, start, length, key, velocity - 6);
            }
        }
        if (style.bass.program >= 0) {
            add(kBassChannel, start, length, placeInRange(keyOf(0, transpose), style.bass.low, 12),
                velocity);
        }
        if (style.accent.program >= 0) {
            add(kAccentChannel, start, 2.0, placeInRange(keyOf(0, transpose), style.accent.low, 12),
                velocity + 10);
        }
        // The crash always ends the piece; the kick is left out in Ambient styles to keep them
        // soft.
        add(kDrumChannel, start, 2.0, kCrash, 110);
        if (style.drumStyle != DrumStyle::Ambient) {
            add(kDrumChannel, start, 1.0, kKick, 115);
        }
    }

    const TrackStyle& style;
    const bool loop;
    // The one generator every random choice draws from; seeded by style.seed at construction.
    Random random;
    Score score;
    // Motif and variation for each section part, filled by makeMotifs before any section is
    // written.
    std::map<Part, Motif> motifs;
    std::map<Part, Motif> answers;
    // How many times each part has been written so far; the melody varies only after the first
    // time.
    std::map<Part, int> occurrences;
    // Voicing last returned by voice(); empty until the first chord, then used to measure
    // movement.
    std::vector<int> lastVoicing;
    int lastCounter = 0;
    std::map<int, int> doubledOn;  // channel of a doubled part -> its second player's
};

}  // namespace

Score compose(const TrackStyle& style) {
    // A fresh Writer per call, so composing the same style again starts from the same seed; the
    // piece adds its ending after the sections.
    return Writer(style, false).write();
}

Score composeLoop(const TrackStyle& style) {
    // Same as compose but as a loop: no ending, and the tail is trimmed so the last half beat is
    // silent.
    return Writer(style, true).write();
}
