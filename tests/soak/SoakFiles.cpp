// The soak's file tool, working on the user data folder that XDG_DATA_HOME
// gives, with the game's own readers and writers:
//
//   soak_files check          reads every file the game keeps there and
//                             prints what is wrong; exit code 1 if anything
//   soak_files open-chapters  gives the selected profile (a new one when
//                             there is no profile file) a saved game in
//                             which every chapter is open, unless it has a
//                             saved game already
//
// Both need a display: saved games are read and written by the in-game
// screen.

#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/ProfileFile.h"
#include "support/HeadlessGame.h"
#include "support/UserFilesCheck.h"

namespace {

const char* const kAppFolderName = "JaxJetley";
const char* const kProfilesFile = "profiles.dat";
const char* const kPilotName = "SOAK PILOT";
const int kExitUsage = 2;

int check() {
    const std::vector<std::string> problems = UserFilesCheck::check();
    for (const std::string& problem : problems) {
        std::cout << problem << std::endl;
    }
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The profiles of the file, or one new profile written to a new file.
ProfileFile::Contents readOrMakeProfiles() {
    ProfileFile::Contents contents;
    std::string text;
    const std::string path = UserFile::path(kProfilesFile);
    UserFile files;
    if (files.read(path, &text)) {
        ProfileFile::decode(text, path, &contents);
    }
    if (contents.profiles.empty()) {
        Profile* pilot = new Profile();
        pilot->setName(kPilotName);
        pilot->setSaveNumber(contents.nextSaveNumber++);
        pilot->setIndex(1);
        contents.profiles.push_back(pilot);
        contents.selectedRow = 1;
        files.replace(path, ProfileFile::encode(contents));
    }
    return contents;
}

int openChapters() {
    ProfileFile::Contents contents = readOrMakeProfiles();
    auto selected = contents.profiles.begin();
    std::advance(selected, contents.selectedRow - 1);
    int result = EXIT_SUCCESS;
    if (!UserPaths::fileExists(UserFile::path((*selected)->getSaveFileName()))) {
        HeadlessGame game;
        if (!game.isReady() || game.saveWithEveryChapterOpen(*selected) != 0) {
            std::cerr << "could not write " << (*selected)->getSaveFileName() << std::endl;
            result = EXIT_FAILURE;
        }
    }
    for (Profile* profile : contents.profiles) {
        delete profile;
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc == 2 ? argv[1] : "";
    if (command != "check" && command != "open-chapters") {
        std::cerr << "usage: " << argv[0] << " check | open-chapters" << std::endl;
        return kExitUsage;
    }
    UserPaths::getInstance()->setAppFolderName(kAppFolderName);
    const int result = command == "check" ? check() : openChapters();
    UserPaths::destroyInstance();
    return result;
}
