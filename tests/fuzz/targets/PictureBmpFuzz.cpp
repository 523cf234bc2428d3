// BMP pictures through the engine's image loader.

#include <FreeImage.h>

#include "PictureFuzz.h"

void fuzzOneInput(const std::string& input) {
    fuzzPicture(input, "bmp");
}

std::vector<FuzzSeed> fuzzSeeds() {
    const std::vector<PixelPattern> patterns = seedPatterns();
    // The made seeds cover the BMP depths 24, 32, 8, 4 and 1 bits, at small odd sizes such as 5 by
    // 3 and 9 by 2. The 8-bit palette depth appears twice, once plainly and once run-length coded.
    return {
        gamePicture("iconwin.bmp"),
        {"rgb", freeImagePicture(FIF_BMP, 5, 3, 24, BMP_DEFAULT, false, patterns[0])},
        {"rgba", freeImagePicture(FIF_BMP, 4, 4, 32, BMP_DEFAULT, false, patterns[1])},
        {"palette", freeImagePicture(FIF_BMP, 6, 5, 8, BMP_DEFAULT, false, patterns[2])},
        {"palette-rle", freeImagePicture(FIF_BMP, 7, 4, 8, BMP_SAVE_RLE, false, patterns[1])},
        {"palette-4", freeImagePicture(FIF_BMP, 5, 5, 4, BMP_DEFAULT, false, patterns[2])},
        {"palette-1", freeImagePicture(FIF_BMP, 9, 2, 1, BMP_DEFAULT, false, patterns[0])},
    };
}
