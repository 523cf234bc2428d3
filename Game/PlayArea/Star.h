#pragma once

#include "Base/Gph/GphRect.h"

class Player;

// One star of the starfield: a 3 by 3 dot in one of four depth layers. The
// share of the camera's motion it follows (its depth) also sets its
// brightness: the nearer layers are brighter, the farthest is invisible.
class Star : public GphRect {
public:
    Star(const Player* reference, const ShpCoord& position, double depth);
    Star(const Star&) = delete;
    Star& operator=(const Star&) = delete;

    // At the image nearest the reference (the player's ship).
    int draw() override;
    double getDepth() const { return depth; }

private:
    const Player* reference;  // not owned
    double depth;
};
