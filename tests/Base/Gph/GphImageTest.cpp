#include "Base/Gph/GphImage.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

const unsigned char* pixelAt(GphImage* image, int x, int y) {
    const unsigned int bytes = image->getBitsPerPixel() / 8;
    return image->getPixels() + (y * image->getWidth() + x) * bytes;
}

class GphImageTest : public ::testing::Test {
protected:
    GphTestPictures pictures;
    LogCapture log;
};

TEST_F(GphImageTest, PngKeepsItsAlphaAndRowsRunFromTheBottom) {
    pictures.write("alpha.png", 2, 2, 32, [](int x, int y) {
        return Rgba{static_cast<unsigned char>(10 + x), static_cast<unsigned char>(20 + y), 30,
                    static_cast<unsigned char>(x == 1 && y == 1 ? 0 : 200)};
    });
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
    EXPECT_EQ(pixelAt(image, 0, 0)[3], 200);
    GphImage::release(image);
}

TEST_F(GphImageTest, PngWithoutTransparencyBecomesOpaqueAndStaysSoAfterReRead) {
    pictures.write("half.png", 2, 1, 32, GphTestPictures::solid(0, 0, 0, 100));
    GphImage* image = GphImage::load("half.png", false);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getGlFormat(), static_cast<GLenum>(GL_RGBA));
    EXPECT_EQ(pixelAt(image, 0, 0)[3], 255);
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
        EXPECT_EQ(image->getBitsPerPixel(), 32u);
        EXPECT_EQ(pixelAt(image, 0, 0)[3], 0);    // black itself
        EXPECT_EQ(pixelAt(image, 1, 0)[3], 127);  // black left and above
        EXPECT_EQ(pixelAt(image, 0, 1)[3], 127);  // black below and right
        EXPECT_EQ(pixelAt(image, 2, 1)[3], 191);  // black to its left only
        EXPECT_EQ(pixelAt(image, 1, 2)[3], 191);  // top edge: black below only
        EXPECT_EQ(pixelAt(image, 3, 2)[3], 255);  // corner without black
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
    EXPECT_NEAR(pixelAt(jpeg, 4, 4)[0], 200, 4);
    EXPECT_NEAR(pixelAt(jpeg, 4, 4)[1], 40, 4);
    GphImage* png = GphImage::load("black.png", true);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->getBitsPerPixel(), 32u);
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
        for (int index = 0; index < 256; ++index) {
            const BYTE level = static_cast<BYTE>(index);
            palette[index].rgbRed = level;
            palette[index].rgbGreen = narrow.palette ? static_cast<BYTE>(255 - index) : level;
            palette[index].rgbBlue = narrow.palette ? 7 : level;
        }
        for (unsigned int y = 0; y < height; ++y) {
            BYTE* row = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
            for (unsigned int x = 0; x < width; ++x) {
                row[x] = static_cast<BYTE>(40 * y + x);
            }
        }
        const std::string path = pictures.folder() + "Textures/" + narrow.name;
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.c_str(), 0));
        FreeImage_Unload(bitmap);

        GphImage* image = GphImage::load(narrow.name, false);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getBitsPerPixel(), 24u);
        const unsigned char* last = pixelAt(image, width - 1, height - 1);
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
    const Case cases[] = {
        {"", false},
        {"mixed.Png", true},
        {"anim.gif", true},
        {pictures.folder() + "Textures/noextension", false},
        {"empty.png", false},
        {"garbage.bmp", false},
        {"missing.png", false},
    };
    std::ofstream(pictures.folder() + "Textures/empty.png");
    std::ofstream(pictures.folder() + "Textures/garbage.bmp") << "BM not really a picture";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_EQ(GphImage::load(c.name, true), nullptr);
        EXPECT_EQ(log.contains("ERROR! Unsupported image file type!"), c.unsupportedType);
        EXPECT_EQ(log.contains("Problem image: "), c.unsupportedType);
    }
    EXPECT_EQ(GphImage::find(pictures.folder() + "Textures/missing.png"), nullptr);
    EXPECT_EQ(GphImage::find(pictures.folder() + "Textures/empty.png"), nullptr);
    EXPECT_TRUE(log.contains("missing.png"));
}

TEST_F(GphImageTest, SharedByPathUntilTheLastRelease) {
    pictures.write("player.png", 1, 1, 24, GphTestPictures::solid(9, 9, 9));
    GphImage* first = GphImage::load("player.png", true);
    GphImage* second = GphImage::load(pictures.folder() + "Textures/player.png", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->getReferenceCount(), 2);
    EXPECT_TRUE(second->hasTransparency());

    GphImage::release(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second->getReferenceCount(), 1);
    EXPECT_EQ(GphImage::find(second->getFileName()), second);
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
    EXPECT_EQ(image->getPixels(), nullptr);
    EXPECT_TRUE(log.contains("Failed to re-read image file!"));
    GphImage::release(image);
}

}  // namespace
