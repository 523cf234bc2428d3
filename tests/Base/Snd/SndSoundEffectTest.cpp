/*
 * Exercises SndSoundEffect, a playable instance built on a shared SndSound sample that holds an
 * SDL_mixer channel while it plays. Effects are made and freed through the static create and
 * destroy, which keep a registry. updateAll is the periodic pass that notices finished one-shots
 * and frees their channel. Volume comes in three layers: each effect's own volume, the static
 * setVolumeAll setting that later effects start at, and a fade by distance from the SndManager
 * listener. The tests read channel volumes straight from the mixer to see what each layer actually
 * sends.
 */
#include "Base/Snd/SndSoundEffect.h"

#include <SDL/SDL_audio.h>
#include <SDL/SDL_mixer.h>

#include "Base/Snd/SndListener.h"
#include "Base/Snd/SndManager.h"
#include "Base/Snd/SndSound.h"
#include "SndFixture.h"
#include "support/LogCapture.h"

namespace {
// The volume the mixer holds for a channel.
int channelVolume(int channel) {
    // A volume of -1 makes Mix_Volume report the channel's volume without changing it.
    return Mix_Volume(channel, -1);
}

}  // namespace

// Effects over the test's own samples: a short one-shot and a long one.
class SndSoundEffectTest : public SndDeviceTest {
protected:
    void SetUp() override {
        SndDeviceTest::SetUp();
        writeWav("beep.wav", 100);
        writeWav("hum.wav", kLongSoundMs);
    }
    void TearDown() override {
        // destroy takes the pointer's address, deletes the effect and sets the pointer to null. A
        // null pointer is passed over without a log line, so slots a test left empty are harmless.
        for (SndSoundEffect** held : {&beep, &hum, &spare}) {
            SndSoundEffect::destroy(held);
        }
        // The effects volume is a static setting that outlives the test, so it is reset before the
        // next test creates effects.
        SndSoundEffect::setVolumeAll(MIX_MAX_VOLUME);
        SndDeviceTest::TearDown();
    }
    // Called at the start of each test that needs both effects; SetUp has already written their
    // files.
    void createEffects() {
        beep = SndSoundEffect::create("beep.wav");
        hum = SndSoundEffect::create("hum.wav");
        ASSERT_NE(beep, nullptr);
        ASSERT_NE(hum, nullptr);
    }

    SndSoundEffect* beep = nullptr;   // owned
    SndSoundEffect* hum = nullptr;    // owned
    SndSoundEffect* spare = nullptr;  // owned
};

TEST_F(SndSoundEffectTest, EffectsOfOneFileShareTheirSample) {
    createEffects();
    spare = SndSoundEffect::create("beep.wav");
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(beep->getName(), audioPath("beep.wav"));
    EXPECT_NE(beep->getId(), spare->getId());
    EXPECT_EQ(beep->getVolume(), MIX_MAX_VOLUME);
    EXPECT_EQ(beep->getChannel(), -1);
    EXPECT_FALSE(beep->isPositional());

    SndSound* sample = SndSound::load(audioPath("beep.wav"));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(sample->getUseCount(), 3);  // two effects and this test
    SndSound::release(&sample);

    SndSoundEffect::destroy(&spare);
    EXPECT_EQ(spare, nullptr);
    SDL_LockAudio();  // the short beep cannot end before it is checked
    beep->play();
    const int playing = Mix_Playing(beep->getChannel());
    SDL_UnlockAudio();
    EXPECT_TRUE(beep->isPlaying());
    EXPECT_NE(beep->getChannel(), -1);
    EXPECT_EQ(playing, 1);
}

TEST_F(SndSoundEffectTest, EmptyNameGivesNullWithoutALogLine) {
    LogCapture log;
    EXPECT_EQ(SndSoundEffect::create(""), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SndSoundEffectTest, MissingFileIsLoggedAndGivesNull) {
    LogCapture log;
    EXPECT_EQ(SndSoundEffect::create("missing.wav"), nullptr);
    const std::string path = audioPath("missing.wav");
    const std::vector<std::string> lines = log.lines();
    // The first three lines are the ones SndSound::load writes for a missing file, and the fourth
    // is added by SndSoundEffect itself.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("ERROR! Failed to load " + path), std::string::npos);
    EXPECT_NE(lines[1].find("       SDL returned error: "), std::string::npos);
    EXPECT_NE(lines[2].find("Failed to read sound: " + path), std::string::npos);
    EXPECT_NE(lines[3].find("Base/Snd/SndSoundEffect.cpp : "), std::string::npos);
    EXPECT_NE(lines[3].find("Failed to instantiate SndSound for: " + path), std::string::npos);
}

// One positional case: where the shared listener and the effect stand, the effect's own volume,
// and the volume the mixer channel should receive.
struct DistanceCase {
    ShpCoord listener;
    ShpCoord sound;
    int volume;
    int sent;
};

// With the in-game distances (1 and 1700) a sound fades with the larger of
// its horizontal and vertical distance from the listener; z is ignored.
TEST_F(SndSoundEffectTest, PositionalVolumeFadesWithDistance) {
    SndSoundEffect::setNearDistance(1.0);
    SndSoundEffect::setFarDistance(1700.0);
    // The fade is linear between the two distances. At 850.5 the factor is (1700 - 850.5) / (1700
    // - 1) = 0.5, so a volume of 128 sends 64 and 100 sends 50. At 400 the factor is 1300 / 1699,
    // and 128 times that truncates to 97.
    const DistanceCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}, 128, 128},
        {{0, 0, 0}, {1, 0, 0}, 128, 128},
        {{0, 0, 0}, {0, -1, 0}, 128, 128},
        {{0, 0, 0}, {850.5, 0, 0}, 128, 64},
        {{0, 0, 0}, {0, 850.5, 9999}, 128, 64},
        {{0, 0, 0}, {850.5, 0, 0}, 100, 50},
        {{0, 0, 0}, {300, 400, 0}, 128, 97},  // 400 away, not 500
        {{0, 0, 0}, {1699, 0, 0}, 128, 0},    // 1/1699 of 128 truncates to 0
        {{0, 0, 0}, {1700, 0, 0}, 128, 1},    // beyond: 0.01 of the volume
        {{0, 0, 0}, {-5000, 3000, 0}, 128, 1},
        {{1000, -500, 0}, {1850.5, -500, 0}, 128, 64},
        {{1000, -500, 0}, {149.5, 300, 0}, 128, 64},
        {{1000, -500, 0}, {1000, -500, 0}, 64, 64},
    };
    createEffects();
    hum->setLooping(true);
    for (const DistanceCase& c : cases) {
        // The listener belongs to SndManager and is shared by every effect, so each case moves it
        // before placing the sound.
        SndManager::getListener()->setPosition(c.listener);
        hum->setVolume(c.volume);
        hum->setPosition(c.sound);
        hum->play();
        ASSERT_TRUE(hum->isPlaying());
        EXPECT_EQ(channelVolume(hum->getChannel()), c.sent)
            << "sound at " << c.sound.getX() << ", " << c.sound.getY() << " volume " << c.volume;
        EXPECT_TRUE(hum->getPosition() == c.sound);
        hum->stop(0);
    }
}

TEST_F(SndSoundEffectTest, DefaultDistancesAreZeroAndOneThousand) {
    createEffects();
    // With the default distances, a sound 500 away gets (1000 - 500) / 1000 of 128, which is 64.
    hum->setPosition(ShpCoord(500, 0, 0));
    hum->play();
    EXPECT_EQ(channelVolume(hum->getChannel()), 64);
    // Moving a playing sound updates its channel at once: 0.5 away gives 999.5 / 1000 of 128,
    // about 127.9, truncated to 127.
    hum->setPosition(ShpCoord(0.5, 0, 0));
    EXPECT_EQ(channelVolume(hum->getChannel()), 127);
}

TEST_F(SndSoundEffectTest, VolumeChangesReachThePlayingChannel) {
    createEffects();
    // Values outside 0 to MIX_MAX_VOLUME are ignored, and the default full volume stays.
    hum->setVolume(200);
    EXPECT_EQ(hum->getVolume(), MIX_MAX_VOLUME);
    hum->setVolume(-1);
    EXPECT_EQ(hum->getVolume(), MIX_MAX_VOLUME);

    hum->play();
    const int channel = hum->getChannel();
    hum->setVolume(80);
    EXPECT_EQ(channelVolume(channel), 80);
    // setVolumeAll sets the volume of every registered effect, including beep, which is not
    // playing, and it reaches hum's live channel.
    SndSoundEffect::setVolumeAll(60);
    EXPECT_EQ(channelVolume(channel), 60);
    EXPECT_EQ(beep->getVolume(), 60);

    // Placed while playing, the sound is faded at once.
    hum->setPosition(ShpCoord(0, 750, 0));
    // With the default distances, 750 away keeps a quarter of the volume: 60 becomes 15, and after
    // setVolume(100), 100 becomes 25.
    EXPECT_EQ(channelVolume(channel), 15);
    hum->setVolume(100);
    EXPECT_EQ(channelVolume(channel), 25);
    EXPECT_EQ(hum->getVolume(), 100);
}

// The effects volume is a setting: effects made after it changed (the next
// chapter's ships, say) play at it too.
TEST_F(SndSoundEffectTest, EffectsCreatedLaterStartAtTheVolumeSetForAll) {
    createEffects();
    SndSoundEffect::setVolumeAll(30);
    spare = SndSoundEffect::create("beep.wav");
    ASSERT_NE(spare, nullptr);
    EXPECT_EQ(spare->getVolume(), 30);
    spare->play();
    EXPECT_EQ(channelVolume(spare->getChannel()), 30);

    // A volume out of range changes neither the effects nor the setting.
    SndSoundEffect::setVolumeAll(129);
    SndSoundEffect::destroy(&spare);
    spare = SndSoundEffect::create("hum.wav");
    EXPECT_EQ(spare->getVolume(), 30);
    EXPECT_EQ(beep->getVolume(), 30);
}

TEST_F(SndSoundEffectTest, OneShotEndsAtTheNextPassAfterItsSample) {
    createEffects();
    // Held, the mixer cannot play the short sample through before the first
    // pass, however late this thread runs (the dummy device of classic SDL
    // mixes its first buffers at once).
    SDL_LockAudio();
    beep->play();
    const int channel = beep->getChannel();
    // The first pass still sees the sample playing and keeps the effect.
    SndSoundEffect::updateAll();
    const bool playingAfterFirstPass = beep->isPlaying();
    SDL_UnlockAudio();
    ASSERT_NE(channel, -1);
    EXPECT_TRUE(playingAfterFirstPass);

    ASSERT_TRUE(waitFor([channel] { return Mix_Playing(channel) == 0; }, kMixerWaitMs));
    // Between passes the effect still reports playing even though its channel has finished. Only
    // the next updateAll clears it and sets the channel back to -1.
    EXPECT_TRUE(beep->isPlaying());
    SndSoundEffect::updateAll();
    EXPECT_FALSE(beep->isPlaying());
    EXPECT_EQ(beep->getChannel(), -1);
}

TEST_F(SndSoundEffectTest, LoopingEffectPlaysUntilStopped) {
    createEffects();
    beep->setLooping(true);
    EXPECT_TRUE(beep->isLooping());
    beep->play();
    const int channel = beep->getChannel();
    // Four times its length.
    ASSERT_TRUE(waitForMixedMs(400));
    // A pass must not release a looping effect whose channel is still running.
    SndSoundEffect::updateAll();
    EXPECT_TRUE(beep->isPlaying());
    EXPECT_EQ(Mix_Playing(channel), 1);

    // stop(0) halts the channel and releases it from the effect at once, without waiting for a
    // pass.
    beep->stop(0);
    EXPECT_FALSE(beep->isPlaying());
    EXPECT_EQ(beep->getChannel(), -1);
    EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(SndSoundEffectTest, StopWithATimeFadesTheChannelOut) {
    createEffects();
    hum->play();
    const int channel = hum->getChannel();
    hum->stop(1000);
    // A fading stop gives up the channel straight away, while the mixer keeps fading the sound out
    // on it.
    EXPECT_FALSE(hum->isPlaying());
    EXPECT_EQ(hum->getChannel(), -1);
    EXPECT_EQ(Mix_FadingChannel(channel), MIX_FADING_OUT);
    EXPECT_EQ(Mix_Playing(channel), 1);
}

TEST_F(SndSoundEffectTest, SwitchOffStopsNewSoundsOnly) {
    createEffects();
    hum->play();
    SndSoundEffect::setEnabled(false);
    beep->play();
    // Once the switch is off, play leaves the effect without a channel.
    EXPECT_FALSE(beep->isPlaying());
    EXPECT_EQ(beep->getChannel(), -1);
    EXPECT_TRUE(hum->isPlaying());
    SndSoundEffect::updateAll();
    // Neither switching off nor the next pass cuts a sound that is already playing.
    EXPECT_EQ(Mix_Playing(hum->getChannel()), 1);
}

TEST_F(SndSoundEffectTest, PauseAndResumeActOnTheOwnChannelOnly) {
    createEffects();
    hum->play();
    const int channel = hum->getChannel();
    // Not playing: no channel of its own, and no other channel is touched.
    beep->pause();
    EXPECT_EQ(Mix_Paused(channel), 0);
    hum->pause();
    EXPECT_EQ(Mix_Paused(channel), 1);
    EXPECT_TRUE(hum->isPlaying());
    beep->resume();
    EXPECT_EQ(Mix_Paused(channel), 1);
    hum->resume();
    EXPECT_EQ(Mix_Paused(channel), 0);
}

TEST_F(SndSoundEffectTest, StopOfAnEffectNotPlayingLeavesOthersAlone) {
    createEffects();
    hum->play();
    // beep has channel -1, which SDL_mixer's halt and fade calls take to mean every channel. Hum
    // staying unfaded and playing shows nothing was passed on.
    beep->stop(0);
    beep->stop(500);
    EXPECT_EQ(Mix_Playing(hum->getChannel()), 1);
    EXPECT_EQ(Mix_FadingChannel(hum->getChannel()), MIX_NO_FADING);
}

TEST_F(SndSoundEffectTest, PlayingAgainRestartsOnTheSameChannel) {
    createEffects();
    hum->play();
    const int channel = hum->getChannel();
    hum->play();
    // A second play reuses the effect's channel instead of taking another.
    EXPECT_EQ(hum->getChannel(), channel);
    SndSoundEffect::updateAll();
    EXPECT_TRUE(hum->isPlaying());
    hum->stop(0);
    SndSoundEffect::updateAll();
    EXPECT_FALSE(hum->isPlaying());
    EXPECT_EQ(Mix_Playing(channel), 0);
}

// The effect played twice is listed twice; destroying it must not leave
// the second entry for the next pass to find.
TEST_F(SndSoundEffectTest, DestroyingAnEffectListedTwiceLeavesNoEntryBehind) {
    createEffects();
    // Held, the mixer cannot play the short beep through before the pass.
    SDL_LockAudio();
    hum->play();
    hum->play();
    beep->play();
    SndSoundEffect::destroy(&hum);
    // The pass runs right after the destroy and must not reach the freed hum, while beep, listed
    // after it, is still kept.
    SndSoundEffect::updateAll();
    const bool beepPlaying = beep->isPlaying();
    SDL_UnlockAudio();
    EXPECT_EQ(hum, nullptr);
    EXPECT_TRUE(beepPlaying);
}

TEST_F(SndSoundEffectTest, NoFreeChannelLeavesTheEffectSilent) {
    createEffects();
    // Only one mixer channel remains, and hum takes it.
    Mix_AllocateChannels(1);
    hum->play();
    ASSERT_TRUE(hum->isPlaying());
    beep->play();
    // With no free channel, play fails quietly and the effect keeps channel -1.
    EXPECT_FALSE(beep->isPlaying());
    EXPECT_EQ(beep->getChannel(), -1);
    SndSoundEffect::updateAll();
    // The pass leaves alone the effect that holds the channel.
    EXPECT_TRUE(hum->isPlaying());
}

TEST_F(SndSoundEffectTest, EffectsOutliveAClosedDeviceSafely) {
    createEffects();
    hum->setLooping(true);
    hum->play();
    beep->play();
    manager->close();

    // After close, the next pass reports even a looping effect as stopped, and the calls below
    // must simply return.
    SndSoundEffect::updateAll();
    EXPECT_FALSE(hum->isPlaying());
    hum->play();
    EXPECT_FALSE(hum->isPlaying());
    hum->pause();
    hum->setVolume(10);
    hum->setPosition(ShpCoord(10, 10, 0));
    hum->stop(0);
}

TEST_F(SndSoundEffectTest, DestroyingAnEffectOutsideTheRegistryIsLogged) {
    // Made with new rather than create, this effect is not in the registry.
    spare = new SndSoundEffect(audioPath("beep.wav"));
    LogCapture log;
    SndSoundEffect::destroy(&spare);
    EXPECT_EQ(spare, nullptr);
    // destroy still deletes it and nulls the pointer, but logs one error for the missing registry
    // entry.
    EXPECT_EQ(log.count("ERROR! Failed to find sound effect in map"), 1);

    // A second destroy sees a null pointer and writes nothing.
    SndSoundEffect::destroy(&spare);
    EXPECT_EQ(log.lines().size(), 1u);
}
