#pragma once

#include <string>

class HighScoreTable;

// The bytes of "highscores.dat": random filler around the first eight rows
// of the table, each row's name, points and gold-medal count stored as a
// length byte and characters shifted by their place in the field.
namespace HighScoreFile {

// The longest name a row can hold: the name's length byte is read as a
// signed byte.
const int kMaxNameLength = 62;

// The first eight rows of the table; longer names are cut short. The
// filler is drawn from the C random generator.
std::string encode(const HighScoreTable& table);

// Adds the rows the bytes hold to the table, at most eight. Reading stops
// (logged with the path) at a length byte that cannot be right or where the
// file ends, keeping the rows before; a number that does not read keeps the
// value of the row before, as an empty one does.
void decode(const std::string& bytes, const std::string& path, HighScoreTable* table);

}  // namespace HighScoreFile
