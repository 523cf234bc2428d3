#include "AudioFiles.h"

#include <map>

#include "EffectLoudness.h"
#include "Effects.h"
#include "Mastering.h"
#include "MusicRenderer.h"
#include "Tracks.h"

namespace {

// Effects' peaks stay under this, with room for the encoder's overshoot.
constexpr double kEffectCeiling = -2.0;

// Music loudness by mood (stereo): calm and stealthy tracks sit lower, chases
// and the boss fight higher.
double moodLoudness(Mood mood) {
    static const std::map<Mood, double> kLoudnessDb = {
        {Mood::Calm, -21.0},  {Mood::Stealthy, -19.5}, {Mood::Steady, -18.0}, {Mood::Heroic, -16.5},
        {Mood::Tense, -16.0}, {Mood::Chase, -15.0},    {Mood::Boss, -14.5},
    };
    return kLoudnessDb.at(mood);
}

// Music peaks: room for the encoder's overshoot, so decoded peaks land near -1 dB.
constexpr double kMusicCeiling = -2.0;
// A piece ends soon after it falls under this, so a repeat follows closely.
constexpr double kMusicSilenceDb = -60.0;

constexpr float kEffectQuality = 0.7f;
constexpr float kMusicQuality = 0.3f;

OggSound mastered(std::vector<float> samples, int channels, double loudnessDb, double ceilingDb) {
    mastering::master(samples, channels, loudnessDb, ceilingDb);
    return {std::move(samples), channels};
}

OggSound mono(synth::Signal signal, double loudnessDb) {
    return mastered(std::move(signal), 1, loudnessDb, kEffectCeiling);
}

AudioFile effect(std::string name, synth::Signal (*recipe)(), double loudnessDb) {
    return {std::move(name), [recipe, loudnessDb] { return mono(recipe(), loudnessDb); },
            kEffectQuality};
}

// A stereo effect played through the synthesiser, then mastered.
AudioFile played(std::string name, std::function<std::vector<float>()> render, double loudnessDb) {
    return {std::move(name),
            [render, loudnessDb] { return mastered(render(), 2, loudnessDb, kEffectCeiling); },
            kEffectQuality};
}

const MusicRenderer& renderer() {
    static const MusicRenderer instance(JJ_SOUNDFONT);
    return instance;
}

// A music track: played, mastered, and ended soon after its last sound.
AudioFile piece(const Track& track) {
    const TrackStyle* style = &track.style;
    const double loudnessDb = moodLoudness(track.mood);
    return {track.file,
            [style, loudnessDb] {
                std::vector<float> samples = renderer().renderPiece(compose(*style));
                mastering::master(samples, 2, loudnessDb, kMusicCeiling);
                mastering::endAtSilence(samples, 2, kMusicSilenceDb);
                return OggSound{std::move(samples), 2};
            },
            kMusicQuality};
}

}  // namespace

const std::vector<AudioFile>& audioFiles() {
    static const std::vector<AudioFile> files = [] {
        using namespace effectLoudness;
        std::vector<AudioFile> list;
        // Music first: the longest jobs start first when rendering in parallel.
        for (const Track& track : musicTracks()) {
            list.push_back(piece(track));
        }
        list.push_back(played(
            "small_mission_accomplished.ogg",
            [] { return renderer().renderLoop(composeLoop(victoryJingle())); }, kFanfare));
        list.push_back(effect("large_explosion.ogg", effects::largeExplosion, kLargeBlast));
        list.push_back(effect("small_explosion.ogg", effects::smallExplosion, kSmallBlast));
        list.push_back(effect("earth_laser.ogg", effects::earthLaser, kPlayerGun));
        list.push_back(effect("earth_cannon.ogg", effects::earthCannon, kHeavyGun));
        list.push_back(effect("alien_laser.ogg", effects::alienLaser, kEnemyGun));
        list.push_back(effect("alien_cannon.ogg", effects::alienCannon, kHeavyGun));
        for (int variant = 0; variant < 7; ++variant) {
            const std::string name =
                variant == 0 ? "missile.ogg" : "missile_" + std::to_string(variant + 1) + ".ogg";
            list.push_back({name, [variant] { return mono(effects::missile(variant), kHeavyGun); },
                            kEffectQuality});
        }
        list.push_back(effect("player_hit.ogg", effects::playerHit, kHit));
        list.push_back(effect("powerup.ogg", effects::powerUp, kPickup));
        list.push_back(effect("bonus.ogg", effects::bonus, kPickup));
        list.push_back(effect("satellite.ogg", effects::satellite, kEvent));
        list.push_back(effect("engage_tractor_beam.ogg", effects::engageTractorBeam, kEvent));
        list.push_back(effect("disengage_tractor_beam.ogg", effects::disengageTractorBeam, kEvent));
        list.push_back(effect("alarm_loop.ogg", effects::alarmLoop, kAlarm));
        list.push_back(effect("menu_item_click1.ogg", effects::menuClick, kClick));
        list.push_back(effect("menu_item_rollover.ogg", effects::menuRollover, kRollover));
        return list;
    }();
    return files;
}
