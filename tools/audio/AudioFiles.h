#pragma once

#include <functional>
#include <string>
#include <vector>

#include "OggWriter.h"

// Every file the generator writes: its name and how to make it, already at
// the level of its kind.
struct AudioFile {
    std::string name;
    std::function<OggSound()> make;
    float quality;  // Vorbis quality, 0 (small) .. 1 (best)
};

const std::vector<AudioFile>& audioFiles();
