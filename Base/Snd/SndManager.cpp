/*
 * Opens the mixer device at a high rate with a lower fallback, allocates channels and only then
 * marks the device open, so effects and music address the mixer only after that. The listener and
 * the open flag are static and shared: effects read the listener to fade by distance, and music
 * and effects check the flag before touching the mixer. close() shuts the device and lowers the
 * flag.
 */
#include "Base/Snd/SndManager.h"

#include <SDL/SDL_mixer.h>

#include "Base/Log.h"
#include "Base/Snd/SndListener.h"
#include "Base/Snd/SndMusic.h"
#include "Base/Snd/SndSoundEffect.h"

namespace {
// CD quality first, then the rate every device supports.
const int kHighFrequency = 44100;
// Each chunk size is halved along with its rate, so a chunk lasts about the same time at both
// rates: 2048/44100 and 1024/22050 are each about 46 ms.
const int kHighChunkSize = 2048;
const int kLowFrequency = 22050;
const int kLowChunkSize = 1024;
const Uint16 kSampleFormat = AUDIO_S16LSB;
const int kStereo = 2;
}  // namespace

SndListener* SndManager::listener = nullptr;
bool SndManager::opened = false;

// The listener and flag are static, so destroying any manager deletes the listener that every
// effect shares.
SndManager::~SndManager() {
    opened = false;
    delete listener;
    listener = nullptr;
}

// Either rate opening counts as success. The channel count is set only then, and the listener is
// made before the flag is raised, so an effect fading by distance finds it.
int SndManager::open(int channels) {
    int result = openAt(kHighFrequency, kHighChunkSize);
    if (result != 0) {
        LOG("Failed to initialize SDL_mixer library at CD quality (44.1 KHz)");
        LOG("Trying the more standard 22050 Hz instead...");
        result = openAt(kLowFrequency, kLowChunkSize);
    }
    if (result != 0) {
        LOG("Failed to initialize SDL_mixer library");
        return -1;
    }
    LOG("SDL_mixer audio device opened");
    Mix_AllocateChannels(channels);
    getListener();
    opened = true;
    return 0;
}

int SndManager::openAt(int frequency, int chunkSize) {
    // Mix_OpenAudio returns 0 on success; the format is signed 16-bit little-endian stereo.
    return Mix_OpenAudio(frequency, kSampleFormat, kStereo, chunkSize);
}

// The device is marked closed too: the mixer's channels are gone, so the
// effects and music must not address them any more.
int SndManager::close() {
    Mix_CloseAudio();
    opened = false;
    return 0;
}

SndListener* SndManager::getListener() {
    if (listener == nullptr) {
        listener = new SndListener();
    }
    return listener;
}

void SndManager::setMusicEnabled(bool enabled) {
    SndMusic::setEnabled(enabled);
}

void SndManager::setMusicVolume(int volume) {
    SndMusic::setVolume(volume);
}

void SndManager::setEffectsEnabled(bool enabled) {
    SndSoundEffect::setEnabled(enabled);
}

void SndManager::setEffectsVolume(int volume) {
    SndSoundEffect::setVolumeAll(volume);
}
