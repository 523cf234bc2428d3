/*
 * Checks GphUtils' integer readers on C streams: values are assembled little-endian, and bytes
 * past the end of the stream count as 0xFF.
 */
#include "Base/Gph/GphUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// A C stream over the given bytes; closed by the caller.
FILE* streamOf(const std::vector<unsigned char>& bytes) {
    FILE* file = std::tmpfile();
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
    return file;
}

TEST(GphUtilsTest, ReadsLittleEndianIntegers) {
    // Read as 1,2 | 1,0,0,0 | 0,1,0,0 | FE,FF,FF,FF: 1 + 2·256 = 513, then 1, then 1·256 = 256,
    // then 0xFFFFFFFE unsigned.
    FILE* file = streamOf({1, 2, 1, 0, 0, 0, 0, 1, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(GphUtils::readShort(file), 513);
    EXPECT_EQ(GphUtils::readInt(file), 1);
    EXPECT_EQ(GphUtils::readInt(file), 256);
    EXPECT_EQ(GphUtils::readUnsignedInt(file), 0xFFFFFFFEu);
    std::fclose(file);
}

TEST(GphUtilsTest, BytesPastTheEndReadAsFF) {
    FILE* file = streamOf({0x34, 0x12, 0x07});
    EXPECT_EQ(GphUtils::readShort(file), 0x1234);
    // Only 0x07 is left, so the three missing high bytes read as 0xFF; the next read finds no
    // bytes, and four 0xFF bytes are -1 as a signed int.
    EXPECT_EQ(GphUtils::readUnsignedInt(file), 0xFFFFFF07u);
    EXPECT_EQ(GphUtils::readInt(file), -1);
    std::fclose(file);
}

}  // namespace
