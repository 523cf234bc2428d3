// "highscores.dat": the high-score file as the high-score screen reads it
// through HighScoreFile::decode, fills it up with the default rows and
// writes it through HighScoreFile::encode. The reader keeps the rows before
// the first damaged one; the target checks that those rows are rows the
// screen can show, that they do not depend on what the table held, and that
// the table, written, reads back the same without a complaint.

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "Game/Campaign/Score.h"
#include "Game/FrontEnd/HighScoreFile.h"
#include "Game/FrontEnd/HighScoreTable.h"

namespace {

const char* const kPath = "/fuzz/highscores.dat";
const unsigned kFillerSeed = 1947;

using Row = std::tuple<std::string, int, int>;

std::vector<Row> rowsOf(const HighScoreTable& table) {
    std::vector<Row> rows;
    for (const Score* score : table.shownRows()) {
        rows.emplace_back(score->name, score->points, score->goldMedals);
    }
    return rows;
}

// Rows the screen can show and write: at most the eight stored, each with a
// name of one to the longest length a row holds.
void checkUsable(const HighScoreTable& table) {
    FUZZ_CHECK(table.size() <= HighScoreTable::kShownRows, "more rows than the file holds");
    for (const Score* score : table.shownRows()) {
        FUZZ_CHECK(!score->name.empty(), "an empty name");
        FUZZ_CHECK(score->name.size() <= static_cast<size_t>(HighScoreFile::kMaxNameLength),
                   "a name too long for its row");
    }
}

std::string encoded(const HighScoreTable& table) {
    std::srand(kFillerSeed);
    return HighScoreFile::encode(table);
}

}  // namespace

void fuzzOneInput(const std::string& input) {
    // As the screen reads it: into an empty table, then the defaults.
    HighScoreTable table;
    HighScoreFile::decode(input, kPath, &table);
    checkUsable(table);

    // A table that held rows before takes the same rows beside them.
    HighScoreTable held;
    held.add(new Score("Held Before", 1, 2));
    HighScoreFile::decode(input, kPath, &held);
    FUZZ_CHECK(held.size() == table.size() + 1, "a table that held a row took other rows");

    // Filled and written, the table reads back the same without a repair.
    table.fillWithDefaults();
    const std::string written = encoded(table);
    fuzz::LogLines log;
    HighScoreTable again;
    HighScoreFile::decode(written, kPath, &again);
    FUZZ_CHECK(log.empty(), "the written file was damaged: " + log.text());
    FUZZ_CHECK(rowsOf(again) == rowsOf(table), "the rows read back differ");
}

std::vector<FuzzSeed> fuzzSeeds() {
    std::vector<FuzzSeed> seeds;
    HighScoreTable table;
    table.fillWithDefaults();
    seeds.push_back({"defaults", encoded(table)});

    table.add(new Score("Kim Rayne", 95000, 7));
    seeds.push_back({"a-new-entry", encoded(table)});

    table.clear();
    table.add(new Score(std::string(HighScoreFile::kMaxNameLength, '~'), 2147483647, 48));
    table.add(new Score("\x01\xfe\xff", 0, -2147483647 - 1));
    table.add(new Score("Negative", -1, -1));
    table.add(new Score(" ", 17, 0));
    table.fillWithDefaults();
    seeds.push_back({"edge-values", encoded(table)});
    return seeds;
}
