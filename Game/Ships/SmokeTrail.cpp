/*
 * Keeps a ship's smoke behind a pointer that start fills once, so update and draw do nothing
 * before it.
 */
#include "Game/Ships/SmokeTrail.h"

#include "Game/PlayArea/Smoke.h"

SmokeTrail::SmokeTrail() = default;

// Defaulted here, where Smoke is complete, so the unique pointer can delete it.
SmokeTrail::~SmokeTrail() = default;

void SmokeTrail::start(const Player* player, const Ship* ship) {
    if (smoke == nullptr) {
        smoke = std::make_unique<Smoke>(player, ship, Smoke::kAlongHeading);
    }
}

void SmokeTrail::update(double seconds) {
    if (smoke != nullptr) {
        smoke->update(seconds);
    }
}

void SmokeTrail::draw() {
    if (smoke != nullptr) {
        smoke->draw();
    }
}
