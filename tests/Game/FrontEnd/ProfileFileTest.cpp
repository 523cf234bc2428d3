/*
 * Checks the text form of the player profiles file: the next save number, the selected row, the
 * profile count, then for each profile a line "saveNumber difficulty" and a line with its name.
 * ProfileFile::encode writes Contents as that text, and ProfileFile::decode parses it into
 * Contents, logging a damage line per broken field. Decoded wraps decode, owns the profiles it
 * allocates, and turns them into plain Expected rows for comparison. The damage cases show that
 * each bad field is repaired on its own and logged once, and that save numbers stay distinct and
 * below the next save number.
 */
#include "Game/FrontEnd/ProfileFile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Game/Campaign/Profile.h"
#include "support/LogCapture.h"

namespace {

// Used only in log lines; the damage test checks that every line names it.
const char* const kPath = "/home/ann/profiles.dat";

struct Expected {
    std::string name;
    int saveNumber;
    // Difficulty as the number the file uses, via difficultyNumber: Easy is 0 and Hard is 2 in
    // WritesOneItemALine.
    int difficulty;
};

// Decodes the text; the profiles are deleted with the object.
class Decoded {
public:
    // decode fills contents with newly allocated profiles, which the destructor deletes.
    explicit Decoded(const std::string& text) { ProfileFile::decode(text, kPath, &contents); }
    ~Decoded() {
        for (Profile* profile : contents.profiles) {
            delete profile;
        }
    }
    // Also checks that each profile's index equals its 1-based row in the file.
    std::vector<Expected> profiles() const {
        std::vector<Expected> found;
        int row = 1;
        for (const Profile* profile : contents.profiles) {
            EXPECT_EQ(profile->getIndex(), row++);
            found.push_back({profile->getName(), profile->getSaveNumber(),
                             difficultyNumber(profile->getDifficulty())});
        }
        return found;
    }

    ProfileFile::Contents contents;
};

// Lets EXPECT_EQ compare vectors of Expected.
bool operator==(const Expected& a, const Expected& b) {
    return a.name == b.name && a.saveNumber == b.saveNumber && a.difficulty == b.difficulty;
}

void PrintTo(const Expected& profile, std::ostream* out) {
    *out << "{\"" << profile.name << "\", " << profile.saveNumber << ", " << profile.difficulty
         << "}";
}

TEST(ProfileFileTest, WritesOneItemALine) {
    Profile ann;
    ann.setName("Ann Lee");
    ann.setSaveNumber(3);
    ann.setDifficulty(Difficulty::Easy);
    Profile unnamed;
    unnamed.setSaveNumber(12);
    unnamed.setDifficulty(Difficulty::Hard);
    ProfileFile::Contents contents;
    contents.nextSaveNumber = 13;
    contents.selectedRow = 2;
    // Pointers to the stack profiles; encode only reads them, and they are never deleted by the
    // test.
    contents.profiles = {&ann, &unnamed};
    // Traced: 13 is the next save number, 2 the selected row, 2 the count, "3 0" is Ann Lee's save
    // 3 and Easy, and "12 2" is save 12 and Hard with an empty name line.
    EXPECT_EQ(ProfileFile::encode(contents), "13\n2\n2\n3 0\nAnn Lee\n12 2\n\n");
}

TEST(ProfileFileTest, ReadsWhatItWrites) {
    LogCapture log;
    // Leading and trailing spaces in "  Bo  " are kept, so names are not trimmed.
    Decoded file("13\n2\n3\n3 0\nAnn Lee\n12 2\n\n5 1\n  Bo  \n");
    EXPECT_EQ(file.contents.nextSaveNumber, 13);
    EXPECT_EQ(file.contents.selectedRow, 2);
    EXPECT_EQ(file.profiles(),
              (std::vector<Expected>{{"Ann Lee", 3, 0}, {"", 12, 2}, {"  Bo  ", 5, 1}}));
    EXPECT_EQ(ProfileFile::encode(file.contents), "13\n2\n3\n3 0\nAnn Lee\n12 2\n\n5 1\n  Bo  \n");
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST(ProfileFileTest, EmptyFileHoldsNothingAndIsNoDamage) {
    LogCapture log;
    // An empty text logs nothing and leaves nextSaveNumber at 0.
    Decoded file("");
    EXPECT_TRUE(file.profiles().empty());
    EXPECT_EQ(file.contents.nextSaveNumber, 0);
    EXPECT_TRUE(log.lines().empty());
}

// A damaged file: what is read from it, and the log line that says so.
struct DamageCase {
    const char* name;
    std::string text;
    std::vector<Expected> profiles;
    int nextSaveNumber;
    int selectedRow;
    const char* logged;
};

// Worked examples: in SaveNumberShared, Bo's duplicate 2 takes the next save number 4 and the next
// becomes 5. NextSaveNumberInUse raises 1 to 7, one past Bo's 6. In SaveNumbersRunOut, Bo gets the
// free number 1 and the next stays 1000000000. Names are cut to 62 characters, and in the
// carriage-return case the cut leaves 60 N and two returns, which are then dropped. An unusable
// selected row becomes 1.
const DamageCase kDamage[] = {
    {"CutInTheCount", "4\n1\n", {}, 4, 1, "no usable number of profiles"},
    {"CutBeforeAProfile",
     "4\n1\n3\n0 1\nAnn\n1 2\nBo\n",
     {{"Ann", 0, 1}, {"Bo", 1, 2}},
     4,
     1,
     "it ends before profile 3"},
    {"CutBeforeAName",
     "4\n1\n2\n0 1\nAnn\n1 2",
     {{"Ann", 0, 1}, {"", 1, 2}},
     4,
     1,
     "profile 2 has no name"},
    {"NegativeCount",
     "4\n1\n-2\n0 1\nAnn\n",
     {{"Ann", 0, 1}},
     4,
     1,
     "no usable number of profiles"},
    {"CountNotANumber",
     "4\n1\nthree\n0 1\nAnn\n1 0\nBo\n",
     {{"Ann", 0, 1}, {"Bo", 1, 0}},
     4,
     1,
     "no usable number of profiles"},
    {"CountTooLarge",
     "4\n1\n2000000000\n0 1\nAnn\n",
     {{"Ann", 0, 1}},
     4,
     1,
     "it ends before profile 2"},
    {"CountTooSmall",
     "4\n1\n1\n0 1\nAnn\n1 0\nBo\n",
     {{"Ann", 0, 1}},
     4,
     1,
     "lines after the last profile are left out"},
    {"DifficultyTooHigh",
     "4\n1\n1\n0 3\nAnn\n",
     {{"Ann", 0, 1}},
     4,
     1,
     "profile 1 has no usable difficulty"},
    {"DifficultyNegative",
     "4\n1\n1\n0 -1\nAnn\n",
     {{"Ann", 0, 1}},
     4,
     1,
     "profile 1 has no usable difficulty"},
    {"DifficultyMissing",
     "4\n1\n1\n0\nAnn\n",
     {{"Ann", 0, 1}},
     4,
     1,
     "profile 1 has no usable difficulty"},
    {"DifficultyWithGarbage",
     "4\n1\n1\n0 2x\nAnn\n",
     {{"Ann", 0, 1}},
     4,
     1,
     "profile 1 has no usable difficulty"},
    {"NameTooLong",
     "4\n1\n1\n0 2\n" + std::string(70, 'N') + "\n",
     {{std::string(62, 'N'), 0, 2}},
     4,
     1,
     "profile 1 has a name too long"},
    {"NameTooLongCutBeforeCarriageReturns",
     "4\n1\n1\n0 2\n" + std::string(60, 'N') + "\r\r\rN\n",
     {{std::string(60, 'N'), 0, 2}},
     4,
     1,
     "profile 1 has a name too long"},
    {"SaveNumberShared",
     "4\n1\n3\n2 0\nAnn\n2 1\nBo\n3 2\nCy\n",
     {{"Ann", 2, 0}, {"Bo", 4, 1}, {"Cy", 3, 2}},
     5,
     1,
     "profile 2 shares its save number"},
    {"SaveNumberNotANumber",
     "4\n1\n1\nx 2\nAnn\n",
     {{"Ann", 4, 2}},
     5,
     1,
     "profile 1 has no usable save number"},
    {"SaveNumberNegative",
     "4\n1\n1\n-3 2\nAnn\n",
     {{"Ann", 4, 2}},
     5,
     1,
     "profile 1 has no usable save number"},
    {"SaveNumberTooLarge",
     "4\n1\n1\n99999999999 2\nAnn\n",
     {{"Ann", 4, 2}},
     5,
     1,
     "profile 1 has no usable save number"},
    {"SaveNumbersRunOut",
     "1000000000\n1\n3\n999999999 1\nAnn\nx 1\nBo\n0 2\nCy\n",
     {{"Ann", 999999999, 1}, {"Bo", 1, 1}, {"Cy", 0, 2}},
     1000000000,
     1,
     "profile 2 has no usable save number"},
    {"NextSaveNumberInUse",
     "1\n1\n2\n0 1\nAnn\n6 1\nBo\n",
     {{"Ann", 0, 1}, {"Bo", 6, 1}},
     7,
     1,
     "its next save number is in use"},
    {"NextSaveNumberNotANumber",
     "many\n1\n1\n3 1\nAnn\n",
     {{"Ann", 3, 1}},
     4,
     1,
     "no usable next save number"},
    {"SelectedRowWithoutProfile",
     "4\n9\n1\n0 1\nAnn\n",
     {{"Ann", 0, 1}},
     4,
     1,
     "its selected row has no profile"},
    {"SelectedRowNotANumber",
     "4\nsecond\n2\n0 1\nAnn\n1 1\nBo\n",
     {{"Ann", 0, 1}, {"Bo", 1, 1}},
     4,
     1,
     "no usable selected row"},
    {"NoFieldReadable",
     std::string("\xff\xfe\0junk\n\n", 9),
     {},
     0,
     1,
     "no usable next save number"},
};

void PrintTo(const DamageCase& damage, std::ostream* out) {
    *out << damage.name;
}

class ProfileFileDamageTest : public ::testing::TestWithParam<DamageCase> {};

// Each case must log exactly one damage line with its reason, and every log line must name the
// file's path.
TEST_P(ProfileFileDamageTest, RepairsFieldByFieldWithALogLine) {
    LogCapture log;
    Decoded file(GetParam().text);
    EXPECT_EQ(file.profiles(), GetParam().profiles);
    EXPECT_EQ(file.contents.nextSaveNumber, GetParam().nextSaveNumber);
    EXPECT_EQ(file.contents.selectedRow, GetParam().selectedRow);
    EXPECT_EQ(log.count(std::string("Player profiles file is damaged: ") + GetParam().logged), 1)
        << (log.lines().empty() ? "" : log.lines().front());
    EXPECT_EQ(log.count(kPath), static_cast<int>(log.lines().size()));

    // No two profiles share a saved game, and new ones never meet theirs.
    std::set<int> saveNumbers;
    // The invariants kept after any repair: the save numbers are distinct and each is below
    // nextSaveNumber.
    for (const Expected& profile : file.profiles()) {
        EXPECT_TRUE(saveNumbers.insert(profile.saveNumber).second) << profile.saveNumber;
        EXPECT_LT(profile.saveNumber, file.contents.nextSaveNumber);
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, ProfileFileDamageTest, ::testing::ValuesIn(kDamage),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ProfileFileTest, ReadsLinesEndedTheOtherPlatformsWay) {
    LogCapture log;
    // Windows line endings parse like plain ones and log nothing.
    Decoded file("2\r\n1\r\n1\r\n1 0\r\nAnn\r\n");
    EXPECT_EQ(file.profiles(), (std::vector<Expected>{{"Ann", 1, 0}}));
    EXPECT_TRUE(log.lines().empty());
}

// A name kept with a carriage return at its end would lose it once written
// and read again.
TEST(ProfileFileTest, ALineEndWithSeveralCarriageReturnsLeavesNoneInTheName) {
    LogCapture log;
    // Several carriage returns before a newline are all stripped, from numbers and names alike.
    Decoded file("2\n1\n1\n1 0\r\r\nAnn\r\r\r\n");
    EXPECT_EQ(file.profiles(), (std::vector<Expected>{{"Ann", 1, 0}}));
    EXPECT_TRUE(log.lines().empty());
    // Encoding and decoding again gives the same profiles, so no return was left in the name.
    Decoded again(ProfileFile::encode(file.contents));
    EXPECT_EQ(again.profiles(), file.profiles());
}

}  // namespace
