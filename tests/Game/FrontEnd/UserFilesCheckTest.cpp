/*
 * Tests UserFilesCheck::check, which returns problem lines for the user data folder, against a
 * folder filled by the game's own writers. writeEveryFile writes the defaults and a full save.
 * Each Damage then spoils one file in a fresh copy of that folder, and every problem reported must
 * start with the name the damage expects.
 */
#include "support/UserFilesCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "Game/Campaign/Profile.h"
#include "support/GameFiles.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"
#include "support/ScratchDataHome.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Truncates the named user file in place to size bytes.
void cut(const std::string& name, std::uintmax_t size) {
    std::filesystem::resize_file(UserFile::path(name), size);
}

// A user data folder holding every file the game writes, each written by
// the game's own writer.
class UserFilesCheckTest : public ::testing::Test {
protected:
    // The defaults come first, then a headless game saves Ann as save number 0 with every chapter
    // open, which writes save0.dat. The ASSERTs end the calling test if either step fails.
    static void writeEveryFile() {
        GameFiles::writeDefaults();
        Profile ann;
        ann.setName("Ann");
        ann.setSaveNumber(0);
        HeadlessGame game;
        ASSERT_TRUE(game.isReady());
        ASSERT_EQ(game.saveWithEveryChapterOpen(&ann), 0);
    }

    LogCapture log;
    ScratchDataHome dataHome;
};

TEST_F(UserFilesCheckTest, FilesTheGameWroteAndFilesNotYetWrittenAreFine) {
    // An empty folder, before anything is written, must report no problems.
    EXPECT_EQ(joined(UserFilesCheck::check()), "");
    writeEveryFile();
    EXPECT_EQ(joined(UserFilesCheck::check()), "");
}

struct Damage {
    const char* what;
    void (*apply)();
    const char* namedInProblem;
};

// The two cut settings and bindings files and the removed game.dat are all reported under options,
// not under their file names.
const Damage kDamages[] = {
    {"settings cut before the volumes", [] { cut("game.dat", 1260); }, "options"},
    {"bindings cut short", [] { cut("controls.dat", 10); }, "options"},
    {"bindings without settings", [] { std::filesystem::remove(UserFile::path("game.dat")); },
     "options"},
    {"a profile's difficulty out of range",
     [] { std::ofstream(UserFile::path("profiles.dat")) << "1\n1\n1\n0 7\nAnn\n"; },
     "profiles.dat"},
    {"no profile", [] { std::ofstream(UserFile::path("profiles.dat")) << "1\n1\n0\n"; },
     "profiles.dat"},
    {"high scores cut in the first row", [] { cut("highscores.dat", 40); }, "highscores.dat"},
    {"a saved game cut in its chapter pages", [] { cut("save0.dat", 300); }, "save0.dat"},
    {"a replacement's temporary file left",
     [] { std::ofstream(UserFile::path("profiles.dat.tmp")) << "1\n"; }, "profiles.dat.tmp"},
};

TEST_F(UserFilesCheckTest, EachDamageIsReportedWithItsFile) {
    const std::string folder = UserPaths::getInstance()->getUserDataFolder();
    const std::string pristine = dataHome.path() + "/pristine";
    writeEveryFile();
    // The folder is copied once here and restored before each damage, so damages never add up.
    std::filesystem::copy(folder, pristine);
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        std::filesystem::remove_all(folder);
        std::filesystem::copy(pristine, folder);
        damage.apply();
        const std::vector<std::string> problems = UserFilesCheck::check();
        ASSERT_FALSE(problems.empty());
        for (const std::string& problem : problems) {
            // rfind from position 0 checks that the problem starts with the expected name.
            EXPECT_EQ(problem.rfind(damage.namedInProblem, 0), 0u) << problem;
        }
    }
}

}  // namespace
