#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/ScratchBaseFolder.h"

class SndManager;

// A private base folder with an "Audio/" folder for the test's own sounds,
// a sound manager, and the sound switches, volumes and distances put back
// to their start values afterwards. The device is opened by openDevice().
class SndFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the device with the dummy driver; the test fails if it cannot.
    void openDevice(int channels = 64);
    // Writes a mono 16-bit WAV tone of the given length into "Audio/".
    void writeWav(const std::string& name, int milliseconds) const;
    // Writes raw bytes into "Audio/" (for broken files).
    void writeFile(const std::string& name, const std::string& bytes) const;
    // The full path of a file in "Audio/".
    std::string audioPath(const std::string& name) const;

    SndManager* manager = nullptr;  // owned
    ScratchBaseFolder folder;
};

// The same with the device open at the start of every test.
class SndDeviceTest : public SndFolderTest {
protected:
    void SetUp() override;
};

// How long a test waits for the mixer to play a short sound through: far
// longer than it takes even on a busy machine. The long sounds of the tests
// outlast it, so a long sound still plays when a wait for a short one ends.
const int kMixerWaitMs = 30000;
const int kLongSoundMs = 60000;

// Polls the condition for up to the given time, sleeping between tries.
bool waitFor(const std::function<bool()>& condition, int timeoutMs);
// Waits until the open device has played the milliseconds of sound from
// now, however busy the machine; false when it has not within kMixerWaitMs.
bool waitForMixedMs(int ms);
