#pragma once

#include <array>
#include <iosfwd>

#include "Game/Campaign/MedalKind.h"

// The saved form of one chapter page: the medal and the chapter total of
// each of its eight chapters as last won, as sixteen decimal ints each
// followed by one space: the eight medals, then the eight totals.
struct PageRecord {
    static constexpr int kChapterCount = 8;

    std::array<MedalKind, kChapterCount> medals{};
    std::array<int, kChapterCount> scores{};

    // 0, or -1 when the stream fails.
    int write(std::ostream& out) const;
    // Reads sixteen ints, separated by any white space. Returns -1 and
    // leaves the record as it was when the stream ends early, a value is not
    // a number, a medal lies outside 0 to 3 or a total is negative.
    int read(std::istream& in);
};
