#pragma once

#include <vector>

class GphRect;
class GphSphere;

// An animated backdrop for the menus, in screen space: a faint nebula over
// the whole screen, four layers of fifty stars drifting left, each layer
// brighter and faster than the one before, with a star that leaves the
// screen on the left coming back on the right, and the Earth far behind
// them, turning slowly.
class MenuBackdrop {
public:
    // Four layers of this many stars.
    static constexpr int kStarsPerLayer = 50;
    static constexpr int kLayerCount = 4;
    static constexpr int kStarCount = kStarsPerLayer * kLayerCount;
    // Drift of the fastest layer, in units per second (towards -x).
    static constexpr double kDriftPerSecond = 50.0;
    // How far a star that left the screen is moved right, in units.
    static constexpr double kStarWrap = 800.0;
    // The Earth's turn about its pole, in degrees per second.
    static constexpr double kEarthTurnPerSecond = 1.0;

    // Scatters the stars with rand().
    MenuBackdrop();
    virtual ~MenuBackdrop();
    MenuBackdrop(const MenuBackdrop&) = delete;
    MenuBackdrop& operator=(const MenuBackdrop&) = delete;

    // Turns the Earth and moves the stars by `seconds` of time; `ms` is the
    // same time in milliseconds and is not used.
    void update(int ms, double seconds);
    // The nebula, then the stars in list order; the Earth is not drawn.
    void draw();

    // The shapes, for a look at them.
    const GphSphere& getEarth() const { return *earth; }
    const std::vector<GphRect*>& getStars() const { return stars; }

private:
    void makeNebula();
    void makeStars();
    void makeEarth();

    GphRect* nebula;              // owned, with its texture
    GphSphere* earth;             // owned, with its texture
    std::vector<GphRect*> stars;  // owned, each with its texture
};
