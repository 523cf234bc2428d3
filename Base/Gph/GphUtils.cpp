#include "Base/Gph/GphUtils.h"

namespace {
// One byte of the stream; the end-of-file value cut to a byte is 0xFF.
uint32_t readByte(FILE* file) {
    return static_cast<uint8_t>(std::fgetc(file));
}
}  // namespace

uint16_t GphUtils::readShort(FILE* file) {
    const uint32_t low = readByte(file);
    const uint32_t high = readByte(file);
    return static_cast<uint16_t>((high << 8) | low);
}

int32_t GphUtils::readInt(FILE* file) {
    return static_cast<int32_t>(readUnsignedInt(file));
}

uint32_t GphUtils::readUnsignedInt(FILE* file) {
    const uint32_t b0 = readByte(file);
    const uint32_t b1 = readByte(file);
    const uint32_t b2 = readByte(file);
    const uint32_t b3 = readByte(file);
    return (b3 << 24) | (b2 << 16) | (b1 << 8) | b0;
}
