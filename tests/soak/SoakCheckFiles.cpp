// The soak's file check: reads the game's files in the user data folder that
// XDG_DATA_HOME gives with the game's own readers and prints what is wrong.
// Exit code 0 when every file reads as the game wrote it, 1 otherwise.

#include <cstdlib>
#include <iostream>
#include <string>

#include "Base/UserPaths.h"
#include "support/UserFilesCheck.h"

namespace {

const char* const kAppFolderName = "JaxJetley";

}  // namespace

int main() {
    UserPaths::getInstance()->setAppFolderName(kAppFolderName);
    const std::vector<std::string> problems = UserFilesCheck::check();
    for (const std::string& problem : problems) {
        std::cout << problem << std::endl;
    }
    UserPaths::destroyInstance();
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
