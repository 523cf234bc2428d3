/*
 * Lays a uniform grid over the wrap-around play area and enters each box's id in every cell its
 * extent covers, wrapping across the seams; boxes outside the area go on an anywhere list that
 * every query returns. clear sizes the cells and forgets all boxes, and add, remove and move keep
 * the cells, overflow lists and boxes in step. near stamps each id with the query number, so an id
 * met in several cells is returned once.
 */
#include "Game/PlayArea/PlayAreaGrid.h"

#include <algorithm>
#include <cmath>

#include "Game/PlayAreaCore/WorldWrap.h"

namespace {

// Queries reach this much further than asked, so that rounding at a cell's
// edge or across a seam never leaves out a box that is just in reach.
const double kMargin = 1;

// Rounds up so no cell is wider than kCellSize, and keeps at least one: a width of 1100 gives 5
// columns of 220.
int cellsAcross(int size) {
    return std::max(1, static_cast<int>(std::ceil(size / PlayAreaGrid::kCellSize)));
}

bool isReach(double reach) {
    return std::isfinite(reach) && reach >= 0;
}

}  // namespace

template <typename Visit>
void PlayAreaGrid::forEachCell(const Cover& cover, Visit visit) const {
    // Each span starts in range and never covers more than the axis, so the modulo wraps it across
    // the seam without visiting a cell twice.
    for (int r = 0; r < cover.down.count; ++r) {
        const int row = (cover.down.first + r) % rows;
        for (int c = 0; c < cover.across.count; ++c) {
            const int column = (cover.across.first + c) % columns;
            visit(static_cast<std::size_t>(row) * columns + column);
        }
    }
}

void PlayAreaGrid::enter(std::size_t cell, int id) {
    Cell& entered = cells[cell];
    // After seven inline ids, a cell spills into its overflow list; the cell is noted once in
    // overflowed, so clear empties only the lists that were used.
    if (entered.count < Cell::kInline) {
        entered.ids[entered.count] = id;
    } else {
        if (overflow[cell].empty()) {
            overflowed.push_back(cell);
        }
        overflow[cell].push_back(id);
    }
    ++entered.count;
}

void PlayAreaGrid::takeOut(std::size_t cell, int id) {
    Cell& entered = cells[cell];
    int place = 0;
    // Assumes the id is present; remove calls this only for the cells of the box's own cover.
    while (idAt(cell, place) != id) {
        ++place;
    }
    const int last = entered.count - 1;
    // The last id fills the freed place, so the order within a cell is lost; near sorts its answer
    // anyway.
    idAt(cell, place) = idAt(cell, last);
    if (last >= Cell::kInline) {
        overflow[cell].pop_back();
    }
    entered.count = last;
}

int& PlayAreaGrid::idAt(std::size_t cell, int place) {
    return place < Cell::kInline ? cells[cell].ids[place] : overflow[cell][place - Cell::kInline];
}

void PlayAreaGrid::clear(const WorldWrap& area) {
    width = area.getWidth();
    height = area.getHeight();
    columns = cellsAcross(width);
    rows = cellsAcross(height);
    cellWidth = static_cast<double>(width) / columns;
    cellHeight = static_cast<double>(height) / rows;
    for (std::size_t cell : overflowed) {
        overflow[cell].clear();  // keeps its room for the next frame's boxes
    }
    overflowed.clear();
    cells.assign(static_cast<std::size_t>(columns) * rows, Cell());
    overflow.resize(cells.size());
    anywhere.clear();
    boxes.clear();
}

void PlayAreaGrid::add(int id, double x, double y, double halfX, double halfY) {
    if (boxes.size() <= static_cast<std::size_t>(id)) {
        boxes.resize(id + 1);
    }
    if (offeredIn.size() <= static_cast<std::size_t>(id)) {
        // Grows by at least doubling; new stamps are 0, which no query matches because near counts
        // from 1.
        offeredIn.resize(std::max<std::size_t>(id + 1, 2 * offeredIn.size()), 0);
    }
    boxes[id] = {x, y, halfX, halfY, true};
    if (!isPlaced(boxes[id])) {
        anywhere.push_back(id);
        return;
    }
    forEachCell(coverOf(boxes[id]), [&](std::size_t cell) { enter(cell, id); });
}

void PlayAreaGrid::remove(int id) {
    if (!contains(id)) {
        return;
    }
    Box& box = boxes[id];
    box.entered = false;
    // The box keeps its numbers, so the cells it was entered in are worked out again from them.
    if (!isPlaced(box)) {
        auto at = std::find(anywhere.begin(), anywhere.end(), id);
        *at = anywhere.back();
        anywhere.pop_back();
        return;
    }
    forEachCell(coverOf(box), [&](std::size_t cell) { takeOut(cell, id); });
}

void PlayAreaGrid::move(int id, double x, double y, double halfX, double halfY) {
    if (contains(id)) {
        const Box& old = boxes[id];
        const Box moved = {x, y, halfX, halfY, true};
        // With 250-wide cells, a box at x 100 with half extent 10 covers cell 0; moved to x 120 it
        // still does, so only its numbers change.
        if (isPlaced(old) && isPlaced(moved) && coverOf(old) == coverOf(moved)) {
            boxes[id] = moved;  // still over the same cells
            return;
        }
    }
    remove(id);
    add(id, x, y, halfX, halfY);
}

bool PlayAreaGrid::contains(int id) const {
    return id >= 0 && static_cast<std::size_t>(id) < boxes.size() && boxes[id].entered;
}

const std::vector<int>& PlayAreaGrid::near(double x, double y, double reachX, double reachY) const {
    const Box query = {x, y, reachX + kMargin, reachY + kMargin, true};
    if (!isPlaced(query)) {
        return offerAll();
    }
    // When the unsigned count wraps round, old stamps could match new query numbers, so all stamps
    // are reset.
    if (++queries == 0) {  // the count came round: no id may seem offered already
        std::fill(offeredIn.begin(), offeredIn.end(), 0);
        queries = 1;
    }
    found.clear();
    forEachCell(coverOf(query), [&](std::size_t cell) {
        const Cell& entered = cells[cell];
        const int inlineCount = std::min(entered.count, Cell::kInline);
        for (int place = 0; place < inlineCount; ++place) {
            offer(entered.ids[place]);
        }
        if (entered.count > Cell::kInline) {
            for (int id : overflow[cell]) {
                offer(id);
            }
        }
    });
    for (int id : anywhere) {
        offer(id);
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool PlayAreaGrid::spansEverything(double reach) const {
    const double low = -reach - kMargin;
    const double high = reach + kMargin;
    return spanOver(low, high, cellWidth, columns).count == columns &&
           spanOver(low, high, cellHeight, rows).count == rows;
}

bool PlayAreaGrid::isPlaced(const Box& box) const {
    return box.x >= 0 && box.x <= width && box.y >= 0 && box.y <= height && isReach(box.halfX) &&
           isReach(box.halfY);
}

PlayAreaGrid::Span PlayAreaGrid::spanOver(double low, double high, double cell, int count) {
    // The one added allows for a range that starts part way into a cell; when this reaches the
    // count, the whole axis is returned so no cell repeats.
    if ((high - low) / cell + 1 >= count) {
        return {0, count};
    }
    const int first = static_cast<int>(std::floor(low / cell));
    const int last = static_cast<int>(std::floor(high / cell));
    // C++ modulo may be negative, hence the double wrap. With 250-wide cells, 4 columns, low -30
    // and high 20: first is -1 and last is 0, giving start 3 and count 2, one cell on each side of
    // the seam.
    return {((first % count) + count) % count, last - first + 1};
}

PlayAreaGrid::Cover PlayAreaGrid::coverOf(const Box& box) const {
    return {spanOver(box.x - box.halfX, box.x + box.halfX, cellWidth, columns),
            spanOver(box.y - box.halfY, box.y + box.halfY, cellHeight, rows)};
}

void PlayAreaGrid::offer(int id) const {
    if (offeredIn[id] != queries) {
        offeredIn[id] = queries;
        found.push_back(id);
    }
}

const std::vector<int>& PlayAreaGrid::offerAll() const {
    found.clear();
    // Walks the ids upward, so the answer is already sorted.
    for (std::size_t id = 0; id < boxes.size(); ++id) {
        if (boxes[id].entered) {
            found.push_back(static_cast<int>(id));
        }
    }
    return found;
}
