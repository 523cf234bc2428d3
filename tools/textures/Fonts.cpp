#include "Fonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "Paint.h"

namespace {

// A glyph cell: its character, and the cell's left x and bottom y (counted
// from the bottom of the picture) and width; every cell is 17 rows high.
struct GlyphCell {
    char character;
    int x, y, w;
};

constexpr int kCellHeight = 17;

// The game font's cells. The space cell stays blank: it also serves every
// character the font has no glyph for.
const std::vector<GlyphCell> kGameFontCells = {
    {'A', 0, 69, 11},   {'B', 11, 69, 13},   {'C', 23, 69, 12},  {'D', 35, 69, 12},
    {'E', 47, 69, 12},  {'F', 58, 69, 10},   {'G', 68, 69, 14},  {'H', 82, 69, 10},
    {'I', 91, 69, 5},   {'J', 96, 69, 10},   {'K', 106, 69, 11}, {'L', 117, 69, 11},
    {'M', 128, 69, 16}, {'N', 144, 69, 11},  {'O', 155, 69, 14}, {'P', 0, 52, 12},
    {'Q', 12, 52, 14},  {'R', 26, 52, 12},   {'S', 38, 52, 12},  {'T', 50, 52, 11},
    {'U', 61, 52, 10},  {'V', 71, 52, 10},   {'W', 80, 52, 15},  {'X', 95, 52, 11},
    {'Y', 106, 52, 11}, {'Z', 117, 52, 13},  {'{', 129, 52, 13}, {'}', 142, 52, 13},
    {'[', 155, 52, 9},  {']', 163, 52, 9},   {'0', 0, 35, 14},   {'1', 14, 35, 10},
    {'2', 24, 35, 10},  {'3', 34, 35, 12},   {'4', 46, 35, 10},  {'5', 56, 35, 12},
    {'6', 67, 35, 13},  {'7', 80, 35, 10},   {'8', 90, 35, 11},  {'9', 101, 35, 12},
    {'`', 113, 34, 6},  {'~', 119, 34, 12},  {'!', 131, 34, 7},  {'@', 138, 34, 15},
    {'#', 152, 34, 12}, {'$', 0, 17, 12},    {'%', 12, 17, 19},  {'^', 31, 17, 9},
    {'&', 39, 17, 15},  {'*', 54, 17, 11},   {'(', 64, 17, 8},   {')', 72, 17, 7},
    {'-', 79, 17, 10},  {'_', 89, 17, 13},   {'+', 102, 17, 9},  {'=', 111, 17, 10},
    {'|', 121, 17, 4},  {'\\', 125, 17, 10}, {'?', 135, 17, 10}, {'/', 145, 17, 10},
    {'<', 0, 0, 11},    {'>', 11, 0, 10},    {',', 21, 0, 7},    {'.', 27, 0, 8},
    {';', 34, 0, 6},    {':', 40, 0, 7},     {'\'', 46, 0, 6},   {'"', 50, 0, 10},
    {' ', 60, 0, 10},
};

const std::vector<GlyphCell> kScoreFontCells = {
    {'0', 0, 0, 10},   {'1', 17, 0, 4},  {'2', 28, 0, 9},  {'3', 42, 0, 9},
    {'4', 56, 0, 9},   {'5', 70, 0, 9},  {'6', 83, 0, 10}, {'7', 97, 0, 9},
    {'8', 111, 0, 10}, {'9', 125, 0, 9}, {'.', 152, 0, 5}, {',', 160, 0, 5},
};

bool rowsOverlap(const GlyphCell& a, const GlyphCell& b) {
    return a.y < b.y + kCellHeight && b.y < a.y + kCellHeight;
}

// The columns a glyph may ink: its cell without any column another cell
// shares, less a side bearing on each side.
void inkColumns(const GlyphCell& cell, const std::vector<GlyphCell>& cells, int bearing, int& left,
                int& right) {
    left = cell.x;
    right = cell.x + cell.w - 1;
    for (const GlyphCell& other : cells) {
        if (&other == &cell || !rowsOverlap(cell, other)) {
            continue;
        }
        const int otherRight = other.x + other.w - 1;
        if (other.x <= left && otherRight >= left) {
            left = otherRight + 1;
        }
        if (other.x <= right && otherRight >= right) {
            right = other.x - 1;
        }
    }
    left += bearing;
    right -= bearing;
}

struct FontLook {
    TextStyle style;
    double baseline;  // rows above the cell's bottom
    int sideBearing;  // blank columns kept at each side of a glyph
    Lettering lettering;
    bool fillColumns;  // letters and digits stretched or squeezed to fill their ink columns
};

// A rectangle of whole pixels, in columns from a glyph's left ink column
// and rows from its top.
struct Bar {
    int column, row, columns, rows;
};

// Glyphs too narrow for a drawn letter and its outline ("I" in 4 columns,
// the score's "1"), set on whole pixels instead: bars of fill, each with a
// one-pixel dark outline that stays inside the glyph's ink columns.
void drawBarGlyph(cairo_t* cr, int left, int right, int top, const std::vector<Bar>& bars,
                  const Lettering& look) {
    cairo_save(cr);
    cairo_rectangle(cr, left, top - 2, right - left + 1, kCellHeight + 4);
    cairo_clip(cr);
    cairo_new_path(cr);
    int bottom = top;
    for (const Bar& bar : bars) {
        cairo_rectangle(cr, left + bar.column - 1, top + bar.row - 1, bar.columns + 2,
                        bar.rows + 2);
        bottom = std::max(bottom, top + bar.row + bar.rows);
    }
    setColour(cr, look.outline);
    cairo_fill(cr);
    for (const Bar& bar : bars) {
        cairo_rectangle(cr, left + bar.column, top + bar.row, bar.columns, bar.rows);
    }
    gradientFill(cr, top, bottom, look.top, look.bottom);
    cairo_new_path(cr);
    cairo_restore(cr);
}

// The serifed capital I of the game font: a two-pixel stem between full
// width serifs, so it never reads as a bar.
std::vector<Bar> serifI(int columns, int rows) {
    const int stem = std::max(1, columns - 2);
    return {{(columns - stem) / 2, 0, stem, rows}, {0, 0, columns, 1}, {0, rows - 1, columns, 1}};
}

// The score's "1": a stem and a flag slanting down to the left from its
// top, with no foot: feet would join a run of ones into a bar.
std::vector<Bar> flaggedOne(int columns, int rows) {
    const int stem = std::max(1, columns - 2);
    return {{columns - stem, 0, stem, rows},
            {columns - stem - 1, 1, 1, 2},
            {columns - stem - 2, 2, 1, 3}};
}

// The vertical bar: a plain outlined stroke a little taller than capitals.
std::vector<Bar> plainBar(int columns, int rows) {
    return {{1, -1, std::max(1, columns - 2), rows + 3}};
}

// Glyphs squeezed below this share of their width get thickened by this
// many pixels per share of squeeze.
constexpr double kFullWeightScale = 0.9;
constexpr double kWeightPerSqueeze = 1.6;

bool fillsItsColumns(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

void drawGlyph(Canvas& canvas, const GlyphCell& cell, const std::vector<GlyphCell>& cells,
               const FontLook& look) {
    int left = 0, right = 0;
    inkColumns(cell, cells, look.sideBearing, left, right);
    if (cell.character == ' ' || right < left) {
        return;
    }
    cairo_t* cr = canvas.context();
    const double top = canvas.height() - cell.y - kCellHeight;
    const double baseline = top + kCellHeight - look.baseline;
    setFont(cr, look.style);
    cairo_text_extents_t capital;
    cairo_text_extents(cr, "H", &capital);
    const int capTop = int(std::lround(baseline + capital.y_bearing));
    const int capRows = int(std::lround(baseline)) - capTop;
    const int columns = right - left + 1;
    const std::string text(1, cell.character);
    if ((cell.character == 'I' && look.fillColumns) || (cell.character == '1' && columns < 6)) {
        drawBarGlyph(
            cr, left, right, capTop,
            cell.character == 'I' ? serifI(columns, capRows) : flaggedOne(columns, capRows),
            look.lettering);
        return;
    }
    if (cell.character == '|') {
        drawBarGlyph(cr, left, right, capTop, plainBar(columns, capRows), look.lettering);
        return;
    }
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    // Narrow cells get a thinner outline before the glyph itself is squeezed.
    Lettering lettering = look.lettering;
    lettering.outlineWidth =
        std::clamp((columns - ink.width) / 2, 0.3, look.lettering.outlineWidth);
    const double room = columns - 2 * lettering.outlineWidth;
    const bool fill = look.fillColumns && fillsItsColumns(cell.character);
    const double scale = fill || ink.width > room ? room / ink.width : 1.0;
    // Squeezed glyphs ("V", "A") are thickened back to the weight of the rest.
    lettering.weight = std::max(0.0, kFullWeightScale - scale) * kWeightPerSqueeze;
    cairo_save(cr);
    cairo_rectangle(cr, left, top, columns, kCellHeight);
    cairo_clip(cr);
    const double inkLeft = left + (columns - ink.width * scale) / 2;
    cairo_translate(cr, inkLeft - ink.x_bearing * scale, baseline);
    cairo_scale(cr, scale, 1.0);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text.c_str());
    // The outline is stroked unscaled, the same width on every glyph.
    cairo_identity_matrix(cr);
    fillLettering(cr, lettering);
    cairo_restore(cr);
}

void drawFont(Canvas& canvas, const std::vector<GlyphCell>& cells, const FontLook& look) {
    for (const GlyphCell& cell : cells) {
        drawGlyph(canvas, cell, cells, look);
    }
}

}  // namespace

// Capitals 12 pixels high and about 14 with their outline, filling each
// cell's columns: glyphs are drawn edge to edge, so the outlines alone part
// the letters of a word.
void drawGameFont(Canvas& canvas) {
    drawFont(canvas, kGameFontCells,
             FontLook{TextStyle{17.2, false, true}, 3, 0,
                      Lettering{Colour{1, 1, 1}, Colour{0.8, 0.9, 1}, Colour{0.02, 0.03, 0.1}, 1.0},
                      true});
}

void drawScoreFont(Canvas& canvas) {
    drawFont(
        canvas, kScoreFontCells,
        FontLook{TextStyle{17, true, true}, 2.5, 0,
                 Lettering{Colour{1, 1, 0.85}, Colour{1, 0.8, 0.3}, Colour{0.15, 0.05, 0}, 0.7},
                 false});
}
