/*
 * Writes a Canvas as a PNG with or without alpha, a BMP, or a PCX. writePicture calls canvas.flush
 * before any pixel is read, then sends PNG and BMP through FreeImage and PCX through its own
 * run-length encoder. For every format without alpha, each pixel is first composited over opaque
 * black by flattened. Each path returns 0, or -1 after printing a message to stderr.
 */
#include "PictureWriter.h"

#include <FreeImage.h>

#include <cstdio>
#include <vector>

#include "Canvas.h"

namespace {

// Opaque pictures are flattened over this colour where the drawing left
// anything uncovered.
constexpr Pixel kOpaqueBackground{0, 0, 0, 255};

// Composites p over under with rounding: top 200 at alpha 128 over bottom 0 gives (25600 + 127) /
// 255, which is 100. The result is always opaque.
Pixel flattened(Pixel p, Pixel under) {
    auto over = [&p](int top, int bottom) {
        return std::uint8_t((top * p.a + bottom * (255 - p.a) + 127) / 255);
    };
    return Pixel{over(p.r, under.r), over(p.g, under.g), over(p.b, under.b), 255};
}

int writeWithFreeImage(const Canvas& canvas, FREE_IMAGE_FORMAT fif, bool alpha,
                       const std::string& path) {
    // 32 bits per pixel when alpha is kept, otherwise 24; step is the 4 or 3 bytes per pixel, and
    // the FI_RGBA_ indices give each channel's byte within it.
    const int bpp = alpha ? 32 : 24;
    FIBITMAP* bitmap = FreeImage_Allocate(canvas.width(), canvas.height(), bpp);
    if (!bitmap) {
        std::fprintf(stderr, "texturegen: out of memory for %s\n", path.c_str());
        return -1;
    }
    const int step = bpp / 8;
    for (int y = 0; y < canvas.height(); ++y) {
        // FreeImage keeps its rows bottom-up.
        BYTE* line = FreeImage_GetScanLine(bitmap, canvas.height() - 1 - y);
        for (int x = 0; x < canvas.width(); ++x) {
            Pixel p = canvas.pixel(x, y);
            if (!alpha) {
                p = flattened(p, kOpaqueBackground);
            }
            BYTE* out = line + x * step;
            out[FI_RGBA_RED] = p.r;
            out[FI_RGBA_GREEN] = p.g;
            out[FI_RGBA_BLUE] = p.b;
            if (alpha) {
                out[FI_RGBA_ALPHA] = p.a;
            }
        }
    }
    const int flags = fif == FIF_PNG ? PNG_Z_DEFAULT_COMPRESSION : BMP_DEFAULT;
    const bool saved = FreeImage_Save(fif, bitmap, path.c_str(), flags);
    // The bitmap is unloaded before the result is checked, so it is freed whether or not the save
    // worked.
    FreeImage_Unload(bitmap);
    if (!saved) {
        std::fprintf(stderr, "texturegen: cannot write %s\n", path.c_str());
        return -1;
    }
    return 0;
}

// Run-length encodes one plane of a PCX scan line.
void encodePcxPlane(const std::vector<std::uint8_t>& plane, std::vector<std::uint8_t>& out) {
    // A PCX count byte has its top two bits set and holds the run length in the low six, so a run
    // can be at most 63.
    constexpr std::size_t kMaxRun = 63;
    std::size_t i = 0;
    while (i < plane.size()) {
        std::size_t run = 1;
        while (i + run < plane.size() && run < kMaxRun && plane[i + run] == plane[i]) {
            ++run;
        }
        // A lone byte of 0xc0 or above would be read as a count, so it goes out as a run of 1: {5,
        // 5, 5, 0xc8} becomes c3 05 c1 c8.
        if (run > 1 || plane[i] >= 0xc0) {
            out.push_back(std::uint8_t(0xc0 | run));
        }
        out.push_back(plane[i]);
        i += run;
    }
}

void putWord(std::vector<std::uint8_t>& header, std::size_t at, int value) {
    header[at] = std::uint8_t(value & 0xff);
    header[at + 1] = std::uint8_t(value >> 8);
}

// A 24-bit PCX (version 5, three 8-bit planes, run-length encoded).
int writePcx(const Canvas& canvas, const std::string& path) {
    constexpr std::size_t kHeaderSize = 128;
    const int w = canvas.width();
    const int h = canvas.height();
    // PCX scan lines must have an even byte count, so an odd width gets one padding byte; for
    // width 33 that is 34, and the extra byte stays 0.
    const int bytesPerLine = w + (w & 1);
    std::vector<std::uint8_t> data(kHeaderSize, 0);
    data[0] = 10;  // manufacturer
    data[1] = 5;   // version
    data[2] = 1;   // run-length encoding
    data[3] = 8;   // bits per pixel and plane
    // The header holds the last pixel coordinates, which are inclusive, hence w - 1 and h - 1.
    putWord(data, 8, w - 1);
    putWord(data, 10, h - 1);
    putWord(data, 12, 72);
    putWord(data, 14, 72);
    data[65] = 3;  // planes
    putWord(data, 66, bytesPerLine);
    putWord(data, 68, 1);  // colour palette
    std::vector<std::uint8_t> planes[3];
    for (auto& plane : planes) {
        plane.assign(bytesPerLine, 0);
    }
    // Each row is written as its red, green and blue planes in that order, each encoded on its
    // own, so runs never cross a plane or a row.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = flattened(canvas.pixel(x, y), kOpaqueBackground);
            planes[0][x] = p.r;
            planes[1][x] = p.g;
            planes[2][x] = p.b;
        }
        for (const auto& plane : planes) {
            encodePcxPlane(plane, data);
        }
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "texturegen: cannot write %s\n", path.c_str());
        return -1;
    }
    // The whole file is built in memory and written with a single fwrite.
    const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // fclose is checked as well, because buffered data can still fail to write when the file is
    // closed.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "texturegen: cannot write %s\n", path.c_str());
        return -1;
    }
    return 0;
}

}  // namespace

int writePicture(const Canvas& canvas, FileFormat format, const std::string& path) {
    canvas.flush();
    switch (format) {
        case FileFormat::PngRgba:
            return writeWithFreeImage(canvas, FIF_PNG, true, path);
        case FileFormat::PngRgb:
            return writeWithFreeImage(canvas, FIF_PNG, false, path);
        case FileFormat::Bmp:
            return writeWithFreeImage(canvas, FIF_BMP, false, path);
        case FileFormat::Pcx:
            return writePcx(canvas, path);
    }
    // Reached only for a value outside the enum's four cases.
    return -1;
}
