/*
 * Small helpers for the game's files in the user data folder. They build a path, replace a file
 * through PlatformFileReplacer (0 means success), read a whole file in binary, and pad a byte
 * string with random filler.
 */
#include "Game/FrontEnd/UserFile.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "Base/Platform/PlatformFileReplacer.h"
#include "Base/UserPaths.h"

namespace {

// Filler bytes take the values 0 to 254.
const int kFillerRange = 255;

}  // namespace

namespace UserFile {

std::string path(const std::string& name) {
    return UserPaths::getInstance()->getUserDataFolder() + UserPaths::getPathSeparator() + name;
}

bool replace(const std::string& path, const std::string& bytes) {
    return PlatformFileReplacer::replace(path, bytes) == 0;
}

bool read(const std::string& path, std::string* bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return false;
    }
    // Reading runs to end of file. Reaching the end sets eof and fail but not bad, so only bad
    // reports a real read error.
    bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

void appendFiller(std::string* bytes, int count) {
    for (int i = 0; i < count; ++i) {
        bytes->push_back(static_cast<char>(std::rand() % kFillerRange));
    }
}

}  // namespace UserFile
