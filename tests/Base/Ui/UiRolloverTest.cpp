#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "Base/Snd/SndManager.h"
#include "Base/Ui/UiControl.h"
#include "UiWidgetTestBench.h"

namespace {

const char* const kRolloverFile = "menu_item_rollover.ogg";
const int kRolloverMs = 1000;

// A private base folder for the rollover sound, and an open audio device
// (SDL's dummy driver under test). A control loads the sound when it is
// made, so each test writes it (or not) first.
class UiRolloverTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(manager.open(8), 0); }
    void TearDown() override { manager.close(); }

    UiTestFolder folder;
    SndManager manager;
};

TEST_F(UiRolloverTest, TurningTheHighlightOnPlaysTheRolloverSound) {
    folder.writeSilence(kRolloverFile, kRolloverMs);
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
    UiControl control(nullptr, 1);
    control.setHighlighted(true);
    EXPECT_TRUE(control.isHighlighted());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
