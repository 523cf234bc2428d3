#pragma once

#include <string>

// A run folder of a test's own for the real program: the build's program
// and its Textures/ and Audio/, as hard links where the folder shares the
// build's file system and as copies where it does not. A test may remove
// parts, and the build's own stay whole (it must not change a file in
// place, which may be the build's own); and whoever may enter the folder
// reaches all of it through the folder alone, never through the build
// folder, which may lie where no other user may enter (root's home).
namespace RunFolder {

// Fills the folder (made when missing) from the build's run folder, this
// process's working folder; the program's path in it.
std::string make(const std::string& folder);

}  // namespace RunFolder
