/*
 * Exercises SndSound, a decoded sample cached by path. load returns the cached object and counts a
 * use. release drops a use, nulls the caller's pointer, and frees the sample with its last use. A
 * failed read is logged in three lines and gives null. A sample built directly and read with
 * readFile stands outside the cache, and release notices this and logs it.
 */
#include "Base/Snd/SndSound.h"

#include "SndFixture.h"
#include "support/LogCapture.h"

class SndSoundTest : public SndDeviceTest {
protected:
    void SetUp() override {
        SndDeviceTest::SetUp();
        // Two files of equal length under different paths, so they must become two separate cache
        // entries.
        writeWav("beep.wav", 200);
        writeWav("boom.wav", 200);
    }
};

TEST_F(SndSoundTest, SamplesAreSharedByPathWithAUseCount) {
    SndSound* first = SndSound::load(audioPath("beep.wav"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->getChunk(), nullptr);
    EXPECT_EQ(first->getName(), audioPath("beep.wav"));
    EXPECT_EQ(first->getUseCount(), 1);

    SndSound* second = SndSound::load(audioPath("beep.wav"));
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->getUseCount(), 2);
    SndSound* other = SndSound::load(audioPath("boom.wav"));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(other->getUseCount(), 1);

    SndSound::release(&second);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(first->getUseCount(), 1);
    // The chunk survives while one use remains.
    EXPECT_NE(first->getChunk(), nullptr);

    // The last use frees the sample; the next load decodes it afresh.
    SndSound::release(&first);
    EXPECT_EQ(first, nullptr);
    SndSound* again = SndSound::load(audioPath("beep.wav"));
    ASSERT_NE(again, nullptr);
    // A count of 1 shows the freed entry left no use behind and the sample was loaded afresh.
    EXPECT_EQ(again->getUseCount(), 1);
    SndSound::release(&again);
    SndSound::release(&other);
    EXPECT_EQ(other, nullptr);

    SndSound* none = nullptr;
    // Releasing a null pointer does nothing and leaves it null.
    SndSound::release(&none);
    EXPECT_EQ(none, nullptr);
}

TEST_F(SndSoundTest, EmptyPathGivesNoSampleAndNoLog) {
    LogCapture log;
    EXPECT_EQ(SndSound::load(""), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SndSoundTest, MissingOrBrokenFileIsLoggedAndGivesNoSample) {
    // A file that exists but cannot be decoded, checked beside the missing one.
    writeFile("broken.wav", "RIFF....WAVEfmt ");
    for (const char* name : {"missing.wav", "broken.wav"}) {
        const std::string path = audioPath(name);
        LogCapture log;
        EXPECT_EQ(SndSound::load(path), nullptr) << name;
        const std::vector<std::string> lines = log.lines();
        // Three lines: the source file with the error, SDL's error text, and the path that failed
        // to read.
        ASSERT_EQ(lines.size(), 3u) << name;
        EXPECT_NE(lines[0].find("Base/Snd/SndSound.cpp : "), std::string::npos);
        EXPECT_NE(lines[0].find("ERROR! Failed to load " + path), std::string::npos);
        EXPECT_NE(lines[1].find("       SDL returned error: "), std::string::npos);
        EXPECT_NE(lines[2].find("Failed to read sound: " + path), std::string::npos);
    }
}

// A sample made outside the cache is still freed when its last use goes.
TEST_F(SndSoundTest, ReleasingASampleTheCacheDoesNotKnowIsLogged) {
    auto* loose = new SndSound(audioPath("beep.wav"));
    ASSERT_EQ(loose->readFile(), 0);
    SndSound* cached = SndSound::load(audioPath("beep.wav"));
    // The cache does not know loose, so load decodes its own copy.
    ASSERT_NE(cached, loose);

    LogCapture log;
    SndSound::release(&loose);
    EXPECT_EQ(loose, nullptr);
    EXPECT_EQ(log.count("ERROR! Failed to find sound in map"), 1);
    // The cached sample of the same path is untouched.
    EXPECT_EQ(cached->getUseCount(), 1);
    EXPECT_NE(cached->getChunk(), nullptr);
    SndSound::release(&cached);
    // Releasing the cached sample finds its entry and adds no further log line.
    EXPECT_EQ(log.count("ERROR! Failed to find sound in map"), 1);
}
