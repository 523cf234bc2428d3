#pragma once

#include "Base/Gph/GphParticleSystem.h"

// A trail of fading puffs (the player's exhaust, a ship's smoke): each frame
// the puffs drift and fade, those faded out are dropped, and the trail emits
// new ones thrown back from its owner's heading.
class ParticleTrail : public GphParticleSystem {
public:
    // Where puffs are thrown: at the owner's speed divided by a whole
    // number from 1 to speedDivisors, at startDeg plus 0 to tenthSteps - 1
    // tenths of a degree from the owner's heading.
    struct Cone {
        int speedDivisors;
        double startDeg;
        int tenthSteps;
    };
    // At the speed over 1 to 10, 174 to 185.9 degrees from the heading:
    // the exhaust's dots and the smoke's small puffs.
    static constexpr Cone kNarrowCone = {10, 174, 120};

    struct Velocity {
        double x;
        double y;
    };

protected:
    // Steps every puff and deletes those whose alpha is now below 0.01.
    void fadeParticles(double seconds);
    // A random velocity within the cone (the divisor is drawn first, then
    // the angle).
    static Velocity throwBack(double speed, double headingDeg, const Cone& cone);
};
