#pragma once

#include "Base/Gph/GphParticleSystem.h"
#include "Base/Shp/ShpCoord.h"

class GphWindow;
class Player;
class Sector;

// The parallax star background of a chapter: 200 stars in four layers that
// follow 100, 75, 50 and 25 percent of the camera's motion. The stars never
// fill the play area: they stay in the view, and a star that scrolls out of
// it comes back at the opposite edge. When the camera jumps across the
// play area's seam the stars jump with it.
class Starfield : public GphParticleSystem {
public:
    static constexpr int kStarCount = 200;

    // Scatters the stars over the view around the player.
    Starfield(const Sector* sector, GphWindow* window, const Player* player);
    Starfield(const Starfield&) = delete;
    Starfield& operator=(const Starfield&) = delete;

    // Moves the stars by their share of the camera's move since the last
    // step; the seconds are not used.
    void updateParticles(double seconds) override;

private:
    void generate();
    // The layer's share of the camera's move along one axis, the star
    // jumping by the whole play area when the camera did; false when the
    // camera did not cross the seam on that axis.
    static bool followSeamJump(double cameraMove, int size, double depth, double& starMove,
                               double& jump);
    // A star that left the view comes back at the opposite edge.
    void bringBackIntoView(GphObject& star) const;

    const Sector* sector;  // not owned; the play area's size
    GphWindow* window;     // not owned; its camera and viewport
    const Player* player;  // not owned; the stars' depth and drawing reference
    ShpCoord lastCameraPosition;
};
