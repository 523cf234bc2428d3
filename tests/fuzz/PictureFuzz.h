#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FuzzTarget.h"

// The body of the picture targets: the input is a picture file of one kind
// (the file name's extension picks the engine's decoder), loaded through
// GphImage::load without and with transparency. A picture that is accepted
// has a size the engine allows, 24 or 32 bits a pixel as asked, the same
// pixels when decoded again (as after a change of screen mode), and the same
// pixels when written back losslessly and loaded again. A refused picture
// leaves nothing registered and the pictures loaded before as they were.
void fuzzPicture(const std::string& input, const std::string& extension);

// Red, green, blue, alpha of the pixel at x from the left, y from the bottom.
using PixelPattern = std::function<unsigned(int x, int y)>;

// A picture file written by FreeImage: format is a FREE_IMAGE_FORMAT, bits
// 1, 4, 8 (palette or grey), 24 or 32. Palette pictures take the pattern's
// red byte as the index; with a transparent entry, index 0 is transparent.
std::string freeImagePicture(int format, int width, int height, int bits, int flags,
                             bool transparentEntry, const PixelPattern& pattern);

// A run-length PCX file, 24 bits in three planes or 8 bits with a palette.
std::string pcxPicture(int width, int height, int bits, const PixelPattern& pattern);

// A few small patterns with black, grey and coloured pixels.
std::vector<PixelPattern> seedPatterns();

// A picture the game's generator drew into the run folder's Textures/.
FuzzSeed gamePicture(const std::string& name);
