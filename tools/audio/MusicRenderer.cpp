/*
 * Turns a Score into stereo audio offline. eventsOf converts each note into a note-on and a
 * note-off at sample frames, and render walks those events in time order, writing audio up to each
 * event before sending it to the synthesiser. Each render call builds and owns its own settings
 * and synthesiser, and the object holds only the soundfont path. renderPiece adds a fixed tail for
 * reverb and releases, and renderLoop folds that tail back onto the start of the loop.
 */
#include "MusicRenderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

constexpr double kSampleRate = 44100.0;
constexpr int kBlockFrames = 1024;
// Time the reverb and the last notes' release ring on after the score ends.
constexpr double kTailSeconds = 5.0;
// How long before its first beat a loop's file starts.
constexpr double kLoopLeadInSeconds = 0.01;
constexpr double kSynthGain = 0.3;
constexpr int kPolyphony = 256;

enum ControlChange { kVolume = 7, kPan = 10, kReverbSend = 91, kChorusSend = 93 };

struct Event {
    long frame;
    bool on;
    int channel;
    int key;
    int velocity;
};

// Beats become frames by way of seconds: at 120 beats per minute, beat 1 is 0.5 s, which is frame
// 22050.
long frameOf(double beat, double tempo) {
    return std::lround(beat * 60.0 / tempo * kSampleRate);
}

std::vector<Event> eventsOf(const Score& score) {
    std::vector<Event> events;
    events.reserve(score.notes.size() * 2);
    for (const Note& note : score.notes) {
        const long start = frameOf(note.beat, score.tempo);
        // Each note lasts at least one frame, so its note-off sorts after its own note-on even
        // when its length rounds to zero.
        const long stop = std::max(start + 1, frameOf(note.beat + note.length, score.tempo));
        events.push_back({start, true, note.channel, note.key, note.velocity});
        events.push_back({stop, false, note.channel, note.key, 0});
    }
    // Note-offs first at equal times, so a repeated key is released before it restarts.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        // The stable sort keeps events of the same kind at the same frame in score order.
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });
    return events;
}

using Settings = std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)>;
using Synth = std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)>;

Settings makeSettings(const Room& room) {
    Settings settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", kSynthGain);
    fluid_settings_setint(settings.get(), "synth.polyphony", kPolyphony);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    // Only the instruments a piece plays are read from the soundfont: its
    // samples are compressed, and unpacking all of them took most of the time.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", room.size);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", room.damping);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", room.width);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", room.level);
    return settings;
}

void setUpInstruments(fluid_synth_t* synth, const Score& score) {
    for (const Instrument& instrument : score.instruments) {
        if (instrument.channel == kDrumChannel) {
            // Bank 128 is the percussion bank in SoundFont numbering, so the program chosen next
            // selects a drum kit on this channel.
            fluid_synth_bank_select(synth, instrument.channel, 128);
        }
        fluid_synth_program_change(synth, instrument.channel, instrument.program);
        fluid_synth_cc(synth, instrument.channel, kVolume, instrument.volume);
        fluid_synth_cc(synth, instrument.channel, kPan, instrument.pan);
        fluid_synth_cc(synth, instrument.channel, kReverbSend, instrument.reverb);
        fluid_synth_cc(synth, instrument.channel, kChorusSend, instrument.chorus);
    }
}

// Each write advances the synthesiser's own clock, so calls must cover consecutive ranges with no
// gaps. The range [from, to) is written in blocks as interleaved stereo, with left at even
// indices, and `out` must hold at least 2 * to samples.
void renderFrames(fluid_synth_t* synth, std::vector<float>& out, long from, long to) {
    std::vector<float> left(kBlockFrames), right(kBlockFrames);
    for (long frame = from; frame < to; frame += kBlockFrames) {
        const int count = static_cast<int>(std::min<long>(kBlockFrames, to - frame));
        fluid_synth_write_float(synth, count, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < count; ++i) {
            out[2 * (frame + i)] = left[i];
            out[2 * (frame + i) + 1] = right[i];
        }
    }
}

}  // namespace

MusicRenderer::MusicRenderer(std::string soundFontPath) : soundFont(std::move(soundFontPath)) {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    // FluidSynth builds its shared tables with the first synthesiser, unguarded.
    Settings settings = makeSettings(Room{});
    const Synth first(new_fluid_synth(settings.get()), delete_fluid_synth);
}

std::vector<float> MusicRenderer::render(const Score& score, double seconds) const {
    Settings settings = makeSettings(score.room);
    Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
    // A synthesiser that was not created or a soundfont that cannot be read gives an empty result.
    if (!synth || fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
        std::fprintf(stderr, "Cannot load the soundfont %s\n", soundFont.c_str());
        return {};
    }
    setUpInstruments(synth.get(), score);

    const long frames = std::lround(seconds * kSampleRate);
    std::vector<float> out(2 * frames, 0.0f);
    long done = 0;
    for (const Event& event : eventsOf(score)) {
        // Events past the end are clamped to `frames`, so no audio is written beyond the buffer;
        // their note messages are still sent.
        const long at = std::min(event.frame, frames);
        renderFrames(synth.get(), out, done, at);
        done = at;
        if (event.on) {
            fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
        } else {
            fluid_synth_noteoff(synth.get(), event.channel, event.key);
        }
    }
    // Renders what remains after the last event, which is the tail where notes release and the
    // reverb rings on.
    renderFrames(synth.get(), out, done, frames);
    return out;
}

std::vector<float> MusicRenderer::renderPiece(const Score& score) const {
    return render(score, score.lengthBeats * 60.0 / score.tempo + kTailSeconds);
}

std::vector<float> MusicRenderer::renderLoop(const Score& score) const {
    const double length = score.lengthBeats * 60.0 / score.tempo;
    std::vector<float> out = render(score, length + kTailSeconds);
    // Two samples per frame keeps the count even, so the folding below never mixes the left and
    // right channels.
    const size_t loopSamples = 2 * static_cast<size_t>(std::lround(length * kSampleRate));
    if (out.size() < loopSamples) {
        return {};
    }
    // Each sample past the turn is added onto the same point of the turn. The modulo lets a tail
    // longer than the turn wrap more than once: with a 4-second loop, the 5-second tail covers the
    // whole turn and then its first second again.
    for (size_t i = loopSamples; i < out.size(); ++i) {
        out[(i - loopSamples) % loopSamples] += out[i];
    }
    out.resize(loopSamples);
    // Start a moment before the first beat, so the join falls between notes
    // rather than on an attack.
    const size_t leadIn = 2 * static_cast<size_t>(std::lround(kLoopLeadInSeconds * kSampleRate));
    // Moves the last 441 frames (882 samples, an even count, so the channels stay in place) to the
    // front.
    std::rotate(out.begin(), out.end() - leadIn, out.end());
    return out;
}
