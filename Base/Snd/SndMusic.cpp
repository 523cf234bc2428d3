/*
 * Plays tracks whose path is built from the base folder, on the mixer's single music channel,
 * under a switch and volume shared by all tracks. Loading does nothing while the device is closed,
 * so a track made before the device opens has no handle until load() is called again. The
 * destructor halts the music channel when this track holds a handle, then frees the handle.
 */
#include "Base/Snd/SndMusic.h"

#include "Base/Log.h"
#include "Base/Snd/SndManager.h"
#include "Base/UserPaths.h"

namespace {
const char* const kAudioFolder = "Audio/";
const int kLoopForever = -1;
const int kPlayOnce = 1;
}  // namespace

bool SndMusic::enabled = true;
int SndMusic::volume = MIX_MAX_VOLUME;

SndMusic::SndMusic(const std::string& fileName)
    : path(UserPaths::getInstance()->getBaseFolder() + kAudioFolder + fileName) {
    load();
}

SndMusic::~SndMusic() {
    if (music != nullptr) {
        stop(0);
    }
    freeMusic();
}

int SndMusic::load() {
    freeMusic();
    if (!SndManager::isOpen()) {
        return 0;
    }
    music = Mix_LoadMUS(path.c_str());
    if (music == nullptr) {
        LOG("ERROR! Failed to load music file!");
        LOG_SDL_ERROR();
        return -1;
    }
    return 0;
}

void SndMusic::play() {
    // isPlaying() looks at the one music channel, so play does nothing while any track, not only
    // this one, is playing.
    if (isPlaying() || !enabled || music == nullptr) {
        return;
    }
    try {
        // Mix_PlayMusic takes a loop count: -1 repeats forever, 1 plays once.
        Mix_PlayMusic(music, looping ? kLoopForever : kPlayOnce);
    } catch (...) {
        LOG("Failed to play music: ", path);
    }
}

void SndMusic::pause() {
    if (enabled && music != nullptr) {
        Mix_PauseMusic();
    }
}

void SndMusic::resume() {
    if (enabled && music != nullptr) {
        Mix_ResumeMusic();
    }
}

void SndMusic::stop(int fadeMs) {
    if (!enabled) {
        return;
    }
    if (fadeMs != 0) {
        Mix_FadeOutMusic(fadeMs);
    } else {
        Mix_HaltMusic();
    }
}

// Unlike stop, this acts even while music is switched off.
void SndMusic::haltUnlessLooping() {
    if (!looping) {
        Mix_HaltMusic();
    }
}

bool SndMusic::isPlaying() const {
    return enabled && Mix_PlayingMusic() > 0;
}

// Volumes outside 0 to 128 are ignored. While music is off, the value is kept but not given to the
// mixer.
void SndMusic::setVolume(int newVolume) {
    if (newVolume < 0 || newVolume > MIX_MAX_VOLUME) {
        return;
    }
    volume = newVolume;
    if (enabled) {
        Mix_VolumeMusic(volume);
    }
}

void SndMusic::setHandle(Mix_Music* handle) {
    // Taking the handle already held must not free it.
    if (handle != music) {
        freeMusic();
        music = handle;
    }
}

void SndMusic::freeMusic() {
    if (music != nullptr) {
        Mix_FreeMusic(music);
        music = nullptr;
    }
}
