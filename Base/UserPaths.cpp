#include "Base/UserPaths.h"

#include <fstream>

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
    instance = nullptr;
}

std::string UserPaths::getUserDataFolder() const {
    std::string folder = PlatformFolders::getAppDataFolder();
    if (folder.empty()) {
        return ".";
    }
    folder += getPathSeparator() + kMakerFolder;
    createDirectory(folder);
    folder += getPathSeparator() + appFolderName;
    createDirectory(folder);
    return folder;
}

std::string UserPaths::getPathSeparator() {
    return PlatformFolders::getPathSeparator();
}

int UserPaths::createDirectory(const std::string& path) {
    return PlatformFolders::createDirectory(path) ? 0 : -1;
}

bool UserPaths::fileExists(const std::string& path) {
    std::ifstream file(path);
    return file.is_open();
}

bool UserPaths::fileExistsInBaseFolder(const std::string& name) {
    return fileExists(getInstance()->getBaseFolder() + name);
}

int UserPaths::deleteFile(const std::string& path) {
    if (fileExists(path) && !PlatformFolders::removeFile(path)) {
        return -1;
    }
    return 0;
}

void UserPaths::getScreenSize(int* width, int* height) {
    PlatformDesktop::getScreenSize(width, height);
}
