// The real program started on a user folder holding what a new player may
// find there after a crash, a bad disk, another user's run or a stray tool:
// folders, named pipes, files it may not read, files of zero bytes, a
// damaged saved game, temporary files of unfinished writes, and no user
// folder at all. Each time it must start, say why it passes a file over,
// end well when its window is closed, and leave the player's files as they
// were.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/DrivenProgram.h"
#include "support/FileBytes.h"
#include "support/GameFiles.h"
#include "support/RunFolder.h"
#include "support/ScratchDataHome.h"

namespace {

namespace fs = std::filesystem;

// The tests run in the build's run folder, beside the program and its parts.
const char* const kProgram = "./jaxjetley";
const int kStepTimeoutMs = DrivenProgram::kStepTimeoutMs;
const char* const kLogFile = "jjlog.txt";

// Where the screens have the controls the tests use, in view units.
const int kMainMenuX = 577;
const int kPlayY = 360;
const int kFirstChapterX = 122;
const int kFirstChapterY = 425;

// The size of "game.dat" with both volumes at 128.
const int kSettingsSize = 1257 + 11 + 6813;
const int kBindingsSize = 21;

const char* const kNotAFile =
    "ERROR! Not a regular file, the defaults stand in for it and it is left as it is: ";
const char* const kUnreadable =
    "ERROR! File cannot be read (Permission denied), the defaults "
    "stand in for it and it is not written over: ";
const char* const kKept =
    "ERROR! File could not be read, it is kept as it is and not written over: ";

// What lies at a name of the folder: its kind, and a regular file's bytes.
struct Entry {
    fs::file_type type;
    std::string bytes;
    bool operator==(const Entry& other) const { return type == other.type && bytes == other.bytes; }
};
using Snapshot = std::map<std::string, Entry>;

// Every entry of the folder but the log; a pipe is never opened.
Snapshot snapshotOf(const std::string& folder) {
    Snapshot snapshot;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name == kLogFile) {
            continue;
        }
        const fs::file_type type = entry.symlink_status().type();
        snapshot[name] = {type, type == fs::file_type::regular
                                    ? FileBytes::read(entry.path().string())
                                    : std::string()};
    }
    return snapshot;
}

std::string namesOf(const Snapshot& snapshot) {
    std::string names;
    for (const auto& [name, entry] : snapshot) {
        names += name + " ";
    }
    return names;
}

class OddUserFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kProgram)) << "build the jaxjetley target first";
        fs::create_directories(dataHome.userFolder());
        settings.runFolder = dataHome.scratch() + "/run";
        settings.program = RunFolder::make(settings.runFolder);
        settings.dataHome = dataHome.path();
        settings.errorsPath = dataHome.scratch() + "/errors.txt";
    }

    std::string path(const std::string& name) const { return dataHome.userFolder() + "/" + name; }

    void makeFolder(const std::string& name) const {
        fs::remove(path(name));
        fs::create_directory(path(name));
        FileBytes::write(path(name) + "/inside", "inside");
    }
    void makePipe(const std::string& name) const {
        fs::remove(path(name));
        ASSERT_EQ(mkfifo(path(name).c_str(), 0644), 0);
    }
    void writeZeros(const std::string& name, int size) const {
        FileBytes::write(path(name), std::string(size, '\0'));
    }
    // A temporary file a write stopped an hour ago left.
    void leaveTemporaryFile(const std::string& name) const {
        FileBytes::write(path(name) + ".tmp", "part of a write");
        fs::last_write_time(path(name) + ".tmp",
                            fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    // The files may be read by their owner alone, and the test runs the
    // program as another user, who may write in the folder.
    void makeUnreadable(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            fs::permissions(path(name), fs::perms::none);
        }
        for (const std::string& level :
             {dataHome.scratch(), dataHome.path(), dataHome.path() + "/Hollowpine"}) {
            fs::permissions(level, fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
        }
        fs::permissions(dataHome.userFolder(), fs::perms::all);
        settings.asNobody = geteuid() == 0;
    }

    // Starts the program, which must show its window, then works it by the
    // given steps and closes it; it must end with code 0.
    void runAndClose(DrivenProgram& program, const std::function<void()>& steps = nullptr) {
        ASSERT_TRUE(program.start()) << "log:\n" << program.logText() << program.errorText();
        if (steps) {
            steps();
        }
        EXPECT_EQ(program.close(), 0) << program.logText() << program.errorText();
    }
    // Leaves the title, plays, and starts the first chapter of the game
    // Play gave, then goes back to the main menu with the game in progress.
    void playFirstChapter(DrivenProgram& program) const {
        program.pressKey("space");
        program.click(kMainMenuX, kPlayY);
        program.click(kFirstChapterX, kFirstChapterY);
        EXPECT_TRUE(program.waitForLog("Starting chapter 1", kStepTimeoutMs)) << program.logText();
        program.pressKey("Escape");
    }

    ScratchDataHome dataHome;
    DrivenProgram::Settings settings;
};

// Folders and named pipes in place of the files are passed over at once,
// as are settings of zero bytes alone; none is replaced, and a temporary
// file an unfinished write left is removed.
TEST_F(OddUserFilesTest, FoldersPipesAndZeroedFilesArePassedOverAndLeftAsTheyAre) {
    GameFiles::writeDefaults();
    makeFolder("highscores.dat");
    makePipe("profiles.dat");
    makePipe("game.dat");
    writeZeros("controls.dat", kBindingsSize);
    leaveTemporaryFile("save0.dat");
    Snapshot expected = snapshotOf(dataHome.userFolder());
    expected.erase("save0.dat.tmp");

    DrivenProgram program(settings);
    runAndClose(program);
    const std::string log = program.logText();
    for (const char* name : {"highscores.dat", "profiles.dat", "game.dat"}) {
        EXPECT_NE(log.find(kNotAFile + path(name)), std::string::npos) << name << "\n" << log;
    }
    EXPECT_NE(log.find("ERROR! Control mappings file is damaged, bindings not read from it keep "
                       "their values: " +
                       path("controls.dat")),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Removed a temporary file left by a write that did not finish: " +
                       path("save0.dat.tmp")),
              std::string::npos)
        << log;
    const Snapshot after = snapshotOf(dataHome.userFolder());
    EXPECT_TRUE(after == expected)
        << "before: " << namesOf(expected) << "\nafter: " << namesOf(after);
}

// A saved game of zero bytes is set aside beside an earlier damaged one,
// and Play starts a new game, saved as the window closes; settings of zero
// bytes give the defaults.
TEST_F(OddUserFilesTest, ADamagedSaveIsSetAsideAndPlayStartsANewGame) {
    GameFiles::writeDefaults();
    writeZeros("game.dat", kSettingsSize);
    writeZeros("save0.dat", 300);
    FileBytes::write(path("save0.dat.damaged"), "set aside before");
    fs::remove(path("highscores.dat"));
    Snapshot expected = snapshotOf(dataHome.userFolder());
    expected.erase("save0.dat");

    DrivenProgram program(settings);
    runAndClose(program, [&] { playFirstChapter(program); });
    const std::string log = program.logText();
    EXPECT_NE(log.find("ERROR! Options file is damaged, settings not read from it keep their "
                       "values: " +
                       path("game.dat")),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Damaged file set aside as " + path("save0.dat.damaged2") + ": " +
                       path("save0.dat")),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Saved game file written."), std::string::npos) << log;

    Snapshot after = snapshotOf(dataHome.userFolder());
    EXPECT_EQ(after["save0.dat.damaged2"].bytes, std::string(300, '\0'));
    for (const char* written : {"save0.dat.damaged2", "save0.dat", "highscores.dat"}) {
        EXPECT_EQ(after.erase(written), 1u) << written;
    }
    EXPECT_TRUE(after == expected)
        << "before: " << namesOf(expected) << "\nafter: " << namesOf(after);
}

// Files the player cannot read (written by another user) stand aside for
// the defaults and are never replaced: Play starts a new game that is not
// saved over the old one.
TEST_F(OddUserFilesTest, UnreadableFilesAreKeptAndNeverReplaced) {
    GameFiles::writeDefaults();
    FileBytes::write(path("save0.dat"), "Ann's game");
    makeUnreadable({"highscores.dat", "game.dat", "controls.dat", "save0.dat"});
    const Snapshot expected = snapshotOf(dataHome.userFolder());

    DrivenProgram program(settings);
    runAndClose(program, [&] { playFirstChapter(program); });
    const std::string log = program.logText();
    for (const char* name : {"highscores.dat", "game.dat", "controls.dat", "save0.dat"}) {
        EXPECT_NE(log.find(kUnreadable + path(name)), std::string::npos) << name << "\n" << log;
    }
    for (const char* name : {"highscores.dat", "save0.dat"}) {
        EXPECT_NE(log.find(kKept + path(name)), std::string::npos) << name << "\n" << log;
    }
    const Snapshot after = snapshotOf(dataHome.userFolder());
    EXPECT_TRUE(after == expected)
        << "before: " << namesOf(expected) << "\nafter: " << namesOf(after);
    EXPECT_EQ(fs::status(path("save0.dat")).permissions(), fs::perms::none);
}

// With the profiles unreadable, the stand-in profile never takes the save
// number of a saved game on disk: that game is neither loaded nor replaced.
TEST_F(OddUserFilesTest, AnUnreadableProfilesFileIsKeptAndItsSavedGamesAreLeftAlone) {
    GameFiles::writeDefaults();
    FileBytes::write(path("save0.dat"), "Ann's game");
    fs::remove(path("highscores.dat"));
    makeUnreadable({"profiles.dat"});
    const Snapshot expected = snapshotOf(dataHome.userFolder());

    DrivenProgram program(settings);
    runAndClose(program, [&] { playFirstChapter(program); });
    const std::string log = program.logText();
    EXPECT_NE(log.find(kUnreadable + path("profiles.dat")), std::string::npos) << log;
    EXPECT_NE(log.find("Writing save game file: " + path("save1.dat")), std::string::npos) << log;
    EXPECT_EQ(log.find("Reading save game file: "), std::string::npos) << log;

    Snapshot after = snapshotOf(dataHome.userFolder());
    for (const char* written : {"save1.dat", "highscores.dat"}) {
        EXPECT_EQ(after.erase(written), 1u) << written;
    }
    EXPECT_TRUE(after == expected)
        << "before: " << namesOf(expected) << "\nafter: " << namesOf(after);
}

// Where the user folder cannot be made, the log and every file go to the
// working folder, and the log's first line says so.
TEST_F(OddUserFilesTest, WithoutAUserFolderTheFilesGoToTheWorkingFolderAndTheLogSaysSo) {
    const std::string blocker = dataHome.scratch() + "/file";
    FileBytes::write(blocker, "not a folder");
    settings.dataHome = blocker + "/data";
    settings.logFolder = settings.runFolder;

    DrivenProgram program(settings);
    runAndClose(program);
    const std::string log = program.logText();
    const std::string firstLine = log.substr(0, log.find('\n') + 1);
    EXPECT_NE(
        firstLine.find("ERROR! The user data folder cannot be made: " + settings.dataHome +
                       "/Hollowpine/JaxJetley, the log and the game's files go to the working "
                       "folder instead: " +
                       settings.runFolder + "\n"),
        std::string::npos)
        << log;
    EXPECT_TRUE(fs::exists(settings.runFolder + "/highscores.dat"));
    EXPECT_EQ(FileBytes::read(blocker), "not a folder");
}

}  // namespace
