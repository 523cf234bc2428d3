/*
 * Exercises SndMusic, the wrapper over SDL_mixer's single music stream, against a real mixer
 * device opened by SndDeviceTest. Each test checks what a track reports (isPlaying, getHandle,
 * load) against the mixer's own music calls (Mix_PlayingMusic, Mix_PausedMusic, Mix_FadingMusic,
 * Mix_VolumeMusic). The mixer has one music slot that every track shares. The volume and the
 * on/off switch are static, so they act on all tracks at once. The last fixture opens the device
 * only inside the test, to cover a track made before the device exists.
 */
#include "Base/Snd/SndMusic.h"

#include <SDL/SDL_mixer.h>

#include "Base/Snd/SndManager.h"
#include "SndFixture.h"
#include "support/LogCapture.h"

namespace {
// Reads the mixer's music state rather than a track's, so waitFor can poll for the end of
// whichever track happens to be playing.
bool musicStopped() {
    return Mix_PlayingMusic() == 0;
}
}  // namespace

class SndMusicTest : public SndDeviceTest {
protected:
    // The second argument is the length in milliseconds. At 150 ms the short track ends within a
    // wait, and the looping test's 600 is four times that.
    void SetUp() override {
        SndDeviceTest::SetUp();
        writeWav("short.wav", 150);
        writeWav("long.wav", kLongSoundMs);
    }
};

TEST_F(SndMusicTest, PlaysPausesResumesAndHalts) {
    SndMusic music("long.wav");
    // The name is kept as the path resolved under the test's audio folder, not as it was passed.
    EXPECT_EQ(music.getName(), audioPath("long.wav"));
    ASSERT_NE(music.getHandle(), nullptr);
    EXPECT_FALSE(music.isPlaying());

    music.play();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(Mix_PausedMusic(), 0);
    music.pause();
    EXPECT_EQ(Mix_PausedMusic(), 1);
    music.resume();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_TRUE(music.isPlaying());
    // A time of 0 halts at once instead of starting a fade, so the mixer reports no music right
    // away.
    music.stop(0);
    EXPECT_FALSE(music.isPlaying());
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// One music channel: a second track does not cut in while the first plays.
TEST_F(SndMusicTest, SecondTrackStartsOnlyAfterTheFirstStops) {
    SndMusic first("short.wav");
    SndMusic second("long.wav");
    first.play();
    second.play();
    // Had the long track replaced the short one, the music would still run.
    EXPECT_TRUE(waitFor(musicStopped, kMixerWaitMs));

    first.play();
    ASSERT_TRUE(first.isPlaying());
    first.stop(0);
    second.play();
    EXPECT_TRUE(second.isPlaying());
    // Any track's stop halts whatever plays.
    first.stop(0);
    EXPECT_FALSE(second.isPlaying());
}

TEST_F(SndMusicTest, TracksPlayOnceUnlessLooping) {
    SndMusic music("short.wav");
    EXPECT_FALSE(music.isLooping());
    music.play();
    EXPECT_TRUE(waitFor(musicStopped, kMixerWaitMs));

    // Four times its length.
    music.setLooping(true);
    music.play();
    // A track that played only once would have ended by this point, so still playing here shows
    // the loop.
    ASSERT_TRUE(waitForMixedMs(600));
    EXPECT_TRUE(music.isPlaying());
    // haltUnlessLooping leaves a looping track running and halts one that is not looping, as the
    // two calls around setLooping(false) show.
    music.haltUnlessLooping();
    EXPECT_TRUE(music.isPlaying());
    music.setLooping(false);
    music.haltUnlessLooping();
    EXPECT_FALSE(music.isPlaying());
}

TEST_F(SndMusicTest, StopWithATimeFadesOut) {
    SndMusic music("long.wav");
    music.play();
    // A non-zero time starts a fade of that many milliseconds, and the music still counts as
    // playing until the fade ends.
    music.stop(1600);
    EXPECT_EQ(Mix_FadingMusic(), MIX_FADING_OUT);
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(SndMusicTest, VolumeOutsideTheRangeIsIgnored) {
    SndMusic::setVolume(90);
    // MIX_MAX_VOLUME is 128, so 129 lies just above the range and -1 below it. Each value is
    // dropped, and 90 stays both stored and applied.
    for (const int bad : {129, -1, 1000}) {
        SndMusic::setVolume(bad);
        EXPECT_EQ(SndMusic::getVolume(), 90) << bad;
        EXPECT_EQ(Mix_VolumeMusic(-1), 90) << bad;
    }
    SndMusic::setVolume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    SndMusic::setVolume(128);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);

    // With the switch off the volume is kept but not applied.
    SndMusic::setEnabled(false);
    SndMusic::setVolume(20);
    EXPECT_EQ(SndMusic::getVolume(), 20);
    EXPECT_EQ(Mix_VolumeMusic(-1), 128);
}

TEST_F(SndMusicTest, SwitchedOffMusicIgnoresEveryRequest) {
    SndMusic music("long.wav");
    // The switch is static, so turning it off silences the requests of every track, not only this
    // one.
    SndMusic::setEnabled(false);
    music.play();
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    SndMusic::setEnabled(true);
    music.play();
    SndMusic::setEnabled(false);
    // Turning the switch off leaves the track audible but not reported.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_FALSE(music.isPlaying());
    music.pause();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    music.stop(0);
    // stop is ignored too, so the track keeps playing until the switch is back on.
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    SndMusic::setEnabled(true);
    music.stop(0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SndMusicTest, DeletingAPlayingTrackStopsIt) {
    auto* music = new SndMusic("long.wav");
    music->play();
    ASSERT_EQ(Mix_PlayingMusic(), 1);
    // The destructor halts the mixer's music.
    delete music;
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SndMusicTest, MissingOrBrokenTrackIsLoggedAndSilent) {
    writeFile("broken.wav", "RIFF....WAVEjunk");
    for (const char* name : {"missing.ogg", "broken.wav"}) {
        LogCapture log;
        SndMusic music(name);
        EXPECT_EQ(music.getHandle(), nullptr);
        // load gives -1 on failure and 0 on success, as the closed-device test shows.
        EXPECT_EQ(music.load(), -1);
        const std::vector<std::string> lines = log.lines();
        // Each failure writes four lines. The first names the source file and the message, and the
        // second carries SDL's own error text.
        ASSERT_EQ(lines.size(), 4u) << name;
        EXPECT_NE(lines[0].find("Base/Snd/SndMusic.cpp : "), std::string::npos);
        EXPECT_NE(lines[0].find("ERROR! Failed to load music file!"), std::string::npos);
        EXPECT_NE(lines[1].find(" : "
                                "       SDL returned error: "),
                  std::string::npos);
        music.play();
        EXPECT_FALSE(music.isPlaying()) << name;
    }
}

TEST_F(SndMusicTest, TrackOutlivesAClosedDeviceSafely) {
    auto* music = new SndMusic("long.wav");
    music->play();
    // Closing the manager shuts the mixer down under the live track. Every call after it must
    // simply return, and isPlaying must report false.
    manager->close();
    music->pause();
    music->resume();
    music->stop(0);
    music->play();
    music->stop(300);
    EXPECT_FALSE(music->isPlaying());
    delete music;
}

// SndFolderTest prepares the audio folder without opening the device; openDevice does that later,
// inside the test.
class SndMusicClosedTest : public SndFolderTest {};

TEST_F(SndMusicClosedTest, TrackMadeBeforeTheDeviceOpensStaysSilentAndUnlogged) {
    writeWav("tune.wav", 500);
    LogCapture log;
    SndMusic music("tune.wav");
    // Loading with no device fails quietly: there is no handle and, unlike a missing file, no log
    // line.
    EXPECT_EQ(music.getHandle(), nullptr);
    EXPECT_TRUE(log.lines().empty());
    openDevice();
    // play does not retry the load, so the track stays silent even after the device opens.
    music.play();
    EXPECT_FALSE(music.isPlaying());

    // Loading again once the device is open gives the track.
    EXPECT_EQ(music.load(), 0);
    music.play();
    EXPECT_TRUE(music.isPlaying());
}
