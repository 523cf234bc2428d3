#pragma once

#include <string>

// A fresh private folder in the temporary folder for the life of the object,
// removed afterwards with all it holds, folders a test made read-only too.
// Throws when the folder cannot be made, which fails the test that wants it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, without a trailing separator.
    const std::string& path() const { return folder; }

private:
    std::string folder;
};
