#pragma once

#include "Base/Gph/GphRect.h"

class Sprite;

// One glowing dot of the exhaust behind the player's ship: it drifts with a
// fixed velocity, wraps across the play area's edges and fades out.
class ExhaustParticle : public GphRect {
public:
    // The dot starts at the position, 5 by 5, at alpha 0.4; the reference
    // is the sprite whose nearest image it is drawn at (the player's ship).
    ExhaustParticle(const Sprite* reference, double velocityX, double velocityY,
                    const ShpCoord& position);
    ExhaustParticle(const ExhaustParticle&) = delete;
    ExhaustParticle& operator=(const ExhaustParticle&) = delete;

    int draw() override;
    // Moves, wraps and fades by one frame.
    void update(double seconds);

private:
    const Sprite* reference;  // not owned
    double fadeRatePerS;
    double velocityX;
    double velocityY;
};
