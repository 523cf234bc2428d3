#pragma once

#include <string>

#include "support/ScratchFolder.h"

// A scratch folder holding "Textures/" and "Audio/", made UserPaths' base
// data folder for the life of the object, for the pictures and sounds a test
// writes itself; the earlier base folder is put back afterwards.
class ScratchBaseFolder {
public:
    ScratchBaseFolder();
    ~ScratchBaseFolder();
    ScratchBaseFolder(const ScratchBaseFolder&) = delete;
    ScratchBaseFolder& operator=(const ScratchBaseFolder&) = delete;

    // The folder, ending in "/" as a base folder does.
    const std::string& path() const { return base; }

private:
    ScratchFolder folder;
    std::string base;
    std::string previousBaseFolder;
};
