// PCX pictures through the engine's image loader.

#include "PictureFuzz.h"

void fuzzOneInput(const std::string& input) {
    fuzzPicture(input, "pcx");
}

std::vector<FuzzSeed> fuzzSeeds() {
    const std::vector<PixelPattern> patterns = seedPatterns();
    // Besides checkmark2.pcx from the game, the seeds are 24-bit pictures, one of them 12 pixels
    // wide, and an 8-bit palette picture.
    return {
        gamePicture("checkmark2.pcx"),
        {"rgb", pcxPicture(5, 3, 24, patterns[0])},
        {"rgb-runs", pcxPicture(12, 4, 24, patterns[1])},
        {"palette", pcxPicture(6, 5, 8, patterns[2])},
    };
}
