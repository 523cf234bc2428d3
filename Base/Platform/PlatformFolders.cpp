#include "Base/Platform/PlatformFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// Opening never waits for the other end of a pipe or for a device, and
// never makes a terminal the controlling one.
const int kReadFlags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
const std::size_t kReadChunk = 65536;

bool isMissingError(int error) {
    return error == ENOENT || error == ENOTDIR;
}

// Appends the rest of an open file to bytes; false on a read error.
bool readRest(int descriptor, std::string* bytes) {
    char chunk[kReadChunk];
    for (;;) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return count == 0;
        }
        bytes->append(chunk, static_cast<std::size_t>(count));
    }
}

}  // namespace

std::string PlatformFolders::getAppDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return dataHome;
    }
    const std::string home = homeFolder();
    return home.empty() ? "" : home + "/.local/share";
}

bool PlatformFolders::createPath(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        createDirectory(path.substr(0, slash));
    }
    return createDirectory(path);
}

bool PlatformFolders::createDirectory(const std::string& path) {
    if (mkdir(path.c_str(), kFolderMode) == 0 || errno == EEXIST) {
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    return false;
}

std::string PlatformFolders::getWorkingFolder() {
    char folder[PATH_MAX];
    return getcwd(folder, sizeof folder) != nullptr ? folder : ".";
}

PlatformFolders::Kind PlatformFolders::kindOf(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        return isMissingError(errno) ? Kind::Nothing : Kind::Other;
    }
    return S_ISREG(info.st_mode) ? Kind::RegularFile : Kind::Other;
}

bool PlatformFolders::opensForReading(const std::string& path) {
    const int descriptor = ::open(path.c_str(), kReadFlags);
    if (descriptor < 0) {
        return false;
    }
    ::close(descriptor);
    return true;
}

PlatformFolders::ReadResult PlatformFolders::readFile(const std::string& path, std::string* bytes,
                                                      std::string* errorText) {
    bytes->clear();
    // What lies there is looked at before it is opened, so that opening a
    // device cannot act on it; it is looked at again once open, in case it
    // was replaced in between.
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        *errorText = std::strerror(errno);
        return isMissingError(errno) ? ReadResult::Missing : ReadResult::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        return ReadResult::NotAFile;
    }
    const int descriptor = ::open(path.c_str(), kReadFlags);
    if (descriptor < 0) {
        *errorText = std::strerror(errno);
        return isMissingError(errno) ? ReadResult::Missing : ReadResult::Unreadable;
    }
    ReadResult result = ReadResult::Read;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        result = ReadResult::NotAFile;
    } else if (!readRest(descriptor, bytes)) {
        *errorText = std::strerror(errno);
        bytes->clear();
        result = ReadResult::Unreadable;
    }
    ::close(descriptor);
    return result;
}

bool PlatformFolders::renameWithoutReplacing(const std::string& from, const std::string& to) {
    // A second name that is then taken from the first never replaces what
    // has the new name already; where the file system has no such names,
    // the name is checked and then changed.
    if (::link(from.c_str(), to.c_str()) == 0) {
        return ::unlink(from.c_str()) == 0;
    }
    if (errno == EEXIST || kindOf(to) != Kind::Nothing) {
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool PlatformFolders::removeFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}
