// The "<COORD>" block of the tag format: ShpCoord, the centre of every
// graphic.

#include <sstream>

#include "Base/Shp/ShpCoord.h"
#include "FuzzTarget.h"
#include "TagFuzz.h"

namespace {

// Built once on first use and kept for the whole process, so every input is handed the same single
// "<COORD>" kind; its third argument moves a ShpCoord to (-1.5, 2.25, 1e7).
const std::vector<TagBlockKind>& kinds() {
    static const std::vector<TagBlockKind> all = {
        tagKind<ShpCoord>(
            "<COORD>", [] { return std::make_unique<ShpCoord>(); },
            [](ShpCoord& coord) { coord.set(-1.5, 2.25, 1e7); }),
    };
    return all;
}

}  // namespace

void fuzzOneInput(const std::string& input) {
    fuzzTagInput(input, kinds());
}

std::vector<FuzzSeed> fuzzSeeds() {
    // The seeds cover zero, small integers, negatives, negative zero, tiny and huge magnitudes,
    // and 7e-310, which is below the smallest normal double.
    const ShpCoord coords[] = {
        ShpCoord(),
        ShpCoord(1, 2, 3),
        ShpCoord(-340.5, 203.25, -10),
        ShpCoord(1e-7, 123456789, -0.0),
        ShpCoord(0.1, -1e300, 7e-310),
    };
    std::vector<FuzzSeed> seeds;
    for (const ShpCoord& coord : coords) {
        std::ostringstream out;
        coord.write(out);
        // The name comes from the count so far, so the five seeds are "written-0" to "written-4".
        seeds.push_back({"written-" + std::to_string(seeds.size()), out.str()});
    }
    return seeds;
}
