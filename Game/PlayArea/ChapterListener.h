#pragma once

#include "Game/PlayArea/ChapterCounters.h"

// What the play area tells the screen that runs it: the chapter was won,
// the player's ship is lost, or the chapter can no longer be won. Each is
// called at most once per frame, after the low-hull alarm has been stopped.
// The screen may retire the play area from inside a call, but must keep it
// alive until the call has returned.
class ChapterListener {
public:
    virtual ~ChapterListener() = default;

    // The chapter's counters at the moment it was won, and the multiplier
    // that raised its points.
    virtual void onChapterWon(const ChapterCounters& counters, int multiplier) = 0;
    // Two seconds after the player's ship was destroyed.
    virtual void onPlayerLost() = 0;
    // The objective can no longer be met.
    virtual void onChapterFailed() = 0;
};
