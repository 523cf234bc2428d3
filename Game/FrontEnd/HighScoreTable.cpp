/*
 * Keeps the finished games' entries in a multimap ordered by points, highest first, so walking it
 * gives the rows in table order. It owns the entries and deletes them in clear and the destructor.
 */
#include "Game/FrontEnd/HighScoreTable.h"

#include <iterator>

#include "Base/FatalError.h"
#include "Game/Campaign/Score.h"

namespace {

struct DefaultEntry {
    const char* name;
    int points;
    int goldMedals;
};

// The table of a first start, best first.
const DefaultEntry kDefaultTable[HighScoreTable::kShownRows] = {
    {"Cal Corvin", 100000, 5}, {"Dex Harlow", 90000, 4}, {"Lin Vance", 80000, 4},
    {"Mo Strand", 70000, 3},   {"Ida Pell", 50000, 3},   {"Sol Treadway", 25000, 2},
    {"Bea Quarry", 10000, 1},  {"Ned Orrin", 100, 0},
};

}  // namespace

HighScoreTable::~HighScoreTable() {
    clear();
}

int HighScoreTable::add(Score* score) {
    // For equal keys, emplace puts the new entry after those already there, so a tie goes below.
    // The row is the number of entries before it, counted one by one.
    const auto entry = scores.emplace(score->points, score);
    return static_cast<int>(std::distance(scores.begin(), entry));
}

void HighScoreTable::clear() {
    for (auto& entry : scores) {
        delete entry.second;
    }
    scores.clear();
}

void HighScoreTable::fillWithDefaults() {
    const int missing = kShownRows - size();
    // The loop starts at the current size. With 5 entries, default rows 5 to 7 are added and then
    // sorted in by points. With more than 8 entries, missing is negative and nothing is added.
    for (int row = kShownRows - missing; row < kShownRows; ++row) {
        const DefaultEntry& entry = kDefaultTable[row];
        add(NEW_OR_EXIT(Score(entry.name, entry.points, entry.goldMedals)));
    }
}

std::vector<const Score*> HighScoreTable::shownRows() const {
    std::vector<const Score*> rows;
    for (const auto& entry : scores) {
        if (static_cast<int>(rows.size()) == kShownRows) {
            break;
        }
        rows.push_back(entry.second);
    }
    return rows;
}
