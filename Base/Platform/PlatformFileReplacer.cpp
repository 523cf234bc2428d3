#include "Base/Platform/PlatformFileReplacer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

const char* const kTemporarySuffix = ".tmp";
const mode_t kFileMode = 0644;
// A temporary file this old belongs to no replacement still under way.
const auto kLeftoverAge = std::chrono::minutes(1);

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isLeftover(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!endsWith(entry.path().filename().string(), kTemporarySuffix) ||
        entry.symlink_status(error).type() != std::filesystem::file_type::regular) {
        return false;
    }
    const auto written = std::filesystem::last_write_time(entry.path(), error);
    return !error && std::filesystem::file_time_type::clock::now() - written >= kLeftoverAge;
}

// Writes every byte, going on after short writes and interruptions; false
// on any other failure. The step runs after each write that took bytes.
template <typename Step>
bool writeAll(int descriptor, const std::string& bytes, const Step& step) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(written);
        step();
    }
    return true;
}

// The folder of a path, "." for a bare name.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes the folder's entries, so that a rename survives a power cut. A
// folder that cannot be flushed changes nothing for the caller: the rename
// itself has been done.
void syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

PlatformFileReplacer::StepHook PlatformFileReplacer::stepHook = nullptr;

std::string PlatformFileReplacer::temporaryPathOf(const std::string& path) {
    return path + kTemporarySuffix;
}

std::vector<std::string> PlatformFileReplacer::removeLeftovers(const std::string& folder) {
    std::vector<std::string> removed;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code removeError;
        if (isLeftover(*entry) && std::filesystem::remove(entry->path(), removeError)) {
            removed.push_back(entry->path().string());
        }
    }
    return removed;
}

int PlatformFileReplacer::replace(const std::string& path, const std::string& bytes) {
    const std::string temporary = temporaryPathOf(path);
    const auto step = [] {
        if (stepHook != nullptr) {
            stepHook();
        }
    };
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (descriptor < 0) {
        return -1;
    }
    step();
    bool written = writeAll(descriptor, bytes, step);
    written = written && ::fsync(descriptor) == 0;
    step();
    written = ::close(descriptor) == 0 && written;
    step();
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return -1;
    }
    step();
    syncFolder(folderOf(path));
    step();
    return 0;
}
