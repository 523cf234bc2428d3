/*
 * Wraps shared samples as effects that play on mixer channels. Effects are kept in a registry by
 * id and, while started, in a playing list that updateAll() sweeps to notice samples that have
 * ended. create() registers a new effect; destroy() stops it, drops a use and, once no use
 * remains, deletes it along with its registry entry. The registry and the playing list are made
 * with the first effect and deleted with the last. An effect plays at its own volume, scaled by a
 * distance factor once setPosition has been called.
 */
#include "Base/Snd/SndSoundEffect.h"

#include <SDL/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "Base/FatalError.h"
#include "Base/Log.h"
#include "Base/Snd/SndListener.h"
#include "Base/Snd/SndManager.h"
#include "Base/Snd/SndSound.h"
#include "Base/UserPaths.h"

namespace {
const char* const kAudioFolder = "Audio/";
const int kNoChannel = -1;
const int kLoopForever = -1;
// Channel loop counts differ from music: 0 plays once, -1 repeats forever.
const int kPlayOnce = 0;
const int kNoTimeLimit = -1;
// The factor of a sound at or beyond the far distance: nearly silent.
const double kFarFactor = 0.01;

}  // namespace

// Ids count up from 0 across all effects, so each registry key is distinct.
int SndSoundEffect::nextId = 0;
std::map<int, SndSoundEffect*>* SndSoundEffect::registry = nullptr;
std::list<SndSoundEffect*>* SndSoundEffect::playingList = nullptr;
bool SndSoundEffect::enabled = true;
int SndSoundEffect::volumeAll = MIX_MAX_VOLUME;
// With near 0 and far 1000, fading starts at the listener and reaches the far factor at 1000
// units.
double SndSoundEffect::nearDistance = 0.0;
double SndSoundEffect::farDistance = 1000.0;

// The sample loaded here only shows that the file decodes. The constructor takes its own use and
// this one is given back, leaving the effect's single use. Example: a new path's count goes 1,
// then 2, then back to 1 after the release.
SndSoundEffect* SndSoundEffect::create(const std::string& fileName) {
    if (fileName.empty()) {
        return nullptr;
    }
    const std::string path = UserPaths::getInstance()->getBaseFolder() + kAudioFolder + fileName;
    SndSound* sample = SndSound::load(path);
    if (sample == nullptr) {
        LOG("Failed to instantiate SndSound for: ", path);
        return nullptr;
    }
    // Made for the first effect, so that no empty registry is left behind.
    if (registry == nullptr) {
        registry = NEW_OR_EXIT(std::map<int, SndSoundEffect*>());
        playingList = NEW_OR_EXIT(std::list<SndSoundEffect*>());
    }
    SndSoundEffect* effect = NEW_OR_EXIT(SndSoundEffect(path));
    (*registry)[effect->id] = effect;
    SndSound::release(&sample);
    return effect;
}

void SndSoundEffect::destroy(SndSoundEffect** holder) {
    SndSoundEffect* effect = *holder;
    *holder = nullptr;
    if (effect == nullptr) {
        return;
    }
    // Stopping comes before the use count is checked, so the effect goes quiet even when other
    // uses keep it alive.
    if (effect->playing) {
        effect->stop(0);
    }
    effect->removeRef();
    if (effect->useCount > 0) {
        return;
    }
    if (!unregister(effect)) {
        LOG("ERROR! Failed to find sound effect in map");
    }
    delete effect;
}

bool SndSoundEffect::unregister(const SndSoundEffect* effect) {
    // erase returns the number of entries removed, which is 0 when the id was not registered.
    if (registry == nullptr || registry->erase(effect->id) == 0) {
        return false;
    }
    if (registry->empty()) {
        delete registry;
        registry = nullptr;
        delete playingList;
        playingList = nullptr;
    }
    return true;
}

SndSoundEffect::SndSoundEffect(const std::string& path)
    : id(nextId++), sound(SndSound::load(path)), name(path), volume(volumeAll) {}

// An effect played twice is listed twice; no entry may outlive it.
SndSoundEffect::~SndSoundEffect() {
    removeFromPlayingList(true);
    SndSound::release(&sound);
}

void SndSoundEffect::play() {
    if (sound == nullptr || !enabled || !SndManager::isOpen()) {
        return;
    }
    // A channel of -1 asks the mixer for any free channel, while a channel kept from before is
    // reused. The mixer returns the channel it chose, or -1 when none was free; in that case the
    // effect stays marked not playing.
    channel = Mix_PlayChannelTimed(channel, sound->getChunk(), looping ? kLoopForever : kPlayOnce,
                                   kNoTimeLimit);
    if (channel == kNoChannel) {
        return;
    }
    // The volume is set only after the start, because a channel asked for as -1 is known only now.
    // Each play adds an entry, so an effect played twice is listed twice.
    Mix_Volume(channel, appliedVolume());
    if (playingList != nullptr) {
        playingList->push_back(this);
    }
    playing = true;
}

void SndSoundEffect::stop(int fadeMs) {
    if (playing) {
        if (isOnChannel()) {
            if (fadeMs == 0) {
                Mix_HaltChannel(channel);
            } else {
                Mix_FadeOutChannel(channel, fadeMs);
            }
        }
        // Only one entry is removed, matching the single entry one play added.
        removeFromPlayingList(false);
        playing = false;
    }
    // The channel is forgotten even when the effect was not playing, so the next play picks a free
    // channel.
    channel = kNoChannel;
}

void SndSoundEffect::pause() {
    if (isOnChannel()) {
        Mix_Pause(channel);
    }
}

void SndSoundEffect::resume() {
    if (isOnChannel()) {
        Mix_Resume(channel);
    }
}

void SndSoundEffect::setVolume(int newVolume) {
    if (newVolume < 0 || newVolume > MIX_MAX_VOLUME) {
        return;
    }
    volume = newVolume;
    if (playing && isOnChannel()) {
        Mix_Volume(channel, appliedVolume());
    }
}

void SndSoundEffect::setPosition(const ShpCoord& point) {
    position = point;
    positional = true;
    // Example: with the listener at (0,0), near 0 and far 1000, a point at (300,-400) is at
    // distance 400, giving a factor of 0.6.
    setVolumeFactor(distanceFactor(point));
}

void SndSoundEffect::setVolumeFactor(double factor) {
    volumeFactor = factor;
    if (playing && isOnChannel()) {
        Mix_Volume(channel, static_cast<int>(volume * volumeFactor));
    }
}

void SndSoundEffect::setVolumeAll(int newVolume) {
    if (newVolume < 0 || newVolume > MIX_MAX_VOLUME) {
        return;
    }
    volumeAll = newVolume;
    if (registry == nullptr) {
        return;
    }
    // Every registered effect takes the new volume, replacing any volume set on that effect alone.
    for (const auto& entry : *registry) {
        entry.second->setVolume(newVolume);
    }
}

void SndSoundEffect::updateAll() {
    if (playingList == nullptr) {
        return;
    }
    // Entries of effects stopped elsewhere are dropped along the way.
    auto entry = playingList->begin();
    while (entry != playingList->end()) {
        SndSoundEffect* effect = *entry;
        if (!effect->playing) {
            entry = playingList->erase(entry);
        } else if (!effect->isOnChannel() || Mix_Playing(effect->channel) == 0) {
            // The sample has ended: stop() drops the effect's first entry,
            // so walk again from the start.
            effect->stop(0);
            entry = playingList->begin();
        } else {
            ++entry;
        }
    }
}

// The mixer's channels exist only while the device is open; channel -1
// would address every channel at once.
bool SndSoundEffect::isOnChannel() const {
    return channel != kNoChannel && SndManager::isOpen();
}

int SndSoundEffect::appliedVolume() const {
    // Example: volume 128 with factor 0.6 gives 76, truncated.
    return positional ? static_cast<int>(volume * volumeFactor) : volume;
}

// Full volume up to the near distance, fading linearly to the far distance
// and nearly silent beyond. The distance is the larger axis difference.
double SndSoundEffect::distanceFactor(const ShpCoord& point) {
    // getListener makes the listener when none exists, so this works even before the device opens.
    const ShpCoord& ears = SndManager::getListener()->getPosition();
    // z, the depth, plays no part.
    const double distance =
        std::max(std::fabs(point.getX() - ears.getX()), std::fabs(point.getY() - ears.getY()));
    if (distance >= farDistance) {
        return kFarFactor;
    }
    if (distance > nearDistance) {
        return 1.0 - (distance - nearDistance) / (farDistance - nearDistance);
    }
    return 1.0;
}

void SndSoundEffect::removeFromPlayingList(bool everyEntry) {
    if (playingList == nullptr) {
        return;
    }
    if (everyEntry) {
        // list::remove drops every entry equal to this effect.
        playingList->remove(this);
        return;
    }
    const auto entry = std::find(playingList->begin(), playingList->end(), this);
    if (entry != playingList->end()) {
        playingList->erase(entry);
    }
}
