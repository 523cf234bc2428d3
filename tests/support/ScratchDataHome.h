#pragma once

#include <optional>
#include <string>

#include "support/ScratchFolder.h"

// A throw-away user data folder for the life of the object: XDG_DATA_HOME
// names a fresh "data" folder inside a scratch folder of its own, and
// UserPaths gives the game's app folder name below it. Afterwards UserPaths
// is destroyed, XDG_DATA_HOME and HOME (which a test may point elsewhere)
// are as they were, and the scratch folder is removed.
class ScratchDataHome {
public:
    // The name the game gives its own folder below the maker's.
    static constexpr const char* kAppFolderName = "JaxJetley";

    ScratchDataHome();
    ~ScratchDataHome();
    ScratchDataHome(const ScratchDataHome&) = delete;
    ScratchDataHome& operator=(const ScratchDataHome&) = delete;

    // XDG_DATA_HOME, without a trailing separator.
    const std::string& path() const { return dataHome; }
    // The game's user data folder below it, made or not.
    const std::string& userFolder() const { return userDataFolder; }
    // The scratch folder, with room for other files beside the data home.
    const std::string& scratch() const { return folder.path(); }

private:
    ScratchFolder folder;
    std::string dataHome;
    std::string userDataFolder;
    std::optional<std::string> previousDataHome;
    std::optional<std::string> previousHome;
};
