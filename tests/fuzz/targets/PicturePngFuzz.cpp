// PNG pictures through the engine's image loader.

#include <FreeImage.h>

#include "PictureFuzz.h"

void fuzzOneInput(const std::string& input) {
    fuzzPicture(input, "png");
}

std::vector<FuzzSeed> fuzzSeeds() {
    const std::vector<PixelPattern> patterns = seedPatterns();
    // Three of the game's pictures come first. The made seeds cover 24 and 32 bits, an 8-bit
    // palette twice (the second with its flag argument true), a 1-bit palette, and an interlaced
    // 24-bit picture.
    return {
        gamePicture("star.png"),
        gamePicture("laser1.png"),
        gamePicture("volume_bar.png"),
        {"rgb", freeImagePicture(FIF_PNG, 5, 3, 24, PNG_DEFAULT, false, patterns[0])},
        {"rgba", freeImagePicture(FIF_PNG, 4, 4, 32, PNG_DEFAULT, false, patterns[1])},
        {"palette", freeImagePicture(FIF_PNG, 6, 5, 8, PNG_DEFAULT, false, patterns[2])},
        {"palette-transparent", freeImagePicture(FIF_PNG, 6, 5, 8, PNG_DEFAULT, true, patterns[1])},
        {"palette-1", freeImagePicture(FIF_PNG, 9, 2, 1, PNG_DEFAULT, false, patterns[0])},
        {"interlaced", freeImagePicture(FIF_PNG, 8, 8, 24, PNG_INTERLACED, false, patterns[2])},
    };
}
