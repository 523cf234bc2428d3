// Checks the generated pictures in Textures/: every picture the asset
// catalogue lists is there in its format, loads through the game's image
// loader, holds every region the code cuts from it, and the layouts the code
// relies on (font cells, button sheets, chapter faces, status bars, the
// check mark, ships facing +x) are drawn where they must be, ground tiles
// that meet in a map join without seams, and generating again gives the same
// bytes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Base/Gph/GphImage.h"
#include "Game/Chapters/GroundPlans.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kTextureFolder = "Textures/";
// The generator, in the build's tool folder below the run folder.
const std::string kGenerator = "tools/textures/texturegen";

enum class Format { PngRgba, PngRgb, PcxKeyed, PcxOpaque, Bmp };

struct Region {
    int x, y, w, h;  // y from the bottom edge
};

struct CatalogueEntry {
    std::string name;
    Format format;
    std::vector<Region> regions;
};

// Whether the text, less blanks on either side, is one whole number.
bool isNumber(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    return std::all_of(text.begin() + first, text.begin() + last + 1,
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

// A line's cells between bars.
std::vector<std::string> cells(std::string line) {
    // Escaped bars inside a cell are not column separators.
    for (std::size_t at = line.find("\\|"); at != std::string::npos; at = line.find("\\|", at)) {
        line.replace(at, 2, "/");
    }
    std::vector<std::string> result;
    std::size_t start = line.find('|');
    while (start != std::string::npos) {
        const std::size_t end = line.find('|', start + 1);
        if (end == std::string::npos) {
            break;
        }
        result.push_back(line.substr(start + 1, end - start - 1));
        start = end;
    }
    return result;
}

Format formatOf(const std::string& text) {
    if (text.find("RGBA") != std::string::npos) {
        return Format::PngRgba;
    }
    if (text.find("PNG") != std::string::npos) {
        return Format::PngRgb;
    }
    if (text.find("PCX") != std::string::npos) {
        return text.find("black-keyed") != std::string::npos ? Format::PcxKeyed : Format::PcxOpaque;
    }
    return Format::Bmp;
}

// The file name of a picture row of the catalogue ("| N | `name` | Textures/ |...").
std::optional<std::string> pictureRowName(const std::string& line) {
    if (line.rfind("| ", 0) != 0) {
        return std::nullopt;
    }
    std::size_t at = 2;
    const std::size_t digits = line.find_first_not_of("0123456789", at);
    if (digits == at || digits == std::string::npos || line.compare(digits, 4, " | `") != 0) {
        return std::nullopt;
    }
    at = digits + 4;
    const std::size_t close = line.find('`', at);
    if (close == std::string::npos || close == at ||
        line.compare(close, 15, "` | Textures/ |") != 0) {
        return std::nullopt;
    }
    return line.substr(at, close - at);
}

// Every "(x, y, w, h)" in a cell.
std::vector<Region> regionsIn(const std::string& text) {
    std::vector<Region> result;
    for (std::size_t open = text.find('('); open != std::string::npos;
         open = text.find('(', open + 1)) {
        int values[4];
        std::size_t at = open + 1;
        int count = 0;
        while (count < 4 && at < text.size() &&
               std::isdigit(static_cast<unsigned char>(text[at]))) {
            std::size_t used = 0;
            values[count++] = std::stoi(text.substr(at), &used);
            at += used;
            const char expected = count < 4 ? ',' : ')';
            if (at >= text.size() || text[at] != expected) {
                break;
            }
            at = text.find_first_not_of(" \t", at + 1);
            if (count == 4) {
                result.push_back(Region{values[0], values[1], values[2], values[3]});
            }
            if (at == std::string::npos) {
                break;
            }
        }
    }
    return result;
}

// The picture rows of the catalogue: one per file in Textures/.
const std::vector<CatalogueEntry>& catalogue() {
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> result;
        std::ifstream in(JJ_CATALOGUE);
        std::string line;
        while (std::getline(in, line)) {
            const std::optional<std::string> name = pictureRowName(line);
            if (!name) {
                continue;
            }
            const std::vector<std::string> columns = cells(line);
            result.push_back(
                CatalogueEntry{*name, formatOf(columns.at(3)), regionsIn(columns.at(4))});
        }
        return result;
    }();
    return entries;
}

// A picture decoded by the game's loader; rows run from the bottom up.
class Picture {
public:
    Picture(const std::string& name, bool transparency)
        : image(GphImage::load(name, transparency)) {}
    ~Picture() {
        if (image != nullptr) {
            GphImage::release(image);
        }
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool loaded() const { return image != nullptr; }
    int width() const { return int(image->getWidth()); }
    int height() const { return int(image->getHeight()); }
    int bytesPerPixel() const { return int(image->getBitsPerPixel() / 8); }
    // Channel c (0 red ... 3 alpha) of pixel (x, y), y from the bottom.
    int channel(int x, int y, int c) const {
        if (c == 3 && bytesPerPixel() == 3) {
            return 255;
        }
        return image->getPixels()[(y * width() + x) * bytesPerPixel() + c];
    }
    int alpha(int x, int y) const { return channel(x, y, 3); }
    // Pixels of a rectangle (bottom-origin) with alpha above `threshold`.
    int inkCount(const Region& r, int threshold = 128) const {
        int count = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                count += alpha(x, y) > threshold;
            }
        }
        return count;
    }
    double meanBrightness(const Region& r) const {
        double sum = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                sum += channel(x, y, 0) + channel(x, y, 1) + channel(x, y, 2);
            }
        }
        return sum / (3.0 * r.w * r.h);
    }
    double meanSaturation(const Region& r) const {
        double sum = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                const int red = channel(x, y, 0), green = channel(x, y, 1), blue = channel(x, y, 2);
                sum += std::max({red, green, blue}) - std::min({red, green, blue});
            }
        }
        return sum / (r.w * r.h);
    }

private:
    GphImage* image;  // shared through the loader's registry; released here
};

// Mean of the colour channels of a pixel, 0 to 255.
int brightness(const Picture& p, int x, int y) {
    return (p.channel(x, y, 0) + p.channel(x, y, 1) + p.channel(x, y, 2)) / 3;
}

// The light fill of a glyph or a shot's core, and the dark outline round it.
bool isFill(const Picture& p, int x, int y) {
    return p.alpha(x, y) >= 200 && brightness(p, x, y) >= 140;
}

bool isOutline(const Picture& p, int x, int y) {
    return p.alpha(x, y) >= 200 && brightness(p, x, y) < 80;
}

bool isPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

TEST(Textures, CatalogueListsEveryPicture) {
    EXPECT_EQ(catalogue().size(), 432u);
}

// Every file: present, in its format, loadable, power-of-two, big enough for
// its regions, and with a real alpha channel where transparency comes from it.
TEST(Textures, EveryCataloguePictureLoadsInItsFormat) {
    for (const CatalogueEntry& entry : catalogue()) {
        SCOPED_TRACE(entry.name);
        const std::string path = kTextureFolder + entry.name;
        ASSERT_TRUE(fs::exists(path));
        const std::string bytes = FileBytes::read(path);
        if (entry.format == Format::Bmp) {
            SDL_Surface* icon = SDL_LoadBMP(path.c_str());
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(icon->format->BitsPerPixel, 24);
            EXPECT_EQ(icon->w, 32);
            EXPECT_EQ(icon->h, 32);
            SDL_FreeSurface(icon);
            continue;
        }
        if (entry.format == Format::PngRgba || entry.format == Format::PngRgb) {
            ASSERT_GT(bytes.size(), 26u);
            EXPECT_EQ(bytes.substr(1, 3), "PNG");
            EXPECT_EQ(int(bytes[24]), 8) << "bits per channel";
            EXPECT_EQ(int(bytes[25]), entry.format == Format::PngRgba ? 6 : 2) << "colour type";
        } else {
            ASSERT_GT(bytes.size(), 128u);
            EXPECT_EQ(int(bytes[0]), 10) << "PCX signature";
        }
        const bool transparency =
            entry.format == Format::PngRgba || entry.format == Format::PcxKeyed;
        const Picture picture(entry.name, transparency);
        ASSERT_TRUE(picture.loaded());
        EXPECT_TRUE(isPowerOfTwo(picture.width()) && isPowerOfTwo(picture.height()))
            << picture.width() << " x " << picture.height();
        for (const Region& r : entry.regions) {
            EXPECT_LE(r.x + r.w, picture.width());
            EXPECT_LE(r.y + r.h, picture.height());
        }
        if (transparency) {
            const Region whole{0, 0, picture.width(), picture.height()};
            const int opaque = picture.inkCount(whole, 250);
            const int clear = whole.w * whole.h - picture.inkCount(whole, 5);
            EXPECT_GT(opaque + picture.inkCount(whole, 40), 0) << "nothing drawn";
            EXPECT_GT(clear, 0) << "alpha never used";
        }
    }
}

struct GlyphCell {
    std::string character;
    Region cell;
};

// The glyph cells of a font table of the catalogue, found by its heading.
std::vector<GlyphCell> glyphTable(const std::string& heading, int xColumn) {
    std::ifstream in(JJ_CATALOGUE);
    std::string line;
    while (std::getline(in, line) && line.rfind(heading, 0) != 0) {
    }
    std::vector<GlyphCell> result;
    while (std::getline(in, line) && line.rfind("###", 0) != 0) {
        const std::vector<std::string> columns = cells(line);
        if (int(columns.size()) > xColumn + 3 && isNumber(columns[xColumn])) {
            result.push_back(GlyphCell{
                columns[0],
                Region{std::stoi(columns[xColumn]), std::stoi(columns[xColumn + 1]),
                       std::stoi(columns[xColumn + 2]), std::stoi(columns[xColumn + 3])}});
        }
    }
    return result;
}

bool overlaps(const Region& a, const Region& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(Textures, GameFontInksEveryCellAndKeepsSpaceAndSharedColumnsBlank) {
    const std::vector<GlyphCell> glyphs = glyphTable("### 3.1", 2);
    ASSERT_EQ(glyphs.size(), 69u);
    const Picture font("jaxjetleyfont.png", true);
    ASSERT_TRUE(font.loaded());
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const GlyphCell& glyph = glyphs[i];
        SCOPED_TRACE(glyph.character);
        const bool space = glyph.character.find("any other") != std::string::npos;
        if (space) {
            EXPECT_EQ(font.inkCount(glyph.cell, 0), 0);
        } else {
            EXPECT_GT(font.inkCount(glyph.cell), 0);
        }
        for (std::size_t j = i + 1; j < glyphs.size(); ++j) {
            const Region& a = glyph.cell;
            const Region& b = glyphs[j].cell;
            if (!overlaps(a, b)) {
                continue;
            }
            const int x0 = std::max(a.x, b.x), x1 = std::min(a.x + a.w, b.x + b.w);
            const int y0 = std::max(a.y, b.y), y1 = std::min(a.y + a.h, b.y + b.h);
            EXPECT_EQ(font.inkCount(Region{x0, y0, x1 - x0, y1 - y0}, 0), 0)
                << "shared with " << glyphs[j].character;
        }
    }
}

TEST(Textures, ScoreFontInksEveryDigitInsideItsCell) {
    const std::vector<GlyphCell> glyphs = glyphTable("### 3.2", 1);
    ASSERT_EQ(glyphs.size(), 12u);
    const Picture font("scorefont.png", true);
    ASSERT_TRUE(font.loaded());
    int inkInCells = 0;
    for (const GlyphCell& glyph : glyphs) {
        SCOPED_TRACE(glyph.character);
        EXPECT_GT(font.inkCount(glyph.cell), 0);
        inkInCells += font.inkCount(glyph.cell, 0);
    }
    EXPECT_EQ(font.inkCount(Region{0, 0, font.width(), font.height()}, 0), inkInCells)
        << "ink outside the cells";
}

// The cell of a character in a font table ("A (and a)" is the cell of 'A').
const GlyphCell& cellOf(const std::vector<GlyphCell>& glyphs, char c) {
    for (const GlyphCell& glyph : glyphs) {
        const std::size_t at = glyph.character.find_first_not_of(' ');
        if (at != std::string::npos && glyph.character[at] == c &&
            (at + 1 == glyph.character.size() || glyph.character[at + 1] == ' ')) {
            return glyph;
        }
    }
    ADD_FAILURE() << "no cell for " << c;
    return glyphs.front();
}

// The columns of a cell no other cell shares: the ones its glyph may ink.
std::pair<int, int> ownColumns(const std::vector<GlyphCell>& glyphs, const GlyphCell& cell) {
    int left = cell.cell.x, right = cell.cell.x + cell.cell.w - 1;
    for (const GlyphCell& other : glyphs) {
        if (&other == &cell || !overlaps(other.cell, cell.cell)) {
            continue;
        }
        const int otherRight = other.cell.x + other.cell.w - 1;
        if (other.cell.x <= left && otherRight >= left) {
            left = otherRight + 1;
        }
        if (other.cell.x <= right && otherRight >= right) {
            right = other.cell.x - 1;
        }
    }
    return {left, right};
}

// Rows and columns of a cell holding ink, as [first, last] (bottom-origin).
struct InkBox {
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
    int rows() const { return top - bottom + 1; }
};

InkBox inkBox(const Picture& p, const Region& r) {
    InkBox box;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            if (p.alpha(x, y) > 128) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
            }
        }
    }
    return box;
}

int fillCount(const Picture& p, const Region& r) {
    int count = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            count += isFill(p, x, y);
        }
    }
    return count;
}

// Story text must read as words: capitals about 13 of the 17 rows, each
// filling the columns of its cell so that glyphs set edge to edge are
// parted only by their outlines.
TEST(Textures, GameFontCapitalsStandAboutThirteenRowsAndFillTheirCells) {
    const std::vector<GlyphCell> glyphs = glyphTable("### 3.1", 2);
    const Picture font("jaxjetleyfont.png", true);
    ASSERT_TRUE(font.loaded());
    for (char c : std::string("ABCDEFGHIKLMNOPRSTUVWXYZ")) {
        SCOPED_TRACE(std::string(1, c));
        const GlyphCell& cell = cellOf(glyphs, c);
        const InkBox ink = inkBox(font, cell.cell);
        EXPECT_GE(ink.rows(), 13);
        EXPECT_LE(ink.rows(), 15);
        const auto [left, right] = ownColumns(glyphs, cell);
        EXPECT_LE(ink.left, left + 1);
        EXPECT_GE(ink.right, right - 1);
    }
}

// "I" must not read as "|": a two-pixel stem in a dark outline between
// serifs as wide as the glyph.
TEST(Textures, GameFontIHasSerifsAndTheOutlineOfItsNeighbours) {
    const std::vector<GlyphCell> glyphs = glyphTable("### 3.1", 2);
    const Picture font("jaxjetleyfont.png", true);
    ASSERT_TRUE(font.loaded());
    const GlyphCell& cell = cellOf(glyphs, 'I');
    const auto [left, right] = ownColumns(glyphs, cell);
    const int columns = right - left + 1;
    const Region own{left, cell.cell.y, columns, cell.cell.h};
    int top = -1, bottom = own.y + own.h;
    for (int y = own.y; y < own.y + own.h; ++y) {
        for (int x = left; x <= right; ++x) {
            if (isFill(font, x, y)) {
                top = std::max(top, y);
                bottom = std::min(bottom, y);
            }
        }
    }
    ASSERT_GT(top - bottom, 8);
    auto fillInRow = [&](int y) { return fillCount(font, Region{left, y, columns, 1}); };
    EXPECT_EQ(fillInRow(top), columns) << "top serif";
    EXPECT_EQ(fillInRow(bottom), columns) << "bottom serif";
    const int middle = (top + bottom) / 2;
    EXPECT_EQ(fillInRow(middle), 2) << "stem";
    EXPECT_TRUE(isOutline(font, left, middle));
    EXPECT_TRUE(isOutline(font, right, middle));
}

// "V" is as strong as the letters of like shape beside it: squeezed into
// its cell it once came out faint.
TEST(Textures, GameFontVIsAsStrongAsItsNeighbours) {
    const std::vector<GlyphCell> glyphs = glyphTable("### 3.1", 2);
    const Picture font("jaxjetleyfont.png", true);
    ASSERT_TRUE(font.loaded());
    auto strength = [&](char c) {
        const GlyphCell& cell = cellOf(glyphs, c);
        const auto [left, right] = ownColumns(glyphs, cell);
        return double(fillCount(font, cell.cell)) / (right - left + 1);
    };
    const std::string neighbours = "AUWXY";
    double sum = 0;
    for (char c : neighbours) {
        sum += strength(c);
    }
    EXPECT_GT(strength('V'), 0.8 * sum / neighbours.size());
}

// A word set as the game's font sets it, each glyph's cell right after the
// one before: the letters touch outline to outline, with at most one blank
// column between them.
TEST(Textures, GameFontSetsAWordWithoutGaps) {
    const std::vector<GlyphCell> glyphs = glyphTable("### 3.1", 2);
    const Picture font("jaxjetleyfont.png", true);
    ASSERT_TRUE(font.loaded());
    std::vector<int> columnInk;
    for (char c : std::string("CENTIPEDE")) {
        const Region& r = cellOf(glyphs, c).cell;
        for (int x = r.x; x < r.x + r.w; ++x) {
            int most = 0;
            for (int y = r.y; y < r.y + r.h; ++y) {
                most = std::max(most, font.alpha(x, y));
            }
            columnInk.push_back(most);
        }
    }
    const auto first =
        std::find_if(columnInk.begin(), columnInk.end(), [](int a) { return a > 40; });
    const auto last =
        std::find_if(columnInk.rbegin(), columnInk.rend(), [](int a) { return a > 40; });
    int gap = 0, widest = 0;
    for (auto it = first; it != last.base(); ++it) {
        gap = *it > 40 ? 0 : gap + 1;
        widest = std::max(widest, gap);
    }
    EXPECT_LE(widest, 1);
}

// The score's "1" in its four columns: a stem and a flag slanting down from
// its top to the left column, with no foot, so 125400 never reads I25400
// and 1111 never reads as a bar.
TEST(Textures, ScoreFontOneHasASlantedFlagAndNoFoot) {
    const std::vector<GlyphCell> glyphs = glyphTable("### 3.2", 1);
    const Picture font("scorefont.png", true);
    ASSERT_TRUE(font.loaded());
    const Region& r = cellOf(glyphs, '1').cell;
    int top = -1, bottom = r.h;
    for (int y = r.y; y < r.y + r.h; ++y) {
        if (fillCount(font, Region{r.x, y, r.w, 1}) > 0) {
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
    }
    ASSERT_GT(top - bottom, 8);
    EXPECT_LT(fillCount(font, Region{r.x, bottom, r.w, 1}), r.w - 1) << "a foot";
    EXPECT_LT(fillCount(font, Region{r.x, top, r.w, 1}), r.w) << "a bar across the top";
    const int third = (top - bottom) / 3;
    EXPECT_GT(fillCount(font, Region{r.x, top - third, 1, third + 1}), 0) << "flag";
    EXPECT_EQ(fillCount(font, Region{r.x, top - 1, 1, 2}), 0) << "the flag slants down";
    EXPECT_EQ(fillCount(font, Region{r.x, bottom, 1, top - third - bottom}), 0)
        << "the stem stands clear of the left column below the flag";
    EXPECT_GT(fillCount(font, Region{r.x + 1, bottom, r.w - 1, top - bottom + 1}), 2 * third);
}

TEST(Textures, ProfileButtonFacesAreDrawnAndTheFreeRowsStayClear) {
    const Picture sheet("profilebuttons.png", true);
    ASSERT_TRUE(sheet.loaded());
    const Region faces[] = {{0, 223, 76, 33},   {76, 223, 76, 33}, {153, 223, 76, 33},
                            {153, 190, 76, 33}, {0, 157, 76, 33},  {76, 157, 76, 33},
                            {0, 124, 76, 33},   {76, 124, 76, 33}, {0, 91, 76, 33},
                            {76, 91, 76, 33},   {0, 58, 76, 33},   {76, 58, 76, 33},
                            {0, 25, 76, 33},    {76, 25, 76, 33}};
    for (const Region& face : faces) {
        EXPECT_GT(sheet.inkCount(face), face.w * face.h / 2) << face.x << "," << face.y;
    }
    // Lit faces glow: at least twice as bright as their normal faces.
    for (int i = 0; i + 1 < 14; i += 2) {
        EXPECT_GT(sheet.meanBrightness(faces[i + 1]), 2.0 * sheet.meanBrightness(faces[i]))
            << faces[i].x << "," << faces[i].y;
    }
    EXPECT_EQ(sheet.inkCount(Region{0, 0, 256, 25}, 0), 0);
    EXPECT_EQ(sheet.inkCount(Region{0, 190, 152, 33}, 0), 0);
}

// The face under the pointer must stand out at a glance from its neighbours.
TEST(Textures, LitButtonAndCheckBoxFacesGlowWellAboveTheirNormalFaces) {
    struct Pair {
        std::string normal, lit;
        Region cut;
    };
    const Region button{0, 0, 256, 64}, box{0, 0, 126, 28}, muteBox{0, 0, 94, 28},
        pageTurn{0, 0, 128, 64};
    const Pair pairs[] = {
        {"button_play_normal.png", "button_play_lit.png", button},
        {"button_quit_normal.png", "button_quit_lit.png", button},
        {"button_return_to_main_menu_normal.png", "button_return_to_main_menu_lit.png", button},
        {"button_reset_high_scores_normal.png", "button_reset_high_scores_lit.png", button},
        {"mute.png", "mute_lit.png", muteBox},
        {"fullscreen.png", "fullscreen_lit.png", box},
        {"easy.png", "easy_lit.png", box},
        {"normal.png", "normal_lit.png", box},
        {"hard.png", "hard_lit.png", box},
        {"page_next_button.pcx", "page_next_button_lit.pcx", pageTurn},
        {"page_prev_button.pcx", "page_prev_button_lit.pcx", pageTurn},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.lit);
        const bool keyed = pair.normal.find(".png") != std::string::npos;
        const Picture normal(pair.normal, keyed);
        const Picture lit(pair.lit, keyed);
        ASSERT_TRUE(normal.loaded() && lit.loaded());
        EXPECT_GT(lit.meanBrightness(pair.cut), 2.0 * normal.meanBrightness(pair.cut));
    }
}

TEST(Textures, ChapterFacesShowNormalLitAndGreyedLockedFaces) {
    for (const char* name : {"chapter1-1.png", "chapter4-6.png"}) {
        SCOPED_TRACE(name);
        const Picture faces(name, false);
        ASSERT_TRUE(faces.loaded());
        const Region normal{0, 0, 145, 200}, lit{145, 0, 145, 200}, locked{290, 0, 145, 200};
        EXPECT_GT(faces.meanBrightness(normal), 20.0);
        EXPECT_GT(faces.meanBrightness(lit), 1.6 * faces.meanBrightness(normal));
        EXPECT_LT(faces.meanSaturation(locked), faces.meanSaturation(normal) / 2);
    }
}

TEST(Textures, StatusBarsFillTheFrameSlotsFromTheBottom) {
    const Picture frame("status_base.png", true);
    const Picture redFrame("status_base_red.png", true);
    ASSERT_TRUE(frame.loaded() && redFrame.loaded());
    for (const char* bar : {"status_shield.png", "status_damage.png"}) {
        SCOPED_TRACE(bar);
        const Picture fill(bar, true);
        ASSERT_TRUE(fill.loaded());
        // The always-visible bottom of the bar holds ink.
        EXPECT_GT(fill.inkCount(Region{0, 0, 128, 26}), 100);
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                if (fill.alpha(x, y) > 0) {
                    ASSERT_GT(frame.alpha(x, y), 0)
                        << "bar pixel off the panel at " << x << "," << y;
                }
            }
        }
    }
    // The red alert frame lines up with the normal one.
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 128; ++x) {
            ASSERT_EQ(frame.alpha(x, y) > 128, redFrame.alpha(x, y) > 128) << x << "," << y;
        }
    }
    const Picture damage("status_damage.png", true);
    EXPECT_GT(damage.inkCount(Region{0, 100, 128, 6}), 0) << "damage bar short of row 105";
}

TEST(Textures, CheckMarkLiesInsideTheNarrowMuteCut) {
    const Picture mark("mute_on.png", true);
    ASSERT_TRUE(mark.loaded());
    EXPECT_GT(mark.inkCount(Region{0, 0, 94, 28}), 20);
    EXPECT_EQ(mark.inkCount(Region{94, 0, 34, 32}, 0), 0);
    EXPECT_EQ(mark.inkCount(Region{0, 28, 128, 4}, 0), 0);
    // The face's box and the mark share their place.
    const Picture face("mute.png", true);
    ASSERT_TRUE(face.loaded());
    for (int y = 0; y < 28; ++y) {
        for (int x = 0; x < 94; ++x) {
            if (mark.alpha(x, y) > 200) {
                ASSERT_GT(face.alpha(x, y), 0) << x << "," << y;
            }
        }
    }
    const Picture keyed("checkmark2.pcx", true);
    ASSERT_TRUE(keyed.loaded());
    EXPECT_EQ(keyed.alpha(0, 0), 0);
    EXPECT_GT(keyed.inkCount(Region{0, 0, 32, 32}, 200), 50);
}

// Rows of ink in a column of a region.
int columnSpan(const Picture& p, const Region& r, int x) {
    int low = r.h, high = -1;
    for (int y = 0; y < r.h; ++y) {
        if (p.alpha(r.x + x, r.y + y) > 128) {
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    return high < low ? 0 : high - low + 1;
}

TEST(Textures, ShipsFaceRightWithANarrowNose) {
    struct Ship {
        const char* name;
        Region region;
    };
    const Ship ships[] = {
        {"player.png", {0, 0, 40, 30}},
        {"earthship.png", {0, 0, 40, 30}},
        {"enemyship1.png", {0, 0, 40, 30}},
        {"enemyship2.png", {0, 0, 40, 30}},
        {"enemyship3.png", {0, 0, 40, 50}},
        {"enemyshipbig1.png", {0, 0, 60, 45}},
        {"enemyassaultship.png", {0, 0, 120, 105}},
        {"capitalship1.png", {0, 0, 400, 300}},
    };
    for (const Ship& ship : ships) {
        SCOPED_TRACE(ship.name);
        const Picture picture(ship.name, true);
        ASSERT_TRUE(picture.loaded());
        const Region& r = ship.region;
        const int nose = columnSpan(picture, r, r.w * 85 / 100);
        const int tail = columnSpan(picture, r, r.w * 15 / 100);
        EXPECT_GT(nose, 0);
        EXPECT_LT(nose * 2, tail) << "nose " << nose << ", tail " << tail;
        // Large hulls keep clear of their region's edge; the nose still
        // reaches close to it.
        const bool large = std::min(r.w, r.h) >= 100;
        EXPECT_GT(columnSpan(picture, r, large ? r.w * 97 / 100 - 4 : r.w - 3), 0)
            << "nose short of the right edge";
        // Nothing outside the region the code cuts.
        EXPECT_EQ(picture.inkCount(Region{r.w, 0, picture.width() - r.w, picture.height()}, 0), 0);
        EXPECT_EQ(picture.inkCount(Region{0, r.h, r.w, picture.height() - r.h}, 0), 0);
    }
}

// The third ace's wing tips and the centipede's and millipede's legs end a
// pixel inside the region the code cuts: nothing opaque on its border.
TEST(Textures, AceAndSegmentTipsStayInsideTheirRegion) {
    struct Craft {
        const char* name;
        Region region;
    };
    const Craft crafts[] = {
        {"enemyshipbig3.png", {0, 0, 75, 75}},
        {"enemyshipbig3d.png", {0, 0, 75, 75}},
        {"centipede_head1.png", {0, 0, 60, 50}},
        {"centipede_head1_damaged4.png", {0, 0, 60, 50}},
        {"centipede_section1.png", {0, 0, 50, 50}},
        {"centipede_section1_damaged7.png", {0, 0, 50, 50}},
        {"centipede_head2.png", {0, 0, 60, 50}},
        {"centipede_section2.png", {0, 0, 50, 50}},
    };
    constexpr int kOpaque = 127;
    for (const Craft& craft : crafts) {
        SCOPED_TRACE(craft.name);
        const Picture picture(craft.name, true);
        ASSERT_TRUE(picture.loaded());
        const Region& r = craft.region;
        EXPECT_EQ(picture.inkCount(Region{0, 0, r.w, 1}, kOpaque), 0) << "bottom";
        EXPECT_EQ(picture.inkCount(Region{0, r.h - 1, r.w, 1}, kOpaque), 0) << "top";
        EXPECT_EQ(picture.inkCount(Region{0, 0, 1, r.h}, kOpaque), 0) << "left";
        EXPECT_EQ(picture.inkCount(Region{r.w - 1, 0, 1, r.h}, kOpaque), 0) << "right";
        EXPECT_GT(picture.inkCount(Region{1, 1, r.w - 2, r.h - 2}, kOpaque), r.w * r.h / 4);
    }
}

// Large pictures keep a clear border inside their region, so filtering
// never smears a hull into the texture beside it.
TEST(Textures, LargeCraftKeepAClearBorderInsideTheirRegion) {
    struct Craft {
        const char* name;
        Region region;
    };
    const Craft crafts[] = {
        {"earthcommandship.png", {0, 0, 200, 160}},
        {"mothership_a.png", {0, 0, 200, 160}},
        {"enemyassaultship.png", {0, 0, 120, 105}},
        {"spidership.png", {0, 0, 130, 100}},
        {"freighter.png", {0, 0, 110, 100}},
        {"capitalship1.png", {0, 0, 400, 300}},
        {"capitalship2.png", {0, 0, 400, 254}},
        {"capitalship3.png", {0, 0, 400, 300}},
        {"alienstation2.png", {0, 0, 200, 200}},
        {"earthstation.png", {0, 0, 200, 200}},
        {"jovianbaseship.png", {0, 0, 128, 128}},
        {"capitalship2_construction.png", {0, 0, 400, 300}},
    };
    constexpr int kBorder = 2;
    for (const Craft& craft : crafts) {
        SCOPED_TRACE(craft.name);
        const Picture picture(craft.name, true);
        ASSERT_TRUE(picture.loaded());
        const Region& r = craft.region;
        EXPECT_EQ(picture.inkCount(Region{0, 0, r.w, kBorder}, 0), 0) << "bottom";
        EXPECT_EQ(picture.inkCount(Region{0, r.h - kBorder, r.w, kBorder}, 0), 0) << "top";
        EXPECT_EQ(picture.inkCount(Region{0, 0, kBorder, r.h}, 0), 0) << "left";
        EXPECT_EQ(picture.inkCount(Region{r.w - kBorder, 0, kBorder, r.h}, 0), 0) << "right";
    }
}

// Even the lightest damage frame of every ship shows a hole right through
// the hull and a large scorch: at game size a hit must show at a glance.
TEST(Textures, EveryDamagedFrameShowsAHoleAndALargeScorch) {
    struct Frames {
        const char* intact;
        const char* damaged;
        Region region;
    };
    const Frames ships[] = {
        {"enemyshipbig1.png", "enemyshipbig1d.png", {0, 0, 60, 45}},
        {"enemyshipbig2.png", "enemyshipbig2d.png", {0, 0, 60, 45}},
        {"enemyshipbig3.png", "enemyshipbig3d.png", {0, 0, 75, 75}},
        {"centipede_head1.png", "centipede_head1_damaged1.png", {0, 0, 60, 50}},
        {"centipede_section1.png", "centipede_section1_damaged1.png", {0, 0, 50, 50}},
        {"enemyassaultship.png", "enemyassaultship_damaged1.png", {0, 0, 120, 105}},
        {"spidership.png", "spidership_damaged1.png", {0, 0, 130, 100}},
        {"freighter.png", "freighter_damaged1.png", {0, 0, 110, 100}},
        {"jovianbaseship.png", "jovianbaseship_damaged1.png", {0, 0, 128, 128}},
        {"mothership_a.png", "mothership_damaged1.png", {0, 0, 200, 160}},
        {"earthcommandship.png", "earthcommandship_damaged1.png", {0, 0, 200, 160}},
        {"alienstation2.png", "alienstation2_damaged1.png", {0, 0, 200, 200}},
        {"capitalship1.png", "capitalship1_damaged1.png", {0, 0, 400, 300}},
        {"capitalship2.png", "capitalship2_damaged1.png", {0, 0, 400, 254}},
        {"capitalship3.png", "capitalship3_damaged1.png", {0, 0, 400, 300}},
    };
    for (const Frames& ship : ships) {
        SCOPED_TRACE(ship.damaged);
        const Picture intact(ship.intact, true);
        const Picture damaged(ship.damaged, true);
        ASSERT_TRUE(intact.loaded() && damaged.loaded());
        const Region& r = ship.region;
        int hull = 0, holes = 0, scorched = 0, changed = 0;
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                if (intact.alpha(x, y) < 200) {
                    continue;
                }
                ++hull;
                holes += damaged.alpha(x, y) <= 60;
                scorched += damaged.alpha(x, y) >= 200 &&
                            brightness(damaged, x, y) < brightness(intact, x, y) / 2;
                int difference = std::abs(damaged.alpha(x, y) - intact.alpha(x, y));
                for (int c = 0; c < 3; ++c) {
                    difference += std::abs(damaged.channel(x, y, c) - intact.channel(x, y, c));
                }
                changed += difference > 60;
            }
        }
        const bool small = std::min(r.w, r.h) < 80;
        EXPECT_GE(holes, std::max(6, hull / 1000)) << "hull " << hull;
        EXPECT_GE(scorched, hull / (small ? 25 : 100)) << "hull " << hull;
        EXPECT_GE(changed, hull / (small ? 8 : 50)) << "hull " << hull;
    }
}

TEST(Textures, DamageFramesChangeStepByStepAndEndDarker) {
    const std::string base = "earthcommandship";
    const Region region{0, 0, 200, 160};
    const Picture intact(base + ".png", true);
    ASSERT_TRUE(intact.loaded());
    std::string previous = FileBytes::read(kTextureFolder + base + ".png");
    for (int frame = 1; frame <= 19; ++frame) {
        const std::string bytes =
            FileBytes::read(kTextureFolder + base + "_damaged" + std::to_string(frame) + ".png");
        EXPECT_NE(bytes, previous) << "frame " << frame;
        previous = bytes;
    }
    const Picture wrecked(base + "_damaged19.png", true);
    ASSERT_TRUE(wrecked.loaded());
    EXPECT_LT(wrecked.meanBrightness(region), intact.meanBrightness(region) * 0.9);
    EXPECT_LT(wrecked.inkCount(region), intact.inkCount(region)) << "no holes";
}

// Mean difference between two lines of pixels of a tile: a column (x fixed)
// or a row (y fixed), 200 pixels long.
double lineDifference(const Picture& p, int ax, int ay, int bx, int by, bool column) {
    double sum = 0;
    for (int i = 0; i < 200; ++i) {
        for (int c = 0; c < 3; ++c) {
            const int a = column ? p.channel(ax, ay + i, c) : p.channel(ax + i, ay, c);
            const int b = column ? p.channel(bx, by + i, c) : p.channel(bx + i, by, c);
            sum += std::abs(a - b);
        }
    }
    return sum / 600;
}

TEST(Textures, PlainGroundTilesWrapOntoThemselves) {
    struct Tile {
        const char* sheet;
        int x, y;
    };
    // The one-terrain tiles of chapters 13 and 22 and chapter 47's field.
    const Tile tiles[] = {{"planettiles1.png", 0, 0},     {"planettiles1.png", 200, 0},
                          {"planettiles1.png", 400, 0},   {"planettiles1.png", 600, 0},
                          {"planettiles1.png", 800, 0},   {"planettiles1.png", 0, 200},
                          {"planettiles2.png", 600, 200}, {"planettiles2.png", 800, 200}};
    constexpr double kSeamLimit = 10;
    for (const Tile& tile : tiles) {
        SCOPED_TRACE(std::string(tile.sheet) + " " + std::to_string(tile.x) + "," +
                     std::to_string(tile.y));
        const Picture sheet(tile.sheet, false);
        ASSERT_TRUE(sheet.loaded());
        EXPECT_LT(lineDifference(sheet, tile.x, tile.y, tile.x + 199, tile.y, true), kSeamLimit);
        EXPECT_LT(lineDifference(sheet, tile.x, tile.y, tile.x, tile.y + 199, false), kSeamLimit);
    }
}

// The two-terrain tiles of chapters 13 and 22: where each lies and which
// terrain holds each corner (true = B).
struct TerrainTile {
    int id;
    const char* sheet;
    int x, y;
    bool nw, ne, sw, se;
};

const TerrainTile kTerrainTiles[] = {
    {1, "planettiles1.png", 0, 0, false, false, false, false},
    {2, "planettiles1.png", 200, 0, true, true, true, true},
    {3, "planettiles1.png", 400, 0, true, true, true, true},
    {4, "planettiles1.png", 600, 0, false, false, false, false},
    {5, "planettiles1.png", 800, 0, true, true, true, true},
    {6, "planettiles1.png", 0, 200, true, true, true, true},
    {7, "planettiles1.png", 200, 200, false, false, true, true},
    {8, "planettiles1.png", 400, 200, false, false, true, false},
    {9, "planettiles1.png", 600, 200, false, false, false, true},
    {10, "planettiles1.png", 800, 200, true, false, true, false},
    {11, "planettiles2.png", 0, 0, false, true, false, true},
    {12, "planettiles2.png", 200, 0, true, true, false, false},
    {13, "planettiles2.png", 400, 0, true, false, false, false},
    {14, "planettiles2.png", 600, 0, false, true, false, false},
};

// Mean difference between a column (or row) of one sheet and one of another.
double edgeDifference(const Picture& a, int ax, int ay, const Picture& b, int bx, int by,
                      bool column) {
    double sum = 0;
    for (int i = 0; i < 200; ++i) {
        for (int c = 0; c < 3; ++c) {
            const int pa = column ? a.channel(ax, ay + i, c) : a.channel(ax + i, ay, c);
            const int pb = column ? b.channel(bx, by + i, c) : b.channel(bx + i, by, c);
            sum += std::abs(pa - pb);
        }
    }
    return sum / 600;
}

TEST(Textures, TerrainTilesThatMeetJoinWithoutSeams) {
    const Picture first("planettiles1.png", false);
    const Picture second("planettiles2.png", false);
    ASSERT_TRUE(first.loaded());
    ASSERT_TRUE(second.loaded());
    auto sheet = [&](const TerrainTile& t) -> const Picture& {
        return std::string(t.sheet) == "planettiles1.png" ? first : second;
    };
    // Neighbouring pixels differ a little on any ground; a seam differs a lot.
    constexpr double kSeamLimit = 12;
    int pairs = 0;
    for (const TerrainTile& left : kTerrainTiles) {
        for (const TerrainTile& right : kTerrainTiles) {
            SCOPED_TRACE("tile " + std::to_string(left.id) + " then " + std::to_string(right.id));
            // Side by side: the corners on the shared edge must agree.
            if (left.ne == right.nw && left.se == right.sw) {
                EXPECT_LT(edgeDifference(sheet(left), left.x + 199, left.y, sheet(right), right.x,
                                         right.y, true),
                          kSeamLimit)
                    << "left beside right";
                ++pairs;
            }
            // `right` above `left` (rows count from the bottom).
            if (left.nw == right.sw && left.ne == right.se) {
                EXPECT_LT(edgeDifference(sheet(left), left.x, left.y + 199, sheet(right), right.x,
                                         right.y, false),
                          kSeamLimit)
                    << "right above left";
                ++pairs;
            }
        }
    }
    EXPECT_GT(pairs, 100);
}

// One side of a terrain tile, and its corners from where it starts (true =
// B): the north and south sides start in the west, the west and east sides
// in the north.
struct TerrainSide {
    const TerrainTile* tile;
    char name;
    bool start, end;
};

// The sides whose corners differ: every tile's border between the terrains
// meets two of them.
std::vector<TerrainSide> mixedSides() {
    std::vector<TerrainSide> sides;
    for (const TerrainTile& t : kTerrainTiles) {
        const TerrainSide all[] = {{&t, 'N', t.nw, t.ne},
                                   {&t, 'S', t.sw, t.se},
                                   {&t, 'W', t.nw, t.sw},
                                   {&t, 'E', t.ne, t.se}};
        for (const TerrainSide& side : all) {
            if (side.start != side.end) {
                sides.push_back(side);
            }
        }
    }
    return sides;
}

// Whether a tile shows the pale highland at a point `past` pixels from the
// middle of a mixed side toward its highland corner and `in` pixels in
// from the side.
bool isHighland(const Picture& sheet, const TerrainSide& side, int past, int in) {
    const TerrainTile& t = *side.tile;
    const int along = side.start ? 100 + past : 99 - past;
    switch (side.name) {
        case 'N':
            return brightness(sheet, t.x + along, t.y + 199 - in) > 100;
        case 'S':
            return brightness(sheet, t.x + along, t.y + in) > 100;
        case 'W':
            return brightness(sheet, t.x + in, t.y + 199 - along) > 100;
        default:
            return brightness(sheet, t.x + 199 - in, t.y + 199 - along) > 100;
    }
}

const Picture& sheetOf(const TerrainSide& side, const Picture& first, const Picture& second) {
    return std::string(side.tile->sheet) == "planettiles1.png" ? first : second;
}

// Where the unbroken highland that runs to a mixed side's highland corner
// begins, as `past`, on the line `in` pixels in from the side.
int highlandRunStart(const Picture& sheet, const TerrainSide& side, int in) {
    int past = 99;
    while (past > -60 && isHighland(sheet, side, past - 1, in)) {
        --past;
    }
    return past;
}

TEST(Textures, MixedTileSidesCutBackTheHighlandCornerWhereTheBorderMeetsThem) {
    // The maps lay these sides against plain basin as well as against their
    // match: there the highland must not end in a right-angled step, its
    // corner at the side is cut back from the lines just inside.
    const Picture first("planettiles1.png", false);
    const Picture second("planettiles2.png", false);
    ASSERT_TRUE(first.loaded());
    ASSERT_TRUE(second.loaded());
    const std::vector<TerrainSide> sides = mixedSides();
    EXPECT_EQ(sides.size(), 16u);
    int totalCut = 0;
    for (const TerrainSide& side : sides) {
        SCOPED_TRACE("tile " + std::to_string(side.tile->id) + " side " + side.name);
        const Picture& sheet = sheetOf(side, first, second);
        int inside = 100;
        for (int in = 2; in <= 20; ++in) {
            inside = std::min(inside, highlandRunStart(sheet, side, in));
        }
        const int cut = highlandRunStart(sheet, side, 0) - inside;
        EXPECT_GE(cut, 3) << "the highland reaches the side as far as it reaches inside";
        totalCut += cut;
    }
    EXPECT_GE(totalCut, 8 * 16) << "pixels the corners are cut back, over all sides";
}

TEST(Textures, MatchingMixedTileSidesJoinWithoutANarrowBasinWedge) {
    // Where a mixed side meets its match, whatever each tile draws at the
    // side meets its mirror image: the basin must not reach up the seam
    // into the highland as a narrow wedge.
    const Picture first("planettiles1.png", false);
    const Picture second("planettiles2.png", false);
    ASSERT_TRUE(first.loaded());
    ASSERT_TRUE(second.loaded());
    auto sheet = [&](const TerrainSide& side) -> const Picture& {
        return sheetOf(side, first, second);
    };
    constexpr int kNarrow = 24;  // pixels across the seam
    constexpr int kReach = 40;   // pixels either side of the seam looked at
    const std::vector<TerrainSide> sides = mixedSides();
    int pairs = 0;
    for (const TerrainSide& a : sides) {
        for (const TerrainSide& b : sides) {
            const bool facing =
                (a.name == 'E' && b.name == 'W') || (a.name == 'S' && b.name == 'N');
            if (!facing || a.start != b.start) {
                continue;
            }
            SCOPED_TRACE("tile " + std::to_string(a.tile->id) + " side " + a.name +
                         " against tile " + std::to_string(b.tile->id));
            ++pairs;
            int narrowRows = 0;
            for (int past = 0; past < 100; ++past) {
                if (isHighland(sheet(a), a, past, 0) || isHighland(sheet(b), b, past, 0)) {
                    continue;
                }
                int inA = 0, inB = 0;
                while (inA < kReach && !isHighland(sheet(a), a, past, inA)) {
                    ++inA;
                }
                while (inB < kReach && !isHighland(sheet(b), b, past, inB)) {
                    ++inB;
                }
                narrowRows += inA < kReach && inB < kReach && inA + inB < kNarrow;
            }
            EXPECT_LE(narrowRows, 6) << "pixels along the seam where the basin is a narrow wedge";
        }
    }
    EXPECT_EQ(pairs, 16);
}

// The terrain tile a ground map lays at a row (counted from the top) and
// column, or none where it lays another kind of tile.
const TerrainTile* terrainTileAt(const GroundPlan& plan, int rowFromTop, int column) {
    std::istringstream row(plan.rowsFromTop[rowFromTop]);
    int id = 0;
    for (int c = 0; c <= column; ++c) {
        row >> id;
    }
    for (const GroundTile& tile : plan.tiles) {
        if (tile.id != id) {
            continue;
        }
        for (const TerrainTile& t : kTerrainTiles) {
            if (t.sheet == std::string(tile.image) && t.x == tile.x && t.y == tile.y) {
                return &t;
            }
        }
    }
    return nullptr;
}

TEST(Textures, GroundMapsLayAMixedTileSideOnlyAgainstItsMatchOrPlainBasin) {
    // The tiles soften a mixed side only where it meets plain basin or its
    // match; anywhere else a map would show a straight seam or step.
    struct Map {
        const char* name;
        const GroundPlan& plan;
    };
    const Map maps[] = {{"chapter 13", chapter13Ground()},
                        {"chapter 22", chapter22Ground()},
                        {"chapter 29", chapter29Ground()},
                        {"chapter 30", chapter30Ground()},
                        {"chapter 47", chapter47Ground()}};
    struct Corners {
        bool start, end;
        bool operator==(const Corners& o) const { return start == o.start && end == o.end; }
    };
    auto joins = [](Corners a, Corners b) {
        const Corners basin{true, true};
        return a == b || (a.start != a.end && b == basin) || (b.start != b.end && a == basin);
    };
    int seams = 0;
    for (const Map& map : maps) {
        for (int row = 0; row < GroundPlan::kRows; ++row) {
            for (int column = 0; column < GroundPlan::kColumns; ++column) {
                const TerrainTile* t = terrainTileAt(map.plan, row, column);
                SCOPED_TRACE(std::string(map.name) + ", row " +
                             std::to_string(GroundPlan::kRows - 1 - row) + ", column " +
                             std::to_string(column));
                const TerrainTile* right = column + 1 < GroundPlan::kColumns
                                               ? terrainTileAt(map.plan, row, column + 1)
                                               : nullptr;
                const TerrainTile* below = row + 1 < GroundPlan::kRows
                                               ? terrainTileAt(map.plan, row + 1, column)
                                               : nullptr;
                if (t != nullptr && right != nullptr) {
                    EXPECT_TRUE(joins({t->ne, t->se}, {right->nw, right->sw}))
                        << "tile " << t->id << " beside tile " << right->id;
                    ++seams;
                }
                if (t != nullptr && below != nullptr) {
                    EXPECT_TRUE(joins({t->sw, t->se}, {below->nw, below->ne}))
                        << "tile " << t->id << " above tile " << below->id;
                    ++seams;
                }
            }
        }
    }
    EXPECT_EQ(seams, 2 * 2 * 25 * 24) << "seams between terrain tiles in chapters 13 and 22";
}

TEST(Textures, CheckerboardTilesJoinEachOtherOnEverySide) {
    // Chapter 47's two field tiles and the two floating-crust tiles of
    // chapters 29 and 30 alternate in their maps.
    struct Pair {
        const char* sheet;
        bool transparency;
        int ax, ay, bx, by;
    };
    const Pair pairs[] = {{"planettiles2.png", false, 600, 200, 800, 200},
                          {"planet_tiles2.png", true, 0, 0, 200, 0}};
    constexpr double kSeamLimit = 12;
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.sheet);
        const Picture sheet(pair.sheet, pair.transparency);
        ASSERT_TRUE(sheet.loaded());
        auto difference = [&](int ax, int ay, int bx, int by, bool column) {
            double sum = 0;
            for (int i = 0; i < 200; ++i) {
                for (int c = 0; c < 4; ++c) {
                    sum += std::abs(
                        column ? sheet.channel(ax, ay + i, c) - sheet.channel(bx, by + i, c)
                               : sheet.channel(ax + i, ay, c) - sheet.channel(bx + i, by, c));
                }
            }
            return sum / 800;
        };
        // a beside b, b beside a, a below b, b below a.
        EXPECT_LT(difference(pair.ax + 199, pair.ay, pair.bx, pair.by, true), kSeamLimit);
        EXPECT_LT(difference(pair.bx + 199, pair.by, pair.ax, pair.ay, true), kSeamLimit);
        EXPECT_LT(difference(pair.ax, pair.ay + 199, pair.bx, pair.by, false), kSeamLimit);
        EXPECT_LT(difference(pair.bx, pair.by + 199, pair.ax, pair.ay, false), kSeamLimit);
    }
}

// The brightest things in play: a white-hot core along x inside a
// saturated glow of the side's colour.
TEST(Textures, ShotsHaveAWhiteHotCoreInASaturatedGlow) {
    struct Shot {
        const char* name;
        int red, green, blue;  // the glow's colour
    };
    const Shot shots[] = {
        {"laser1.png", 255, 20, 45},    // alien: red
        {"laser2.png", 255, 30, 215},   // alien heavy: magenta
        {"bullet1.png", 255, 210, 30},  // earth: yellow-white
        {"bullet2.png", 25, 215, 255},  // plasma: cyan
        {"bullet3.png", 90, 255, 40},   // atomic: green
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        const Picture picture(shot.name, true);
        ASSERT_TRUE(picture.loaded());
        const int w = picture.width(), h = picture.height();
        int core = 0;
        for (int x = 0; x < w; ++x) {
            const int y = h / 2;
            const int least = std::min(
                {picture.channel(x, y, 0), picture.channel(x, y, 1), picture.channel(x, y, 2)});
            core += least >= 235 && picture.alpha(x, y) >= 240;
        }
        EXPECT_GE(core * 100, w * 35) << "white-hot core along x";
        int glow = 0;
        double sum[3] = {0, 0, 0};
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int r = picture.channel(x, y, 0), g = picture.channel(x, y, 1),
                          b = picture.channel(x, y, 2);
                if (picture.alpha(x, y) >= 160 &&
                    std::max({r, g, b}) - std::min({r, g, b}) >= 140) {
                    ++glow;
                    sum[0] += r;
                    sum[1] += g;
                    sum[2] += b;
                }
            }
        }
        ASSERT_GE(glow * 16, w * h) << "saturated glow";
        EXPECT_NEAR(sum[0] / glow, shot.red, 60);
        EXPECT_NEAR(sum[1] / glow, shot.green, 60);
        EXPECT_NEAR(sum[2] / glow, shot.blue, 60);
    }
}

double luma(double red, double green, double blue) {
    return 0.299 * red + 0.587 * green + 0.114 * blue;
}

// A shot is a few pixels across in play: its outermost ring of ink, laid
// over the mean colour of the reddest backdrop a fight is flown over, must
// stand well above it in brightness.
TEST(Textures, ShotGlowsStandOutFromTheWeakestBackdrop) {
    const Picture nebula("nebula_red7.png", false);
    ASSERT_TRUE(nebula.loaded());
    const Region whole{0, 0, nebula.width(), nebula.height()};
    double back[3];
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (int y = 0; y < whole.h; ++y) {
            for (int x = 0; x < whole.w; ++x) {
                sum += nebula.channel(x, y, c);
            }
        }
        back[c] = sum / (whole.w * whole.h);
    }
    const double backLuma = luma(back[0], back[1], back[2]);
    // Ink from this alpha on counts; the ring is the ink beside clear pixels.
    constexpr int kInk = 40;
    constexpr double kLeastRingLift = 60;
    for (const char* name :
         {"bullet1.png", "bullet2.png", "bullet3.png", "laser1.png", "laser2.png"}) {
        SCOPED_TRACE(name);
        const Picture shot(name, true);
        ASSERT_TRUE(shot.loaded());
        const int w = shot.width(), h = shot.height();
        auto clear = [&](int x, int y) {
            return x < 0 || y < 0 || x >= w || y >= h || shot.alpha(x, y) < kInk;
        };
        double lift = 0;
        int ring = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (clear(x, y) ||
                    !(clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1))) {
                    continue;
                }
                const double a = shot.alpha(x, y) / 255.0;
                double over[3];
                for (int c = 0; c < 3; ++c) {
                    over[c] = shot.channel(x, y, c) * a + back[c] * (1 - a);
                }
                lift += luma(over[0], over[1], over[2]) - backLuma;
                ++ring;
            }
        }
        ASSERT_GT(ring, w);
        EXPECT_GE(lift / ring, kLeastRingLift);
    }
}

// Every power-up token wears its own colour on its rim, far from every
// other's: at play size the colour is what tells them apart.
TEST(Textures, PowerUpTokensEachHaveTheirOwnColour) {
    const char* names[] = {
        "powerup_armor1.png",       "powerup_atomic1.png",     "powerup_concussion1.png",
        "powerup_heatseeking1.png", "powerup_doublefire1.png", "powerup_plasmacannon.png",
        "powerup_repair1.png",      "powerup_shield1.png",     "powerup_spray1.png",
        "powerup_starburst1.png",   "powerup_emp.png"};
    struct Rim {
        std::string name;
        double channel[3];
    };
    std::vector<Rim> rims;
    constexpr int kSamples = 24;
    constexpr double kRimRadius = 12.8;
    for (const char* name : names) {
        const Picture token(name, true);
        ASSERT_TRUE(token.loaded()) << name;
        Rim rim{name, {0, 0, 0}};
        for (int i = 0; i < kSamples; ++i) {
            const double a = 2 * M_PI * i / kSamples;
            const int x = int(16 + std::cos(a) * kRimRadius),
                      y = int(16 + std::sin(a) * kRimRadius);
            for (int c = 0; c < 3; ++c) {
                rim.channel[c] += double(token.channel(x, y, c)) / kSamples;
            }
        }
        rims.push_back(rim);
    }
    for (std::size_t i = 0; i < rims.size(); ++i) {
        for (std::size_t j = i + 1; j < rims.size(); ++j) {
            double distance = 0;
            for (int c = 0; c < 3; ++c) {
                distance += std::pow(rims[i].channel[c] - rims[j].channel[c], 2);
            }
            EXPECT_GT(std::sqrt(distance), 60) << rims[i].name << " and " << rims[j].name;
        }
    }
}

// The engines' exhaust and small smoke particle is neutral, unlike the
// orange spark of the explosions.
TEST(Textures, ExhaustParticleIsNeutralAndTheSparkOrange) {
    const Picture exhaust("explosion.png", true);
    const Picture spark("exhaust.png", true);
    ASSERT_TRUE(exhaust.loaded() && spark.loaded());
    auto tint = [](const Picture& p, int x, int y) {
        return p.channel(x, y, 2) - p.channel(x, y, 0);  // blue over red
    };
    EXPECT_GE(std::min({exhaust.channel(16, 16, 0), exhaust.channel(16, 16, 1),
                        exhaust.channel(16, 16, 2)}),
              245)
        << "white core";
    EXPECT_GE(tint(exhaust, 16, 4), 10) << "pale blue-grey edge";
    EXPECT_LE(tint(spark, 16, 4), -100) << "orange edge";
}

// Mean brightness of the 50 x 50 blocks of a tile: how far the brightest
// and the darkest stray from the tile's mean.
double blockSpread(const Picture& p, int tileX, int tileY) {
    constexpr int kBlock = 50;
    std::vector<double> means;
    for (int by = 0; by < 4; ++by) {
        for (int bx = 0; bx < 4; ++bx) {
            means.push_back(
                p.meanBrightness(Region{tileX + bx * kBlock, tileY + by * kBlock, kBlock, kBlock}));
        }
    }
    const auto [low, high] = std::minmax_element(means.begin(), means.end());
    return *high - *low;
}

// The plain fill tiles of chapters 13 and 22 lie side by side hundreds of
// times: they must be even, with no landmark that shows the grid.
TEST(Textures, PlainFillTilesAreEven) {
    const Picture sheet("planettiles1.png", false);
    ASSERT_TRUE(sheet.loaded());
    EXPECT_LT(blockSpread(sheet, 0, 0), 10) << "tile 1";
    EXPECT_LT(blockSpread(sheet, 200, 0), 10) << "tile 2";
}

// Chapter 47's two moss tiles alternate like a checkerboard: each grows its
// own pattern inside (their edges are checked with the other seams), in the
// same tones so the checkerboard does not show.
TEST(Textures, MossTilesDifferInsideInTheSameTones) {
    const Picture sheet("planettiles2.png", false);
    ASSERT_TRUE(sheet.loaded());
    constexpr int kInset = 40, kInner = 120;
    double difference = 0;
    for (int y = 0; y < kInner; ++y) {
        for (int x = 0; x < kInner; ++x) {
            for (int c = 0; c < 3; ++c) {
                difference += std::abs(sheet.channel(600 + kInset + x, 200 + kInset + y, c) -
                                       sheet.channel(800 + kInset + x, 200 + kInset + y, c));
            }
        }
    }
    EXPECT_GT(difference / (kInner * kInner * 3), 15);
    EXPECT_NEAR(sheet.meanBrightness(Region{600, 200, 200, 200}),
                sheet.meanBrightness(Region{800, 200, 200, 200}), 10);
}

// Backdrops stay dim enough for green alien ships to read against them.
TEST(Textures, NebulaBackdropsStayDim) {
    for (const CatalogueEntry& entry : catalogue()) {
        if (entry.name.rfind("nebula_", 0) != 0) {
            continue;
        }
        SCOPED_TRACE(entry.name);
        const Picture nebula(entry.name, false);
        ASSERT_TRUE(nebula.loaded());
        // Every other pixel of every other row is plenty for gas this smooth.
        int bright = 0, seen = 0;
        for (int y = 0; y < nebula.height(); y += 2) {
            for (int x = 0; x < nebula.width(); x += 2) {
                const double luma = 0.299 * nebula.channel(x, y, 0) +
                                    0.587 * nebula.channel(x, y, 1) +
                                    0.114 * nebula.channel(x, y, 2);
                bright += luma >= 100;
                ++seen;
            }
        }
        EXPECT_LT(bright * 100, seen) << bright;
    }
}

// The dialogs are drawn over the main menu and over one another (the
// controls over the options): inside their rounded frame they are wholly
// opaque, so no label beneath reads through between their rows.
TEST(Textures, DialogPanelsAreOpaqueInside) {
    const std::pair<const char*, Region> dialogs[] = {
        {"optionsdialog.png", {0, 0, 510, 398}},
        {"profiledialog.png", {0, 0, 402, 459}},
        {"controlsdialog.png", {0, 0, 402, 459}},
    };
    // The frame's line and glow lie within this many pixels of the region's
    // edge; its rounded corners stay clear of the inner rectangle.
    constexpr int kInset = 9;
    for (const auto& [name, region] : dialogs) {
        SCOPED_TRACE(name);
        const Picture panel(name, true);
        ASSERT_TRUE(panel.loaded());
        const Region inside{region.x + kInset, region.y + kInset, region.w - 2 * kInset,
                            region.h - 2 * kInset};
        EXPECT_EQ(panel.inkCount(inside, 254), inside.w * inside.h);
    }
}

// The main menu's art ends inside its picture: nothing is cut by its
// bottom edge.
TEST(Textures, MainMenuArtLeavesItsBottomEdgeClear) {
    const Picture art("jaxjetley_mainmenu.png", true);
    ASSERT_TRUE(art.loaded());
    EXPECT_EQ(art.inkCount(Region{0, 0, art.width(), 3}, 8), 0);
}

// Saturn's belts stand apart from one another.
TEST(Textures, SaturnBeltsContrast) {
    const Picture saturn("saturn_cartoony2.png", false);
    ASSERT_TRUE(saturn.loaded());
    std::vector<double> rows;
    for (int y = saturn.height() / 6; y < saturn.height() * 5 / 6; ++y) {
        rows.push_back(saturn.meanBrightness(Region{0, y, saturn.width(), 1}));
    }
    const auto [low, high] = std::minmax_element(rows.begin(), rows.end());
    EXPECT_GT(*high - *low, 60);
}

// Mean difference per channel between two columns of a picture.
double columnDifference(const Picture& p, int a, int b) {
    double sum = 0;
    for (int y = 0; y < p.height(); ++y) {
        for (int c = 0; c < 3; ++c) {
            sum += std::abs(p.channel(a, y, c) - p.channel(b, y, c));
        }
    }
    return sum / (3.0 * p.height());
}

// A sphere's map wraps round it: its left and right edges meet without a
// seam, while the far side of the planet looks different.
TEST(Textures, PlanetMapsMeetThemselvesRoundTheSphere) {
    const char* const maps[] = {"earth_cartoony.png",
                                "earth_cartoony2.png",
                                "moon_cartoony.png",
                                "moon_cartoony2.png",
                                "mars_cartoony2.png",
                                "jupiter_cartoony2.png",
                                "saturn_cartoony2.png",
                                "neptune_cartoony.png",
                                "pluto.png",
                                "rockplanet_cartoony.png",
                                "earthlikeplanet1_cartoony.png",
                                "deadplanet1024x512.png",
                                "earth.png"};
    for (const char* name : maps) {
        SCOPED_TRACE(name);
        const Picture map(name, false);
        ASSERT_TRUE(map.loaded());
        EXPECT_EQ(map.width(), 2 * map.height());
        const double seam = columnDifference(map, 0, map.width() - 1);
        const double neighbours = columnDifference(map, map.width() / 2, map.width() / 2 + 1);
        EXPECT_LT(seam, 2 * neighbours + 2);
        EXPECT_GT(columnDifference(map, 0, map.width() / 2), 2 * seam);
    }
}

// The Earth of the menus' backdrop: mostly sea, green and desert land, cloud,
// and white round both poles.
TEST(Textures, EarthShowsSeaLandCloudAndIce) {
    const Picture earth("earth.png", false);
    ASSERT_TRUE(earth.loaded());
    int sea = 0, green = 0, desert = 0, cloud = 0, seen = 0;
    // The rows between the ice caps.
    for (int y = earth.height() / 6; y < earth.height() * 5 / 6; ++y) {
        for (int x = 0; x < earth.width(); ++x) {
            const int red = earth.channel(x, y, 0), grn = earth.channel(x, y, 1),
                      blue = earth.channel(x, y, 2);
            sea += blue > red + 40 && blue > grn + 10;
            green += grn > red + 10 && grn > blue + 10;
            desert += red > blue + 40 && grn > blue + 20 && red >= grn;
            cloud += std::min({red, grn, blue}) > 200;
            ++seen;
        }
    }
    EXPECT_GT(sea * 100, seen * 35) << sea;
    EXPECT_LT(sea * 100, seen * 80) << sea;
    EXPECT_GT(green * 100, seen * 5) << green;
    EXPECT_GT(desert * 100, seen * 1) << desert;
    EXPECT_GT(cloud * 100, seen * 5) << cloud;
    EXPECT_LT(cloud * 100, seen * 40) << cloud;
    for (const int row : {0, earth.height() - 1}) {
        EXPECT_GT(earth.meanBrightness(Region{0, row, earth.width(), 1}), 200) << "row " << row;
    }
}

// Flat asteroids are drawn over their whole collision circles.
TEST(Textures, FlatAsteroidsCoverTheirCollisionCircles) {
    struct Circle {
        double x, y, radius;  // pixels, bottom-origin
    };
    const std::pair<const char*, std::vector<Circle>> rocks[] = {
        {"asteroid1.png", {{32, 32, 0.94 * 32}}}, {"asteroid2.png", {{32, 32, 0.94 * 32}}},
        {"asteroid3.png", {{32, 32, 0.69 * 32}}}, {"asteroid4.png", {{32, 32, 0.63 * 32}}},
        {"asteroid5.png", {{32, 32, 0.63 * 32}}}, {"asteroid6.png", {{36, 39, 23}, {19, 18, 14}}},
    };
    constexpr int kSamples = 72;
    for (const auto& [name, circles] : rocks) {
        SCOPED_TRACE(name);
        const Picture rock(name, true);
        ASSERT_TRUE(rock.loaded());
        for (const Circle& circle : circles) {
            int outside = 0;
            for (int i = 0; i < kSamples; ++i) {
                const double a = 2 * M_PI * i / kSamples;
                const int x = int(circle.x + std::cos(a) * (circle.radius - 1.5));
                const int y = int(circle.y + std::sin(a) * (circle.radius - 1.5));
                outside += rock.alpha(x, y) < 128;
            }
            EXPECT_LE(outside, 2);
        }
    }
}

TEST(Textures, GeneratingTwiceGivesIdenticalFiles) {
    const std::vector<std::string> names = {"player.png",      "capitalship1_damaged5.png",
                                            "nebula_red7.png", "jaxjetleyfont.png",
                                            "checkmark2.pcx",  "iconwin.bmp",
                                            "chapter3-4.png",  "earth_cartoony.png",
                                            "planettiles1.png"};
    std::string list;
    for (const std::string& name : names) {
        list += " " + name;
    }
    const ScratchFolder folder;
    const fs::path scratch = folder.path();
    for (const char* run : {"a", "b"}) {
        const std::string command = kGenerator + " " + (scratch / run).string() + list;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string first = FileBytes::read((scratch / "a" / name).string());
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, FileBytes::read((scratch / "b" / name).string()));
        EXPECT_EQ(first, FileBytes::read(kTextureFolder + name)) << "differs from the build's copy";
    }
}

}  // namespace
