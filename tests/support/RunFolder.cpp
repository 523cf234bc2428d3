#include "support/RunFolder.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

const char* const kProgram = "jaxjetley";
const char* const kParts[] = {"Textures", "Audio"};

// Every user may read what is copied, and run it when it is the program.
const fs::perms kReadable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
const fs::perms kRunnable =
    kReadable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
// Every user may enter the folders, whatever the file mode mask.
const fs::perms kEnterable = kRunnable | fs::perms::owner_write;

void makeFolder(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, kEnterable);
}

// A hard link, where the file already grants every user what it must and
// shares the folder's file system; a copy granting it otherwise.
void place(const fs::path& from, const fs::path& to, fs::perms granted) {
    std::error_code error;
    if ((fs::status(from).permissions() & granted) == granted) {
        fs::create_hard_link(from, to, error);
        if (!error) {
            return;
        }
    }
    fs::copy_file(from, to);
    fs::permissions(to, granted, fs::perm_options::add);
}

}  // namespace

namespace RunFolder {

std::string make(const std::string& folder) {
    makeFolder(folder);
    for (const char* part : kParts) {
        makeFolder(fs::path(folder) / part);
        for (const auto& entry : fs::directory_iterator(part)) {
            place(entry.path(), fs::path(folder) / part / entry.path().filename(), kReadable);
        }
    }
    const fs::path program = fs::path(folder) / kProgram;
    place(kProgram, program, kRunnable);
    return program.string();
}

}  // namespace RunFolder
