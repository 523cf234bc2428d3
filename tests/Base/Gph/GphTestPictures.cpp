/*
 * Writes small picture files into the Textures subfolder of a scratch folder for the tests. It can
 * write any format FreeImage saves by extension, a PNG with its tail cut off, or a run-length PCX
 * built byte by byte. Each pixel comes from a PixelAt callable, called with x from the left and y
 * from the bottom row; solid gives one that ignores both.
 */
#include "GphTestPictures.h"

#include <FreeImage.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {
const int kPcxHeaderSize = 128;
const unsigned char kPcxRunFlag = 0xC0;

// Stores value low byte first at offset and offset + 1; 300 gives 0x2C then 0x01.
void putWord(std::vector<unsigned char>& bytes, size_t offset, int value) {
    bytes[offset] = static_cast<unsigned char>(value & 0xFF);
    bytes[offset + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}
}  // namespace

std::string GphTestPictures::write(const std::string& name, int width, int height, int bitsPerPixel,
                                   const PixelAt& pixelAt) const {
    const std::string path = base.path() + "Textures/" + name;
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, bitsPerPixel);
    // 24 bits gives 3 bytes a pixel and 32 bits gives 4; an alpha byte is written only at 4.
    const int bytes = bitsPerPixel / 8;
    for (int y = 0; y < height; ++y) {
        // Each row is fetched through FreeImage_GetScanLine because FreeImage rows can be padded
        // past width times bytes, so pixels cannot be indexed straight across rows.
        BYTE* line = FreeImage_GetScanLine(bitmap, y);
        for (int x = 0; x < width; ++x) {
            const Rgba rgba = pixelAt(x, y);
            BYTE* pixel = line + x * bytes;
            pixel[FI_RGBA_RED] = rgba[0];
            pixel[FI_RGBA_GREEN] = rgba[1];
            pixel[FI_RGBA_BLUE] = rgba[2];
            if (bytes == 4) {
                pixel[FI_RGBA_ALPHA] = rgba[3];
            }
        }
    }
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
    // JPEG is saved at its highest quality setting; other formats use their default flags.
    const int flags = format == FIF_JPEG ? JPEG_QUALITYSUPERB : 0;
    FreeImage_Save(format, bitmap, path.c_str(), flags);
    FreeImage_Unload(bitmap);
    return path;
}

std::string GphTestPictures::writePixelsCutShort(const std::string& name) const {
    const std::string path = write(name, 4, 4, 24, solid(1, 2, 3));
    std::ifstream in(path, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The end of the pixel data and the check sum after it.
    const size_t cutBytes = 16;
    // A file of 16 bytes or less cannot lose its last 16 bytes, so this throws instead.
    if (whole.size() <= cutBytes) {
        throw std::runtime_error("The test picture is too small to cut: " + path);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << whole.substr(0, whole.size() - cutBytes);
    return path;
}

std::string GphTestPictures::writePcx(const std::string& name, int width, int height,
                                      const PixelAt& pixelAt) const {
    const std::string path = base.path() + "Textures/" + name;
    // Rounds the width up to an even byte count per plane line: 3 gives 4 and 8 gives 8. Bytes
    // past the width are written as 0.
    const int bytesPerLine = (width + 1) / 2 * 2;
    std::vector<unsigned char> bytes(kPcxHeaderSize, 0);
    bytes[0] = 10;  // maker
    bytes[1] = 5;   // version
    bytes[2] = 1;   // run-length encoded
    bytes[3] = 8;   // bits per plane
    // Stores width and height minus one, so the 8 by 4 picture writes 7 and 3.
    putWord(bytes, 8, width - 1);
    putWord(bytes, 10, height - 1);
    putWord(bytes, 12, 72);
    putWord(bytes, 14, 72);
    bytes[65] = 3;  // planes: red, green, blue
    putWord(bytes, 66, bytesPerLine);
    putWord(bytes, 68, 1);
    // PCX stores the top row first.
    for (int y = height - 1; y >= 0; --y) {
        for (int plane = 0; plane < 3; ++plane) {
            for (int x = 0; x < bytesPerLine; ++x) {
                const unsigned char value = x < width ? pixelAt(x, y)[plane] : 0;
                // A byte at or above 0xC0 would be read as a run count, so it goes out as a run of
                // one (0xC1) followed by the value; blue 255 becomes 0xC1 0xFF. Smaller bytes go
                // out alone.
                if (value >= kPcxRunFlag) {
                    bytes.push_back(kPcxRunFlag | 1);
                }
                bytes.push_back(value);
            }
        }
    }
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

GphTestPictures::PixelAt GphTestPictures::solid(unsigned char red, unsigned char green,
                                                unsigned char blue, unsigned char alpha) {
    return [=](int, int) { return Rgba{red, green, blue, alpha}; };
}
