#include "Base/Gph/GphImagePcx.h"

#include <FreeImage.h>

#include <fstream>

namespace {

// The header: a maker byte, the version, the encoding (1: run lengths),
// the bits of a pixel in one plane, the picture's window (left, top, right
// and bottom as words), ..., the number of planes and the bytes of one line
// of one plane (a word).
const int kHeaderSize = 128;
const int kEncodingAt = 2;
const int kBitsPerPlaneAt = 3;
const int kWindowAt = 4;
const int kPlanesAt = 65;
const int kBytesPerLineAt = 66;
const int kBitsPerByte = 8;
// A byte with both top bits set starts a run: its low six bits count the
// copies (none meaning 256) of the byte that follows. A run ends with the
// line it falls in; what it counts beyond is dropped.
const unsigned char kRunFlags = 0xC0;
const unsigned char kRunLengthMask = 0x3F;
const unsigned kEmptyRunLength = 256;

unsigned wordAt(const unsigned char* header, int offset) {
    return header[offset] | static_cast<unsigned>(header[offset + 1]) << kBitsPerByte;
}

// Whether the stream holds one line of run-length data of the given size.
bool hasEncodedLine(std::istream& in, unsigned lineSize) {
    unsigned filled = 0;
    while (filled < lineSize) {
        const int first = in.get();
        if (first == EOF) {
            return false;
        }
        unsigned count = 1;
        if ((first & kRunFlags) == kRunFlags) {
            count = first & kRunLengthMask;
            if (count == 0) {
                count = kEmptyRunLength;
            }
            if (in.get() == EOF) {
                return false;
            }
        }
        filled += count;
    }
    return true;
}

// Whether the stream holds one line of plain data of the given size.
bool hasPlainLine(std::istream& in, unsigned lineSize) {
    in.ignore(lineSize);
    return in.gcount() == static_cast<std::streamsize>(lineSize);
}

}  // namespace

GphImagePcx::GphImagePcx(const std::string& fileName, bool transparency)
    : GphImage(fileName, transparency) {}

// Any depth FreeImage reads is turned into 24 bits.
int GphImagePcx::readPixels() {
    return decode(FIF_PCX, true);
}

bool GphImagePcx::hasWholePixelData() const {
    std::ifstream in(fileName, std::ios::binary);
    unsigned char header[kHeaderSize] = {};
    if (!in.read(reinterpret_cast<char*>(header), kHeaderSize)) {
        return false;
    }
    const unsigned left = wordAt(header, kWindowAt);
    const unsigned top = wordAt(header, kWindowAt + 2);
    const unsigned right = wordAt(header, kWindowAt + 4);
    const unsigned bottom = wordAt(header, kWindowAt + 6);
    if (right < left || bottom < top) {
        return false;
    }
    const unsigned width = right - left + 1;
    const unsigned height = bottom - top + 1;
    const unsigned bytesPerLine = wordAt(header, kBytesPerLineAt);
    if (bytesPerLine * kBitsPerByte < width * header[kBitsPerPlaneAt]) {
        return false;
    }
    const unsigned lineSize = bytesPerLine * header[kPlanesAt];
    const bool encoded = header[kEncodingAt] != 0;
    for (unsigned line = 0; line < height; ++line) {
        if (encoded ? !hasEncodedLine(in, lineSize) : !hasPlainLine(in, lineSize)) {
            return false;
        }
    }
    return true;
}
