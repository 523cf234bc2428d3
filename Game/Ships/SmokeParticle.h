#pragma once

#include "Game/PlayAreaCore/FadingParticle.h"

// One puff of a damaged ship's smoke: a large grey puff or a small glowing
// one, starting at the smoke's opacity.
class SmokeParticle : public FadingParticle {
public:
    static constexpr bool kLarge = true;
    static constexpr bool kSmall = false;

    // The reference is the sprite whose nearest image the puff is drawn at
    // (the player's ship).
    SmokeParticle(const Player* reference, double velocityX, double velocityY, bool large,
                  double size, float alpha, const ShpCoord& position);
};
