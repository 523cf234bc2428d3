// The "<SOUND>" block of the engine's tag text format.

#include <sstream>
#include <string>

#include "Base/Snd/SndSound.h"
#include "SndFixture.h"
#include "support/LogCapture.h"

namespace {

class SndSoundTagTest : public SndDeviceTest {
protected:
    void SetUp() override {
        SndDeviceTest::SetUp();
        writeWav("beep.wav", 100);
    }
    // Reads a block after its opening tag, as the enclosing reader would.
    static SndSound* readBlock(const std::string& text) {
        std::istringstream in(text);
        std::string opening;
        in >> opening;
        return SndSound::read(in);
    }
};

TEST_F(SndSoundTagTest, BlockNamesTheFileAndReadsBackTheSharedSample) {
    SndSound* sound = SndSound::load(audioPath("beep.wav"));
    ASSERT_NE(sound, nullptr);
    std::ostringstream out;
    EXPECT_EQ(sound->write(out), 0);
    EXPECT_EQ(out.str(),
              "<SOUND>\n<FILENAME>\n" + audioPath("beep.wav") + "\n</FILENAME>\n</SOUND>\n");

    SndSound* shared = readBlock(out.str());
    EXPECT_EQ(shared, sound);
    EXPECT_EQ(sound->getUseCount(), 2);
    SndSound::release(&shared);
    SndSound::release(&sound);
}

TEST_F(SndSoundTagTest, UnknownTagMissingSampleAndCutBlockGiveNull) {
    const std::string name = audioPath("beep.wav");
    {
        LogCapture log;
        EXPECT_EQ(readBlock("<SOUND> <FILENAME> " + name + " </FILENAME> <BOGUS> </SOUND>"),
                  nullptr);
        EXPECT_EQ(log.count("Base/Snd/SndSound.cpp"), 1);
        EXPECT_EQ(log.count("Unknown tag: <BOGUS>"), 1);
    }
    EXPECT_EQ(readBlock("<SOUND> <FILENAME> " + audioPath("none.wav") + " </FILENAME> </SOUND>"),
              nullptr);
    EXPECT_EQ(readBlock("<SOUND> <FILENAME> " + name + " </FILENAME>"), nullptr);
    // None of them kept a use of the sample: a new load is the only one.
    SndSound* sound = SndSound::load(name);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->getUseCount(), 1);
    SndSound::release(&sound);
}

}  // namespace
