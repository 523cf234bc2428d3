#pragma once

#include <utility>
#include <vector>

#include <GL/glu.h>

#include "Base/Gph/GphTexture.h"

class Sector;

// What one frame of a play area draws, by size: every textured quad (ships,
// shots, flat rocks, explosion particles, the minimap's icons and the
// pictures drawn every frame) and every lit sphere (round rocks).
struct DrawnShapes {
    // A quad's length and width.
    using Size = std::pair<double, double>;

    std::vector<Size> quads;
    std::vector<double> sphereRadii;

    // What the play area's drawing shows now.
    static DrawnShapes of(Sector& sector);
};

// The reference for a play area's drawing: the same quads and spheres, at
// their sizes, spread over the screen and drawn by plain OpenGL calls,
// with one picture for the quads and one for the spheres.
class BareLoop {
public:
    BareLoop();
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    // One frame: clears the window, draws the shapes and waits for them.
    void draw(const DrawnShapes& shapes);

private:
    GphTexture quadPicture;
    GphTexture spherePicture;
    GLUquadric* sphere;  // owned
};
