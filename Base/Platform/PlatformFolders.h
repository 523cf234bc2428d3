#pragma once

#include <string>

// The file-system questions the engine asks of the operating system: where a
// user's application data lives, making folders and removing files.
class PlatformFolders {
public:
    // The user's application-data folder ($XDG_DATA_HOME when set and
    // absolute, else ~/.local/share), created if missing; empty when none
    // can be found or made.
    static std::string getAppDataFolder();

    // Creates one folder level; true when it exists afterwards.
    static bool createDirectory(const std::string& path);

    // Removes a file; true on success.
    static bool removeFile(const std::string& path);

    static const char* getPathSeparator() { return "/"; }
};
