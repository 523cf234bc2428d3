#pragma once

#include <string>

#include "Base/Gph/GphRect.h"

class Player;

// One square puff of a particle trail (the player's exhaust, a ship's smoke):
// it drifts with a fixed velocity, wraps across the play area's edges, fades
// out at 0.6 a second and is drawn at its image nearest a reference sprite.
// It owns its picture.
class FadingParticle : public GphRect {
public:
    // The puff starts at the position, size by size, at the given alpha.
    FadingParticle(const Player* reference, const std::string& picture, double size, float alpha,
                   double velocityX, double velocityY, const ShpCoord& position);
    FadingParticle(const FadingParticle&) = delete;
    FadingParticle& operator=(const FadingParticle&) = delete;

    int draw() override;
    // Moves, wraps and fades by one frame.
    void update(double seconds);

private:
    const Player* reference;  // not owned
    double velocityX;
    double velocityY;
};
