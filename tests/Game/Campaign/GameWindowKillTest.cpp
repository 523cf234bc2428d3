// The saved game survives a kill of the game while it is written: the file
// is the old game or the new one, whole, and loads.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Game/Campaign/GameWindow.h"
#include "Game/PlayAreaCore/Player.h"
#include "GameWindowBench.h"
#include "support/FileBytes.h"
#include "support/KillDuringWrite.h"

namespace {

using Outcome = KillDuringWrite::Outcome;

// The writer saves a new game as the old state, and a game on page 2 with
// a score of 3120 as the new one (tests/writer).
class GameWindowKillTest : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        writer = KillDuringWrite("savegame", userData.path());
        ASSERT_TRUE(writer.write("new"));
        newFile = FileBytes::read(savePath());
        ASSERT_TRUE(writer.write("old"));
        oldFile = FileBytes::read(savePath());
        ASSERT_NE(oldFile, newFile);
        ASSERT_FALSE(oldFile.empty());
    }

    // The file is the old or the new one, whole, and the game loads it;
    // true when it is the new one.
    bool expectWholeFile() {
        const std::string found = FileBytes::read(savePath());
        const bool isNew = found == newFile;
        EXPECT_TRUE(isNew || found == oldFile) << "neither file, " << found.size() << " bytes";
        game->discardGame();
        EXPECT_EQ(game->loadGame(&profile), 0);
        EXPECT_EQ(game->getPage(), isNew ? 2 : 1);
        if (game->getPlayer() != nullptr) {
            EXPECT_EQ(game->getPlayer()->getScore(), isNew ? 3120 : 0);
        }
        return isNew;
    }

    KillDuringWrite writer{"savegame", ""};
    std::string oldFile;
    std::string newFile;
};

TEST_F(GameWindowKillTest, KillAtEveryStepOfTheSaveLeavesAWholeFile) {
    int killedWithNewFile = 0;
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE(step);
        FileBytes::write(savePath(), oldFile);
        const Outcome outcome = writer.writeStoppedAt("new", step);
        ASSERT_NE(outcome, Outcome::Failed);
        if (outcome == Outcome::Finished) {
            break;
        }
        killedWithNewFile += expectWholeFile() ? 1 : 0;
    }
    // Created, written, flushed, closed, renamed, folder flushed.
    EXPECT_GE(step - 1, 6);
    EXPECT_GE(killedWithNewFile, 1) << "killed after the rename";
    EXPECT_LT(killedWithNewFile, step - 1) << "killed before the rename";
    EXPECT_EQ(FileBytes::read(savePath()), newFile);
}

// Kills at moments no step names, while the game is saved over and over.
TEST_F(GameWindowKillTest, KillAtAnyMomentLeavesAWholeFile) {
    std::mt19937 random(1947);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 3000);
    const int kills = KillDuringWrite::momentsToKill(6);
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_TRUE(writer.killWhileWriting(pauseMicroseconds(random)));
        expectWholeFile();
    }
}

}  // namespace
