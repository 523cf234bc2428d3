#pragma once

#include <functional>
#include <map>
#include <vector>

class Score;

// The table of finished games, most points first; an entry added later
// stands after those with the same points. It owns its entries. It is never
// trimmed: only the first eight rows are shown and stored, the others stay
// unseen until the table is cleared.
class HighScoreTable {
public:
    static const int kShownRows = 8;

    HighScoreTable() = default;
    HighScoreTable(const HighScoreTable&) = delete;
    HighScoreTable& operator=(const HighScoreTable&) = delete;
    ~HighScoreTable();

    // Takes the entry; returns its row, counted from 0.
    int add(Score* score);
    // Deletes every entry.
    void clear();
    // Adds the lowest entries of the default table until the table holds
    // the eight rows shown; an empty table gets the whole default table.
    void fillWithDefaults();

    int size() const { return static_cast<int>(scores.size()); }
    // The first rows in order, at most the eight shown.
    std::vector<const Score*> shownRows() const;

private:
    std::multimap<int, Score*, std::greater<int>> scores;  // by points; owns the entries
};
