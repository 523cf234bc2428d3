#include "AudioFiles.h"

#include "Effects.h"
#include "Mastering.h"
#include "MusicRenderer.h"
#include "Tracks.h"

namespace {

// Loudness targets in dB as the ear weighs it (Loudness.h), one per kind of
// sound: menu sounds quiet, shots in the middle, blasts and hits loud, the
// loop and the longer event sounds moderate. Effects are measured as mono.
constexpr double kRolloverLoudness = -28.0;
constexpr double kClickLoudness = -24.0;
constexpr double kPlayerGunLoudness = -15.5;  // the player's own gun: never under the enemy's
constexpr double kEnemyGunLoudness = -16.5;
constexpr double kHeavyGunLoudness = -15.0;  // cannons and missile volleys
constexpr double kSmallBlastLoudness = -13.0;
constexpr double kLargeBlastLoudness = -12.0;
constexpr double kHitLoudness = -13.0;
constexpr double kPickupLoudness = -17.0;
constexpr double kEventLoudness = -18.5;
constexpr double kAlarmLoudness = -19.0;
constexpr double kJingleLoudness = -17.0;  // stereo, like the music
// Effects' peaks stay under this, with room for the encoder's overshoot.
constexpr double kEffectCeiling = -2.0;

// Music loudness by mood (stereo): calm and stealthy tracks sit lower, chases
// and the boss fight higher.
double moodLoudness(Mood mood) {
    switch (mood) {
        case Mood::Calm:
            return -21.0;
        case Mood::Stealthy:
            return -19.5;
        case Mood::Steady:
            return -18.0;
        case Mood::Heroic:
            return -16.5;
        case Mood::Tense:
            return -16.0;
        case Mood::Chase:
            return -15.0;
        case Mood::Boss:
            return -14.5;
    }
    return -18.0;
}
// Music peaks: room for the encoder's overshoot, so decoded peaks land near -1 dB.
constexpr double kMusicCeiling = -2.0;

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

const MusicRenderer& renderer() {
    static const MusicRenderer instance(JJ_SOUNDFONT);
    return instance;
}

}  // namespace

const std::vector<AudioFile>& audioFiles() {
    static const std::vector<AudioFile> files = [] {
        std::vector<AudioFile> list;
        // Music first: the longest jobs start first when rendering in parallel.
        for (const Track& track : musicTracks()) {
            const TrackStyle* style = &track.style;
            const double loudnessDb = moodLoudness(track.mood);
            list.push_back({track.file,
                            [style, loudnessDb] {
                                return mastered(renderer().renderPiece(compose(*style)), 2,
                                                loudnessDb, kMusicCeiling);
                            },
                            kMusicQuality});
        }
        list.push_back({"small_mission_accomplished.ogg",
                        [] {
                            return mastered(renderer().renderLoop(composeLoop(victoryJingle())), 2,
                                            kJingleLoudness, kEffectCeiling);
                        },
                        kEffectQuality});
        list.push_back(effect("large_explosion.ogg", effects::largeExplosion, kLargeBlastLoudness));
        list.push_back(effect("small_explosion.ogg", effects::smallExplosion, kSmallBlastLoudness));
        list.push_back(effect("earth_laser.ogg", effects::earthLaser, kPlayerGunLoudness));
        list.push_back(effect("earth_cannon.ogg", effects::earthCannon, kHeavyGunLoudness));
        list.push_back(effect("alien_laser.ogg", effects::alienLaser, kEnemyGunLoudness));
        list.push_back(effect("alien_cannon.ogg", effects::alienCannon, kHeavyGunLoudness));
        for (int variant = 0; variant < 7; ++variant) {
            const std::string name =
                variant == 0 ? "missile.ogg" : "missile_" + std::to_string(variant + 1) + ".ogg";
            list.push_back(
                {name, [variant] { return mono(effects::missile(variant), kHeavyGunLoudness); },
                 kEffectQuality});
        }
        list.push_back(effect("player_hit.ogg", effects::playerHit, kHitLoudness));
        list.push_back(effect("powerup.ogg", effects::powerUp, kPickupLoudness));
        list.push_back(effect("bonus.ogg", effects::bonus, kPickupLoudness));
        list.push_back(effect("satellite.ogg", effects::satellite, kEventLoudness));
        list.push_back(
            effect("engage_tractor_beam.ogg", effects::engageTractorBeam, kEventLoudness));
        list.push_back(
            effect("disengage_tractor_beam.ogg", effects::disengageTractorBeam, kEventLoudness));
        list.push_back(effect("alarm_loop.ogg", effects::alarmLoop, kAlarmLoudness));
        list.push_back(effect("menu_item_click1.ogg", effects::menuClick, kClickLoudness));
        list.push_back(effect("menu_item_rollover.ogg", effects::menuRollover, kRolloverLoudness));
        return list;
    }();
    return files;
}
