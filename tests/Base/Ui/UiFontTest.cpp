/*
 * Tests UiFont's glyph cache and text measuring against two fonts: the bench's UiTestFont, which
 * counts its region requests in requests, and EmptyCellFont, whose every glyph is an empty
 * rectangle. A glyph is cut once per character and then reused. A refused character gets no cache
 * entry, so it is asked for again each time.
 */
#include <gtest/gtest.h>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Ui/UiFont.h"
#include "UiWidgetTestBench.h"

namespace {

// Answers every character with an empty rectangle.
class EmptyCellFont : public UiFont {
public:
    EmptyCellFont() : UiFont("EmptyCellFont", "font.png", false) {}
    int getGlyphRect(char c, int* x, int* y, int* w, int* h) const override {
        (void)c, (void)x, (void)y, (void)w, (void)h;
        return 0;
    }
};

using UiFontTest = UiWidgetTest;

// 'a' costs one request however often it is fetched; '?' is refused each time, so two more fetches
// make three requests.
TEST_F(UiFontTest, CutsEachGlyphOnceAndAsksAgainForRefusedCharacters) {
    GphAnimatedTexture* first = font.getGlyph('a');
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(font.getGlyph('a'), first);
    EXPECT_EQ(font.requests, 1);

    EXPECT_EQ(font.getGlyph('?'), nullptr);
    EXPECT_EQ(font.getGlyph('?'), nullptr);
    EXPECT_EQ(font.requests, 3);
}

// textWidth("ab") is 8 + 10, so 'b' is 10 wide; refused characters add nothing; in "AB x", 'x'
// gives 20 of the 50.
TEST_F(UiFontTest, MeasuresTextAsTheSumOfGlyphWidths) {
    EXPECT_EQ(font.glyphWidth('a'), 8u);
    EXPECT_EQ(font.glyphWidth('x'), 20u);
    EXPECT_EQ(font.glyphWidth('?'), 0u);
    EXPECT_EQ(font.textWidth(""), 0u);
    EXPECT_EQ(font.textWidth("ab"), 18u);
    EXPECT_EQ(font.textWidth("a?b?"), 18u);
    EXPECT_EQ(font.textWidth("AB x"), 50u);
}

TEST_F(UiFontTest, GlyphIsTheCharactersRegionOfThePicture) {
    GphAnimatedTexture* glyph = font.getGlyph('B');
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->getFrameWidth(), 12);
    EXPECT_EQ(glyph->getFrameHeight(), UiTestFont::kHeight);
}

TEST_F(UiFontTest, EmptyGlyphIsCachedWithWidthZero) {
    EmptyCellFont empty;
    EXPECT_NE(empty.getGlyph('q'), nullptr);
    EXPECT_EQ(empty.glyphWidth('q'), 0u);
    EXPECT_EQ(empty.getGlyph('q'), empty.getGlyph('q'));
}

// "abAB x" has six distinct characters, so six glyph textures join the global list, and all six
// leave with the font.
TEST_F(UiFontTest, DestroyingTheFontReleasesEveryGlyph) {
    const size_t before = GphTexture::getTextures().size();
    {
        UiTestFont local;
        local.textWidth("abAB x");
        EXPECT_EQ(GphTexture::getTextures().size(), before + 6);
    }
    EXPECT_EQ(GphTexture::getTextures().size(), before);
}

}  // namespace
