#pragma once

#include "GlTap.h"

class Sector;

// What one frame of a play area draws, as the calls its drawing made: every
// picture with its texture, blending and texture mode, every lit sphere
// with its segments, the minimap's batches, the exhaust, the smoke and the
// objective arrow, in the game's order.
struct DrawnShapes {
    RecordedCalls calls;
    // What the recorded drawing drew.
    DrawCounts counts;

    // What the play area's drawing shows now; drawing it leaves the play
    // area as it was.
    static DrawnShapes of(Sector& sector);
};

// The reference for a play area's drawing: the same calls with the same
// states made straight through OpenGL, none of the play area's own work
// between them (no lists walked, no views tested, no matrices built).
class BareLoop {
public:
    BareLoop();
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    // One frame: clears the window, makes the calls and waits for them.
    void draw(const DrawnShapes& shapes) const;

private:
    GLUquadric* quadric;  // owned; stands for the game's
};
