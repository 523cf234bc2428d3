/*
 * Locates, reads, replaces and sets aside the player's files in the user data folder, and pads
 * scrambled ones with random filler. The per-object keptFiles set ties the methods together. read
 * adds a path it found but could not read and drops it after a good read, and setAside adds a path
 * it could not move. replace refuses any path in the set, so a file the game could not read is not
 * written over with defaults.
 */
#include "Base/UserFile.h"

#include <algorithm>
#include <cstdlib>

#include "Base/Log.h"
#include "Base/Platform/PlatformFileReplacer.h"
#include "Base/Platform/PlatformFolders.h"
#include "Base/UserPaths.h"

namespace {

// Filler bytes take the values 0 to 254.
const int kFillerRange = 255;

const char* const kDamagedSuffix = ".damaged";
// Set-aside names tried before giving up: far more than damage ever leaves.
const int kMaxSetAsideNames = 1000;

}  // namespace

std::string UserFile::path(const std::string& name) {
    return UserPaths::getInstance()->getUserDataFolder() + UserPaths::getPathSeparator() + name;
}

bool UserFile::exists(const std::string& path) {
    return PlatformFolders::kindOf(path) != PlatformFolders::Kind::Nothing;
}

bool UserFile::replace(const std::string& path, const std::string& bytes) {
    // A path stays refused until read succeeds on it; a failed replace adds nothing to the set.
    if (keptFiles.count(path) > 0) {
        LOG("ERROR! File could not be read, it is kept as it is and not written over: ", path);
        return false;
    }
    return PlatformFileReplacer::replace(path, bytes) == 0;
}

bool UserFile::read(const std::string& path, std::string* bytes) {
    std::string errorText;
    switch (PlatformFolders::readFile(path, bytes, &errorText)) {
        case PlatformFolders::ReadResult::Read:
            // A good read lifts an earlier refusal, so the file can be written again.
            keptFiles.erase(path);
            return true;
        // A missing file is not added to the kept set, so replace may write it; a path kept from
        // an earlier failed read stays kept.
        case PlatformFolders::ReadResult::Missing:
            return false;
        case PlatformFolders::ReadResult::NotAFile:
            LOG("ERROR! Not a regular file, the defaults stand in for it and it is left as it "
                "is: ",
                path);
            keptFiles.insert(path);
            return false;
        case PlatformFolders::ReadResult::Unreadable:
            LOG("ERROR! File cannot be read (" + errorText +
                    "), the defaults stand in for it and it is not written over: ",
                path);
            keptFiles.insert(path);
            return false;
    }
    return false;
}

bool UserFile::holdsOnlyZeros(const std::string& bytes) {
    // An empty string yields false, so an empty file does not count as zero-filled.
    return !bytes.empty() &&
           std::all_of(bytes.begin(), bytes.end(), [](char byte) { return byte == '\0'; });
}

bool UserFile::setAside(const std::string& path) {
    // The first free name is taken; one taken meanwhile by another copy of
    // the program is never replaced, the next is tried.
    for (int number = 1; number <= kMaxSetAsideNames; ++number) {
        const std::string aside =
            path + kDamagedSuffix + (number == 1 ? std::string() : std::to_string(number));
        if (PlatformFolders::kindOf(aside) != PlatformFolders::Kind::Nothing) {
            continue;
        }
        if (PlatformFolders::renameWithoutReplacing(path, aside)) {
            LOG("Damaged file set aside as " + aside + ": ", path);
            return true;
        }
        // A failed rename that leaves the name still free was not caused by a taken name, so the
        // loop stops; if the name was taken meanwhile, the next one is tried.
        if (PlatformFolders::kindOf(aside) == PlatformFolders::Kind::Nothing) {
            break;
        }
    }
    LOG("ERROR! Damaged file could not be set aside, it is kept as it is: ", path);
    keptFiles.insert(path);
    return false;
}

void UserFile::removeLeftovers() {
    const std::string folder = UserPaths::getInstance()->getUserDataFolder();
    for (const std::string& removed : PlatformFileReplacer::removeLeftovers(folder)) {
        LOG("Removed a temporary file left by a write that did not finish: ", removed);
    }
}

void UserFile::appendFiller(std::string* bytes, int count) {
    for (int i = 0; i < count; ++i) {
        bytes->push_back(static_cast<char>(std::rand() % kFillerRange));
    }
}
