/*
 * Swaps UserPaths' base folder for a scratch one holding Textures and Audio, and puts the earlier
 * base back on destruction.
 */
#include "support/ScratchBaseFolder.h"

#include <filesystem>

#include "Base/UserPaths.h"

ScratchBaseFolder::ScratchBaseFolder()
    : base(folder.path() + "/"), previousBaseFolder(UserPaths::getInstance()->getBaseFolder()) {
    std::filesystem::create_directory(base + "Textures");
    std::filesystem::create_directory(base + "Audio");
    UserPaths::getInstance()->setBaseFolder(base);
}

ScratchBaseFolder::~ScratchBaseFolder() {
    UserPaths::getInstance()->setBaseFolder(previousBaseFolder);
}
