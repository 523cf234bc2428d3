/*
 * Keeps the base and application folder settings in a lazily made single instance, and wraps the
 * platform's folder calls in the game's own return conventions. The user data folder joins the
 * application-data folder, a maker folder and the application's folder name with the platform
 * separator, and it is created on each call.
 */
#include "Base/UserPaths.h"

#include "Base/FatalError.h"
#include "Base/Platform/PlatformDesktop.h"
#include "Base/Platform/PlatformFolders.h"

namespace {
const char* const kMakerFolder = "Hollowpine";
}

UserPaths* UserPaths::instance = nullptr;

UserPaths* UserPaths::getInstance() {
    if (instance == nullptr) {
        instance = NEW_OR_EXIT(UserPaths());
    }
    return instance;
}

void UserPaths::destroyInstance() {
    delete instance;
    // Reset so that the next getInstance makes a fresh instance with empty folder settings.
    instance = nullptr;
}

std::string UserPaths::getUserDataFolder() const {
    const std::string folder = getIntendedUserDataFolder();
    if (folder.empty() || !PlatformFolders::createPath(folder)) {
        return ".";
    }
    return folder;
}

std::string UserPaths::getIntendedUserDataFolder() const {
    const std::string appData = PlatformFolders::getAppDataFolder();
    if (appData.empty()) {
        return "";
    }
    return appData + getPathSeparator() + kMakerFolder + getPathSeparator() + appFolderName;
}

std::string UserPaths::getWorkingFolder() {
    return PlatformFolders::getWorkingFolder();
}

std::string UserPaths::getPathSeparator() {
    return PlatformFolders::getPathSeparator();
}

int UserPaths::createDirectory(const std::string& path) {
    return PlatformFolders::createDirectory(path) ? 0 : -1;
}

bool UserPaths::fileExists(const std::string& path) {
    return PlatformFolders::opensForReading(path);
}

bool UserPaths::fileExistsInBaseFolder(const std::string& name) {
    return fileExists(getInstance()->getBaseFolder() + name);
}

int UserPaths::deleteFile(const std::string& path) {
    // A path that does not open for reading counts as already gone and yields 0 without any
    // removal attempt.
    if (fileExists(path) && !PlatformFolders::removeFile(path)) {
        return -1;
    }
    return 0;
}

void UserPaths::getScreenSize(int* width, int* height) {
    PlatformDesktop::getScreenSize(width, height);
}
