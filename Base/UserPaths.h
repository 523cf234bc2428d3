#pragma once

#include <string>

// Where the game's files lie: the read-only base data folder (pictures under
// "Textures/", sounds under "Audio/") and the per-user data folder holding
// the log, options, profiles, high scores and saved games.
class UserPaths {
public:
    // The one instance, created on first use; never null.
    static UserPaths* getInstance();
    static void destroyInstance();

    void setBaseFolder(const std::string& folder) { baseFolder = folder; }
    const std::string& getBaseFolder() const { return baseFolder; }
    void setAppFolderName(const std::string& name) { appFolderName = name; }

    // The user data folder without a trailing separator, every level
    // created if missing; "." (the working folder) when there is no
    // application-data folder or the folder cannot be made.
    std::string getUserDataFolder() const;
    // Where the user data folder belongs, made or not; empty when there is
    // no application-data folder.
    std::string getIntendedUserDataFolder() const;
    static std::string getWorkingFolder();
    static std::string getPathSeparator();

    // Creates one folder level: 0 when it exists afterwards, else -1.
    static int createDirectory(const std::string& path);
    // True when the path opens for reading; never waits on a pipe or device.
    static bool fileExists(const std::string& path);
    static bool fileExistsInBaseFolder(const std::string& name);
    // Removes the file if there is one: 0 when it is gone, -1 when it could
    // not be removed.
    static int deleteFile(const std::string& path);
    static void getScreenSize(int* width, int* height);

private:
    UserPaths() = default;

    static UserPaths* instance;  // owned; see destroyInstance

    std::string baseFolder;
    std::string appFolderName;
};
