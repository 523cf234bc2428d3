/*
 * Tests the high score table's ordering and default rows, and the file format both ways. field()
 * encodes one field as a length byte followed by shifted characters, and fileOf lays rows between
 * fixed-size zero filler blocks, so tests can build damaged files byte by byte. decode runs the
 * file reader into a fresh table and returns its shown rows as comparable Row values. expectLayout
 * checks encode's output against the same layout, where the only check on filler is that it never
 * holds 255.
 */
#include "Game/FrontEnd/HighScoreFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Game/Campaign/Score.h"
#include "Game/FrontEnd/HighScoreTable.h"
#include "support/LogCapture.h"

namespace {

// Only passed to the reader for its log lines; tests count how often it appears to check that each
// damage is logged once with the file's path.
const char* const kPath = "/home/ann/highscores.dat";

// Sizes of the zero blocks fileOf puts before the first row, after each field of a row and after
// the last row; expectLayout and the cut test step over the same sizes.
const int kLeadingFiller = 4762;
const int kAfterName = 4388;
const int kAfterPoints = 2678;
const int kAfterGoldMedals = 8302;
const int kTrailingFiller = 5771;

// Plain copy of a Score, so whole tables compare with EXPECT_EQ and print readably on failure.
struct Row {
    std::string name;
    int points;
    int goldMedals;
};

bool operator==(const Row& a, const Row& b) {
    return a.name == b.name && a.points == b.points && a.goldMedals == b.goldMedals;
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << "{\"" << row.name << "\", " << row.points << ", " << row.goldMedals << "}";
}

// Only the shown rows are copied, so rows kept beyond them never take part in a comparison.
std::vector<Row> rowsOf(const HighScoreTable& table) {
    std::vector<Row> rows;
    for (const Score* score : table.shownRows()) {
        rows.push_back({score->name, score->points, score->goldMedals});
    }
    return rows;
}

const std::vector<Row> kDefaults = {
    {"Cal Corvin", 100000, 5}, {"Dex Harlow", 90000, 4}, {"Lin Vance", 80000, 4},
    {"Mo Strand", 70000, 3},   {"Ida Pell", 50000, 3},   {"Sol Treadway", 25000, 2},
    {"Bea Quarry", 10000, 1},  {"Ned Orrin", 100, 0},
};

// Rows are added in list order, which matters because rows with equal points keep the order they
// were added in.
void add(HighScoreTable* table, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        table->add(new Score(row.name, row.points, row.goldMedals));
    }
}

// A field's codes: the length byte's offset and the shift of its first
// character; each further character is shifted by step more.
struct Code {
    int lengthOffset;
    int shift;
    int step;
};
// For kName, "abc" gets the length byte 3 + 0x41 = 0x44 and the characters 'a' + 33, 'b' + 35 and
// 'c' + 37, which are 0x82, 0x85 and 0x88, the bytes the first encode test expects.
const Code kName = {0x41, 33, 2};
const Code kPoints = {0x36, 78, 1};
const Code kGold = {0x21, 65, 1};

// A field as the file stores it; the length byte may be given instead of
// counted.
std::string field(const std::string& text, const Code& code, int lengthByte = -1) {
    // A given length byte lets damage tests write lengths the reader must reject; -1 counts the
    // length from the text.
    std::string bytes(
        1, static_cast<char>(lengthByte >= 0 ? lengthByte : text.size() + code.lengthOffset));
    for (size_t k = 0; k < text.size(); ++k) {
        // The sum is taken in int and cast to char, which keeps its low byte, so a large shift on
        // a late character wraps past 255.
        bytes.push_back(
            static_cast<char>(static_cast<unsigned char>(text[k]) + code.shift + code.step * k));
    }
    return bytes;
}

// A row's fields as text, with length bytes that may be damaged.
struct RawRow {
    std::string name;
    std::string points;
    std::string goldMedals;
    int nameLength = -1;
    int pointsLength = -1;
    int goldLength = -1;
};

// A file of the rows with zero filler.
std::string fileOf(const std::vector<RawRow>& rows) {
    // Unlike encode's filler, this filler is zeros; because both decode the same way, the reader
    // skips filler by its size and not by its value.
    std::string bytes(kLeadingFiller, '\0');
    for (const RawRow& row : rows) {
        bytes += field(row.name, kName, row.nameLength) + std::string(kAfterName, '\0');
        bytes += field(row.points, kPoints, row.pointsLength) + std::string(kAfterPoints, '\0');
        bytes += field(row.goldMedals, kGold, row.goldLength) + std::string(kAfterGoldMedals, '\0');
    }
    return bytes + std::string(kTrailingFiller, '\0');
}

std::vector<RawRow> rawRows(const std::vector<Row>& rows) {
    std::vector<RawRow> raw;
    for (const Row& row : rows) {
        // The three length fields stay at -1, so every length byte is counted from the text.
        raw.push_back({row.name, std::to_string(row.points), std::to_string(row.goldMedals)});
    }
    return raw;
}

// The table starts empty and only its shown rows come back, so at most eight rows are returned.
std::vector<Row> decode(const std::string& bytes) {
    HighScoreTable table;
    HighScoreFile::decode(bytes, kPath, &table);
    return rowsOf(table);
}

TEST(HighScoreTableTest, OrdersByPointsWithLaterEqualEntriesBehind) {
    HighScoreTable table;
    // add returns the index the row lands at: 900 goes above 500 at index 0, the second 500 lands
    // behind the first at index 2, and -5 ends up last at index 3.
    EXPECT_EQ(table.add(new Score("Ann", 500, 1)), 0);
    EXPECT_EQ(table.add(new Score("Bo", 900, 2)), 0);
    EXPECT_EQ(table.add(new Score("Cy", 500, 3)), 2);
    EXPECT_EQ(table.add(new Score("Di", -5, 0)), 3);
    EXPECT_EQ(rowsOf(table),
              (std::vector<Row>{{"Bo", 900, 2}, {"Ann", 500, 1}, {"Cy", 500, 3}, {"Di", -5, 0}}));
}

TEST(HighScoreTableTest, ShowsEightRowsAndKeepsTheRestUntilCleared) {
    HighScoreTable table;
    table.fillWithDefaults();
    EXPECT_EQ(rowsOf(table), kDefaults);
    // 100 points ties the lowest default and lands behind it at index 8, past the shown rows, so
    // size becomes 9 while the shown rows stay the defaults.
    EXPECT_EQ(table.add(new Score("Ann", 100, 9)), 8);
    EXPECT_EQ(table.size(), 9);
    EXPECT_EQ(rowsOf(table), kDefaults);

    table.clear();
    EXPECT_EQ(table.size(), 0);
    EXPECT_TRUE(table.shownRows().empty());
}

TEST(HighScoreTableTest, DefaultsFillTheMissingRowsWithTheirLowestEntries) {
    HighScoreTable table;
    add(&table, {{"Ann", 60000, 2}, {"Bo", 20, 0}, {"Cy", 5000, 1}});
    // The three rows leave five places, which are filled from the low end of the defaults (70000
    // down to 100) and sorted among them; the second call finds eight rows and adds none.
    table.fillWithDefaults();
    EXPECT_EQ(rowsOf(table), (std::vector<Row>{{"Mo Strand", 70000, 3},
                                               {"Ann", 60000, 2},
                                               {"Ida Pell", 50000, 3},
                                               {"Sol Treadway", 25000, 2},
                                               {"Bea Quarry", 10000, 1},
                                               {"Cy", 5000, 1},
                                               {"Ned Orrin", 100, 0},
                                               {"Bo", 20, 0}}));
    table.fillWithDefaults();
    EXPECT_EQ(table.size(), 8);
}

// Checks the layout of a written file: the fields of the rows where they
// belong, and filler below 255 everywhere else.
void expectLayout(const std::string& bytes, const std::vector<RawRow>& rows) {
    // Marks the bytes inside fields, because a field byte may be 255 and only filler is held below
    // it.
    std::vector<bool> isField(bytes.size(), false);
    size_t at = kLeadingFiller;
    const int fillers[] = {kAfterName, kAfterPoints, kAfterGoldMedals};
    for (const RawRow& row : rows) {
        const std::string fields[] = {field(row.name, kName), field(row.points, kPoints),
                                      field(row.goldMedals, kGold)};
        for (int k = 0; k < 3; ++k) {
            ASSERT_LE(at + fields[k].size(), bytes.size());
            EXPECT_EQ(bytes.substr(at, fields[k].size()), fields[k]) << "at byte " << at;
            std::fill(isField.begin() + at, isField.begin() + at + fields[k].size(), true);
            at += fields[k].size() + fillers[k];
        }
    }
    EXPECT_EQ(bytes.size(), at + kTrailingFiller);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (!isField[i] && static_cast<unsigned char>(bytes[i]) == 255) {
            ADD_FAILURE() << "filler byte 255 at " << i;
            return;
        }
    }
}

TEST(HighScoreFileTest, StoresEachFieldShiftedByItsPlaceBetweenFillerBlocks) {
    // Seeds rand so the filler of this write is the same on every run.
    std::srand(7);
    HighScoreTable table;
    add(&table, {{"abc", 100, 5}, {"", 7, 12}, {"Zed", -40, 0}});
    const std::string bytes = HighScoreFile::encode(table);

    // The worked example, byte for byte.
    EXPECT_EQ(bytes.substr(kLeadingFiller, 4), "\x44\x82\x85\x88");
    // Steps over the 4-byte name field and its filler. For "100", the length byte is 3 + 0x36 =
    // 0x39 and the digits become '1' + 78, '0' + 79 and '0' + 80 (0x7F, 0x7F, 0x80). For "5", the
    // length byte is 1 + 0x21 = 0x22 and the digit becomes '5' + 65 = 0x76.
    EXPECT_EQ(bytes.substr(kLeadingFiller + 4 + kAfterName, 4), "\x39\x7F\x7F\x80");
    EXPECT_EQ(bytes.substr(kLeadingFiller + 8 + kAfterName + kAfterPoints, 2), "\x22\x76");
    // An empty name is its length byte alone; the first character of every
    // name is c + 33, whatever its row.
    expectLayout(bytes, {{"abc", "100", "5"}, {"", "7", "12"}, {"Zed", "-40", "0"}});
    // The offset adds the first row's fields (4 + 4 + 2 = 10 bytes) and its three fillers, which
    // lands on the second row's name length byte, 0 + 0x41.
    EXPECT_EQ(static_cast<unsigned char>(
                  bytes[kLeadingFiller + 10 + kAfterName + kAfterPoints + kAfterGoldMedals]),
              0x41);
}

TEST(HighScoreFileTest, WritesTheFirstEightRowsWithNamesCutToWhatARowHolds) {
    std::srand(3);
    HighScoreTable table;
    table.fillWithDefaults();
    add(&table, {{std::string(70, 'x'), 100000, 6}, {"Late", 100, 1}});
    const std::string bytes = HighScoreFile::encode(table);

    std::vector<RawRow> expected = rawRows(kDefaults);
    // The 70-character name ties the top default at 100000, so it lands second and is written cut
    // to 62 characters. pop_back drops the lowest default, because only eight rows are written and
    // the 100-point row added last comes tenth.
    expected.insert(expected.begin() + 1, RawRow{std::string(62, 'x'), "100000", "6"});
    expected.pop_back();
    expectLayout(bytes, expected);
}

TEST(HighScoreFileTest, TwoWritesDifferOnlyInTheirFiller) {
    HighScoreTable table;
    table.fillWithDefaults();
    std::srand(1);
    const std::string first = HighScoreFile::encode(table);
    std::srand(2);
    const std::string second = HighScoreFile::encode(table);
    // Different seeds give different filler, while expectLayout finds the same fields in both.
    EXPECT_NE(first, second);
    expectLayout(first, rawRows(kDefaults));
    expectLayout(second, rawRows(kDefaults));
}

TEST(HighScoreFileTest, ReadsBackTheRowsItWroteInTheirOrder) {
    LogCapture log;
    HighScoreTable table;
    add(&table, {{"Ann", 300, 1},
                 {"Bo", 300, 2},
                 {"Cy", 300, 3},
                 {"Di", 200, 0},
                 {"", 200, 4},
                 {"Ed", -1, 0},
                 {"Flo", 300, 48},
                 {"Gus", 300, 5},
                 {"Hal", 300, 6}});
    // Only the shown eight are expected: the six 300-point rows in the order they were added, then
    // the two 200-point rows; the -1 row comes ninth and is not written.
    std::vector<Row> expected = rowsOf(table);
    // The empty name reads as one blank.
    for (Row& row : expected) {
        if (row.name.empty()) {
            row.name = " ";
        }
    }
    const std::string bytes = HighScoreFile::encode(table);
    EXPECT_EQ(decode(bytes), expected);
    // What follows the last row is never read.
    EXPECT_EQ(decode(bytes + "more bytes"), expected);
    EXPECT_TRUE(log.lines().empty());
}

TEST(HighScoreFileTest, EmptyNumbersAndNumbersThatDoNotReadKeepTheRowBefore) {
    LogCapture log;
    const std::vector<Row> rows = decode(fileOf({{"Ann", "", ""},
                                                 {"Bo", "70", "3"},
                                                 {"Cy", "", "x"},
                                                 {"Di", "y1", "4"},
                                                 {"Ed", "99999999999", "-2"},
                                                 {"Flo", "12ab", "5 "},
                                                 {"Gus", "1", "1"},
                                                 {"Hal", "1", "1"}}));
    // Empty fields and fields that do not read take the previous row's value. The first row has no
    // previous row, so it gets 0 and 0 and sorts last. "12ab" and "5 " give their leading number,
    // and the overflowing points do not read.
    EXPECT_EQ(rows, (std::vector<Row>{{"Bo", 70, 3},
                                      {"Cy", 70, 3},
                                      {"Di", 70, 4},
                                      {"Ed", 70, -2},
                                      {"Flo", 12, 5},
                                      {"Gus", 1, 1},
                                      {"Hal", 1, 1},
                                      {"Ann", 0, 0}}));
    // Empty fields are not logged; only the three texts that do not read are.
    EXPECT_EQ(log.count("High scores file is damaged: the gold medals of row 3 does not read"), 1);
    EXPECT_EQ(log.count("High scores file is damaged: the points of row 4 does not read"), 1);
    EXPECT_EQ(log.count("High scores file is damaged: the points of row 5 does not read"), 1);
    EXPECT_EQ(log.count(kPath), 3);
}

// A damaged length byte: the rows before it are kept.
struct LengthCase {
    const char* name;
    RawRow third;
    const char* logged;
};

const LengthCase kLengths[] = {
    {"NameBelowItsOffset", {"Cy", "1", "1", 0x40}, "the name length is wrong in row 3"},
    {"NameTooLong", {"Cy", "1", "1", 0x41 + 63}, "the name length is wrong in row 3"},
    {"NameByteAbove127", {"Cy", "1", "1", 0x80}, "the name length is wrong in row 3"},
    {"NameByte255", {"Cy", "1", "1", 0xFF}, "the name length is wrong in row 3"},
    {"PointsBelowItsOffset", {"Cy", "1", "1", -1, 0x35}, "the points length is wrong in row 3"},
    {"PointsTooLong", {"Cy", "1", "1", -1, 0x36 + 12}, "the points length is wrong in row 3"},
    {"PointsByteAbove127", {"Cy", "1", "1", -1, 0x90}, "the points length is wrong in row 3"},
    {"GoldBelowItsOffset",
     {"Cy", "1", "1", -1, -1, 0x20},
     "the gold medals length is wrong in row 3"},
    {"GoldTooLong",
     {"Cy", "1", "1", -1, -1, 0x21 + 12},
     "the gold medals length is wrong in row 3"},
};

void PrintTo(const LengthCase& length, std::ostream* out) {
    *out << length.name;
}

class HighScoreLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(HighScoreLengthTest, KeepsTheRowsBeforeAWrongLengthByte) {
    LogCapture log;
    // The fourth row is well formed but is expected to be missing, because reading stops at the
    // first wrong length byte.
    const std::vector<Row> rows = decode(
        fileOf({{"Ann", "500", "2"}, {"Bo", "400", "1"}, GetParam().third, {"Di", "300", "1"}}));
    EXPECT_EQ(rows, (std::vector<Row>{{"Ann", 500, 2}, {"Bo", 400, 1}}));
    EXPECT_EQ(log.count(std::string("High scores file is damaged: ") + GetParam().logged), 1)
        << (log.lines().empty() ? "" : log.lines().front());
    EXPECT_EQ(log.count(kPath), 1);
}

INSTANTIATE_TEST_SUITE_P(LengthBytes, HighScoreLengthTest, ::testing::ValuesIn(kLengths),
                         [](const ::testing::TestParamInfo<LengthCase>& info) {
                             return std::string(info.param.name);
                         });

// Cut anywhere, the file gives the rows that lie whole before the cut.
TEST(HighScoreFileTest, FileCutAnywhereKeepsTheRowsBeforeTheCut) {
    const std::vector<Row> written = {{"Ann", 800, 8}, {"Bo", 700, 7}, {"Cy", 600, 6},
                                      {"Di", 500, 5},  {"Ed", 400, 4}, {"Flo", 300, 3},
                                      {"Gus", 200, 2}, {"Hal", 100, 1}};
    const std::string whole = fileOf(rawRows(written));
    // The offset of the current row's name length byte in the whole file.
    size_t at = kLeadingFiller;
    for (size_t row = 0; row < written.size(); ++row) {
        const std::string name = field(written[row].name, kName);
        const std::string points = field(std::to_string(written[row].points), kPoints);
        const std::string gold = field(std::to_string(written[row].goldMedals), kGold);
        const size_t pointsAt = at + name.size() + kAfterName;
        const size_t goldAt = pointsAt + points.size() + kAfterPoints;
        const size_t end = goldAt + gold.size();
        // The cuts fall one byte before the row, at and just inside its name, in the filler after
        // its name, at and inside its points, at its gold field, and one byte short of its end.
        for (size_t cut :
             {at - 1, at, at + 1, at + name.size() + 10, pointsAt, pointsAt + 1, goldAt, end - 1}) {
            LogCapture log;
            const std::vector<Row> rows = decode(whole.substr(0, cut));
            EXPECT_EQ(rows, std::vector<Row>(written.begin(), written.begin() + row))
                << "cut at " << cut;
            EXPECT_EQ(log.count("High scores file is damaged: it ends"), 1) << "cut at " << cut;
        }
        LogCapture log;
        // A cut right after a row's last field keeps that row. Before the eighth row, the reader
        // then runs out looking for the next one and logs damage; after the eighth it stops, so a
        // missing trailing filler is not logged.
        EXPECT_EQ(decode(whole.substr(0, end)),
                  std::vector<Row>(written.begin(), written.begin() + row + 1));
        EXPECT_EQ(log.count("High scores file is damaged"), row + 1 < written.size() ? 1 : 0);
        // The next row's name starts after this row's gold filler.
        at = end + kAfterGoldMedals;
    }
}

}  // namespace
