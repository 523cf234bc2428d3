/*
 * A score font whose glyphs come from a fixed table of positions on one strip. The constructor
 * names the font and its colour-keyed picture, and each glyph lookup scans the table for the
 * character.
 */
#include "Game/PlayArea/ScoreFont.h"

#include <algorithm>
#include <iterator>

namespace {

const char* const kFontName = "ScoreFont";
const char* const kPicture = "scorefont.png";
const bool kTransparent = true;
const int kGlyphHeight = 17;
const int kGlyphRow = 0;

// Where each character stands on the strip, in pixels.
struct Glyph {
    char character;
    int x;
    int width;
};

const Glyph kGlyphs[] = {{'0', 0, 10},   {'1', 17, 4},  {'2', 28, 9},  {'3', 42, 9},
                         {'4', 56, 9},   {'5', 70, 9},  {'6', 83, 10}, {'7', 97, 9},
                         {'8', 111, 10}, {'9', 125, 9}, {'.', 152, 5}, {',', 160, 5}};

}  // namespace

ScoreFont::ScoreFont() : UiFont(kFontName, kPicture, kTransparent) {}

int ScoreFont::getGlyphRect(char c, int* x, int* y, int* w, int* h) const {
    *h = kGlyphHeight;
    const Glyph* glyph = std::find_if(std::begin(kGlyphs), std::end(kGlyphs),
                                      [c](const Glyph& entry) { return entry.character == c; });
    // For an unlisted character only h is written; x, y and w stay as the caller set them.
    if (glyph != std::end(kGlyphs)) {
        *x = glyph->x;
        *y = kGlyphRow;
        *w = glyph->width;
    }
    return 0;
}
