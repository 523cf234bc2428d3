/*
 * Converts the profiles file to and from text, repairing what it cannot read. decode splits the
 * text into lines without their line ends and reads the three header numbers. It then hands the
 * remaining lines to a ProfileReader, which builds one Profile per pair of lines, tracks the save
 * numbers already taken and at the end numbers the profiles left without one. Each repair is
 * logged through logRepair and reading continues, so a damaged file still yields what it holds.
 * encode writes the same layout back, and giveSaveNumber serves both the reader and callers that
 * create new profiles.
 */
#include "Game/FrontEnd/ProfileFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "Base/FatalError.h"
#include "Base/Log.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/HighScoreFile.h"
#include "Game/PlayAreaCore/Difficulty.h"

namespace {

const char kEndOfLine = '\n';
const char kCarriageReturn = '\r';
const int kFirstRow = 1;
// Save numbers run from 0 to this, so that the next one always fits an int.
const int kMaxSaveNumber = 999999999;
// Marks a profile whose save number is still to be given; it lies outside the valid range 0 to
// kMaxSaveNumber.
const int kNoSaveNumber = -1;

// A line end may carry any number of carriage returns, so a name never ends
// in one: it would not read back as written.
void dropCarriageReturns(std::string* line) {
    // For example, a name followed by two carriage returns is cut back to the bare name.
    while (!line->empty() && line->back() == kCarriageReturn) {
        line->pop_back();
    }
}

// The file's lines, without their line ends; an empty file has none.
std::vector<std::string> splitLines(const std::string& text) {
    // std::getline drops each newline and gives no extra empty line after a final one. Blank lines
    // in the middle stay as empty strings.
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        dropCarriageReturns(&line);
        lines.push_back(line);
    }
    return lines;
}

// Reads a decimal int that makes up the whole of the text but for
// surrounding blanks; false when there is none or it does not fit.
bool parseInt(const std::string& text, int* value) {
    // strtol skips leading white space itself. errno is cleared first because strtol only sets it
    // on failure. For example, " 42" followed by a tab reads 42, while "42x", an empty text and
    // values past INT_MAX are rejected.
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long parsed = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
        return false;
    }
    while (*end == ' ' || *end == '\t') {
        ++end;
    }
    if (*end != '\0') {
        return false;
    }
    *value = static_cast<int>(parsed);
    return true;
}

void logRepair(const std::string& what, const std::string& path) {
    LOG("ERROR! Player profiles file is damaged: " + what + ": ", path);
}

// Reads the profiles' lines from first on, one pair a profile, as many as
// the count says (all there are when the count is unusable).
class ProfileReader {
public:
    // Holds references to the lines and the path, so it must not outlive the decode call that made
    // them.
    ProfileReader(const std::vector<std::string>& lines, const std::string& path,
                  ProfileFile::Contents* contents)
        : lines(lines), path(path), contents(contents) {}

    // A negative count means the count is unknown: the loop then runs until the lines run out and
    // reports no shortage or surplus. With a count of 3 but lines for only two profiles, the third
    // pass finds no line, logs it and keeps the two. After the loop, line points just past the
    // last pair read, so any line left there under a known count is logged as surplus.
    void read(size_t first, int count) {
        size_t line = first;
        for (int k = 1; count < 0 || k <= count; ++k, line += 2) {
            if (line >= lines.size()) {
                if (count >= 0) {
                    logRepair("it ends before profile " + std::to_string(k) +
                                  ", the profiles before it are kept",
                              path);
                }
                break;
            }
            readProfile(k, line);
        }
        if (count >= 0 && line < lines.size()) {
            logRepair("lines after the last profile are left out", path);
        }
        giveNewSaveNumbers();
    }

private:
    // row also becomes the profile's index, so indexes run 1, 2, 3 in file order.
    void readProfile(int row, size_t line) {
        const std::string where = "profile " + std::to_string(row);
        int saveNumber = kNoSaveNumber;
        Difficulty difficulty = Difficulty::Normal;
        readNumbers(lines[line], where, &saveNumber, &difficulty);
        std::string name;
        if (line + 1 < lines.size()) {
            name = lines[line + 1];
        } else {
            logRepair(where + " has no name, it keeps an empty one", path);
        }
        // Cutting can move a carriage return from inside the name to its new end, where it would
        // not read back, so trailing carriage returns are dropped again.
        if (name.size() > static_cast<size_t>(HighScoreFile::kMaxNameLength)) {
            logRepair(where + " has a name too long, it is cut short", path);
            name.resize(HighScoreFile::kMaxNameLength);
            dropCarriageReturns(&name);
        }
        Profile* profile = NEW_OR_EXIT(Profile());
        profile->setName(name);
        profile->setIndex(row);
        profile->setSaveNumber(saveNumber);
        profile->setDifficulty(difficulty);
        contents->profiles.push_back(profile);
    }

    // The save number (kNoSaveNumber unless usable and not taken yet) and
    // the difficulty (normal unless it is one) from their line.
    void readNumbers(const std::string& text, const std::string& where, int* saveNumber,
                     Difficulty* difficulty) {
        std::istringstream fields(text);
        std::string saveField;
        std::string difficultyField;
        std::string rest;
        // The save number is the first word, and the difficulty is the second word plus the rest
        // of the line. So "5 1 x" gives a difficulty text of "1 x", which fails, while trailing
        // blanks still pass parseInt.
        fields >> saveField >> difficultyField;
        std::getline(fields, rest);
        int value = 0;
        if (!parseInt(saveField, &value) || value < 0 || value > kMaxSaveNumber) {
            logRepair(where + " has no usable save number, it is given a new one", path);
        } else if (!usedSaveNumbers.insert(value).second) {
            logRepair(where + " shares its save number, it is given a new one", path);
        } else {
            *saveNumber = value;
        }
        std::optional<Difficulty> stored;
        if (parseInt(difficultyField + rest, &value)) {
            // difficultyFromNumber decides which numbers are difficulties; any number it rejects
            // leaves the difficulty at normal.
            stored = difficultyFromNumber(value);
        }
        if (!stored) {
            logRepair(where + " has no usable difficulty, it plays at normal", path);
        } else {
            *difficulty = *stored;
        }
    }

    // Keeps the next save number above every one in use, then numbers the
    // profiles that had none.
    void giveNewSaveNumbers() {
        // The raise comes first so that the numbers handed out below cannot collide with kept
        // ones. For example, with 3 and 7 in use and a next number of 5, next is raised to 8, and
        // two profiles without a number then get 8 and 9.
        if (!usedSaveNumbers.empty() && contents->nextSaveNumber <= *usedSaveNumbers.rbegin()) {
            logRepair("its next save number is in use, it is raised", path);
            contents->nextSaveNumber = *usedSaveNumbers.rbegin() + 1;
        }
        for (Profile* profile : contents->profiles) {
            if (profile->getSaveNumber() == kNoSaveNumber) {
                // No hasSavedGame is passed here, so saved games on disk are not consulted while
                // reading.
                profile->setSaveNumber(
                    ProfileFile::giveSaveNumber(&contents->nextSaveNumber, contents->profiles));
            }
        }
    }

    const std::vector<std::string>& lines;
    const std::string& path;
    ProfileFile::Contents* contents;
    std::set<int> usedSaveNumbers;
};

// These are line indexes of the header; profiles start on the line after the count.
enum HeaderLine {
    kNextSaveNumberLine = 0,
    kSelectedRowLine = 1,
    kCountLine = 2,
    kFirstProfileLine
};

}  // namespace

namespace ProfileFile {

// Produces the layout decode expects: three header lines, then for each profile a line with its
// save number and difficulty number separated by one space, followed by a name line. selectedRow
// is written as stored.
std::string encode(const Contents& contents) {
    std::string text = std::to_string(contents.nextSaveNumber) + kEndOfLine +
                       std::to_string(contents.selectedRow) + kEndOfLine +
                       std::to_string(contents.profiles.size()) + kEndOfLine;
    for (const Profile* profile : contents.profiles) {
        text += std::to_string(profile->getSaveNumber()) + " " +
                std::to_string(difficultyNumber(profile->getDifficulty())) + kEndOfLine +
                profile->getName() + kEndOfLine;
    }
    return text;
}

// Numbers are handed out in order while any remain. The bound is checked before the
// post-increment, so nextSaveNumber stops at kMaxSaveNumber plus one and never overflows. For
// example, a next of 999999999 gives that number and becomes 1000000000; a later call skips the
// loop and, with profiles holding 0, 1 and 3, returns 2. An empty hasSavedGame treats every number
// as having no saved game.
int giveSaveNumber(int* nextSaveNumber, const std::list<Profile*>& profiles,
                   const std::function<bool(int)>& hasSavedGame) {
    const auto onDisk = [&hasSavedGame](int number) {
        return hasSavedGame != nullptr && hasSavedGame(number);
    };
    while (*nextSaveNumber <= kMaxSaveNumber) {
        const int number = (*nextSaveNumber)++;
        if (!onDisk(number)) {
            return number;
        }
    }
    std::set<int> taken;
    for (const Profile* profile : profiles) {
        taken.insert(profile->getSaveNumber());
    }
    int lowest = 0;
    while (taken.count(lowest) > 0 || onDisk(lowest)) {
        ++lowest;
    }
    return lowest;
}

// Empty text leaves contents as the caller set them, with no repairs logged. A header field that
// cannot be read keeps the caller's value.
void decode(const std::string& text, const std::string& path, Contents* contents) {
    const std::vector<std::string> lines = splitLines(text);
    if (lines.empty()) {
        return;
    }
    int value = 0;
    // kMaxSaveNumber plus one is accepted because giveSaveNumber leaves that value once every
    // number has been given.
    if (lines.size() > kNextSaveNumberLine && parseInt(lines[kNextSaveNumberLine], &value) &&
        value >= 0 && value <= kMaxSaveNumber + 1) {
        contents->nextSaveNumber = value;
    } else {
        logRepair("no usable next save number", path);
    }
    // Any int is accepted here; whether the row holds a profile is checked after the profiles are
    // read.
    if (lines.size() > kSelectedRowLine && parseInt(lines[kSelectedRowLine], &value)) {
        contents->selectedRow = value;
    } else {
        logRepair("no usable selected row", path);
    }
    int count = -1;
    if (lines.size() <= kCountLine || !parseInt(lines[kCountLine], &count) || count < 0) {
        logRepair("no usable number of profiles, every profile it holds is read", path);
        // The count is reset because parseInt may already have stored a negative value.
        count = -1;
    }
    ProfileReader(lines, path, contents).read(kFirstProfileLine, count);

    const int rows = static_cast<int>(contents->profiles.size());
    // With no profiles, the selected row is left as read.
    if (rows > 0 && (contents->selectedRow < kFirstRow || contents->selectedRow > rows)) {
        logRepair("its selected row has no profile, the first one is selected", path);
        contents->selectedRow = kFirstRow;
    }
}

}  // namespace ProfileFile
