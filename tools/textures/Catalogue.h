#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PictureWriter.h"

class Canvas;

// One picture file of the game: its name in Textures/, canvas size, file
// format and the design that draws it.
struct PictureSpec {
    std::string name;
    int width;
    int height;
    FileFormat format;
    std::function<void(Canvas&)> draw;
};

// Every picture the game loads, in catalogue order.
std::vector<PictureSpec> pictureTable();
