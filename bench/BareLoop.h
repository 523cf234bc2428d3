#pragma once

#include <vector>

#include <GL/glu.h>

#include "Base/Gph/GphTexture.h"

class Sector;

// What one frame of a play area draws: every textured quad (the backdrop,
// stars, ground tiles, wormhole, ships, shots, flat rocks, clouds, webs,
// crystals, power-ups, the comet, explosion particles, the minimap's icons
// and the pictures drawn every frame) and every lit sphere (planets and
// round rocks), each with its place on the screen (from its centre), size
// and picture. The exhaust and smoke puffs are left out.
struct DrawnShapes {
    // A picture of null stands for one the bare loop chooses; the pictures
    // belong to the play area, which must outlive the shapes.
    struct Quad {
        double x;
        double y;
        double length;
        double width;
        GphTexture* picture;
    };
    struct Sphere {
        double x;
        double y;
        double radius;
        GphTexture* picture;
    };

    std::vector<Quad> quads;
    std::vector<Sphere> spheres;

    // What the play area's drawing shows now.
    static DrawnShapes of(Sector& sector);
};

// The reference for a play area's drawing: the same quads and spheres, at
// their places and sizes and with their pictures, drawn by plain OpenGL
// calls.
class BareLoop {
public:
    BareLoop();
    ~BareLoop();
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    // One frame: clears the window, draws the shapes and waits for them.
    void draw(const DrawnShapes& shapes);

private:
    // For the pictures the shapes leave to the loop.
    GphTexture quadPicture;
    GphTexture spherePicture;
    GLUquadric* sphere;  // owned
};
