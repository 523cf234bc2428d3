// JPEG pictures through the engine's image loader.

#include <FreeImage.h>

#include "PictureFuzz.h"

void fuzzOneInput(const std::string& input) {
    fuzzPicture(input, "jpg");
}

std::vector<FuzzSeed> fuzzSeeds() {
    const std::vector<PixelPattern> patterns = seedPatterns();
    // The seeds vary the encoder's settings: good quality at 8 by 8, superb quality with 4:4:4
    // subsampling at 5 by 3, progressive coding at 16 by 9, and 8-bit grey at 7 by 7.
    return {
        {"rgb", freeImagePicture(FIF_JPEG, 8, 8, 24, JPEG_QUALITYGOOD, false, patterns[0])},
        {"rgb-444", freeImagePicture(FIF_JPEG, 5, 3, 24, JPEG_QUALITYSUPERB | JPEG_SUBSAMPLING_444,
                                     false, patterns[2])},
        {"progressive",
         freeImagePicture(FIF_JPEG, 16, 9, 24, JPEG_PROGRESSIVE, false, patterns[1])},
        {"grey", freeImagePicture(FIF_JPEG, 7, 7, 8, JPEG_DEFAULT, false, patterns[2])},
    };
}
