// A chapter page's record inside the saved game, through PageRecord::read:
// eight medals and eight chapter totals, taken whole or refused with the
// record left as it was. Two records that differ in every value read the
// same input: taken, they are the same; refused, each is as it was; taken,
// the record writes back and reads again the same.

#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "Game/Campaign/PageRecord.h"

namespace {

PageRecord changedRecord() {
    PageRecord record;
    for (int k = 0; k < PageRecord::kChapterCount; ++k) {
        record.medals[k] = static_cast<MedalKind>(1 + k % 3);
        record.scores[k] = 1000 * k + 7;
    }
    return record;
}

std::string written(const PageRecord& record) {
    std::ostringstream out;
    FUZZ_CHECK(record.write(out) == 0, "the record was not written");
    return out.str();
}

// Medals the page knows and totals a chapter can have.
void checkUsable(const PageRecord& record) {
    for (int k = 0; k < PageRecord::kChapterCount; ++k) {
        const int medal = static_cast<int>(record.medals[k]);
        FUZZ_CHECK(medal >= static_cast<int>(MedalKind::None) &&
                       medal <= static_cast<int>(MedalKind::Gold),
                   "an unknown medal " + std::to_string(medal));
        FUZZ_CHECK(record.scores[k] >= 0, "a negative chapter total");
    }
}

}  // namespace

void fuzzOneInput(const std::string& input) {
    PageRecord a;
    PageRecord b = changedRecord();
    const std::string aBefore = written(a);
    const std::string bBefore = written(b);
    std::istringstream aIn(input);
    std::istringstream bIn(input);
    const int result = a.read(aIn);
    FUZZ_CHECK(result == 0 || result == -1, "the result is neither 0 nor -1");
    FUZZ_CHECK(b.read(bIn) == result, "the result depends on the record read into");
    if (result != 0) {
        FUZZ_CHECK(written(a) == aBefore && written(b) == bBefore,
                   "a refused record changed the page's results");
        return;
    }
    FUZZ_CHECK(written(b) == written(a), "a value was not taken from the record");
    checkUsable(a);

    const std::string text = written(a);
    std::istringstream in(text);
    PageRecord again = changedRecord();
    FUZZ_CHECK(again.read(in) == 0, "the written record was refused");
    FUZZ_CHECK(written(again) == text, "the record read back differs");
}

std::vector<FuzzSeed> fuzzSeeds() {
    PageRecord mixed;
    mixed.medals = {MedalKind::Gold,   MedalKind::Silver, MedalKind::Bronze, MedalKind::None,
                    MedalKind::Silver, MedalKind::None,   MedalKind::None,   MedalKind::None};
    mixed.scores = {3120, 0, 2147483647, 0, 15, 0, 0, 0};
    return {
        {"new-page", written(PageRecord())},
        {"every-chapter-won", written(changedRecord())},
        {"mixed", written(mixed)},
    };
}
