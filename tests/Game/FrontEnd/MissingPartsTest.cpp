#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/DrivenProgram.h"
#include "support/FileBytes.h"
#include "support/RunFolder.h"
#include "support/ScratchDataHome.h"
#include "support/UserFilesCheck.h"

namespace {

namespace fs = std::filesystem;

// The tests run in the build's run folder, beside the program and its parts.
const char* const kProgram = "./jaxjetley";
const char* const kPictures = "Textures";
const char* const kSounds = "Audio";
const int kStepTimeoutMs = DrivenProgram::kStepTimeoutMs;
const char* const kLogFile = "jjlog.txt";

// Where the screens have the controls the tests use, in view units.
const int kMainMenuX = 577;
const int kPlayY = 360;
const int kOptionsY = 210;
const int kMusicSwitchX = 547;
const int kMusicSwitchY = 369;
const int kFirstChapterX = 122;
const int kFirstChapterY = 425;
// More key presses than any briefing has messages.
const int kBriefingKeys = 20;
const int kFlightMs = 2000;

// Says what the sanitizers reported, if anything.
bool hasSanitizerReport(const std::string& errors) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
        if (errors.find(mark) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The real program started from a run folder of its own (RunFolder), from
// which a test removes parts.
class MissingPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kProgram)) << "build the jaxjetley target first";
        settings.runFolder = dataHome.scratch() + "/run";
        settings.program = RunFolder::make(settings.runFolder);
        settings.dataHome = dataHome.path();
        settings.errorsPath = dataHome.scratch() + "/errors.txt";
    }

    // Removes the files of the run folder's copy of the folder whose names
    // are chosen; their names.
    std::vector<std::string> remove(const std::string& folder,
                                    const std::function<bool(const std::string&)>& chosen) const {
        std::vector<std::string> removed;
        for (const auto& entry : fs::directory_iterator(settings.runFolder + "/" + folder)) {
            const std::string name = entry.path().filename().string();
            if (chosen(name)) {
                removed.push_back(name);
            }
        }
        for (const std::string& name : removed) {
            fs::remove(settings.runFolder + "/" + folder + "/" + name);
        }
        return removed;
    }

    // Starts the program, works it as a player would, closes its window and
    // checks that it ended well.
    void playAndClose(DrivenProgram& program) {
        ASSERT_TRUE(program.start()) << "log:\n" << program.logText() << program.errorText();
        // Any key leaves the title; the options dialog left with Esc writes
        // the options (here with the music switched), which shows that the
        // menus took the input.
        program.pressKey("space");
        program.click(kMainMenuX, kOptionsY);
        program.click(kMusicSwitchX, kMusicSwitchY);
        program.pressKey("Escape");
        EXPECT_TRUE(program.waitForLog("Writing options to: ", kStepTimeoutMs))
            << program.logText();
        // The first chapter of the game: through its briefing into flight,
        // firing, then back to the main menu with the game in progress, which
        // is saved as the window closes.
        program.click(kMainMenuX, kPlayY);
        program.click(kFirstChapterX, kFirstChapterY);
        EXPECT_TRUE(program.waitForLog("Starting chapter 1", kStepTimeoutMs)) << program.logText();
        program.pressKeys("Return", kBriefingKeys);
        program.holdKeys({"Up", "Left", "space"}, kFlightMs);
        EXPECT_TRUE(program.isDrawing()) << program.logText() << program.errorText();
        program.pressKey("Escape");
        EXPECT_TRUE(program.isRunning()) << program.logText() << program.errorText();
        const int exitCode = program.close();
        EXPECT_EQ(exitCode, 0) << program.logText() << program.errorText();
        EXPECT_FALSE(hasSanitizerReport(program.errorText())) << program.errorText();
        expectFilesReadCleanly();
    }

    // The files the program left read cleanly with the game's own readers,
    // as at its next start.
    void expectFilesReadCleanly() const {
        std::string problems;
        for (const std::string& problem : UserFilesCheck::check()) {
            problems += problem + "\n";
        }
        EXPECT_EQ(problems, "");
    }

    ScratchDataHome dataHome;
    DrivenProgram::Settings settings;
};

// The log lines that name a file of the folder as missing.
std::vector<std::string> namedAsMissing(const std::string& log, const std::string& lead) {
    std::vector<std::string> names;
    for (size_t at = log.find(lead); at != std::string::npos; at = log.find(lead, at + 1)) {
        const size_t start = at + lead.size();
        names.push_back(log.substr(start, log.find('\n', start) - start));
    }
    return names;
}

// About half the files: those whose names have an even length.
bool everyOther(const std::string& name) {
    return name.size() % 2 == 0;
}

const char* const kPictureMissing = "ERROR! Failed to read image file: ./Textures/";
const char* const kSoundMissing = "Failed to read sound: ./Audio/";
const char* const kMusicMissing = "Couldn't open './Audio/";

TEST_F(MissingPartsTest, WithoutPicturesTheGameRunsAndNamesEachMissingOne) {
    fs::remove_all(settings.runFolder + "/" + kPictures);
    DrivenProgram program(settings);
    playAndClose(program);
    const std::string log = program.logText();
    EXPECT_NE(log.find("Window icon not found, the window has none: ./Textures/iconwin.bmp"),
              std::string::npos)
        << log;
    const std::vector<std::string> named = namedAsMissing(log, kPictureMissing);
    for (const char* picture : {"title.png", "jaxjetleyfont.png", "mainmenu.png"}) {
        EXPECT_NE(std::find(named.begin(), named.end(), picture), named.end()) << picture << log;
    }
}

TEST_F(MissingPartsTest, WithHalfThePicturesTheGameRunsAndNamesOnlyMissingOnes) {
    const std::vector<std::string> removed = remove(kPictures, everyOther);
    DrivenProgram program(settings);
    playAndClose(program);
    const std::vector<std::string> named = namedAsMissing(program.logText(), kPictureMissing);
    EXPECT_FALSE(named.empty()) << program.logText();
    for (const std::string& name : named) {
        EXPECT_NE(std::find(removed.begin(), removed.end(), name), removed.end()) << name;
    }
}

TEST_F(MissingPartsTest, WithoutSoundsTheGameRunsAndNamesThem) {
    fs::remove_all(settings.runFolder + "/" + kSounds);
    DrivenProgram program(settings);
    playAndClose(program);
    const std::string log = program.logText();
    const std::vector<std::string> sounds = namedAsMissing(log, kSoundMissing);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "menu_item_rollover.ogg"), sounds.end())
        << log;
    EXPECT_NE(log.find(std::string(kMusicMissing) + "jax_jetley.ogg'"), std::string::npos) << log;
}

TEST_F(MissingPartsTest, WithoutTheMusicTheGameRunsWithItsSoundEffects) {
    const std::vector<std::string> removed =
        remove(kSounds, [](const std::string& name) { return name == "jax_jetley.ogg"; });
    ASSERT_EQ(removed.size(), 1u);
    DrivenProgram program(settings);
    playAndClose(program);
    const std::string log = program.logText();
    EXPECT_NE(log.find(std::string(kMusicMissing) + "jax_jetley.ogg'"), std::string::npos) << log;
    EXPECT_EQ(log.find(kSoundMissing), std::string::npos) << log;
}

TEST_F(MissingPartsTest, WithoutASoundDeviceTheGameRunsSilent) {
    settings.environment.push_back("SDL_AUDIODRIVER=nosuchdriver");
    DrivenProgram program(settings);
    playAndClose(program);
    EXPECT_NE(program.logText().find("Failed to initialize SDL_mixer library"), std::string::npos)
        << program.logText();
}

TEST_F(MissingPartsTest, WithoutAJoystickTheGameSaysSoAndRuns) {
    DrivenProgram program(settings);
    playAndClose(program);
    EXPECT_NE(program.logText().find(
                  "No joystick found, the game is played with the keyboard and the mouse"),
              std::string::npos)
        << program.logText();
}

// Every file of the folder by name, with its bytes.
std::map<std::string, std::string> filesIn(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = FileBytes::read(entry.path().string());
    }
    return files;
}

TEST_F(MissingPartsTest, InAReadOnlyUserFolderTheGameRunsAndEveryFileStaysAsItWas) {
    // A first run in a writable folder leaves the files the game writes.
    {
        DrivenProgram first(settings);
        playAndClose(first);
    }
    const std::string folder = dataHome.userFolder();
    std::map<std::string, std::string> before = filesIn(folder);
    before.erase(kLogFile);
    for (const char* name :
         {"game.dat", "controls.dat", "profiles.dat", "highscores.dat", "save0.dat"}) {
        ASSERT_EQ(before.count(name), 1u) << name;
    }

    // Nothing in the folder can be written but the log; permissions hold
    // for root only through another user.
    for (const auto& [name, bytes] : before) {
        fs::permissions(folder + "/" + name,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    fs::permissions(folder + "/" + kLogFile, fs::perms::all & ~fs::perms::owner_exec &
                                                 ~fs::perms::group_exec & ~fs::perms::others_exec);
    const fs::perms readOnlyFolder = fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec;
    for (const std::string& path :
         {dataHome.scratch(), dataHome.path(), dataHome.path() + "/Hollowpine", folder}) {
        fs::permissions(path, readOnlyFolder);
    }
    fs::permissions(dataHome.scratch(), fs::perms::owner_write, fs::perm_options::add);
    settings.asNobody = geteuid() == 0;

    DrivenProgram second(settings);
    playAndClose(second);
    const std::string log = second.logText();
    for (const char* failure :
         {"Failed to write options to ", "Failed to write player profiles to ",
          "Failed to write high scores to: ",
          "ERROR! Failed to write save game file, the old one is kept: "}) {
        EXPECT_NE(log.find(failure + folder), std::string::npos) << failure << "\n" << log;
    }
    std::map<std::string, std::string> after = filesIn(folder);
    after.erase(kLogFile);
    EXPECT_TRUE(after == before) << "files changed, came or went in " << folder;
}

}  // namespace
