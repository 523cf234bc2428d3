/*
 * Loads a fuzzed picture through GphImage::load with transparency off, then on, and checks each
 * accepted image. The checks cover size and depth limits, alpha as asked, unchanged pixels after
 * freePixels, a BMP write back that reads the same, and that a released image leaves the registry.
 * A sentinel PNG loaded on the first input and never released must keep its registry entry,
 * reference count and pixels through every input. The other functions build seed files.
 * freeImagePicture has FreeImage write any format from a PixelPattern, pcxPicture encodes
 * run-length PCX by hand, and gamePicture reads a drawn texture.
 */
#include "PictureFuzz.h"

#include <FreeImage.h>

#include <cstdio>
#include <tuple>

#include "Base/Gph/GphImage.h"
#include "FuzzSupport.h"

namespace {

const unsigned kMaxPictureSide = 8192;
const unsigned kOpaque = 255;
// In a 32-bit pixel, alpha is the fourth byte, so bytes 3, 7, 11 and so on are alpha.
const unsigned kAlphaOffset = 3;
// Pictures larger than this are checked without the write back, which would
// slow the fuzzer down many times and look at nothing a small picture does
// not show.
const size_t kMaxWrittenBackPixels = 1 << 16;
const char* const kSentinelName = "sentinel.png";
const int kSentinelSide = 4;
const int kPcxHeaderSize = 128;
// A byte with both top bits set is a count byte whose low six bits give the run length, so runs
// stop at 63.
const unsigned char kPcxRunFlag = 0xC0;
const int kPcxMaxRun = 63;
// Marks the 256-entry palette appended after the pixel data of an 8-bit PCX file.
const unsigned char kPcxPaletteMarker = 0x0C;
const int kPaletteEntries = 256;

// What the engine decoded: size, depth and every pixel byte.
struct Decoded {
    unsigned width;
    unsigned height;
    unsigned bitsPerPixel;
    std::string pixels;

    bool operator==(const Decoded& other) const {
        return std::tie(width, height, bitsPerPixel, pixels) ==
               std::tie(other.width, other.height, other.bitsPerPixel, other.pixels);
    }
};

Decoded decodedOf(GphImage& image) {
    const unsigned char* pixels = image.getPixels();
    FUZZ_CHECK(pixels != nullptr, "an accepted picture has no pixels");
    // The size is computed in size_t because decodedOf runs before checkDecoded limits the sides;
    // a 4x4 picture at 24 bits gives 48 bytes.
    const size_t size =
        static_cast<size_t>(image.getWidth()) * image.getHeight() * image.getBitsPerPixel() / 8;
    return {image.getWidth(), image.getHeight(), image.getBitsPerPixel(),
            std::string(reinterpret_cast<const char*>(pixels), size)};
}

void checkDecoded(GphImage& image, const Decoded& decoded, bool transparency) {
    FUZZ_CHECK(decoded.width <= kMaxPictureSide && decoded.height <= kMaxPictureSide,
               "a picture larger than the engine allows was accepted");
    FUZZ_CHECK(decoded.bitsPerPixel == 24 || decoded.bitsPerPixel == 32,
               "a picture is neither 24 nor 32 bits a pixel");
    FUZZ_CHECK(image.hasTransparency() == transparency, "the transparency asked was not kept");
    if (transparency) {
        FUZZ_CHECK(decoded.bitsPerPixel == 32 && image.getGlFormat() == GL_RGBA,
                   "a transparent picture has no alpha");
    } else if (decoded.bitsPerPixel == 32) {
        // Every fourth byte from offset 3 must be 255 when no transparency was asked for.
        for (size_t alpha = kAlphaOffset; alpha < decoded.pixels.size(); alpha += 4) {
            FUZZ_CHECK(static_cast<unsigned char>(decoded.pixels[alpha]) == kOpaque,
                       "an opaque picture has a see-through pixel");
        }
    }
}

// The folder of this process's picture files.
const std::string& pictureFolder() {
    return fuzz::privateFolder();
}

// Writes the pixels back as a BMP file, which keeps 24 and 32 bits as they
// are, and loads that with the same transparency: the engine must give the
// same pixels again.
void checkWrittenBack(const Decoded& decoded, bool transparency) {
    const int bytes = static_cast<int>(decoded.bitsPerPixel / 8);
    // The bitmap has the depth that was decoded, so a 24-bit picture is written as 24 bits and a
    // 32-bit one as 32.
    FIBITMAP* bitmap = FreeImage_Allocate(static_cast<int>(decoded.width),
                                          static_cast<int>(decoded.height), bytes * 8);
    FUZZ_CHECK(bitmap != nullptr, "no bitmap for the write back");
    for (unsigned row = 0; row < decoded.height; ++row) {
        BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(row));
        for (unsigned column = 0; column < decoded.width; ++column) {
            // Decoded pixels are packed rows with no padding. With width 4 and 3 bytes a pixel,
            // row 1, column 2 starts at (1*4+2)*3 = 18.
            const char* pixel = decoded.pixels.data() + (row * decoded.width + column) * bytes;
            BYTE* target = line + column * bytes;
            // The decoded bytes are taken as red, green, blue and alpha, and placed where
            // FreeImage's FI_RGBA indices put each channel.
            target[FI_RGBA_RED] = static_cast<BYTE>(pixel[0]);
            target[FI_RGBA_GREEN] = static_cast<BYTE>(pixel[1]);
            target[FI_RGBA_BLUE] = static_cast<BYTE>(pixel[2]);
            if (bytes == 4) {
                target[FI_RGBA_ALPHA] = static_cast<BYTE>(pixel[3]);
            }
        }
    }
    const std::string path = pictureFolder() + "written-back.bmp";
    const bool saved = FreeImage_Save(FIF_BMP, bitmap, path.c_str(), BMP_DEFAULT);
    // The bitmap is unloaded before the check, so it is freed whether or not saving worked.
    FreeImage_Unload(bitmap);
    FUZZ_CHECK(saved, "the pixels could not be written back");
    GphImage* again = GphImage::load(path, transparency);
    FUZZ_CHECK(again != nullptr, "the picture written back is refused");
    FUZZ_CHECK(decodedOf(*again) == decoded, "the picture written back reads different");
    GphImage::release(again);
    // Released and removed, so each input's write back starts from nothing.
    std::remove(path.c_str());
}

// A picture loaded before every input and never released: no input may
// change it.
GphImage* sentinel() {
    // Made once: a 4x4 24-bit PNG of the first seed pattern, loaded with transparency and never
    // released, so its reference count stays 1.
    static GphImage* image = nullptr;
    if (image == nullptr) {
        const std::string path = pictureFolder() + kSentinelName;
        fuzz::writeFile(path, freeImagePicture(FIF_PNG, kSentinelSide, kSentinelSide, 24, 0, false,
                                               seedPatterns()[0]));
        image = GphImage::load(path, true);
        FUZZ_CHECK(image != nullptr, "the sentinel picture is refused");
    }
    return image;
}

void checkSentinel(GphImage* image, const Decoded& before) {
    // The same path must still find the very same object, not a reloaded one.
    FUZZ_CHECK(GphImage::find(pictureFolder() + kSentinelName) == image,
               "an earlier picture left the registry");
    FUZZ_CHECK(image->getReferenceCount() == 1, "an earlier picture's holders changed");
    FUZZ_CHECK(decodedOf(*image) == before, "an earlier picture changed");
}

void putWord(std::string& bytes, size_t offset, int value) {
    // Writes a 16-bit little-endian value: 72 becomes 0x48 0x00, and 299 becomes 0x2B 0x01.
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
}

// Run-length encodes one plane of a scan line.
void appendPcxRuns(std::string& bytes, const std::vector<unsigned char>& plane) {
    size_t i = 0;
    while (i < plane.size()) {
        size_t run = 1;
        while (i + run < plane.size() && run < kPcxMaxRun && plane[i + run] == plane[i]) {
            ++run;
        }
        // A lone byte below 0xC0 is written as it is. A longer run, or any byte that would read as
        // a count, gets a count byte first. For example, {5,5,5,200} encodes as 0xC3,5,0xC1,200.
        if (run > 1 || plane[i] >= kPcxRunFlag) {
            bytes.push_back(static_cast<char>(kPcxRunFlag | run));
        }
        bytes.push_back(static_cast<char>(plane[i]));
        i += run;
    }
}

unsigned char channel(unsigned rgba, int index) {
    // Index 0 is the top byte. For 0xC040D0FF, red is 0xC0, green 0x40, blue 0xD0 and alpha 0xFF.
    return static_cast<unsigned char>((rgba >> (24 - 8 * index)) & 0xFF);
}

}  // namespace

void fuzzPicture(const std::string& input, const std::string& extension) {
    GphImage* kept = sentinel();
    // Captured on the first call, after the sentinel loads. Every later input is checked against
    // these bytes.
    static const Decoded keptPixels = decodedOf(*kept);
    const std::string path = pictureFolder() + "input." + extension;
    // The extension in the file name picks the decoder.
    fuzz::writeFile(path, input);
    for (bool transparency : {false, true}) {
        GphImage* image = GphImage::load(path, transparency);
        if (image == nullptr) {
            // A refused load must leave no entry under the input's path.
            FUZZ_CHECK(GphImage::find(path) == nullptr, "a refused picture is registered");
            continue;
        }
        const Decoded decoded = decodedOf(*image);
        checkDecoded(*image, decoded, transparency);
        image->freePixels();
        FUZZ_CHECK(decodedOf(*image) == decoded, "the picture decoded again differs");
        // A 256x256 picture is written back, while 257x256 (65792 pixels) is not.
        if (static_cast<size_t>(decoded.width) * decoded.height <= kMaxWrittenBackPixels) {
            checkWrittenBack(decoded, transparency);
        }
        GphImage::release(image);
        FUZZ_CHECK(GphImage::find(path) == nullptr, "a released picture stays registered");
    }
    checkSentinel(kept, keptPixels);
}

std::string freeImagePicture(int format, int width, int height, int bits, int flags,
                             bool transparentEntry, const PixelPattern& pattern) {
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, bits);
    FUZZ_CHECK(bitmap != nullptr, "no bitmap for a seed");
    if (bits <= 8) {
        RGBQUAD* palette = FreeImage_GetPalette(bitmap);
        const int entries = 1 << bits;
        for (int i = 0; i < entries; ++i) {
            // Spreads the entries over 0 to 255. With 4 bits (16 entries), entry 1 gets level 17:
            // red 17, green 238, blue 8.
            const int level = i * 255 / (entries - 1);
            palette[i].rgbRed = static_cast<BYTE>(level);
            palette[i].rgbGreen = static_cast<BYTE>(255 - level);
            palette[i].rgbBlue = static_cast<BYTE>(level / 2);
        }
        if (transparentEntry) {
            BYTE table[kPaletteEntries];
            // Every entry is opaque except index 0, and only the first entries values are handed
            // over.
            std::fill(table, table + kPaletteEntries, kOpaque);
            table[0] = 0;
            FreeImage_SetTransparencyTable(bitmap, table, entries);
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned rgba = pattern(x, y);
            if (bits <= 8) {
                // The red byte picks the index modulo the palette size, so red 0xC0 at 4 bits
                // gives 192 % 16 = 0.
                BYTE index = static_cast<BYTE>(channel(rgba, 0) % (1 << bits));
                FreeImage_SetPixelIndex(bitmap, x, y, &index);
                continue;
            }
            // RGBQUAD holds blue, green, red, then reserved, so the channels are listed in that
            // order with alpha last.
            RGBQUAD colour = {channel(rgba, 2), channel(rgba, 1), channel(rgba, 0),
                              channel(rgba, 3)};
            FreeImage_SetPixelColor(bitmap, x, y, &colour);
        }
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    const bool saved =
        FreeImage_SaveToMemory(static_cast<FREE_IMAGE_FORMAT>(format), bitmap, memory, flags);
    FreeImage_Unload(bitmap);
    BYTE* data = nullptr;
    DWORD size = 0;
    FreeImage_AcquireMemory(memory, &data, &size);
    // The bytes are copied before CloseMemory, since the acquired buffer belongs to the memory
    // stream.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FreeImage_CloseMemory(memory);
    FUZZ_CHECK(saved && !bytes.empty(), "a seed picture was not written");
    return bytes;
}

std::string pcxPicture(int width, int height, int bits, const PixelPattern& pattern) {
    const int planes = bits == 24 ? 3 : 1;
    // Lines are rounded up to an even byte count, so width 5 gives 6, with the extra byte left
    // zero.
    const int bytesPerLine = (width + 1) / 2 * 2;
    std::string bytes(kPcxHeaderSize, '\0');
    bytes[0] = 10;  // maker
    bytes[1] = 5;   // version
    bytes[2] = 1;   // run-length encoded
    bytes[3] = 8;   // bits per plane
    // The minimum x and y stay zero from the blank header, so the maximums are width-1 and
    // height-1.
    putWord(bytes, 8, width - 1);
    putWord(bytes, 10, height - 1);
    putWord(bytes, 12, 72);
    putWord(bytes, 14, 72);
    bytes[65] = static_cast<char>(planes);
    putWord(bytes, 66, bytesPerLine);
    putWord(bytes, 68, 1);  // colour palette
    // The top row comes first.
    for (int y = height - 1; y >= 0; --y) {
        // Plane 0, 1 and 2 take the red, green and blue bytes. An 8-bit picture has one plane,
        // whose red byte is the palette index.
        for (int plane = 0; plane < planes; ++plane) {
            std::vector<unsigned char> line(static_cast<size_t>(bytesPerLine), 0);
            for (int x = 0; x < width; ++x) {
                line[static_cast<size_t>(x)] = channel(pattern(x, y), plane);
            }
            appendPcxRuns(bytes, line);
        }
    }
    if (bits == 8) {
        bytes.push_back(static_cast<char>(kPcxPaletteMarker));
        // Entry i is red i, green 255-i, blue i/2, the same scheme freeImagePicture uses for an
        // 8-bit palette.
        for (int i = 0; i < kPaletteEntries; ++i) {
            bytes.push_back(static_cast<char>(i));
            bytes.push_back(static_cast<char>(255 - i));
            bytes.push_back(static_cast<char>(i / 2));
        }
    }
    return bytes;
}

std::vector<PixelPattern> seedPatterns() {
    return {
        // Black in one corner, colours elsewhere.
        [](int x, int y) { return x + y < 2 ? 0x000000FFu : 0xC0408000u | (x * 40 << 8) | 255; },
        // Stripes of black and grey with a see-through column.
        [](int x, int y) { return (y % 2 == 0 ? 0x00000000u : 0x80808000u) | (x == 1 ? 0 : 255); },
        // A gradient.
        [](int x, int y) { return static_cast<unsigned>(x * 30) << 24 | (y * 50) << 16 | 0x40FF; },
    };
}

FuzzSeed gamePicture(const std::string& name) {
    // The name is appended directly to JJ_GAME_TEXTURES. An empty or missing file stops the run.
    const std::string path = std::string(JJ_GAME_TEXTURES) + name;
    const std::string bytes = fuzz::readFile(path);
    FUZZ_CHECK(!bytes.empty(), "the game's picture is missing: " + path);
    return {"game-" + name, bytes};
}
