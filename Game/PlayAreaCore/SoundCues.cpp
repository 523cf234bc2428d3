/*
 * Plays effects through SndSoundEffect, ignoring null effects. restartSoundAt places the sound
 * before restarting it, so the new playback starts from that point.
 */
#include "Game/PlayAreaCore/SoundCues.h"

#include "Base/Snd/SndSoundEffect.h"

namespace {
const int kStopAtOnceMs = 0;
}  // namespace

void restartSound(SndSoundEffect* sound) {
    if (sound == nullptr) {
        return;
    }
    if (sound->isPlaying()) {
        sound->stop(kStopAtOnceMs);
    }
    sound->play();
}

void startSoundUnlessPlaying(SndSoundEffect* sound) {
    if (sound != nullptr && !sound->isPlaying()) {
        sound->play();
    }
}

void restartSoundAt(SndSoundEffect* sound, const ShpCoord& point) {
    if (sound == nullptr) {
        return;
    }
    sound->setPosition(point);
    restartSound(sound);
}
