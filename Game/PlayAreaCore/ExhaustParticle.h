#pragma once

#include "Game/PlayAreaCore/FadingParticle.h"

// One glowing dot of the exhaust behind the player's ship: 5 by 5, starting
// at alpha 0.4.
class ExhaustParticle : public FadingParticle {
public:
    // The reference is the sprite whose nearest image the dot is drawn at
    // (the player's ship).
    ExhaustParticle(const Player* reference, double velocityX, double velocityY,
                    const ShpCoord& position);
};
