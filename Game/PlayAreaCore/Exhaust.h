#pragma once

#include "Game/PlayAreaCore/ParticleTrail.h"

class Player;

// The glow the player's ship leaves behind while it moves: two dots a frame
// from the tail, thrown back in a narrow cone, each fading out on its own.
class Exhaust : public ParticleTrail {
public:
    explicit Exhaust(const Player* player) : player(player) {}
    Exhaust(const Exhaust&) = delete;
    Exhaust& operator=(const Exhaust&) = delete;

    // Steps and drops the dots, then emits two while the ship moves.
    void updateParticles(double seconds) override;

private:
    // Appends one dot at the tail, thrown back at a random share of the
    // ship's speed within the cone behind it.
    void emitParticle();

    const Player* player;  // not owned; the ship that owns the exhaust
};
