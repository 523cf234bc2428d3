/*
 * Keeps a grid of cells pointing at tile pictures registered by id, and draws the part around the
 * camera. addTile fills the id table and setRow copies its pointers into cells. draw reads the
 * camera from the window, picks the wrapped rows and columns within the reach measured at
 * construction, and draws each cell through one shared rectangle at its image nearest the player.
 * The pictures belong to the id table alone.
 */
#include "Game/PlayArea/TileMap.h"

#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphViewportOrthogonal.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/OverlayDepth.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"

namespace {
// The tile side as an int, for dividing camera coordinates into cell indices.
const int kTileUnits = static_cast<int>(TileMap::kTileSize);
// Rows beyond those the view's half height covers, for the partial rows at
// its edges.
const int kExtraRows = 2;
const int kEmptyId = 0;
const bool kOwnsNoTexture = false;
}  // namespace

TileMap::TileMap(GphWindow* window, const Player* player, int rows, int cols)
    : window(window),
      player(player),
      rows(rows),
      cols(cols),
      cells(rows, std::vector<GphAnimatedTexture*>(cols, nullptr)),
      tile(kTileSize, kTileSize, nullptr, nullptr, kOwnsNoTexture, GphObjectType::Rect) {
    // Measured only here, so a later change of view is not picked up; without an orthographic view
    // both reaches stay 0 and draw finds no rows.
    measureView();
    tile.setCoord(ShpCoord(0, 0, kOverlayDepth));
}

TileMap::~TileMap() {
    // Detached first so the shared rectangle never points at a picture deleted below; cells share
    // these pointers, so only the id table deletes them.
    tile.setTexture(nullptr);
    for (auto& entry : tiles) {
        delete entry.second;
    }
    tiles.clear();
}

void TileMap::measureView() {
    GphViewport* viewport = window != nullptr ? window->getViewport() : nullptr;
    if (viewport == nullptr) {
        return;
    }
    const auto* orthographic = dynamic_cast<const GphViewportOrthogonal*>(viewport);
    if (orthographic == nullptr) {
        LOG("Unable to cast viewport into orthogonal viewport");
        return;
    }
    const int halfLength = static_cast<int>(orthographic->getHalfSize());
    const int halfWidth =
        static_cast<int>(orthographic->getHalfSize() * orthographic->getHeightToWidth());
    // Example: a half size of 1000 and a height-to-width of 0.75 give 5 columns on each side and
    // 750 / 200 + 2 = 5 rows.
    visibleCols = halfLength / kTileUnits;
    visibleRows = halfWidth / kTileUnits + kExtraRows;
}

void TileMap::addTile(int id, const std::string& imageFile, bool transparency, int x, int y,
                      int width, int height, bool modulate) {
    if (tiles.count(id) != 0) {
        return;
    }
    tiles[id] =
        NEW_OR_EXIT(GphAnimatedTexture(imageFile, transparency, x, y, width, height, modulate));
}

int TileMap::setRow(int row, const std::string& text) {
    if (row < 0 || row >= rows) {
        LOG("ERROR! Tile row outside the map: ", row);
        return -1;
    }
    std::istringstream in(text);
    // All ids are read before any cell changes, so a short or unreadable row leaves the grid
    // untouched; ids past the last column are ignored. Example with 3 columns: "3 0 7" sets cell 0
    // to tile 3, keeps cell 1 and sets cell 2 to tile 7.
    std::vector<int> ids(cols);
    for (int& id : ids) {
        if (!(in >> id)) {
            LOG("ERROR! Tile row ", row, " holds fewer than ", cols, " tile ids: ", text);
            return -1;
        }
    }
    for (int col = 0; col < cols; ++col) {
        if (ids[col] == kEmptyId) {
            continue;
        }
        const auto found = tiles.find(ids[col]);
        if (found == tiles.end()) {
            LOG("ERROR! Unknown tile id ", ids[col], " in row ", row, ", column ", col);
            continue;
        }
        cells[row][col] = found->second;
    }
    return 0;
}

std::vector<int> TileMap::indicesAround(int cameraIndex, int below, int above, int count) {
    std::set<int> indices;
    for (int offset = -below; offset <= above; ++offset) {
        // C++ % keeps the sign of the dividend, so count is added and % taken again: index 1 with
        // offset -3 over 10 gives -2, then 8. The set drops repeats when the span is wider than
        // the grid, and sorts.
        indices.insert(((cameraIndex + offset) % count + count) % count);
    }
    return std::vector<int>(indices.begin(), indices.end());
}

void TileMap::draw() {
    const GphCamera* camera = window != nullptr ? window->getCamera() : nullptr;
    if (camera == nullptr || rows <= 0 || cols <= 0) {
        return;
    }
    const int cameraCol = static_cast<int>(camera->getPosition()->getX()) / kTileUnits;
    const int cameraRow = static_cast<int>(camera->getPosition()->getY()) / kTileUnits;
    // The camera's row and the rows below and above it that the view can
    // reach, and the columns to both sides.
    const std::vector<int> drawnRows = indicesAround(cameraRow, visibleRows, visibleRows - 1, rows);
    const std::vector<int> drawnCols = indicesAround(cameraCol, visibleCols, visibleCols, cols);
    // Ordered by picture pointer, so cells sharing a picture are drawn one after another.
    std::multimap<GphAnimatedTexture*, ShpCoord> byPicture;
    for (int row : drawnRows) {
        for (int col : drawnCols) {
            GphAnimatedTexture* picture = cells[row][col];
            if (picture != nullptr && picture->getCurrentTexture() != nullptr) {
                // The cell's centre: column 2 lies at x = 500.
                byPicture.emplace(picture,
                                  ShpCoord(col * kTileSize + kTileSize / 2,
                                           row * kTileSize + kTileSize / 2, kOverlayDepth));
            }
        }
    }
    const ShpCoord& reference = player->getGraphicCoord();
    for (const auto& entry : byPicture) {
        ShpCoord image;
        player->getWrap().offset(reference, entry.second, image);
        tile.setCoord(image);
        tile.setTexture(entry.first);
        tile.draw();
    }
}
