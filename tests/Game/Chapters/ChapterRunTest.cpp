// Every chapter built, played and deleted: on every difficulty it holds
// what its table says, nothing it needs is missing and nothing leaks, and
// on the normal one it is played for 600 frames with the player circling
// and firing.

#include <gtest/gtest.h>

#include "ChapterManifest.h"
#include "ChapterTest.h"
#include "Game/PlayArea/ControlAction.h"
#include "support/LogCapture.h"
#include "support/PictureKeeper.h"
#include "support/TestMixer.h"

namespace {

const int kFrameMs = 16;
const int kFramesPlayed = 600;
// Enough for the first waves to come in.
const int kFramesGlimpsed = 30;
const int kNormal = 1;

class ChapterRunTest : public ChapterTest, public ::testing::WithParamInterface<int> {
protected:
    // The player holds fire and a turn the whole time; his armour is topped
    // up every frame so that the whole run is played.
    void play(int frames) {
        player->setBinding(ControlAction::Fire, 'F', -1, -1);
        player->setBinding(ControlAction::TurnLeft, 'L', -1, -1);
        player->setBinding(ControlAction::Thrust, 'T', -1, -1);
        player->onKeyDown('F');
        player->onKeyDown('L');
        player->onKeyDown('T');
        for (int i = 0; i < frames; ++i) {
            player->setArmor(player->getMaxArmor());
            frame(kFrameMs);
            sector->draw();
        }
    }

    // No picture or sound failed to load, nothing else went wrong.
    static void expectCleanLog(const LogCapture& log) {
        EXPECT_EQ(log.count("ERROR"), 0);
        EXPECT_EQ(log.count("Failed"), 0);
        EXPECT_EQ(log.count("failed"), 0);
    }
};

TEST_P(ChapterRunTest, IsBuiltAsItsTableSaysGlimpsedAndDeletedOnEveryDifficulty) {
    TestMixer mixer;
    ASSERT_TRUE(mixer.isOpen());
    // The difficulties share most pictures: each is decoded once.
    PictureKeeper pictures;
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        SCOPED_TRACE(difficulty);
        LogCapture log;
        build(GetParam(), difficulty);
        expectBuiltAsItsManifestSays(GetParam(), difficulty, *sector, *player);
        play(kFramesGlimpsed);
        pictures.keepLoaded();
        sector.reset();
        expectCleanLog(log);
    }
}

TEST_P(ChapterRunTest, IsPlayedForSixHundredFrames) {
    TestMixer mixer;
    LogCapture log;
    build(GetParam(), kNormal);
    play(kFramesPlayed);
    EXPECT_FALSE(player->isDestroyed());
    sector.reset();
    expectCleanLog(log);
}

INSTANTIATE_TEST_SUITE_P(Campaign, ChapterRunTest, ::testing::Range(1, 49));

}  // namespace
