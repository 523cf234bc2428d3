#pragma once

#include <functional>
#include <list>
#include <string>

class Profile;

// The text of "profiles.dat": the next save number, the selected row, the
// number of profiles, then for each profile a line with its save number and
// difficulty and a line with its name.
namespace ProfileFile {

// What a file holds.
struct Contents {
    int nextSaveNumber = 0;
    int selectedRow = 1;
    std::list<Profile*> profiles;  // in row order, rows numbered from 1; owned by the reader
};

std::string encode(const Contents& contents);

// Reads the text into contents, whose profiles the caller owns afterwards.
// A damaged file is repaired field by field, each repair logged with the
// path: unreadable numbers, difficulties other than 0 to 2 and names too
// long for the high-score table are mended, a profile cut short keeps what
// it has, a save number that is missing or taken gives the profile a new
// one, the next save number is kept above every save number in use, and a
// selected row without a profile becomes row 1.
void decode(const std::string& text, const std::string& path, Contents* contents);

// The save number a new profile takes: the next save number, which then
// grows, as long as numbers are left; after the last one, the lowest that
// none of the profiles has. A number for which hasSavedGame answers true
// (a saved game of a profile no longer listed lies on disk) is passed over,
// so that the new profile never takes over that game.
int giveSaveNumber(int* nextSaveNumber, const std::list<Profile*>& profiles,
                   const std::function<bool(int)>& hasSavedGame = nullptr);

}  // namespace ProfileFile
