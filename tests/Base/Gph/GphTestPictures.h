#pragma once

#include <array>
#include <functional>
#include <string>

#include "support/ScratchBaseFolder.h"

// Small picture files written by the tests themselves into "Textures/" of a
// scratch folder, which is the base data folder for the life of the object.
class GphTestPictures {
public:
    // Red, green, blue, alpha of one pixel; x from the left, y from the
    // bottom row.
    using Rgba = std::array<unsigned char, 4>;
    using PixelAt = std::function<Rgba(int x, int y)>;

    // The folder, ending in "/".
    const std::string& folder() const { return base.path(); }
    // Writes "Textures/<name>" through FreeImage as PNG, BMP or JPEG (by the
    // name's extension) at 24 or 32 bits; returns its path.
    std::string write(const std::string& name, int width, int height, int bitsPerPixel,
                      const PixelAt& pixelAt) const;
    // Writes "Textures/<name>" as a 24-bit run-length PCX file, a format
    // FreeImage reads but does not write; returns its path.
    std::string writePcx(const std::string& name, int width, int height,
                         const PixelAt& pixelAt) const;
    // Writes "Textures/<name>" as a 4 by 4 PNG whose header is whole but
    // whose pixel data and check sum are cut short; returns its path.
    std::string writePixelsCutShort(const std::string& name) const;
    // A picture of one colour.
    static PixelAt solid(unsigned char red, unsigned char green, unsigned char blue,
                         unsigned char alpha = 255);

private:
    ScratchBaseFolder base;
};
