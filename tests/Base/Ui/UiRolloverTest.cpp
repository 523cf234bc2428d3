#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "Base/Snd/SndManager.h"
#include "Base/Ui/UiControl.h"
#include "Base/UserPaths.h"

namespace {

const char* const kRolloverFile = "menu_item_rollover.ogg";
const int kSampleRate = 22050;

void putLittleEndian(std::string* bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// One second of a quiet 16-bit mono tone as a WAV file; the mixer reads the
// format from the contents, whatever the name says.
void writeTone(const std::string& path) {
    const uint32_t dataSize = kSampleRate * 2;
    std::string bytes = "RIFF";
    putLittleEndian(&bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    putLittleEndian(&bytes, 16, 4);
    putLittleEndian(&bytes, 1, 2);  // PCM
    putLittleEndian(&bytes, 1, 2);  // mono
    putLittleEndian(&bytes, kSampleRate, 4);
    putLittleEndian(&bytes, kSampleRate * 2, 4);
    putLittleEndian(&bytes, 2, 2);
    putLittleEndian(&bytes, 16, 2);
    bytes += "data";
    putLittleEndian(&bytes, dataSize, 4);
    for (int i = 0; i < kSampleRate; ++i) {
        putLittleEndian(&bytes, (i / 50) % 2 ? 2000 : static_cast<uint16_t>(-2000), 2);
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

// A private base folder holding the rollover sound, and an open audio device
// (SDL's dummy driver under test).
class UiRolloverTest : public ::testing::Test {
protected:
    void SetUp() override {
        char name[] = "/tmp/jjui-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
        ASSERT_EQ(mkdir((folder + "/Audio").c_str(), 0700), 0);
        writeTone(soundPath());
        oldBaseFolder = UserPaths::getInstance()->getBaseFolder();
        UserPaths::getInstance()->setBaseFolder(folder + "/");
        ASSERT_EQ(manager.open(8), 0);
    }

    void TearDown() override {
        manager.close();
        UserPaths::getInstance()->setBaseFolder(oldBaseFolder);
        std::remove(soundPath().c_str());
        rmdir((folder + "/Audio").c_str());
        rmdir(folder.c_str());
    }

    std::string soundPath() const { return folder + "/Audio/" + kRolloverFile; }

    SndManager manager;
    std::string folder;
    std::string oldBaseFolder;
};

TEST_F(UiRolloverTest, TurningTheHighlightOnPlaysTheRolloverSound) {
    UiControl control(nullptr, 1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    control.setHighlighted(true);
    EXPECT_TRUE(control.isHighlighted());
    EXPECT_EQ(Mix_Playing(-1), 1);

    // Staying highlighted starts nothing new.
    Mix_HaltChannel(-1);
    control.setHighlighted(true);
    EXPECT_EQ(Mix_Playing(-1), 0);

    control.setHighlighted(false);
    EXPECT_FALSE(control.isHighlighted());
    EXPECT_EQ(Mix_Playing(-1), 0);
    control.setHighlighted(true);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(UiRolloverTest, WithoutTheSampleTheHighlightIsSilent) {
    std::remove(soundPath().c_str());
    UiControl control(nullptr, 1);
    control.setHighlighted(true);
    EXPECT_TRUE(control.isHighlighted());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
