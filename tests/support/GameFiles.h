#pragma once

// Writes the files a player's first session leaves in the user data folder,
// each with the game's own writer: the default options, the profile "Ann"
// with save number 0 (next number 1) and the default high scores. The user
// data folder must already be set up (UserPaths). Fails the calling test
// when a write fails.
namespace GameFiles {

void writeDefaults();

}  // namespace GameFiles
