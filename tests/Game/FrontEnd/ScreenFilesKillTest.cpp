// "profiles.dat" and "highscores.dat" survive a kill of the game while their
// screens write them: the file is the old one or the new one, whole, and
// the game reads it without a repair.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Base/UserPaths.h"
#include "Game/Campaign/Profile.h"
#include "Game/Campaign/Score.h"
#include "Game/FrontEnd/HighScoreFile.h"
#include "Game/FrontEnd/HighScoreTable.h"
#include "Game/FrontEnd/ProfileFile.h"
#include "support/FileBytes.h"
#include "support/KillDuringWrite.h"
#include "support/LogCapture.h"
#include "support/ScratchDataHome.h"

namespace {

using Outcome = KillDuringWrite::Outcome;

// What the game reads from the file: the name and difficulty of the one
// profile, as "Bo Vance 2".
std::string readProfiles(const std::string& bytes, const std::string& path) {
    ProfileFile::Contents contents;
    ProfileFile::decode(bytes, path, &contents);
    std::string read;
    for (Profile* profile : contents.profiles) {
        read +=
            profile->getName() + " " + std::to_string(difficultyNumber(profile->getDifficulty()));
        delete profile;
    }
    return read;
}

// What the game reads from the file: the first row, as "Kim Rayne 95000 7",
// and how many rows there are.
std::string readHighScores(const std::string& bytes, const std::string& path) {
    HighScoreTable table;
    HighScoreFile::decode(bytes, path, &table);
    if (table.size() == 0) {
        return "no rows";
    }
    const Score* first = table.shownRows().front();
    return first->name + " " + std::to_string(first->points) + " " +
           std::to_string(first->goldMedals) + ", " + std::to_string(table.size()) + " rows";
}

// One kind of the test writer, its file, and what the game reads from the
// old and from the new file.
struct ScreenFile {
    const char* kind;
    const char* fileName;
    std::string (*read)(const std::string& bytes, const std::string& path);
    const char* readFromOld;
    const char* readFromNew;
};

const ScreenFile kScreenFiles[] = {
    {"profiles", "profiles.dat", readProfiles, "Ann Lee 0", "Bo Vance 2"},
    {"highscores", "highscores.dat", readHighScores, "Cal Corvin 100000 5, 8 rows",
     "Kim Rayne 150000 7, 8 rows"},
};

void PrintTo(const ScreenFile& file, std::ostream* out) {
    *out << file.fileName;
}

class ScreenFilesKillTest : public ::testing::TestWithParam<ScreenFile> {
protected:
    void SetUp() override {
        path = UserPaths::getInstance()->getUserDataFolder() + "/" + GetParam().fileName;
        writer = KillDuringWrite(GetParam().kind, dataHome.path());

        ASSERT_TRUE(writer.write("new"));
        newFile = FileBytes::read(path);
        ASSERT_TRUE(writer.write("old"));
        oldFile = FileBytes::read(path);
        ASSERT_NE(oldFile, newFile);
    }

    // The file is the old or the new one, whole, and the game reads it
    // without a repair; true when it is the new one.
    bool expectWholeFile() {
        const std::string found = FileBytes::read(path);
        const bool isNew = found == newFile;
        EXPECT_TRUE(isNew || found == oldFile) << "neither file, " << found.size() << " bytes";
        log.clear();
        EXPECT_EQ(GetParam().read(found, path),
                  isNew ? GetParam().readFromNew : GetParam().readFromOld);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        return isNew;
    }

    LogCapture log;
    ScratchDataHome dataHome;
    std::string path;
    KillDuringWrite writer{"", ""};
    std::string oldFile;
    std::string newFile;
};

TEST_P(ScreenFilesKillTest, KillAtEveryStepOfTheWriteLeavesAWholeFile) {
    int killedWithNewFile = 0;
    int step = 1;
    for (;; ++step) {
        SCOPED_TRACE(step);
        FileBytes::write(path, oldFile);
        const Outcome outcome = writer.writeStoppedAt("new", step);
        ASSERT_NE(outcome, Outcome::Failed);
        if (outcome == Outcome::Finished) {
            break;
        }
        killedWithNewFile += expectWholeFile();
    }
    // Each write has its steps (created, written, flushed, closed, renamed,
    // folder flushed); the screen writes more than once.
    EXPECT_GE(step - 1, 10);
    EXPECT_GE(killedWithNewFile, 2);
    EXPECT_GE(step - 1 - killedWithNewFile, 2);
    EXPECT_EQ(FileBytes::read(path), newFile);
}

// Kills at moments no step names, while the file is written over and over.
TEST_P(ScreenFilesKillTest, KillAtAnyMomentLeavesAWholeFile) {
    std::mt19937 random(1947);
    std::uniform_int_distribution<int> pauseMicroseconds(0, 5000);
    const int kills = KillDuringWrite::momentsToKill(20);
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_TRUE(writer.killWhileWriting(pauseMicroseconds(random)));
        expectWholeFile();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ScreenFilesKillTest, ::testing::ValuesIn(kScreenFiles),
                         [](const ::testing::TestParamInfo<ScreenFile>& info) {
                             return std::string(info.param.kind);
                         });

}  // namespace
