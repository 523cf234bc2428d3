/*
 * Drives the player's exhaust trail: each step fades the old dots first, then adds two new ones at
 * the tail unless the ship is destroyed or not moving.
 */
#include "Game/PlayAreaCore/Exhaust.h"

#include "Base/FatalError.h"
#include "Game/PlayAreaCore/ExhaustParticle.h"
#include "Game/PlayAreaCore/Player.h"

namespace {
const int kParticlesPerFrame = 2;
}  // namespace

void Exhaust::updateParticles(double seconds) {
    fadeParticles(seconds);
    // Fading runs before this check, so a stopped or destroyed ship's dots still fade and drop
    // out.
    if (player->isDestroyed() || player->getSpeed() <= 0) {
        return;
    }
    for (int count = 0; count < kParticlesPerFrame; ++count) {
        emitParticle();
    }
}

void Exhaust::emitParticle() {
    ShpCoord tail;
    player->getTailPoint(tail);
    const Velocity velocity = throwBack(player->getSpeed(), player->getHeading(), kNarrowCone);
    addParticle(NEW_OR_EXIT(ExhaustParticle(player, velocity.x, velocity.y, tail)));
}
