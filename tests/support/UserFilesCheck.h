#pragma once

#include <string>
#include <vector>

// Reads every file the game keeps in the user data folder with the game's
// own readers (saved games through the in-game screen, which needs a
// display), as the program would at its next start, and tells what is
// wrong: a file a reader had to repair or refuse, too few rows or profiles,
// or a temporary file a replacement left behind. Files that are not there
// are fine: the game has not written them yet.
namespace UserFilesCheck {

// One line per problem, each naming its file; empty when all is well.
std::vector<std::string> check();

}  // namespace UserFilesCheck
