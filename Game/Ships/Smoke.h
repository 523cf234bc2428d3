#pragma once

#include "Game/PlayAreaCore/ParticleTrail.h"

class Player;
class Ship;

// The smoke a damaged big ship trails from its focus point: a large grey
// puff every twentieth of a second or so and small glowing ones, more often
// and more opaque the more damaged the ship is. It emits only while the ship
// is near the player, so no trail builds up out of sight. The ship owns it,
// steps it every frame and draws it with itself.
class Smoke : public ParticleTrail {
public:
    static constexpr bool kAlongHeading = false;
    static constexpr bool kFixedDirection = true;

    // With a fixed direction the large puffs are thrown as if the ship
    // headed along +x; every ship throws them along its heading.
    Smoke(const Player* player, const Ship* ship, bool fixedDirection);
    Smoke(const Smoke&) = delete;
    Smoke& operator=(const Smoke&) = delete;

    // Steps and drops the puffs, then emits while the ship is damaged and
    // on screen (within 800 by 600 units of the player).
    void updateParticles(double seconds) override;

private:
    // Hull left over the full hull, over 4: 0 to 0.25.
    double damageRatio() const;
    // The start alpha of new puffs: from 0.4 for a light wound to 0.9.
    static float opacityFor(double ratio);
    // A large puff once more than a twentieth of a second has gathered.
    void emitLargePuff(double seconds, float alpha);
    // A small puff once more than the damage ratio in seconds has gathered.
    void emitSmallPuff(double seconds, double ratio, float alpha);

    const Player* player;  // not owned; the reference for the wrap and the screen
    const Ship* ship;      // not owned; the ship that smokes and owns this
    bool fixedDirection;
    double largePuffTimerS = 0;
    double smallPuffTimerS = 0;
};
