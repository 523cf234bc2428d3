#include "Base/Gph/GphUtils.h"

namespace {
const unsigned int kBitsPerByte = 8;
const unsigned int kBitsPerShort = 16;

// One byte of the stream; the end-of-file value cut to a byte is 0xFF.
uint32_t readByte(FILE* file) {
    return static_cast<uint8_t>(std::fgetc(file));
}
}  // namespace

uint16_t GphUtils::readShort(FILE* file) {
    const uint32_t low = readByte(file);
    const uint32_t high = readByte(file);
    return static_cast<uint16_t>((high << kBitsPerByte) | low);
}

int32_t GphUtils::readInt(FILE* file) {
    return static_cast<int32_t>(readUnsignedInt(file));
}

uint32_t GphUtils::readUnsignedInt(FILE* file) {
    const uint32_t low = readShort(file);
    const uint32_t high = readShort(file);
    return (high << kBitsPerShort) | low;
}
