#pragma once

#include <string>

// Whole files as bytes, for tests that compare or plant the files the game
// writes and reads.
namespace FileBytes {

// The file's bytes; empty when it cannot be read.
std::string read(const std::string& path);
// Replaces the file with the bytes.
void write(const std::string& path, const std::string& bytes);

}  // namespace FileBytes
