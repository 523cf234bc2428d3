/*
 * Tests how GphImage loads pictures from disk. Each test writes a small picture through
 * GphTestPictures, or byte by byte, into the Textures folder and loads it by bare name or full
 * path. It then checks the size, bit depth, OpenGL format and single pixels read through pixelAt.
 * LogCapture keeps the log lines, and refusedWith looks for a refusal line followed by its reason.
 * Loaded images are shared by path and counted, so each test passes every image it got to
 * GphImage::release, and find shows whether an entry is still kept.
 */
#include "Base/Gph/GphImage.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GphTestPictures.h"
#include "support/LogCapture.h"

namespace {

using Rgba = GphTestPictures::Rgba;

// A 4 by 3 picture, rows from the bottom: black at (0, 0) and (1, 1), the
// rest white, so pixels have 0, 1 or 2 black neighbours.
Rgba blackPattern(int x, int y) {
    const bool black = (x == 0 && y == 0) || (x == 1 && y == 1);
    return black ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
}

// Addresses pixel (x, y) on the assumption that rows start at the bottom and are packed with no
// padding: in a 32-bit picture 2 pixels wide, (1, 1) lies (1 * 2 + 1) * 4 = 12 bytes in. It goes
// through getPixels, so an image whose pixels were freed is read again here.
const unsigned char* pixelAt(GphImage* image, int x, int y) {
    // 24 bits give 3 bytes a pixel and 32 bits give 4.
    const unsigned int bytes = image->getBitsPerPixel() / 8;
    return image->getPixels() + (y * image->getWidth() + x) * bytes;
}

class GphImageTest : public ::testing::Test {
protected:
    // Whether the log holds the failure line for the path followed at once
    // by a line that holds the reason.
    ::testing::AssertionResult refusedWith(const std::string& path,
                                           const std::string& reason) const {
        const std::vector<std::string> lines = log.lines();
        // Matched against the end of a line, so whatever the logger writes before it does not
        // matter.
        const std::string failure = " : ERROR! Failed to read image file: " + path;
        // Stops one line short so that lines[i + 1] always exists; an empty or one-line log finds
        // no match.
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const bool endsWithFailure =
                lines[i].size() >= failure.size() &&
                lines[i].compare(lines[i].size() - failure.size(), failure.size(), failure) == 0;
            // find rather than equality, so a caller may give only the start of a reason, as the
            // 8192 test does with the first part of the claim.
            if (endsWithFailure && lines[i + 1].find(" :        " + reason) != std::string::npos) {
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "no refusal of " << path << " for " << reason;
    }

    // Writes the test pictures into a folder whose Textures directory load searches for bare
    // names.
    GphTestPictures pictures;
    // Catches log lines for the whole test; tests call clear before each load whose messages they
    // check.
    LogCapture log;
};

TEST_F(GphImageTest, PngKeepsItsAlphaAndRowsRunFromTheBottom) {
    pictures.write("alpha.png", 2, 2, 32, [](int x, int y) {
        // The colour encodes the position, so red is 10 + x and green is 20 + y; the top-right
        // pixel (1, 1) reads 11, 21, 30 with alpha 0.
        return Rgba{static_cast<unsigned char>(10 + x), static_cast<unsigned char>(20 + y), 30,
                    static_cast<unsigned char>(x == 1 && y == 1 ? 0 : 200)};
    });
    // Rows run from the bottom, so y = 1 is the top row of the file.
    GphImage* image = GphImage::load("alpha.png", true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 2u);
    EXPECT_EQ(image->getHeight(), 2u);
    EXPECT_EQ(image->getBitsPerPixel(), 32u);
    EXPECT_EQ(image->getGlFormat(), static_cast<GLenum>(GL_RGBA));
    const unsigned char* topRight = pixelAt(image, 1, 1);
    EXPECT_EQ(topRight[0], 11);
    EXPECT_EQ(topRight[1], 21);
    EXPECT_EQ(topRight[2], 30);
    EXPECT_EQ(topRight[3], 0);
    // Alpha 200 comes through unchanged, so a PNG's own alpha is kept rather than replaced by
    // keying.
    EXPECT_EQ(pixelAt(image, 0, 0)[3], 200);
    GphImage::release(image);
}

TEST_F(GphImageTest, PngWithoutTransparencyBecomesOpaqueAndStaysSoAfterReRead) {
    // Every pixel has alpha 100, yet a load without transparency must give 255.
    pictures.write("half.png", 2, 1, 32, GphTestPictures::solid(0, 0, 0, 100));
    GphImage* image = GphImage::load("half.png", false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getGlFormat(), static_cast<GLenum>(GL_RGBA));
    EXPECT_EQ(pixelAt(image, 0, 0)[3], 255);
    // After freePixels the next getPixels decodes the file again, and that second decode must also
    // force the alpha to 255.
    image->freePixels();
    EXPECT_EQ(pixelAt(image, 1, 0)[3], 255);  // decoded again from the file
    GphImage::release(image);
}

TEST_F(GphImageTest, BlackIsKeyedAndItsNeighboursSoftenedInBmpAndPcx) {
    pictures.write("keyed.bmp", 4, 3, 24, blackPattern);
    pictures.writePcx("keyed.pcx", 4, 3, blackPattern);
    for (const char* name : {"keyed.bmp", "keyed.pcx"}) {
        SCOPED_TRACE(name);
        GphImage* image = GphImage::load(name, true);
        ASSERT_NE(image, nullptr);
        // The 24-bit source is widened to 32 bits to hold the keyed alpha.
        EXPECT_EQ(image->getBitsPerPixel(), 32u);
        // Each black pixel beside a pixel takes 64 off its alpha, going by the values below. (1,
        // 0) has two, so 255 - 128 = 127; (2, 1) has one, so 191.
        EXPECT_EQ(pixelAt(image, 0, 0)[3], 0);    // black itself
        EXPECT_EQ(pixelAt(image, 1, 0)[3], 127);  // black left and above
        EXPECT_EQ(pixelAt(image, 0, 1)[3], 127);  // black below and right
        EXPECT_EQ(pixelAt(image, 2, 1)[3], 191);  // black to its left only
        EXPECT_EQ(pixelAt(image, 1, 2)[3], 191);  // top edge: black below only
        EXPECT_EQ(pixelAt(image, 3, 2)[3], 255);  // corner without black
        // A white pixel keeps its colour; keying touches only alpha.
        EXPECT_EQ(pixelAt(image, 3, 0)[0], 255);
        GphImage::release(image);
    }
}

TEST_F(GphImageTest, JpegDecodesToRgbAndPngIsNeverKeyed) {
    pictures.write("flat.jpg", 8, 8, 24, GphTestPictures::solid(200, 40, 40));
    pictures.write("black.png", 2, 2, 24, GphTestPictures::solid(0, 0, 0));
    GphImage* jpeg = GphImage::load("flat.jpg", false);
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->getBitsPerPixel(), 24u);
    EXPECT_EQ(jpeg->getGlFormat(), static_cast<GLenum>(GL_RGB));
    // JPEG is lossy, so the colour is allowed within 4 of what was written.
    EXPECT_NEAR(pixelAt(jpeg, 4, 4)[0], 200, 4);
    EXPECT_NEAR(pixelAt(jpeg, 4, 4)[1], 40, 4);
    GphImage* png = GphImage::load("black.png", true);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->getBitsPerPixel(), 32u);
    // An all-black PNG loaded with transparency still has alpha 255: black is not keyed in PNG.
    EXPECT_EQ(pixelAt(png, 0, 0)[3], 255);
    GphImage::release(jpeg);
    GphImage::release(png);
}

// Palette and grey pictures are widened to RGB before their pixels are
// copied, so a narrow source row is never read as a wide one.
TEST_F(GphImageTest, PaletteAndGreyPicturesAreWidenedToRgb) {
    struct NarrowPicture {
        const char* name;
        bool palette;
    };
    for (const NarrowPicture& narrow :
         {NarrowPicture{"palette.png", true}, NarrowPicture{"grey.png", false}}) {
        SCOPED_TRACE(narrow.name);
        const unsigned int width = 5;
        const unsigned int height = 3;
        FIBITMAP* bitmap = FreeImage_Allocate(width, height, 8);
        RGBQUAD* palette = FreeImage_GetPalette(bitmap);
        // In the palette picture red is the index, green is 255 minus it and blue is always 7; in
        // the grey one all three channels equal the index.
        for (int index = 0; index < 256; ++index) {
            const BYTE level = static_cast<BYTE>(index);
            palette[index].rgbRed = level;
            palette[index].rgbGreen = narrow.palette ? static_cast<BYTE>(255 - index) : level;
            palette[index].rgbBlue = narrow.palette ? 7 : level;
        }
        for (unsigned int y = 0; y < height; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
            for (unsigned int x = 0; x < width; ++x) {
                // 40 * y + x gives each of the 15 pixels its own index, from 0 up to 84.
                row[x] = static_cast<BYTE>(40 * y + x);
            }
        }
        // Saved straight into Textures so that load can find it by its bare name.
        const std::string path = pictures.folder() + "Textures/" + narrow.name;
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.c_str(), 0));
        FreeImage_Unload(bitmap);

        GphImage* image = GphImage::load(narrow.name, false);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getBitsPerPixel(), 24u);
        const unsigned char* last = pixelAt(image, width - 1, height - 1);
        // Top right is x = 4, y = 2, so the index is 84; the palette picture must read 84, 171, 7
        // and the grey one 84, 84, 84.
        const unsigned char index = 40 * (height - 1) + (width - 1);
        EXPECT_EQ(last[0], index);
        EXPECT_EQ(last[1], narrow.palette ? 255 - index : index);
        EXPECT_EQ(last[2], narrow.palette ? 7 : index);
        GphImage::release(image);
    }
}

TEST_F(GphImageTest, UpperCaseExtensionsAreDecoded) {
    pictures.write("upper.PNG", 1, 1, 24, GphTestPictures::solid(1, 2, 3));
    GphImage* image = GphImage::load("upper.PNG", false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(pixelAt(image, 0, 0)[2], 3);
    GphImage::release(image);
}

TEST_F(GphImageTest, BadNamesAndMissingFilesGiveNoPicture) {
    struct Case {
        std::string name;
        bool unsupportedType;
    };
    // Each case names a file and says whether load must log the unsupported-type lines. Mixed-case
    // "Png" counts as unsupported while "PNG" above is decoded; an empty name or no extension
    // fails without those lines.
    const Case cases[] = {
        {"", false},
        {"mixed.Png", true},
        {"anim.gif", true},
        {pictures.folder() + "Textures/noextension", false},
        {"empty.png", false},
        {"garbage.bmp", false},
        {"missing.png", false},
    };
    // A temporary stream that is opened and closed at once leaves an empty file.
    std::ofstream(pictures.folder() + "Textures/empty.png");
    std::ofstream(pictures.folder() + "Textures/garbage.bmp") << "BM not really a picture";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_EQ(GphImage::load(c.name, true), nullptr);
        // Only the unsupported-type cases log both lines; missing, empty or unreadable files log
        // neither.
        EXPECT_EQ(log.contains("ERROR! Unsupported image file type!"), c.unsupportedType);
        EXPECT_EQ(log.contains("Problem image: "), c.unsupportedType);
    }
    // Failed loads leave no entry behind under the full path.
    EXPECT_EQ(GphImage::find(pictures.folder() + "Textures/missing.png"), nullptr);
    EXPECT_EQ(GphImage::find(pictures.folder() + "Textures/empty.png"), nullptr);
    // The failure for the missing file names it in the log.
    EXPECT_TRUE(log.contains("missing.png"));
}

// Headers claiming enormous sizes: refused from the header alone, before
// any pixel memory is taken or any pixel decoded.
TEST_F(GphImageTest, DamagedHeadersClaimingHugeSizesAreRefused) {
    const struct {
        const char* file;
        const char* claim;
    } cases[] = {
        {"bmp-4x134217730.bmp", "It claims 4 by 134217730 pixels; the most is 8192 on a side."},
        {"bmp-126x33554434.bmp", "It claims 126 by 33554434 pixels; the most is 8192 on a side."},
        {"bmp-1572864x130.bmp", "It claims 1572864 by 130 pixels; the most is 8192 on a side."},
    };
    for (const auto& c : cases) {
        // The damaged files come from the test data folder, not from GphTestPictures.
        const std::string path = std::string(JJ_TEST_DATA) + "/damaged-pictures/" + c.file;
        for (const bool transparency : {false, true}) {
            SCOPED_TRACE(std::string(c.file) + (transparency ? " with" : " without") +
                         " transparency");
            log.clear();
            EXPECT_EQ(GphImage::load(path, transparency), nullptr);
            EXPECT_TRUE(refusedWith(path, c.claim));
            // Exactly the failure line and its reason are logged, with nothing from a decoder, so
            // the header alone decided the refusal.
            EXPECT_EQ(log.lines().size(), 2u);
            // A refused file is never kept for sharing.
            EXPECT_EQ(GphImage::find(path), nullptr);
        }
    }
}

// Every decoder reads the header first: a side of 8192 pixels is taken, one
// more is refused. (The thin side is 2 pixels: FreeImage reads no PCX file
// 1 pixel across.)
TEST_F(GphImageTest, EveryFormatAcceptsSidesUpTo8192Pixels) {
    const auto grey = GphTestPictures::solid(90, 90, 90);
    const char* const extensions[] = {"png", "bmp", "jpg", "pcx"};
    const struct {
        int width;
        int height;
        bool accepted;
    } sizes[] = {{8192, 2, true}, {2, 8192, true}, {8193, 2, false}, {2, 8193, false}};
    for (const char* extension : extensions) {
        for (const auto& size : sizes) {
            const std::string name =
                std::to_string(size.width) + "x" + std::to_string(size.height) + "." + extension;
            SCOPED_TRACE(name);
            // Both writers return the full path, which the refusal line quotes.
            const std::string path = std::string(extension) == "pcx"
                                         ? pictures.writePcx(name, size.width, size.height, grey)
                                         : pictures.write(name, size.width, size.height, 24, grey);
            log.clear();
            GphImage* image = GphImage::load(name, true);
            EXPECT_EQ(image != nullptr, size.accepted);
            if (image != nullptr) {
                EXPECT_EQ(image->getWidth(), static_cast<unsigned>(size.width));
                EXPECT_EQ(image->getHeight(), static_cast<unsigned>(size.height));
                GphImage::release(image);
            } else {
                EXPECT_TRUE(refusedWith(path, "It claims " + std::to_string(size.width) + " by " +
                                                  std::to_string(size.height) + " pixels"));
            }
        }
    }
}

TEST_F(GphImageTest, UnreadableHeadersAreRefusedAndSaidSo) {
    const struct {
        const char* name;
        std::string bytes;
    } files[] = {
        {"empty.bmp", ""},
        {"garbage.bmp", "BM not really a picture"},
        {"signature.png", "\x89PNG\r\n\x1a\n"},
        {"start.jpg", "\xff\xd8"},
        {"short.pcx", std::string("\x0a\x05\x01\x08\x00\x00", 6)},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const std::string path = pictures.folder() + "Textures/" + file.name;
        // Written in binary so the bytes reach the file unchanged; the empty string gives an empty
        // file.
        std::ofstream(path, std::ios::binary) << file.bytes;
        log.clear();
        EXPECT_EQ(GphImage::load(file.name, false), nullptr);
        EXPECT_TRUE(refusedWith(path, "Its header cannot be read."));
    }
}

TEST_F(GphImageTest, PixelsCutShortAreRefusedAndSaidSo) {
    const std::string path = pictures.writePixelsCutShort("cut.png");
    EXPECT_EQ(GphImage::load("cut.png", false), nullptr);
    // A readable header with broken pixels gets a reason of its own, apart from the header one.
    EXPECT_TRUE(refusedWith(path, "Its pixels cannot be decoded."));
}

// A file cut anywhere in its pixel data is refused before it is decoded:
// FreeImage would fill what a PCX file lacks from memory it never wrote (so
// the picture would differ from one load to the next), and would fill the
// missing rows of a BMP file with black at whatever size its header claims.
TEST_F(GphImageTest, BmpAndPcxPixelDataCutShortIsRefused) {
    const struct {
        const char* name;
        size_t headerSize;
    } files[] = {{"cut.pcx", 128}, {"cut.bmp", 54}};
    for (const auto& file : files) {
        const std::string path = std::string(file.name) == "cut.pcx"
                                     ? pictures.writePcx(file.name, 5, 3, blackPattern)
                                     : pictures.write(file.name, 5, 3, 24, blackPattern);
        std::ifstream in(path, std::ios::binary);
        const std::string whole((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        ASSERT_GT(whole.size(), file.headerSize);
        // Tries every length from the end of the header to one byte short of the whole file, and
        // each must be refused.
        for (size_t cut = file.headerSize; cut < whole.size(); ++cut) {
            SCOPED_TRACE(std::string(file.name) + " cut at " + std::to_string(cut));
            // trunc replaces the file's content at each step instead of adding to it.
            std::ofstream(path, std::ios::binary | std::ios::trunc) << whole.substr(0, cut);
            log.clear();
            EXPECT_EQ(GphImage::load(file.name, true), nullptr);
            EXPECT_TRUE(refusedWith(path, "Its pixel data is damaged or cut short."));
            EXPECT_EQ(GphImage::find(path), nullptr);
        }
        // With the whole file restored the load succeeds, so each refusal came from the cut alone.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << whole;
        GphImage* image = GphImage::load(file.name, false);
        ASSERT_NE(image, nullptr) << file.name;
        EXPECT_EQ(image->getWidth(), 5u);
        // (1, 1) is black and (4, 2) white in blackPattern.
        EXPECT_EQ(pixelAt(image, 1, 1)[0], 0);
        EXPECT_EQ(pixelAt(image, 4, 2)[0], 255);
        GphImage::release(image);
    }
}

// PCX lines shorter than the picture is wide would be read past their end.
TEST_F(GphImageTest, PcxWithLinesNarrowerThanThePictureIsRefused) {
    const std::string path = pictures.writePcx("narrow.pcx", 5, 3, blackPattern);
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t kBytesPerLineAt = 66;
    // Claims 2 bytes per line while the picture is 5 pixels wide.
    bytes[kBytesPerLineAt] = 2;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(GphImage::load("narrow.pcx", false), nullptr);
    EXPECT_TRUE(refusedWith(path, "Its pixel data is damaged or cut short."));
}

// Rows stored by run lengths may leave parts of the picture out: a short
// file of them is decoded.
TEST_F(GphImageTest, RunLengthBmpMayLeaveRowsOut) {
    // Encodes value in size bytes, lowest byte first, as BMP stores its numbers.
    auto little = [](uint32_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i) {
            bytes.push_back(static_cast<char>(value >> (8 * i)));
        }
        return bytes;
    };
    // 8 by 8 pixels of 8-bit colours coded by run lengths, with a palette of
    // black and white; the rows end at once with the end-of-picture escape.
    const std::string fileHeader = "BM" + little(0, 4) + little(0, 4) + little(14 + 40 + 8, 4);
    // The fields are header size 40, width 8, height 8, one plane, 8 bits, compression 1 (8-bit
    // run lengths), 2 bytes of pixel data, resolutions 0, 2 colours used and 0 important.
    const std::string infoHeader = little(40, 4) + little(8, 4) + little(8, 4) + little(1, 2) +
                                   little(8, 2) + little(1, 4) + little(2, 4) + little(0, 4) +
                                   little(0, 4) + little(2, 4) + little(0, 4);
    const std::string palette = little(0, 4) + little(0xFFFFFF, 4);
    // Stored lowest byte first, 0x0100 gives the bytes 0 then 1.
    const std::string rows = little(0x0100, 2);
    std::ofstream(pictures.folder() + "Textures/runs.bmp", std::ios::binary)
        << fileHeader + infoHeader + palette + rows;
    GphImage* image = GphImage::load("runs.bmp", false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 8u);
    // Pixels no run reaches come out 0.
    EXPECT_EQ(pixelAt(image, 7, 7)[0], 0);
    GphImage::release(image);
}

TEST_F(GphImageTest, SharedByPathUntilTheLastRelease) {
    pictures.write("player.png", 1, 1, 24, GphTestPictures::solid(9, 9, 9));
    GphImage* first = GphImage::load("player.png", true);
    // A bare name and the full path reach the same entry.
    GphImage* second = GphImage::load(pictures.folder() + "Textures/player.png", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->getReferenceCount(), 2);
    // The second load asked for no transparency but gets the shared image, which keeps what the
    // first load asked for.
    EXPECT_TRUE(second->hasTransparency());

    // release takes the pointer by reference and sets it to nullptr, as the next line checks.
    GphImage::release(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second->getReferenceCount(), 1);
    EXPECT_EQ(GphImage::find(second->getFileName()), second);
    // The path is copied first, because after the last release the image can no longer be asked
    // for its name.
    const std::string path = second->getFileName();
    GphImage::release(second);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(GphImage::find(path), nullptr);
}

TEST_F(GphImageTest, ReReadingAFileThatVanishedIsLoggedAndGivesNoPixels) {
    const std::string path = pictures.write("gone.bmp", 1, 1, 24, GphTestPictures::solid(5, 5, 5));
    GphImage* image = GphImage::load("gone.bmp", false);
    ASSERT_NE(image, nullptr);
    image->freePixels();
    std::remove(path.c_str());
    // getPixels tries to decode the file again, fails, logs the failure and returns null.
    EXPECT_EQ(image->getPixels(), nullptr);
    EXPECT_TRUE(log.contains("Failed to re-read image file!"));
    GphImage::release(image);
}

}  // namespace
