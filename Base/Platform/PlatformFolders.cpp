#include "Base/Platform/PlatformFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

const mode_t kFolderMode = 0755;

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return home;
    }
    const passwd* entry = getpwuid(getuid());
    if (entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/') {
        return entry->pw_dir;
    }
    return "";
}

// Creates every missing level of an absolute path.
bool createPath(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        PlatformFolders::createDirectory(path.substr(0, slash));
    }
    return PlatformFolders::createDirectory(path);
}

}  // namespace

std::string PlatformFolders::getAppDataFolder() {
    std::string folder;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        folder = dataHome;
    } else {
        const std::string home = homeFolder();
        if (home.empty()) {
            return "";
        }
        folder = home + "/.local/share";
    }
    return createPath(folder) ? folder : "";
}

bool PlatformFolders::createDirectory(const std::string& path) {
    if (mkdir(path.c_str(), kFolderMode) == 0 || errno == EEXIST) {
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    return false;
}

bool PlatformFolders::removeFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}
