#pragma once

#include <map>
#include <string>
#include <vector>

#include "Base/Gph/GphRect.h"

class GphAnimatedTexture;
class GphWindow;
class Player;

// The ground of a chapter played over a planet's surface: a grid of square
// tiles of 200 units from (0, 0) up and to the right, row 0 at the bottom,
// each cell showing one registered tile picture or nothing. Only the cells
// around the camera are drawn, those across the play area's edges at their
// image nearest the player, so the ground wraps like the play area; cells
// of one picture are drawn together so that it is bound once.
class TileMap {
public:
    static constexpr double kTileSize = 200;

    // An empty grid. How many columns and rows around the camera's cell are
    // drawn comes from the window's orthographic view; a view of another
    // kind is logged and nothing is drawn over the grid.
    TileMap(GphWindow* window, const Player* player, int rows, int cols);
    ~TileMap();
    TileMap(const TileMap&) = delete;
    TileMap& operator=(const TileMap&) = delete;

    // Registers a tile picture over a pixel region of an image under an id;
    // an id registered already keeps its first picture.
    void addTile(int id, const std::string& imageFile, bool transparency, int x, int y, int width,
                 int height, bool modulate);
    // Fills one row from blank-separated ids, one per column from the left:
    // a registered id sets the cell, 0 leaves it as it was. Returns -1 and
    // changes nothing, with a log line, for a row outside the grid or a text
    // with fewer ids than columns; an id that is not registered is logged
    // and leaves its cell as it was.
    int setRow(int row, const std::string& text);
    // The cells around the camera, grouped by picture.
    void draw();

    int getRows() const { return rows; }
    int getCols() const { return cols; }
    int getVisibleCols() const { return visibleCols; }
    int getVisibleRows() const { return visibleRows; }
    // The picture of a cell, or null when it is empty.
    const GphAnimatedTexture* getCell(int row, int col) const { return cells[row][col]; }

private:
    void measureView();
    // The grid indices within the offsets around the camera's index,
    // brought into the grid across its edges, each once.
    static std::vector<int> indicesAround(int cameraIndex, int below, int above, int count);

    GphWindow* window;     // not owned; its camera and view
    const Player* player;  // not owned; tiles are drawn at their image nearest it
    int rows;
    int cols;
    int visibleCols = 0;  // drawn on each side of the camera's column
    int visibleRows = 0;  // drawn below and above the camera's row
    // The picture of each cell, by row then column; the pictures belong to
    // tiles.
    std::vector<std::vector<GphAnimatedTexture*>> cells;
    std::map<int, GphAnimatedTexture*> tiles;  // owned
    GphRect tile;  // moved and given each cell's picture in turn; owns none
};
