/*
 * Builds one exhaust dot as a fading particle with fixed picture, size and start alpha; only the
 * velocity and position vary per dot.
 */
#include "Game/PlayAreaCore/ExhaustParticle.h"

namespace {
const char* const kPicture = "explosion.png";
const double kSize = 5;
const float kStartAlpha = 0.4f;
}  // namespace

ExhaustParticle::ExhaustParticle(const Player* reference, double velocityX, double velocityY,
                                 const ShpCoord& position)
    : FadingParticle(reference, kPicture, kSize, kStartAlpha, velocityX, velocityY, position) {}
