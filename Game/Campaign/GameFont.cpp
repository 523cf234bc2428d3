#include "Game/Campaign/GameFont.h"

namespace {

const bool kTransparent = true;
const int kGlyphHeight = 17;

struct GlyphCell {
    int x;
    int y;
    int width;
};

// The blank cell drawn for the space and every character outside the table.
const GlyphCell kBlankCell = {60, 0, 10};

const char kFirstInTable = '!';
const char kLastInTable = '~';
const int kLowerToUpper = 'a' - 'A';

// The cells of the characters '!' to '~' in code order, in picture pixels
// (x from the left edge, y from the bottom). The lower-case slots are never
// read: their capitals stand in for them.
const GlyphCell kCells[kLastInTable - kFirstInTable + 1] = {
    {131, 34, 7},   // !
    {50, 0, 10},    // "
    {152, 34, 12},  // #
    {0, 17, 12},    // $
    {12, 17, 19},   // %
    {39, 17, 15},   // &
    {46, 0, 6},     // '
    {64, 17, 8},    // (
    {72, 17, 7},    // )
    {54, 17, 11},   // *
    {102, 17, 9},   // +
    {21, 0, 7},     // ,
    {79, 17, 10},   // -
    {27, 0, 8},     // .
    {145, 17, 10},  // /
    {0, 35, 14},    // 0
    {14, 35, 10},   // 1
    {24, 35, 10},   // 2
    {34, 35, 12},   // 3
    {46, 35, 10},   // 4
    {56, 35, 12},   // 5
    {67, 35, 13},   // 6
    {80, 35, 10},   // 7
    {90, 35, 11},   // 8
    {101, 35, 12},  // 9
    {40, 0, 7},     // :
    {34, 0, 6},     // ;
    {0, 0, 11},     // <
    {111, 17, 10},  // =
    {11, 0, 10},    // >
    {135, 17, 10},  // ?
    {138, 34, 15},  // @
    {0, 69, 11},    // A
    {11, 69, 13},   // B
    {23, 69, 12},   // C
    {35, 69, 12},   // D
    {47, 69, 12},   // E
    {58, 69, 10},   // F
    {68, 69, 14},   // G
    {82, 69, 10},   // H
    {91, 69, 5},    // I
    {96, 69, 10},   // J
    {106, 69, 11},  // K
    {117, 69, 11},  // L
    {128, 69, 16},  // M
    {144, 69, 11},  // N
    {155, 69, 14},  // O
    {0, 52, 12},    // P
    {12, 52, 14},   // Q
    {26, 52, 12},   // R
    {38, 52, 12},   // S
    {50, 52, 11},   // T
    {61, 52, 10},   // U
    {71, 52, 10},   // V
    {80, 52, 15},   // W
    {95, 52, 11},   // X
    {106, 52, 11},  // Y
    {117, 52, 13},  // Z
    {155, 52, 9},   // [
    {125, 17, 10},  // backslash
    {163, 52, 9},   // ]
    {31, 17, 9},    // ^
    {89, 17, 13},   // _
    {113, 34, 6},   // `
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},  // a to m: capitals
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},             // n to z: capitals
    {129, 52, 13},  // {
    {121, 17, 4},   // |
    {142, 52, 13},  // }
    {119, 34, 12},  // ~
};

const GlyphCell& cellOf(signed char c) {
    if (c < kFirstInTable || c > kLastInTable) {
        return kBlankCell;
    }
    if (c >= 'a' && c <= 'z') {
        c -= kLowerToUpper;
    }
    return kCells[c - kFirstInTable];
}

}  // namespace

GameFont::GameFont() : UiFont("GameFont", "jaxjetleyfont.png", kTransparent) {}

int GameFont::getGlyphRect(char c, int* x, int* y, int* w, int* h) const {
    *h = kGlyphHeight;
    const GlyphCell& cell = cellOf(static_cast<signed char>(c));
    *x = cell.x;
    *y = cell.y;
    *w = cell.width;
    return 0;
}
