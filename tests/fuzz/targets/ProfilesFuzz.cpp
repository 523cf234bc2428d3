// "profiles.dat": the profiles file as the profile screen reads it through
// ProfileFile::decode and writes it through ProfileFile::encode. The reader
// refuses nothing: it mends a damaged file field by field. So the target
// checks what the mended contents are (profiles the screen can show, no two
// sharing a saved game, the next save number above them all) and that,
// once written, they read back the same with nothing left to mend.

#include <list>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/HighScoreFile.h"
#include "Game/FrontEnd/ProfileFile.h"

namespace {

const char* const kPath = "/fuzz/profiles.dat";

// Decoded contents, with the profiles deleted with the object.
struct Decoded {
    Decoded() = default;
    Decoded(const Decoded&) = delete;
    Decoded& operator=(const Decoded&) = delete;
    ~Decoded() {
        for (Profile* profile : contents.profiles) {
            delete profile;
        }
    }

    ProfileFile::Contents contents;
};

using ProfileValues = std::tuple<std::string, int, int, int>;

std::vector<ProfileValues> valuesOf(const ProfileFile::Contents& contents) {
    std::vector<ProfileValues> values;
    for (const Profile* profile : contents.profiles) {
        values.emplace_back(profile->getName(), profile->getIndex(), profile->getSaveNumber(),
                            difficultyNumber(profile->getDifficulty()));
    }
    return values;
}

// Contents the profile screen can take over: rows numbered from 1 in
// order, difficulties it knows, names a high-score row can hold on one line,
// every save number its own and below the next one, and a selected row
// that has a profile.
void checkUsable(const ProfileFile::Contents& contents) {
    std::set<int> saveNumbers;
    int row = 1;
    for (const Profile* profile : contents.profiles) {
        FUZZ_CHECK(profile->getIndex() == row++, "the rows are not numbered in order");
        const int difficulty = difficultyNumber(profile->getDifficulty());
        FUZZ_CHECK(difficultyFromNumber(difficulty).has_value(),
                   "unknown difficulty " + std::to_string(difficulty));
        FUZZ_CHECK(profile->getName().size() <= static_cast<size_t>(HighScoreFile::kMaxNameLength),
                   "a name too long for the high scores");
        FUZZ_CHECK(profile->getName().find('\n') == std::string::npos,
                   "a name of more than one line");
        FUZZ_CHECK(profile->getSaveNumber() >= 0, "a negative save number");
        FUZZ_CHECK(saveNumbers.insert(profile->getSaveNumber()).second,
                   "two profiles share save number " + std::to_string(profile->getSaveNumber()));
        FUZZ_CHECK(profile->getSaveNumber() < contents.nextSaveNumber,
                   "a save number at or above the next one");
    }
    const int rows = static_cast<int>(contents.profiles.size());
    FUZZ_CHECK(rows == 0 || (contents.selectedRow >= 1 && contents.selectedRow <= rows),
               "the selected row has no profile");
}

}  // namespace

void fuzzOneInput(const std::string& input) {
    // As the screen reads it: its next save number starts at 0.
    Decoded read;
    ProfileFile::decode(input, kPath, &read.contents);
    checkUsable(read.contents);

    // Written, the mended contents read back the same, with no repair.
    const std::string written = ProfileFile::encode(read.contents);
    fuzz::LogLines log;
    Decoded again;
    again.contents.nextSaveNumber = 7;
    again.contents.selectedRow = 3;
    ProfileFile::decode(written, kPath, &again.contents);
    FUZZ_CHECK(log.empty(), "the written file needed repairs: " + log.text());
    FUZZ_CHECK(valuesOf(again.contents) == valuesOf(read.contents),
               "the profiles read back differ");
    FUZZ_CHECK(again.contents.nextSaveNumber == read.contents.nextSaveNumber,
               "the next save number read back differs");
    FUZZ_CHECK(again.contents.selectedRow == read.contents.selectedRow,
               "the selected row read back differs");
    FUZZ_CHECK(ProfileFile::encode(again.contents) == written, "the file written again differs");
}

std::vector<FuzzSeed> fuzzSeeds() {
    struct Seed {
        const char* name;
        int nextSaveNumber;
        int selectedRow;
        std::vector<ProfileValues> profiles;  // name, (row), save number, difficulty
    };
    const Seed seeds[] = {
        {"first-start", 1, 1, {{"Player 1", 1, 0, 1}}},
        {"three-players", 9, 2, {{"Ann Lee", 1, 0, 0}, {"", 2, 8, 2}, {"  Bo  Vance ", 3, 3, 1}}},
        {"eight-players",
         1000,
         8,
         {{"A", 1, 0, 0},
          {"Bee", 2, 1, 1},
          {"Cyd", 3, 2, 2},
          {"Dee", 4, 999, 0},
          {"Ed", 5, 4, 1},
          {"Flo", 6, 5, 2},
          {"Gus", 7, 6, 0},
          {std::string(HighScoreFile::kMaxNameLength, 'H'), 8, 7, 1}}},
    };
    std::vector<FuzzSeed> written;
    for (const Seed& seed : seeds) {
        Decoded made;
        made.contents.nextSaveNumber = seed.nextSaveNumber;
        made.contents.selectedRow = seed.selectedRow;
        for (const auto& [name, row, saveNumber, difficulty] : seed.profiles) {
            Profile* profile = new Profile();
            profile->setName(name);
            profile->setIndex(row);
            profile->setSaveNumber(saveNumber);
            profile->setDifficulty(difficultyFromNumber(difficulty).value());
            made.contents.profiles.push_back(profile);
        }
        written.push_back({seed.name, ProfileFile::encode(made.contents)});
    }
    return written;
}
