#pragma once

#include <cstddef>
#include <vector>

class WorldWrap;

// Narrows the objects of the play area that a box may touch, or that a
// point may find nearest, to those entered in the cells of a uniform grid
// laid over the wrap-around play area near it. Each object is a box (a
// centre and a half extent along each axis) entered under an id the caller
// chooses; queries give ids in increasing order, each once, so a caller
// that numbers its objects in its own list's order runs its exact test on
// them in that order. An object outside the play area (or not placed by
// numbers at all) stands anywhere: every query offers it.
class PlayAreaGrid {
public:
    // The widest and highest a cell may be, in world units.
    static constexpr double kCellSize = 250;

    // Empties the grid and lays it over the play area of the wrap.
    void clear(const WorldWrap& area);
    // Enters a box under an id not in use.
    void add(int id, double x, double y, double halfX, double halfY);
    // Takes out the box entered under the id, if there is one.
    void remove(int id);
    // Enters the box again at its new place.
    void move(int id, double x, double y, double halfX, double halfY);
    bool contains(int id) const;

    // Every box that may lie within the reach of the point along each axis
    // once its own half extent is added, measured across the seams: a
    // superset of the boxes whose wrapped gap on each axis is at most the
    // reach plus the box's half extent. The list lasts until the next query.
    const std::vector<int>& near(double x, double y, double reachX, double reachY) const;
    // Whether a reach this long along each axis from anywhere takes in the
    // whole play area.
    bool spansEverything(double reach) const;

private:
    struct Box {
        double x = 0;
        double y = 0;
        double halfX = 0;
        double halfY = 0;
        bool entered = false;
    };
    // The cells one axis runs through from the first, wrapped round.
    struct Span {
        int first;
        int count;
        bool operator==(const Span& other) const {
            return first == other.first && count == other.count;
        }
    };
    // The cells a box overlaps.
    struct Cover {
        Span across;
        Span down;
        bool operator==(const Cover& other) const {
            return across == other.across && down == other.down;
        }
    };

    // Inside the play area, with half extents that are lengths.
    bool isPlaced(const Box& box) const;
    // The cells of this size, so many round the axis, from low to high.
    static Span spanOver(double low, double high, double cell, int count);
    Cover coverOf(const Box& box) const;
    // The ids entered in a cell: the first few side by side with the other
    // cells' (so that a query reads memory in order), the rest, rarely any,
    // in the cell's overflow list.
    struct Cell {
        static constexpr int kInline = 7;
        int count = 0;
        int ids[kInline] = {};
    };
    // Visits the index of each cell of the cover.
    template <typename Visit>
    void forEachCell(const Cover& cover, Visit visit) const;
    void enter(std::size_t cell, int id);
    void takeOut(std::size_t cell, int id);
    // The id at a place among the cell's, and the place changed.
    int& idAt(std::size_t cell, int place);
    void offer(int id) const;
    const std::vector<int>& offerAll() const;

    int width = 0;
    int height = 0;
    int columns = 1;
    int rows = 1;
    double cellWidth = kCellSize;
    double cellHeight = kCellSize;
    std::vector<Cell> cells = std::vector<Cell>(1);                             // row by row
    std::vector<std::vector<int>> overflow = std::vector<std::vector<int>>(1);  // by cell
    // The cells given overflow ids since the last clear.
    std::vector<std::size_t> overflowed;
    std::vector<int> anywhere;  // ids of boxes outside the play area
    std::vector<Box> boxes;     // by id
    // A query's answer, and the query that last offered each id.
    mutable std::vector<int> found;
    mutable std::vector<unsigned> offeredIn;
    mutable unsigned queries = 0;
};
