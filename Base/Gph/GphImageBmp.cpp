#include "Base/Gph/GphImageBmp.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace {

// The file header: "BM", the file size, two reserved words, then where the
// rows start (a 32-bit value at byte 10). The information header follows
// at byte 14 and begins with its own size: 12 bytes for the oldest form,
// whose width, height, planes and bits are words; 40 or more for the others,
// whose width and height are 32-bit (a negative height runs top down),
// followed by the planes, the bits and the compression.
const int kFileHeaderSize = 14;
const int kRowsAt = 10;
const int kInfoSizeAt = 14;
const int kWidthAt = 18;
const uint32_t kCoreInfoSize = 12;
const int kCoreHeightAt = 20;
const int kCoreBitsAt = 24;
const int kHeightAt = 22;
const int kBitsAt = 28;
const int kCompressionAt = 30;
const int kHeadersRead = 34;
// Compressions whose rows are stored plain, each padded to 4 bytes.
const uint32_t kPlainRows = 0;
const uint32_t kBitFields = 3;
const uint32_t kAlphaBitFields = 6;
const uint64_t kRowAlignmentBits = 32;
const uint64_t kBitsPerByte = 8;

uint32_t wordAt(const unsigned char* bytes, int offset) {
    return bytes[offset] | static_cast<uint32_t>(bytes[offset + 1]) << kBitsPerByte;
}

uint32_t longAt(const unsigned char* bytes, int offset) {
    return wordAt(bytes, offset) | wordAt(bytes, offset + 2) << (2 * kBitsPerByte);
}

// The size a signed 32-bit width or height gives, whichever way it runs.
uint64_t magnitudeOf(uint32_t value) {
    const int64_t signedValue = static_cast<int32_t>(value);
    return static_cast<uint64_t>(signedValue < 0 ? -signedValue : signedValue);
}

}  // namespace

GphImageBmp::GphImageBmp(const std::string& fileName, bool transparency)
    : GphImage(fileName, transparency) {}

int GphImageBmp::readPixels() {
    return decode(FIF_BMP, false);
}

bool GphImageBmp::hasWholePixelData() const {
    std::ifstream in(fileName, std::ios::binary | std::ios::ate);
    const std::streamoff fileSize = in.tellg();
    unsigned char header[kHeadersRead] = {};
    in.seekg(0);
    in.read(reinterpret_cast<char*>(header), kHeadersRead);
    const uint32_t infoSize = longAt(header, kInfoSizeAt);
    const bool core = infoSize == kCoreInfoSize;
    if (fileSize < 0 || in.gcount() < (core ? kCoreBitsAt + 2 : kHeadersRead)) {
        return false;
    }
    const uint32_t compression = core ? kPlainRows : longAt(header, kCompressionAt);
    if (compression != kPlainRows && compression != kBitFields && compression != kAlphaBitFields) {
        // Run-length rows may leave any part of the picture out.
        return true;
    }
    const uint64_t width = core ? wordAt(header, kWidthAt) : magnitudeOf(longAt(header, kWidthAt));
    const uint64_t rows =
        core ? wordAt(header, kCoreHeightAt) : magnitudeOf(longAt(header, kHeightAt));
    const uint64_t bits = wordAt(header, core ? kCoreBitsAt : kBitsAt);
    const uint64_t rowBytes = (width * bits + kRowAlignmentBits - 1) / kRowAlignmentBits *
                              (kRowAlignmentBits / kBitsPerByte);
    const uint64_t rowsStart =
        std::max<uint64_t>(longAt(header, kRowsAt), kFileHeaderSize + uint64_t{infoSize});
    return rowsStart + rowBytes * rows <= static_cast<uint64_t>(fileSize);
}
