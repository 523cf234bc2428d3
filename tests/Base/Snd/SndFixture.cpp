/*
 * Shared fixture code for the sound tests: each test gets a fresh SndManager on SDL's dummy audio
 * driver with the mixer-open spy cleared, and afterwards the manager is closed and deleted, audio
 * is shut down and the static music and effect settings are put back. waitForMixedMs measures
 * playback by counting the bytes the mixer hands to a post-mix hook, so tests wait for real mixing
 * progress rather than for wall-clock time.
 */
#include "SndFixture.h"

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "Base/Snd/SndManager.h"
#include "Base/Snd/SndMusic.h"
#include "Base/Snd/SndSoundEffect.h"
#include "MixerOpenSpy.h"
#include "support/WavFile.h"

namespace {
// Peak sample value of the test tones, well inside the 16-bit range.
const double kAmplitude = 8000.0;

// Atomic because the post-mix hook runs on the audio thread while the test thread reads the count.
std::atomic<long> mixedBytes{0};

void countMixedBytes(void*, Uint8*, int length) {
    mixedBytes += length;
}
}  // namespace

void SndFolderTest::SetUp() {
    // The dummy driver mixes without sound hardware; it is set before the manager, which opens
    // audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerOpenSpy::reset();
    manager = new SndManager();
}

void SndFolderTest::TearDown() {
    // Closed before deletion, so the device is shut even when a test left it open.
    manager->close();
    delete manager;
    // Leaves SDL's audio fresh for the next test, also after a failed start.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // These settings are static and outlive the manager, so they are reset here for the next test.
    SndMusic::setEnabled(true);
    SndMusic::setVolume(MIX_MAX_VOLUME);
    SndSoundEffect::setEnabled(true);
    SndSoundEffect::setNearDistance(0.0);
    SndSoundEffect::setFarDistance(1000.0);
    MixerOpenSpy::reset();
}

void SndFolderTest::openDevice(int channels) {
    ASSERT_EQ(manager->open(channels), 0);
}

void SndFolderTest::writeWav(const std::string& name, int milliseconds) const {
    writeWavTone(audioPath(name), milliseconds, kAmplitude);
}

void SndFolderTest::writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream file(audioPath(name), std::ios::binary);
    file << bytes;
}

std::string SndFolderTest::audioPath(const std::string& name) const {
    // The folder path ends with its separator, so "Audio/" follows it directly.
    return folder.path() + "Audio/" + name;
}

void SndDeviceTest::SetUp() {
    SndFolderTest::SetUp();
    openDevice();
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tried once more after each sleep, so a condition met just before the
    // deadline still counts.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool waitForMixedMs(int ms) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns 0 when no device is open; nothing will be mixed then.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return false;
    }
    // The low byte of an SDL audio format holds its bit depth: 16-bit stereo gives 2 × 16 / 8 = 4
    // bytes per frame.
    const long bytesPerFrame = channels * ((format & 0xFF) / 8);
    // Multiplying before dividing keeps short waits from rounding to zero: at 44100 Hz, 100 ms is
    // 4410 frames, or 17640 bytes at 4 bytes a frame.
    const long wanted = static_cast<long>(frequency) * ms / 1000 * bytesPerFrame;
    // The count is reset before the hook is installed, so only bytes mixed from now on count.
    mixedBytes = 0;
    Mix_SetPostMix(countMixedBytes, nullptr);
    const bool played = waitFor([wanted] { return mixedBytes >= wanted; }, kMixerWaitMs);
    // The hook is removed even after a timeout, so it does not keep counting into a later wait.
    Mix_SetPostMix(nullptr, nullptr);
    return played;
}
