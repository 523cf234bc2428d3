#include "support/UserFilesCheck.h"

#include <filesystem>
#include <list>

#include "Base/UserPaths.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/HighScoreFile.h"
#include "Game/FrontEnd/HighScoreTable.h"
#include "Game/FrontEnd/Options.h"
#include "Game/FrontEnd/ProfileFile.h"
#include "Game/FrontEnd/UserFile.h"
#include "support/LogCapture.h"

namespace {

const char* const kSettingsFile = "game.dat";
const char* const kBindingsFile = "controls.dat";
const char* const kProfilesFile = "profiles.dat";
const char* const kHighScoresFile = "highscores.dat";
const char* const kTemporarySuffix = ".tmp";
// What a reader writes when it had to mend or refuse something.
const char* const kErrorMark = "ERROR!";

using Problems = std::vector<std::string>;

bool exists(const std::string& name) {
    return std::filesystem::exists(UserFile::path(name));
}

// The reader's error lines, each as a problem of the file.
void addLoggedErrors(const LogCapture& log, const std::string& name, Problems* problems) {
    for (const std::string& line : log.lines()) {
        if (line.find(kErrorMark) != std::string::npos) {
            problems->push_back(name + ": " + line);
        }
    }
}

void checkOptions(Problems* problems) {
    if (!exists(kSettingsFile) && !exists(kBindingsFile)) {
        return;
    }
    LogCapture log;
    Options options;
    const int result = options.read();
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
    if (!UserFile::read(UserFile::path(kProfilesFile), &text)) {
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
    for (Profile* profile : contents.profiles) {
        delete profile;
    }
}

void checkHighScores(Problems* problems) {
    if (!exists(kHighScoresFile)) {
        return;
    }
    std::string bytes;
    if (!UserFile::read(UserFile::path(kHighScoresFile), &bytes)) {
        problems->push_back(std::string(kHighScoresFile) + ": cannot be read");
        return;
    }
    LogCapture log;
    HighScoreTable table;
    HighScoreFile::decode(bytes, UserFile::path(kHighScoresFile), &table);
    addLoggedErrors(log, kHighScoresFile, problems);
    if (table.size() != HighScoreTable::kShownRows) {
        problems->push_back(std::string(kHighScoresFile) + ": holds " +
                            std::to_string(table.size()) + " rows");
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
    checkLeftovers(&problems);
    return problems;
}

}  // namespace UserFilesCheck
