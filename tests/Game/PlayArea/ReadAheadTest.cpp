// The walk ahead of a loop: which elements it reads, and that the loop may
// erase the element it stands on.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <list>
#include <vector>

#include "Game/PlayArea/ReadAhead.h"

namespace {

struct Walked {
    std::vector<int> firstParts;   // the elements read so many places ahead
    std::vector<int> secondParts;  // the elements read half as far ahead
};

// Walks the list as the frame's loops do, erasing the elements the test
// picks as it stands on them, and notes which elements each part read.
Walked walk(std::list<int>& values, bool (*erases)(int)) {
    Walked walked;
    ReadAhead<std::list<int>::iterator> readAhead(values.begin(), values.end());
    for (auto at = values.begin(); at != values.end();) {
        readAhead.step(
            [&](const int& value) {
                walked.firstParts.push_back(value);
                return &value;
            },
            [&](const int& value) {
                walked.secondParts.push_back(value);
                return &value;
            });
        at = erases(*at) ? values.erase(at) : std::next(at);
    }
    return walked;
}

std::list<int> numbersBelow(int count) {
    std::list<int> values;
    for (int value = 0; value < count; ++value) {
        values.push_back(value);
    }
    return values;
}

std::vector<int> range(int from, int to) {
    std::vector<int> values;
    for (int value = from; value < to; ++value) {
        values.push_back(value);
    }
    return values;
}

bool keepsAll(int) {
    return false;
}
bool erasesEvenOnes(int value) {
    return value % 2 == 0;
}
bool erasesAll(int) {
    return true;
}

// The loop's first elements are its own at once; from there on each element
// is read once at each distance.
TEST(ReadAheadTest, ReadsEachElementOnceAheadAndOnceHalfAsFarAhead) {
    const int distance = ReadAhead<std::list<int>::iterator>::kDistance;
    struct Case {
        int count;
        std::vector<int> firstParts;
        std::vector<int> secondParts;
    };
    const Case cases[] = {
        {0, {}, {}},
        {1, {}, {0}},
        {distance / 2, {}, range(distance / 4, distance / 2)},
        {distance, {}, range(distance / 2, distance)},
        {3 * distance, range(distance, 3 * distance), range(distance / 2, 3 * distance)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        std::list<int> values = numbersBelow(c.count);
        const Walked walked = walk(values, keepsAll);
        EXPECT_EQ(walked.firstParts, c.firstParts);
        EXPECT_EQ(walked.secondParts, c.secondParts);
    }
}

TEST(ReadAheadTest, NeverReadsAnElementTheLoopHasErased) {
    const int kDistance = ReadAhead<std::list<int>::iterator>::kDistance;
    for (bool (*erases)(int) : {erasesEvenOnes, erasesAll}) {
        std::list<int> values = numbersBelow(40);
        std::vector<int> erased;
        for (int value : values) {
            if (erases(value)) {
                erased.push_back(value);
            }
        }
        const Walked walked = walk(values, erases);
        // Each element is read before the loop reaches it, so never after
        // it was erased; the parts read run in list order.
        EXPECT_TRUE(std::is_sorted(walked.firstParts.begin(), walked.firstParts.end()));
        EXPECT_TRUE(std::is_sorted(walked.secondParts.begin(), walked.secondParts.end()));
        EXPECT_EQ(walked.firstParts, range(kDistance, 40));
        EXPECT_EQ(walked.secondParts, range(kDistance / 2, 40));
        EXPECT_EQ(values.size(), 40 - erased.size());
    }
}

}  // namespace
