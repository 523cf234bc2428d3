// Checks the generated pictures in Textures/: every picture the asset
// catalogue lists is there in its format, loads through the game's image
// loader, holds every region the code cuts from it, and the layouts the code
// relies on (font cells, button sheets, chapter faces, status bars, the
// check mark, ships facing +x) are drawn where they must be, ground tiles
// that meet in a map join without seams, and generating again gives the same
// bytes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "Base/Gph/GphImage.h"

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

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> cells(std::string line) {
    // Escaped bars inside a cell are not column separators.
    line = std::regex_replace(line, std::regex(R"(\\\|)"), "/");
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

// The picture rows of the catalogue: one per file in Textures/.
const std::vector<CatalogueEntry>& catalogue() {
    static const std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> result;
        std::ifstream in(JJ_CATALOGUE);
        const std::regex row(R"(^\| \d+ \| `([^`]+)` \| Textures/ \|)");
        const std::regex region(R"(\((\d+),\s*(\d+),\s*(\d+),\s*(\d+)\))");
        std::string line;
        while (std::getline(in, line)) {
            std::smatch match;
            if (!std::regex_search(line, match, row)) {
                continue;
            }
            const std::vector<std::string> columns = cells(line);
            CatalogueEntry entry{match[1], formatOf(columns.at(3)), {}};
            const std::string regions = columns.at(4);
            for (std::sregex_iterator it(regions.begin(), regions.end(), region), end; it != end;
                 ++it) {
                entry.regions.push_back(Region{std::stoi((*it)[1]), std::stoi((*it)[2]),
                                               std::stoi((*it)[3]), std::stoi((*it)[4])});
            }
            result.push_back(entry);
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

bool isPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

TEST(Textures, CatalogueListsEveryPicture) {
    EXPECT_EQ(catalogue().size(), 431u);
}

// Every file: present, in its format, loadable, power-of-two, big enough for
// its regions, and with a real alpha channel where transparency comes from it.
TEST(Textures, EveryCataloguePictureLoadsInItsFormat) {
    for (const CatalogueEntry& entry : catalogue()) {
        SCOPED_TRACE(entry.name);
        const std::string path = kTextureFolder + entry.name;
        ASSERT_TRUE(fs::exists(path));
        const std::string bytes = readFile(path);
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
    const std::regex number(R"(^\s*\d+\s*$)");
    while (std::getline(in, line) && line.rfind("###", 0) != 0) {
        const std::vector<std::string> columns = cells(line);
        if (int(columns.size()) > xColumn + 3 && std::regex_match(columns[xColumn], number)) {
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
        EXPECT_GT(columnSpan(picture, r, r.w - 3), 0) << "nose short of the right edge";
        // Nothing outside the region the code cuts.
        EXPECT_EQ(picture.inkCount(Region{r.w, 0, picture.width() - r.w, picture.height()}, 0), 0);
        EXPECT_EQ(picture.inkCount(Region{0, r.h, r.w, picture.height() - r.h}, 0), 0);
    }
}

TEST(Textures, DamageFramesChangeStepByStepAndEndDarker) {
    const std::string base = "earthcommandship";
    const Region region{0, 0, 200, 160};
    const Picture intact(base + ".png", true);
    ASSERT_TRUE(intact.loaded());
    std::string previous = readFile(kTextureFolder + base + ".png");
    for (int frame = 1; frame <= 19; ++frame) {
        const std::string bytes =
            readFile(kTextureFolder + base + "_damaged" + std::to_string(frame) + ".png");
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
    const fs::path scratch = fs::temp_directory_path() / ("texturegen-" + std::to_string(getpid()));
    for (const char* run : {"a", "b"}) {
        const std::string command = kGenerator + " " + (scratch / run).string() + list;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string first = readFile((scratch / "a" / name).string());
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, readFile((scratch / "b" / name).string()));
        EXPECT_EQ(first, readFile(kTextureFolder + name)) << "differs from the build's copy";
    }
    fs::remove_all(scratch);
}

}  // namespace
