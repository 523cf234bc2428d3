#include <cstdlib>
#include <ctime>
#include <ios>
#include <iostream>
#include <string>

#include "Base/Log.h"
#include "Base/UserPaths.h"
#include "Game/FrontEnd/Application.h"

namespace {

const char* const kAppFolderName = "JaxJetley";
const char* const kLogFileName = "jjlog.txt";
// Pictures and sounds lie below the working folder.
const char* const kBaseFolder = "./";

// Where the user data folder cannot be made (no home folder, a file in the
// way, a path too long), every file goes to the working folder: one line
// says so, naming it.
void reportUserDataFolder(const UserPaths& paths) {
    if (paths.getUserDataFolder() != ".") {
        return;
    }
    const std::string intended = paths.getIntendedUserDataFolder();
    const std::string reason = intended.empty()
                                   ? std::string("ERROR! There is no home folder for the user data")
                                   : "ERROR! The user data folder cannot be made: " + intended;
    LOG(reason + ", the log and the game's files go to the working folder instead: ",
        UserPaths::getWorkingFolder());
}

// Starts the application and runs its main loop. EXIT_SUCCESS after a
// normal quit; EXIT_FAILURE when start-up failed or the loop ended on an
// exception.
int runApplication() {
    Application application;
    if (application.initialize() != 0) {
        return EXIT_FAILURE;
    }
    const int result = application.run();
    application.shutdown();
    return result == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// The program takes no command-line options: its settings live in the user
// data folder.
int main() {
    UserPaths* paths = UserPaths::getInstance();
    paths->setAppFolderName(kAppFolderName);
    // The log is emptied at every start; without it the game runs silently.
    const std::string logPath =
        paths->getUserDataFolder() + UserPaths::getPathSeparator() + kLogFileName;
    logStream.open(logPath, std::ios::out | std::ios::trunc);
    if (!logStream.is_open()) {
        std::cerr << "Could not open the log file, running without it: " << logPath << std::endl;
    }
    reportUserDataFolder(*paths);
    paths->setBaseFolder(kBaseFolder);
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    const int exitCode = runApplication();

    UserPaths::destroyInstance();
    return exitCode;
}
