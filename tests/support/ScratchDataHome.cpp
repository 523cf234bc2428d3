/*
 * Points XDG_DATA_HOME at a fresh folder and asks UserPaths for the user data folder below it; the
 * destructor drops the UserPaths instance and restores both variables, unsetting any that were
 * absent.
 */
#include "support/ScratchDataHome.h"

#include <stdlib.h>

#include <filesystem>

#include "Base/UserPaths.h"

namespace {

const char* const kDataHome = "XDG_DATA_HOME";
const char* const kHome = "HOME";

// Keeps an unset variable apart from one set to empty, so that restore can unset it rather than
// leave it empty.
std::optional<std::string> variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

}  // namespace

ScratchDataHome::ScratchDataHome()
    : dataHome(folder.path() + "/data"),
      previousDataHome(variable(kDataHome)),
      previousHome(variable(kHome)) {
    std::filesystem::create_directory(dataHome);
    setenv(kDataHome, dataHome.c_str(), 1);
    UserPaths::getInstance()->setAppFolderName(kAppFolderName);
    userDataFolder = UserPaths::getInstance()->getIntendedUserDataFolder();
}

ScratchDataHome::~ScratchDataHome() {
    UserPaths::destroyInstance();
    restore(kDataHome, previousDataHome);
    restore(kHome, previousHome);
}
