/*
 * Keeps a trail's puffs moving and dying out, and draws random launch velocities inside a cone for
 * new ones.
 */
#include "Game/PlayAreaCore/ParticleTrail.h"

#include <cmath>
#include <cstdlib>

#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/FadingParticle.h"

namespace {
const float kGoneAlpha = 0.01f;
const double kTenthDeg = 0.1;
}  // namespace

void ParticleTrail::fadeParticles(double seconds) {
    for (auto entry = particles.begin(); entry != particles.end();) {
        // An entry that is not a FadingParticle is never stepped, but its alpha is still checked
        // and it can still be deleted.
        auto* particle = dynamic_cast<FadingParticle*>(*entry);
        if (particle != nullptr) {
            particle->update(seconds);
        }
        if ((*entry)->getAlpha() < kGoneAlpha) {
            delete *entry;
            entry = particles.erase(entry);
        } else {
            ++entry;
        }
    }
}

ParticleTrail::Velocity ParticleTrail::throwBack(double speed, double headingDeg,
                                                 const Cone& cone) {
    // Example: speed 300 and a rand result giving divisor 3 make 100; a step of 50 gives 174 + 5 =
    // 179 degrees past the heading.
    const double puffSpeed = speed / (std::rand() % cone.speedDivisors + 1);
    const double angleDeg =
        headingDeg + cone.startDeg + (std::rand() % cone.tenthSteps) * kTenthDeg;
    const double angle = angleDeg * kDegreesToRadians;
    return {std::cos(angle) * puffSpeed, std::sin(angle) * puffSpeed};
}
