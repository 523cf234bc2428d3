/*
 * Checks how SndManager opens the mixer and what it logs, using MixerOpenSpy to record each
 * Mix_OpenAudio request and to refuse chosen frequencies. Opening tries 44100 Hz first and then
 * 22050 Hz, and the tests check the requests made, the rate reached, the channel count and the
 * exact log messages for each outcome. Further tests show that, with no device at all, music and
 * effect calls do nothing harmful; that the manager forwards enable and volume settings to
 * SndMusic and SndSoundEffect; and that the listener keeps its state until the manager is deleted.
 */
#include "Base/Snd/SndManager.h"

#include <SDL/SDL_mixer.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "Base/Snd/SndListener.h"
#include "Base/Snd/SndMusic.h"
#include "Base/Snd/SndSoundEffect.h"
#include "MixerOpenSpy.h"
#include "SndFixture.h"
#include "support/LogCapture.h"

namespace {
const char* const kCdQualityFailed =
    "Failed to initialize SDL_mixer library at CD quality (44.1 KHz)";
const char* const kTrying22050 = "Trying the more standard 22050 Hz instead...";
const char* const kOpened = "SDL_mixer audio device opened";
const char* const kNoDevice = "Failed to initialize SDL_mixer library";

bool sameRequest(const MixerOpenSpy::Request& request, int frequency, int chunkSize) {
    // Every request the manager makes is signed 16-bit little-endian stereo; only the rate and
    // chunk size differ between attempts.
    return request.frequency == frequency && request.format == AUDIO_S16LSB &&
           request.channels == 2 && request.chunkSize == chunkSize;
}

// The messages of the log lines, without their "file : line : " prefix,
// each checked to come from the manager's source.
std::vector<std::string> managerMessages(const LogCapture& log) {
    // Lines look like "Base/Snd/SndManager.cpp : <n> : message", and only the message after the
    // second separator is kept.
    const std::string prefix = "Base/Snd/SndManager.cpp : ";
    std::vector<std::string> messages;
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
        const size_t start = line.find(" : ", prefix.size());
        // A line without the second separator is kept whole, so a malformed line shows in the
        // comparison.
        messages.push_back(start == std::string::npos ? line : line.substr(start + 3));
    }
    return messages;
}

int mixerFrequency() {
    int frequency = 0;
    Uint16 format = 0;
    int outputs = 0;
    // The rate the mixer actually opened at, or 0 when it is closed.
    return Mix_QuerySpec(&frequency, &format, &outputs) != 0 ? frequency : 0;
}
}  // namespace

using SndManagerTest = SndFolderTest;

TEST_F(SndManagerTest, OpensAtCdQualityWithTheRequestedChannels) {
    LogCapture log;
    ASSERT_EQ(manager->open(64), 0);

    EXPECT_TRUE(SndManager::isOpen());
    ASSERT_EQ(MixerOpenSpy::requests().size(), 1u);
    // CD quality goes out with a 2048-sample chunk, and it succeeds at the first try.
    EXPECT_TRUE(sameRequest(MixerOpenSpy::requests()[0], 44100, 2048));
    EXPECT_EQ(mixerFrequency(), 44100);
    // A count of -1 only queries the number of mixing channels, which matches what open was given.
    EXPECT_EQ(Mix_AllocateChannels(-1), 64);
    EXPECT_EQ(managerMessages(log), std::vector<std::string>{kOpened});
}

TEST_F(SndManagerTest, FallsBackTo22050WhenCdQualityIsRefused) {
    MixerOpenSpy::refusedFrequencies().insert(44100);
    LogCapture log;
    ASSERT_EQ(manager->open(16), 0);

    EXPECT_TRUE(SndManager::isOpen());
    ASSERT_EQ(MixerOpenSpy::requests().size(), 2u);
    // The second request is the fallback: 22050 Hz with a 1024-sample chunk, halved along with the
    // rate.
    EXPECT_TRUE(sameRequest(MixerOpenSpy::requests()[1], 22050, 1024));
    EXPECT_EQ(mixerFrequency(), 22050);
    EXPECT_EQ(Mix_AllocateChannels(-1), 16);
    EXPECT_EQ(managerMessages(log),
              (std::vector<std::string>{kCdQualityFailed, kTrying22050, kOpened}));
}

TEST_F(SndManagerTest, FailsWhenNeitherRateOpens) {
    // Both rates are refused, so both requests are made and opening then gives up.
    MixerOpenSpy::refusedFrequencies() = {44100, 22050};
    LogCapture log;
    EXPECT_EQ(manager->open(64), -1);

    EXPECT_FALSE(SndManager::isOpen());
    EXPECT_EQ(MixerOpenSpy::requests().size(), 2u);
    EXPECT_EQ(managerMessages(log),
              (std::vector<std::string>{kCdQualityFailed, kTrying22050, kNoDevice}));
}

// A machine with no audio at all: the device does not open and every later
// sound call is harmless.
TEST_F(SndManagerTest, WithoutAnyDeviceTheGameRunsSilent) {
    // SDL cannot start an unknown driver, so audio never opens.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    writeWav("beep.wav", 100);
    writeWav("tune.wav", 100);
    ASSERT_EQ(manager->open(64), -1);
    EXPECT_FALSE(SndManager::isOpen());

    SndMusic music("tune.wav");
    // Without a device the music file is never loaded, so there is no mixer handle.
    EXPECT_EQ(music.getHandle(), nullptr);
    music.play();
    EXPECT_FALSE(music.isPlaying());
    music.pause();
    music.resume();
    music.stop(0);
    music.stop(500);
    manager->setMusicVolume(40);
    // The volume is still stored while silent, ready for a device opened later.
    EXPECT_EQ(SndMusic::getVolume(), 40);

    LogCapture log;
    SndSoundEffect* effect = SndSoundEffect::create("beep.wav");
    EXPECT_EQ(effect, nullptr);
    // Creation fails because audio is closed, even though the file exists.
    EXPECT_TRUE(log.contains("Failed to instantiate SndSound for: " + audioPath("beep.wav")));
    manager->setEffectsVolume(40);
    manager->setEffectsEnabled(false);
    SndSoundEffect::updateAll();
    // Called with a null effect; it is expected not to crash.
    SndSoundEffect::destroy(&effect);
}

TEST_F(SndManagerTest, ForwardsTheSoundSettings) {
    openDevice();
    writeWav("beep.wav", 100);
    SndSoundEffect* before = SndSoundEffect::create("beep.wav");
    ASSERT_NE(before, nullptr);

    manager->setMusicEnabled(false);
    EXPECT_FALSE(SndMusic::isEnabled());
    manager->setMusicEnabled(true);
    manager->setMusicVolume(50);
    EXPECT_EQ(SndMusic::getVolume(), 50);
    // Mix_VolumeMusic with -1 only queries, showing the volume reached the mixer.
    EXPECT_EQ(Mix_VolumeMusic(-1), 50);
    manager->setEffectsEnabled(false);
    EXPECT_FALSE(SndSoundEffect::isEnabled());
    manager->setEffectsVolume(70);
    EXPECT_EQ(before->getVolume(), 70);

    // The effects volume reaches the effects that exist and those made later.
    SndSoundEffect* after = SndSoundEffect::create("beep.wav");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getVolume(), 70);
    SndSoundEffect::destroy(&before);
    SndSoundEffect::destroy(&after);
    // TearDown does not reset the effects volume, so the test puts it back itself.
    manager->setEffectsVolume(MIX_MAX_VOLUME);
}

TEST_F(SndManagerTest, ListenerLivesUntilTheManagerIsDestroyed) {
    openDevice();
    SndListener* listener = SndManager::getListener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(SndManager::getListener(), listener);
    // A fresh listener stands at the origin, faces along -z and has +y as up.
    EXPECT_TRUE(listener->getPosition() == ShpCoord(0, 0, 0));
    ShpCoord facing;
    ShpCoord up;
    listener->getOrientation(&facing, &up);
    EXPECT_TRUE(facing == ShpCoord(0, 0, -1));
    EXPECT_TRUE(up == ShpCoord(0, 1, 0));
    listener->setPosition(ShpCoord(5, 6, 7));
    listener->setOrientation(ShpCoord(1, 0, 0), ShpCoord(0, 0, 1));
    listener->getOrientation(&facing, &up);
    EXPECT_TRUE(facing == ShpCoord(1, 0, 0));
    EXPECT_TRUE(up == ShpCoord(0, 0, 1));

    manager->close();
    EXPECT_FALSE(SndManager::isOpen());
    delete manager;
    manager = new SndManager();
    // A new manager brings a new listener back at the origin; TearDown closes and deletes this
    // one.
    EXPECT_TRUE(SndManager::getListener()->getPosition() == ShpCoord(0, 0, 0));
}
