#pragma once

#include <string>

// The file-system questions the engine asks of the operating system: where a
// user's application data lives, making folders, looking at what lies at a
// path, and moving, removing and reading files.
class PlatformFolders {
public:
    // What lies at a path.
    enum class Kind { Nothing, RegularFile, Other };

    // How reading a whole file went.
    enum class ReadResult {
        Read,        // the bytes are the whole file
        Missing,     // nothing lies at the path
        NotAFile,    // a folder, pipe, device or socket lies there
        Unreadable,  // a file lies there that cannot be opened or read
    };

    // The user's application-data folder ($XDG_DATA_HOME when set and
    // absolute, else ~/.local/share), not created; empty when there is no
    // home folder.
    static std::string getAppDataFolder();

    // Creates every missing level of an absolute path; true when it is a
    // folder afterwards.
    static bool createPath(const std::string& path);
    // Creates one folder level; true when it exists afterwards.
    static bool createDirectory(const std::string& path);
    // The working folder; "." when it cannot be told.
    static std::string getWorkingFolder();

    static Kind kindOf(const std::string& path);
    // True when the path opens for reading; never waits on a pipe or device.
    static bool opensForReading(const std::string& path);
    // Reads a regular file whole into bytes, never waiting on a pipe or
    // device in its place; on failure errorText tells why.
    static ReadResult readFile(const std::string& path, std::string* bytes, std::string* errorText);
    // Gives a file a new name when nothing has that name yet; false when
    // something does or the file could not be moved.
    static bool renameWithoutReplacing(const std::string& from, const std::string& to);

    // Removes a file; true on success.
    static bool removeFile(const std::string& path);

    static const char* getPathSeparator() { return "/"; }
};
