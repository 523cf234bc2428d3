#pragma once

#include <string>
#include <vector>

#include "Composer.h"

// What a track is for, which sets how loud it is mastered.
enum class Mood { Calm, Stealthy, Steady, Heroic, Tense, Chase, Boss };

// The game's music: each track's key, tempo, instruments and arrangement.
struct Track {
    std::string file;
    Mood mood;
    TrackStyle style;
};

const std::vector<Track>& musicTracks();
// The short fanfare after a won chapter, played as a loop.
const TrackStyle& victoryJingle();
