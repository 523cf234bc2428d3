/*
 * Writes and reads the sixteen ints of a chapter page: eight medals, then eight totals, each
 * followed by a space. Reading parses all of them into locals first and copies them into the
 * record only after all sixteen pass, so a failure leaves it unchanged.
 */
#include "Game/Campaign/PageRecord.h"

#include <istream>
#include <ostream>

namespace {

bool isMedal(int value) {
    // Accepts 0 to 3, None through Gold.
    return value >= static_cast<int>(MedalKind::None) && value <= static_cast<int>(MedalKind::Gold);
}

}  // namespace

int PageRecord::write(std::ostream& out) const {
    for (const MedalKind medal : medals) {
        out << static_cast<int>(medal) << ' ';
    }
    for (const int score : scores) {
        out << score << ' ';
    }
    return out ? 0 : -1;
}

int PageRecord::read(std::istream& in) {
    std::array<int, kChapterCount> medalValues;
    std::array<int, kChapterCount> totals;
    for (int& value : medalValues) {
        if (!(in >> value) || !isMedal(value)) {
            return -1;
        }
    }
    for (int& value : totals) {
        if (!(in >> value) || value < 0) {
            return -1;
        }
    }
    for (int k = 0; k < kChapterCount; ++k) {
        medals[k] = static_cast<MedalKind>(medalValues[k]);
    }
    scores = totals;
    return 0;
}
