#include "SndFixture.h"

#include <SDL/SDL.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Base/Snd/SndManager.h"
#include "Base/Snd/SndMusic.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Base/UserPaths.h"
#include "MixerOpenSpy.h"

namespace {
const int kSampleRate = 22050;
const double kToneHz = 440.0;
const double kAmplitude = 8000.0;
const double kPi = 3.14159265358979323846;

void putLittleEndian(std::string* bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes->push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}
}  // namespace

void SndFolderTest::SetUp() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerOpenSpy::reset();
    char name[] = "/tmp/snd-test-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    folder = std::string(name) + "/";
    std::filesystem::create_directory(folder + "Audio");
    oldBaseFolder = UserPaths::getInstance()->getBaseFolder();
    UserPaths::getInstance()->setBaseFolder(folder);
    manager = new SndManager();
}

void SndFolderTest::TearDown() {
    manager->close();
    delete manager;
    // Leaves SDL's audio fresh for the next test, also after a failed start.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SndMusic::setEnabled(true);
    SndMusic::setVolume(MIX_MAX_VOLUME);
    SndSoundEffect::setEnabled(true);
    SndSoundEffect::setNearDistance(0.0);
    SndSoundEffect::setFarDistance(1000.0);
    MixerOpenSpy::reset();
    UserPaths::getInstance()->setBaseFolder(oldBaseFolder);
    std::filesystem::remove_all(folder);
}

void SndFolderTest::openDevice(int channels) {
    ASSERT_EQ(manager->open(channels), 0);
}

void SndFolderTest::writeWav(const std::string& name, int milliseconds) const {
    const uint32_t frames = static_cast<uint32_t>(kSampleRate) * milliseconds / 1000;
    const uint32_t dataSize = frames * 2;
    std::string bytes = "RIFF";
    putLittleEndian(&bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(&bytes, 16, 4);               // format block size
    putLittleEndian(&bytes, 1, 2);                // PCM
    putLittleEndian(&bytes, 1, 2);                // mono
    putLittleEndian(&bytes, kSampleRate, 4);      // frames per second
    putLittleEndian(&bytes, kSampleRate * 2, 4);  // bytes per second
    putLittleEndian(&bytes, 2, 2);                // bytes per frame
    putLittleEndian(&bytes, 16, 2);               // bits per sample
    bytes += "data";
    putLittleEndian(&bytes, dataSize, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const double value = kAmplitude * std::sin(2.0 * kPi * kToneHz * i / kSampleRate);
        putLittleEndian(&bytes, static_cast<uint16_t>(static_cast<int16_t>(value)), 2);
    }
    writeFile(name, bytes);
}

void SndFolderTest::writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream file(audioPath(name), std::ios::binary);
    file << bytes;
}

std::string SndFolderTest::audioPath(const std::string& name) const {
    return folder + "Audio/" + name;
}

void SndDeviceTest::SetUp() {
    SndFolderTest::SetUp();
    openDevice();
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
