/*
 * Keeps the exhaust trail behind the player's ship. Each frame it fades the existing dots and
 * deletes the nearly invisible ones. Then, while the ship is intact and moving forward, it emits
 * two new dots at the tail. Each dot gets a random share of the ship's speed and a random angle in
 * a narrow cone opposite the heading.
 */
#include "Game/PlayArea/Exhaust.h"

#include <cmath>
#include <cstdlib>

#include "Base/FatalError.h"
#include "Game/PlayArea/Angles.h"
#include "Game/PlayArea/ExhaustParticle.h"
#include "Game/PlayArea/Player.h"

namespace {
const int kParticlesPerFrame = 2;
// A dot moves at the ship's speed divided by 1 to 10.
const int kSpeedDivisors = 10;
// The cone behind the ship: 174 to 185.9 degrees from its heading.
const double kConeStartDeg = 174;
const int kConeSteps = 120;
const double kConeStepDeg = 0.1;
const float kGoneAlpha = 0.01f;
}  // namespace

void Exhaust::updateParticles(double seconds) {
    fadeParticles(seconds);
    if (player->isDestroyed() || player->getSpeed() <= 0) {
        return;
    }
    for (int count = 0; count < kParticlesPerFrame; ++count) {
        emitParticle();
    }
}

void Exhaust::fadeParticles(double seconds) {
    for (auto entry = particles.begin(); entry != particles.end();) {
        // Only exhaust dots are advanced; any other particle in the list is still removed by its
        // alpha.
        auto* particle = dynamic_cast<ExhaustParticle*>(*entry);
        if (particle != nullptr) {
            particle->update(seconds);
        }
        if ((*entry)->getAlpha() < kGoneAlpha) {
            delete *entry;
            // erase returns the next position, so deleting during the walk keeps the iterator
            // valid.
            entry = particles.erase(entry);
        } else {
            ++entry;
        }
    }
}

void Exhaust::emitParticle() {
    ShpCoord tail;
    player->getTailPoint(tail);
    // rand() % 10 + 1 is 1 to 10, so at a ship speed of 200 a dot moves at 20 to 200.
    const double particleSpeed = player->getSpeed() / (std::rand() % kSpeedDivisors + 1);
    const double angleDeg =
        player->getHeading() + kConeStartDeg + (std::rand() % kConeSteps) * kConeStepDeg;
    const double angle = angleDeg * kDegreesToRadians;
    addParticle(NEW_OR_EXIT(ExhaustParticle(player, std::cos(angle) * particleSpeed,
                                            std::sin(angle) * particleSpeed, tail)));
}
