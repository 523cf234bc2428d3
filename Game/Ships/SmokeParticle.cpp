/*
 * Chooses the puff's picture by its size flag and passes everything else to the fading particle.
 */
#include "Game/Ships/SmokeParticle.h"

namespace {
// Large puffs use the smoke picture, small ones the explosion picture.
const char* const kLargePicture = "smoke.png";
const char* const kSmallPicture = "explosion.png";
}  // namespace

SmokeParticle::SmokeParticle(const Player* reference, double velocityX, double velocityY,
                             bool large, double size, float alpha, const ShpCoord& position)
    : FadingParticle(reference, large ? kLargePicture : kSmallPicture, size, alpha, velocityX,
                     velocityY, position) {}
