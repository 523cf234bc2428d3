#pragma once

#include <array>
#include <string>
#include <vector>

// A tile picture of a ground chapter: a 200 by 200 region of an image.
struct GroundTile {
    int id;
    const char* image;
    int x;
    int y;
    bool transparency;
};

// The tiled surface under a ground chapter: 25 rows of 25 tiles. Each row
// text holds its 25 tile ids separated by blanks, 0 for no tile; the rows
// are listed from the top (row 24) down to row 0.
struct GroundPlan {
    static constexpr int kRows = 25;
    static constexpr int kColumns = 25;

    std::vector<GroundTile> tiles;
    std::array<std::string, kRows> rowsFromTop;
};
