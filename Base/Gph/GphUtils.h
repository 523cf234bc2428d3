#pragma once

#include <cstdint>
#include <cstdio>

// Readers of little-endian integers from a C stream. A byte past the end of
// the stream reads as 0xFF and is not reported.
class GphUtils {
public:
    virtual ~GphUtils() = default;

    static uint16_t readShort(FILE* file);
    static int32_t readInt(FILE* file);
    static uint32_t readUnsignedInt(FILE* file);
};
