#include "AudioFiles.h"

#include "Effects.h"
#include "Mastering.h"
#include "MusicRenderer.h"
#include "Tracks.h"

namespace {

// Peak levels in dB below full scale, one per kind of sound, so sounds of a
// kind match and the volume sliders act on a consistent mix.
constexpr double kWeaponLevel = -4.0;
constexpr double kExplosionLevel = -3.0;
constexpr double kHitLevel = -3.5;
constexpr double kPickupLevel = -5.0;
constexpr double kEventLevel = -5.0;
constexpr double kAlarmLevel = -6.0;
constexpr double kJingleLevel = -3.0;
constexpr double kMenuClickLevel = -9.0;
constexpr double kMenuRolloverLevel = -15.0;
// Music: a common loudness (mean power), peaks held under a ceiling that
// leaves room for the encoder's overshoot, so decoded peaks land near -1 dB.
constexpr double kMusicLoudness = -17.0;
constexpr double kMusicCeiling = -2.0;

constexpr float kEffectQuality = 0.5f;
constexpr float kMusicQuality = 0.3f;

OggSound mono(synth::Signal signal, double levelDb) {
    synth::normalise(signal, synth::decibels(levelDb));
    return {std::move(signal), 1};
}

OggSound stereo(std::vector<float> samples, double levelDb) {
    synth::normalise(samples, synth::decibels(levelDb));
    return {std::move(samples), 2};
}

OggSound music(std::vector<float> samples) {
    mastering::master(samples, 2, kMusicLoudness, kMusicCeiling);
    return {std::move(samples), 2};
}

AudioFile effect(std::string name, synth::Signal (*recipe)(), double levelDb) {
    return {std::move(name), [recipe, levelDb] { return mono(recipe(), levelDb); }, kEffectQuality};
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
            list.push_back({track.file,
                            [style] { return music(renderer().renderPiece(compose(*style))); },
                            kMusicQuality});
        }
        list.push_back({"small_mission_accomplished.ogg",
                        [] {
                            return stereo(renderer().renderLoop(composeLoop(victoryJingle())),
                                          kJingleLevel);
                        },
                        kEffectQuality});
        list.push_back(effect("large_explosion.ogg", effects::largeExplosion, kExplosionLevel));
        list.push_back(effect("small_explosion.ogg", effects::smallExplosion, kExplosionLevel));
        list.push_back(effect("earth_laser.ogg", effects::earthLaser, kWeaponLevel));
        list.push_back(effect("earth_cannon.ogg", effects::earthCannon, kWeaponLevel));
        list.push_back(effect("alien_laser.ogg", effects::alienLaser, kWeaponLevel));
        list.push_back(effect("alien_cannon.ogg", effects::alienCannon, kWeaponLevel));
        for (int variant = 0; variant < 7; ++variant) {
            const std::string name =
                variant == 0 ? "missile.ogg" : "missile_" + std::to_string(variant + 1) + ".ogg";
            list.push_back({name,
                            [variant] { return mono(effects::missile(variant), kWeaponLevel); },
                            kEffectQuality});
        }
        list.push_back(effect("player_hit.ogg", effects::playerHit, kHitLevel));
        list.push_back(effect("powerup.ogg", effects::powerUp, kPickupLevel));
        list.push_back(effect("bonus.ogg", effects::bonus, kPickupLevel));
        list.push_back(effect("satellite.ogg", effects::satellite, kEventLevel));
        list.push_back(effect("engage_tractor_beam.ogg", effects::engageTractorBeam, kEventLevel));
        list.push_back(
            effect("disengage_tractor_beam.ogg", effects::disengageTractorBeam, kEventLevel));
        list.push_back(effect("alarm_loop.ogg", effects::alarmLoop, kAlarmLevel));
        list.push_back(effect("menu_item_click1.ogg", effects::menuClick, kMenuClickLevel));
        list.push_back(effect("menu_item_rollover.ogg", effects::menuRollover, kMenuRolloverLevel));
        return list;
    }();
    return files;
}
