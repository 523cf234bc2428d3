/*
 * Checks the game's files in the user data folder by reading each one back with the game's own
 * readers. While a reader runs, a LogCapture gathers its log lines, and any line with a damage
 * mark becomes a problem. Options, profiles, high scores, saved games and leftover temporary files
 * are checked in that order. Every problem goes into one shared list, prefixed with its file's
 * name. Saved games need a HeadlessGame, which is only created once a save file turns up.
 */
#include "support/UserFilesCheck.h"

#include <filesystem>
#include <list>
#include <memory>

#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/Options.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/HighScoreFile.h"
#include "Game/FrontEnd/HighScoreTable.h"
#include "Game/FrontEnd/ProfileFile.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"

namespace {

const char* const kSettingsFile = "game.dat";
const char* const kBindingsFile = "controls.dat";
const char* const kProfilesFile = "profiles.dat";
const char* const kHighScoresFile = "highscores.dat";
const char* const kTemporarySuffix = ".tmp";
const char* const kSavePrefix = "save";
const char* const kSaveSuffix = ".dat";
// What a reader writes when it had to mend or refuse something ("... is
// damaged", "Damaged record ..."); other errors, such as the sounds a ship
// cannot load without a sound device, are not the file's.
const char* const kDamageMarks[] = {"damaged", "Damaged"};

using Problems = std::vector<std::string>;

bool exists(const std::string& name) {
    return std::filesystem::exists(UserFile::path(name));
}

// The reader's damage lines, each as a problem of the file.
void addLoggedErrors(const LogCapture& log, const std::string& name, Problems* problems) {
    // Each captured line is checked against the marks in turn.
    for (const std::string& line : log.lines()) {
        for (const char* mark : kDamageMarks) {
            if (line.find(mark) != std::string::npos) {
                problems->push_back(name + ": " + line);
                // Stops after the first matching mark, so a line holding both "damaged" and
                // "Damaged" is reported once, not twice.
                break;
            }
        }
    }
}

void checkOptions(Problems* problems) {
    // The options are read when either file exists, because one reader covers both; a folder with
    // neither is skipped.
    if (!exists(kSettingsFile) && !exists(kBindingsFile)) {
        return;
    }
    // The capture starts before the reader is built, so it also catches whatever the constructor
    // or read logs.
    LogCapture log;
    Options options;
    UserFile files;
    const int result = options.read(files);
    addLoggedErrors(log, "options", problems);
    // The two files are always written together, the settings first.
    if (result != 0) {
        problems->push_back(std::string("options: not read whole from ") + kSettingsFile + " and " +
                            kBindingsFile);
    }
}

void checkProfiles(Problems* problems) {
    if (!exists(kProfilesFile)) {
        return;
    }
    std::string text;
    // The raw text is read first; a file that cannot be read gives one problem and nothing is
    // decoded.
    if (!UserFile().read(UserFile::path(kProfilesFile), &text)) {
        problems->push_back(std::string(kProfilesFile) + ": cannot be read");
        return;
    }
    LogCapture log;
    ProfileFile::Contents contents;
    ProfileFile::decode(text, UserFile::path(kProfilesFile), &contents);
    addLoggedErrors(log, kProfilesFile, problems);
    // The game never writes a file without a profile.
    if (contents.profiles.empty()) {
        problems->push_back(std::string(kProfilesFile) + ": holds no profile");
    }
    // The decoded profiles are raw pointers that the caller owns, so they are deleted here once
    // checked.
    for (Profile* profile : contents.profiles) {
        delete profile;
    }
}

void checkHighScores(Problems* problems) {
    if (!exists(kHighScoresFile)) {
        return;
    }
    std::string bytes;
    if (!UserFile().read(UserFile::path(kHighScoresFile), &bytes)) {
        problems->push_back(std::string(kHighScoresFile) + ": cannot be read");
        return;
    }
    LogCapture log;
    HighScoreTable table;
    HighScoreFile::decode(bytes, UserFile::path(kHighScoresFile), &table);
    addLoggedErrors(log, kHighScoresFile, problems);
    // The table must hold exactly kShownRows rows; any other count is reported with the actual
    // number.
    if (table.size() != HighScoreTable::kShownRows) {
        problems->push_back(std::string(kHighScoresFile) + ": holds " +
                            std::to_string(table.size()) + " rows");
    }
}

// The number N of a saved game "saveN.dat"; -1 for other names.
int saveNumberOf(const std::string& name) {
    const std::string prefix = kSavePrefix;
    const std::string suffix = kSaveSuffix;
    // The name must be longer than prefix plus suffix, so at least one character sits between
    // them: "save.dat" (8 characters, 4 + 4) gives -1.
    if (name.size() <= prefix.size() + suffix.size() ||
        name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return -1;
    }
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    // Only digits may remain: "save3.dat" gives "3" and returns 3, while "saveA.dat" returns -1.
    if (digits.find_first_not_of("0123456789") != std::string::npos) {
        return -1;
    }
    return std::stoi(digits);
}

void checkSavedGames(Problems* problems) {
    const std::string folder = UserPaths::getInstance()->getUserDataFolder();
    std::unique_ptr<HeadlessGame> game;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const int number = saveNumberOf(name);
        if (number < 0) {
            continue;
        }
        // The game is created on the first save found and reused for the rest, so a folder with no
        // saves never needs a display.
        if (game == nullptr) {
            game = std::make_unique<HeadlessGame>();
        }
        // Without a display, none of the saves can be loaded, so one problem is recorded and the
        // remaining saves are not tried.
        if (!game->isReady()) {
            problems->push_back(name + ": no display to read it on");
            return;
        }
        // A fresh profile carries the save number that tells loadGame which file to read.
        Profile owner;
        owner.setSaveNumber(number);
        LogCapture log;
        if (game->screen()->loadGame(&owner) != 0) {
            problems->push_back(name + ": not loaded");
        }
        addLoggedErrors(log, name, problems);
        // The loaded game is discarded before the next save is loaded, so each load starts from an
        // empty screen.
        game->screen()->discardGame();
    }
}

void checkLeftovers(Problems* problems) {
    const std::string folder = UserPaths::getInstance()->getUserDataFolder();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == kTemporarySuffix) {
            problems->push_back(entry.path().filename().string() +
                                ": a temporary file left behind");
        }
    }
}

}  // namespace

namespace UserFilesCheck {

std::vector<std::string> check() {
    Problems problems;
    checkOptions(&problems);
    checkProfiles(&problems);
    checkHighScores(&problems);
    checkSavedGames(&problems);
    checkLeftovers(&problems);
    return problems;
}

}  // namespace UserFilesCheck
