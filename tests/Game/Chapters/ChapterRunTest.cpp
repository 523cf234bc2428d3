// Every chapter built, played and deleted: on every difficulty it holds
// what its table says, nothing it needs is missing and nothing leaks; the
// easy and hard ones are glimpsed, and the normal one is played for 600
// frames with the player circling and firing, a fifth of them drawn.

#include <gtest/gtest.h>

#include "ChapterManifest.h"
#include "ChapterTest.h"
#include "Game/PlayAreaCore/ControlAction.h"
#include "support/LogCapture.h"
#include "support/PictureKeeper.h"
#include "support/TestMixer.h"

namespace {

const int kFrameMs = 16;
const int kFramesPlayed = 600;
// Enough for the first waves to come in.
const int kFramesGlimpsed = 30;
// Nothing reads the frames back: they are drawn so that every object of the
// chapter is drawn under the sanitizers, in the states it passes through.
// Each lives for many frames, so a fifth of them (and the last) suffice;
// under the sanitizers the software renderer takes three times as long to
// draw a frame as the play area takes to play it.
const int kDrawnEvery = 5;

class ChapterRunTest : public ChapterTest, public ::testing::WithParamInterface<int> {
protected:
    // The player holds fire and a turn the whole time; his armour is topped
    // up every frame so that the whole run is played.
    void play(int frames) {
        player->setBinding(ControlAction::Fire, {'F', -1, -1});
        player->setBinding(ControlAction::TurnLeft, {'L', -1, -1});
        player->setBinding(ControlAction::Thrust, {'T', -1, -1});
        player->onKeyDown('F');
        player->onKeyDown('L');
        player->onKeyDown('T');
        for (int i = 0; i < frames; ++i) {
            player->setArmor(player->getMaxArmor());
            frame(kFrameMs);
            if (i % kDrawnEvery == 0 || i == frames - 1) {
                sector->draw();
            }
        }
    }

    // No picture or sound failed to load, nothing else went wrong.
    static void expectCleanLog(const LogCapture& log) {
        EXPECT_EQ(log.count("ERROR"), 0);
        EXPECT_EQ(log.count("Failed"), 0);
        EXPECT_EQ(log.count("failed"), 0);
    }
};

// The pictures of every chapter played so far in this program: ctest runs
// a few chapters per program, each on all three difficulties, and the
// pictures they share are decoded once. Never deleted: the window that
// holds their textures stays open until the program ends.
PictureKeeper& picturesOfThisProgram() {
    static PictureKeeper* const pictures = new PictureKeeper;
    return *pictures;
}

TEST_P(ChapterRunTest, IsBuiltAsItsTableSaysPlayedAndDeletedOnEveryDifficulty) {
    TestMixer mixer;
    ASSERT_TRUE(mixer.isOpen());
    PictureKeeper& pictures = picturesOfThisProgram();
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        SCOPED_TRACE(difficultyNumber(difficulty));
        LogCapture log;
        build(GetParam(), difficulty);
        expectBuiltAsItsManifestSays(GetParam(), difficulty, *sector, *player);
        const bool played = difficulty == Difficulty::Normal;
        play(played ? kFramesPlayed : kFramesGlimpsed);
        if (played) {
            EXPECT_FALSE(player->isDestroyed());
        }
        pictures.keepLoaded();
        sector.reset();
        expectCleanLog(log);
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, ChapterRunTest, ::testing::Range(1, 49));

}  // namespace
