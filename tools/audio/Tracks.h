#pragma once

#include <string>
#include <vector>

#include "Composer.h"

// The game's music: each track's key, tempo, instruments and arrangement.
struct Track {
    std::string file;
    TrackStyle style;
};

const std::vector<Track>& musicTracks();
// The short fanfare after a won chapter, played as a loop.
const TrackStyle& victoryJingle();
