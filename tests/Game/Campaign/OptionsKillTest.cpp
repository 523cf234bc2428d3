// "game.dat" and "controls.dat" survive a kill of the game while they are
// written: each is the old file or the new one, whole, and reads back.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "Game/Campaign/Options.h"
#include "support/FileBytes.h"
#include "support/KillDuringWrite.h"
#include "support/LogCapture.h"
#include "support/ScratchDataHome.h"

namespace {

using Outcome = KillDuringWrite::Outcome;

// Both files of one state, byte for byte.
struct OptionsFiles {
    std::string settings;
    std::string bindings;
};

// Which files are the new ones.
struct OptionsState {
    bool newSettings;
    bool newBindings;
};

class OptionsKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = UserPaths::getInstance()->getUserDataFolder();
        writer = KillDuringWrite("options", dataHome.path());

        ASSERT_TRUE(writer.write("new"));
        newFiles = filesOnDisk();
        ASSERT_TRUE(writer.write("old"));
        oldFiles = filesOnDisk();
        ASSERT_NE(oldFiles.settings, newFiles.settings);
        ASSERT_NE(oldFiles.bindings, newFiles.bindings);
    }

    OptionsFiles filesOnDisk() const {
        return {FileBytes::read(folder + "/game.dat"), FileBytes::read(folder + "/controls.dat")};
    }
    void putOldFiles() const {
        FileBytes::write(folder + "/game.dat", oldFiles.settings);
        FileBytes::write(folder + "/controls.dat", oldFiles.bindings);
    }
    // Each file is the old or the new one, whole; the game reads both whole.
    // Which of the two each file is.
    OptionsState expectWholeFiles() const {
        const OptionsFiles found = filesOnDisk();
        const bool newSettings = found.settings == newFiles.settings;
        const bool newBindings = found.bindings == newFiles.bindings;
        EXPECT_TRUE(newSettings || found.settings == oldFiles.settings)
            << "game.dat is neither file, " << found.settings.size() << " bytes";
        EXPECT_TRUE(newBindings || found.bindings == oldFiles.bindings)
            << "controls.dat is neither file, " << found.bindings.size() << " bytes";
        Options read;
        UserFile files;
        EXPECT_EQ(read.read(files), 0);
        EXPECT_EQ(read.getSoundVolume(), newSettings ? 93 : 128);
        EXPECT_EQ(read.bindings[0].key, newBindings ? 'W' : 0);
        return {newSettings, newBindings};
    }

    LogCapture log;
    ScratchDataHome dataHome;
    std::string folder;
    KillDuringWrite writer{"options", ""};
    OptionsFiles oldFiles;
    OptionsFiles newFiles;
};

TEST_F(OptionsKillTest, KillAtEveryStepOfTheWriteLeavesWholeFiles) {
    int killedWithNewSettings = 0;
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE(step);
        putOldFiles();
        const Outcome outcome = writer.writeStoppedAt("new", step);
        ASSERT_NE(outcome, Outcome::Failed);
        if (outcome == Outcome::Finished) {
            break;
        }
        const OptionsState state = expectWholeFiles();
        EXPECT_TRUE(state.newSettings || !state.newBindings) << "game.dat is written first";
        killedWithNewSettings += state.newSettings;
    }
    // Each file has its steps (created, written, flushed, closed, renamed,
    // folder flushed), and some kills fall between the two files.
    EXPECT_GE(step - 1, 10);
    EXPECT_GE(killedWithNewSettings, 2);
    EXPECT_LT(killedWithNewSettings, step - 1);
    EXPECT_TRUE(filesOnDisk().settings == newFiles.settings);
    EXPECT_TRUE(filesOnDisk().bindings == newFiles.bindings);
}

// Kills at moments no step names, while the files are written over and over.
TEST_F(OptionsKillTest, KillAtAnyMomentLeavesWholeFiles) {
    std::mt19937 random(1947);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 3000);
    const int kills = KillDuringWrite::momentsToKill(25);
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_TRUE(writer.killWhileWriting(pauseMicroseconds(random)));
        expectWholeFiles();
    }
}

}  // namespace
