/*
 * Checks how GameFont maps characters to cells of its font picture. The cells sit in rows at
 * several heights, each 17 tall. Lower-case letters fold onto their capitals, and every character
 * outside the table falls to one blank cell. Line widths are the sum of the cell widths, and glyph
 * textures are cut from the picture. The table tests only read rectangles, while the drawing test
 * needs the picture that DrawingTest loads.
 */
#include "Game/Campaign/GameFont.h"

#include <gtest/gtest.h>

#include <string>

#include "Base/Gph/GphAnimatedTexture.h"
#include "support/DrawingTest.h"

namespace {

struct Rect {
    int x, y, w, h;
    bool operator==(const Rect& other) const {
        return x == other.x && y == other.y && w == other.w && h == other.h;
    }
};

Rect rectOf(const GameFont& font, char c) {
    // Starts at -1 so that a lookup which writes nothing fails the comparison; getGlyphRect must
    // also return 0.
    Rect rect{-1, -1, -1, -1};
    EXPECT_EQ(font.getGlyphRect(c, &rect.x, &rect.y, &rect.w, &rect.h), 0) << int(c);
    return rect;
}

// The cell that every character outside the table falls back to, the space included.
const Rect kBlank{60, 0, 10, 17};

struct GlyphCase {
    char c;
    Rect rect;
};

TEST(GameFontTest, CharactersOfEveryBandHaveTheirCells) {
    const GameFont font;
    const GlyphCase cases[] = {
        {'A', {0, 69, 11, 17}},    {'I', {91, 69, 5, 17}},   {'M', {128, 69, 16, 17}},
        {'O', {155, 69, 14, 17}},  {'P', {0, 52, 12, 17}},   {'Z', {117, 52, 13, 17}},
        {'{', {129, 52, 13, 17}},  {'}', {142, 52, 13, 17}}, {']', {163, 52, 9, 17}},
        {'0', {0, 35, 14, 17}},    {'9', {101, 35, 12, 17}}, {'`', {113, 34, 6, 17}},
        {'~', {119, 34, 12, 17}},  {'!', {131, 34, 7, 17}},  {'#', {152, 34, 12, 17}},
        {'$', {0, 17, 12, 17}},    {'%', {12, 17, 19, 17}},  {'|', {121, 17, 4, 17}},
        {'\\', {125, 17, 10, 17}}, {'/', {145, 17, 10, 17}}, {'<', {0, 0, 11, 17}},
        {'.', {27, 0, 8, 17}},     {'\'', {46, 0, 6, 17}},   {'"', {50, 0, 10, 17}},
    };
    for (const GlyphCase& glyph : cases) {
        EXPECT_TRUE(rectOf(font, glyph.c) == glyph.rect) << glyph.c;
    }
}

TEST(GameFontTest, LowerCaseLettersUseTheirCapitals) {
    const GameFont font;
    for (char c = 'a'; c <= 'z'; ++c) {
        EXPECT_TRUE(rectOf(font, c) == rectOf(font, char(c - 'a' + 'A'))) << c;
    }
}

TEST(GameFontTest, EveryCharacterOutsideTheTableGetsTheBlankCell) {
    const GameFont font;
    for (int code : {0, 9, 10, 31, 32, 127, 128, 200, 255}) {
        EXPECT_TRUE(rectOf(font, char(code)) == kBlank) << code;
    }
}

TEST(GameFontTest, MeasuresAMixedCaseLineAsItsCapitals) {
    const GameFont font;
    EXPECT_EQ(font.textWidth("Chapter 1"), font.textWidth("CHAPTER 1"));
    EXPECT_EQ(font.textWidth("I M"), 5u + 10u + 16u);
}

using GameFontDrawingTest = DrawingTest;

TEST_F(GameFontDrawingTest, CutsGlyphsOfTheFontPicture) {
    const GameFont font;
    for (char c : std::string("AWq%~ ")) {
        GphAnimatedTexture* glyph = font.getGlyph(c);
        ASSERT_NE(glyph, nullptr) << c;
        EXPECT_EQ(glyph->getFrameHeight(), 17) << c;
    }
    EXPECT_EQ(font.getGlyph('W')->getFrameWidth(), 15);
}

}  // namespace
