#include "Game/FrontEnd/HighScoreFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

#include "Base/FatalError.h"
#include "Base/Log.h"
#include "Base/UserFile.h"
#include "Game/Campaign/Score.h"
#include "Game/FrontEnd/HighScoreTable.h"

namespace {

// Filler blocks, in bytes: before the first row, after each of a row's
// three fields, and after the last row.
const int kLeadingFiller = 4762;
const int kAfterName = 4388;
const int kAfterPoints = 2678;
const int kAfterGoldMedals = 8302;
const int kTrailingFiller = 5771;

// A field is a length byte (its count plus the offset) and its characters,
// character k stored as c + k * step + shift.
struct FieldCode {
    int lengthOffset;
    int shift;
    int step;
    int maxLength;
};
// The longest decimal form of an int.
const int kMaxNumberLength = 11;
const FieldCode kName = {'A', 33, 2, HighScoreFile::kMaxNameLength};
const FieldCode kPoints = {'6', 'N', 1, kMaxNumberLength};
const FieldCode kGoldMedals = {'!', 'A', 1, kMaxNumberLength};
const int kByteValues = 256;

// An empty name reads as one blank.
const char* const kEmptyName = " ";

void appendField(std::string* bytes, const std::string& text, const FieldCode& code) {
    bytes->push_back(static_cast<char>(text.size() + code.lengthOffset));
    for (size_t k = 0; k < text.size(); ++k) {
        const int c = static_cast<unsigned char>(text[k]);
        bytes->push_back(
            static_cast<char>((c + static_cast<int>(k) * code.step + code.shift) % kByteValues));
    }
}

// Walks the bytes field by field; a field past the end or with a length
// byte out of range fails, with a log line, and ends the walk.
class FieldReader {
public:
    FieldReader(const std::string& bytes, const std::string& path) : bytes(bytes), path(path) {}

    // Passes over filler; a cut in it shows at the next field.
    void skip(int count) { position += count; }

    // The decoded characters of the next field; false when the file ends
    // in it or its length byte is out of range.
    bool readField(const FieldCode& code, const char* what, int row, std::string* text) {
        if (position >= bytes.size()) {
            return fail("it ends before the " + std::string(what) + " of row ", row);
        }
        const int count = static_cast<signed char>(bytes[position]) - code.lengthOffset;
        if (count < 0 || count > code.maxLength) {
            return fail("the " + std::string(what) + " length is wrong in row ", row);
        }
        ++position;
        if (bytes.size() - position < static_cast<size_t>(count)) {
            return fail("it ends in the " + std::string(what) + " of row ", row);
        }
        text->clear();
        for (int k = 0; k < count; ++k, ++position) {
            const int stored = static_cast<unsigned char>(bytes[position]);
            const int c =
                ((stored - k * code.step - code.shift) % kByteValues + kByteValues) % kByteValues;
            text->push_back(static_cast<char>(c));
        }
        return true;
    }

    // An empty number or one that does not read keeps *value.
    void readNumber(const std::string& text, const char* what, int row, int* value) const {
        if (text.empty()) {
            return;
        }
        const char* start = text.c_str();
        char* end = nullptr;
        errno = 0;
        const long parsed = std::strtol(start, &end, 10);
        if (end == start || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX) {
            LOG("ERROR! High scores file is damaged: the " + std::string(what) + " of row " +
                    std::to_string(row) + " does not read, the row before's are kept: ",
                path);
            return;
        }
        *value = static_cast<int>(parsed);
    }

private:
    bool fail(const std::string& what, int row) const {
        LOG("ERROR! High scores file is damaged: " + what + std::to_string(row) +
                ", the rows before it are kept: ",
            path);
        return false;
    }

    const std::string& bytes;
    const std::string& path;
    size_t position = 0;
};

}  // namespace

namespace HighScoreFile {

std::string encode(const HighScoreTable& table) {
    std::string bytes;
    UserFile::appendFiller(&bytes, kLeadingFiller);
    for (const Score* score : table.shownRows()) {
        appendField(&bytes, score->name.substr(0, kMaxNameLength), kName);
        UserFile::appendFiller(&bytes, kAfterName);
        appendField(&bytes, std::to_string(score->points), kPoints);
        UserFile::appendFiller(&bytes, kAfterPoints);
        appendField(&bytes, std::to_string(score->goldMedals), kGoldMedals);
        UserFile::appendFiller(&bytes, kAfterGoldMedals);
    }
    UserFile::appendFiller(&bytes, kTrailingFiller);
    return bytes;
}

void decode(const std::string& bytes, const std::string& path, HighScoreTable* table) {
    FieldReader reader(bytes, path);
    reader.skip(kLeadingFiller);
    int points = 0;
    int goldMedals = 0;
    for (int row = 1; row <= HighScoreTable::kShownRows; ++row) {
        std::string name;
        std::string pointsText;
        std::string goldMedalsText;
        if (!reader.readField(kName, "name", row, &name)) {
            return;
        }
        reader.skip(kAfterName);
        if (!reader.readField(kPoints, "points", row, &pointsText)) {
            return;
        }
        reader.skip(kAfterPoints);
        if (!reader.readField(kGoldMedals, "gold medals", row, &goldMedalsText)) {
            return;
        }
        reader.readNumber(pointsText, "points", row, &points);
        reader.readNumber(goldMedalsText, "gold medals", row, &goldMedals);
        table->add(NEW_OR_EXIT(Score(name.empty() ? kEmptyName : name, points, goldMedals)));
        reader.skip(kAfterGoldMedals);
    }
}

}  // namespace HighScoreFile
