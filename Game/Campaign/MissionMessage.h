#pragma once

#include <array>
#include <string>

// One message of a story dialogue: the frame of the portrait to show with
// it and its eight text lines, top to bottom; an empty line stays blank.
struct MissionMessage {
    static constexpr int kLineCount = 8;
    using Lines = std::array<std::string, kLineCount>;

    int frame = 0;
    Lines lines;
};
