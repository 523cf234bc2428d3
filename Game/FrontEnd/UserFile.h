#pragma once

#include <string>

// The game's own files in the user data folder: where they lie, how one is
// replaced whole, and the random filler that pads the scrambled ones.
namespace UserFile {

// The user data folder, the path separator and the file name.
std::string path(const std::string& name);

// Replaces the file at path with the bytes, whole or not at all (see
// PlatformFileReplacer); false when the file could not be replaced.
bool replace(const std::string& path, const std::string& bytes);

// The whole file as bytes; false when it cannot be opened.
bool read(const std::string& path, std::string* bytes);

// Appends count filler bytes drawn from the C random generator, each below
// 255.
void appendFiller(std::string* bytes, int count);

}  // namespace UserFile
