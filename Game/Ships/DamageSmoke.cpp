#include "Game/Ships/DamageSmoke.h"

#include "Game/Ships/Smoke.h"

DamageSmoke::DamageSmoke(const Player* player, const Ship* ship) : player(player), ship(ship) {}

DamageSmoke::~DamageSmoke() = default;

void DamageSmoke::start() {
    if (smoke == nullptr) {
        smoke = std::make_unique<Smoke>(player, ship, Smoke::kAlongHeading);
    }
}

void DamageSmoke::update(double seconds) {
    if (smoke != nullptr) {
        smoke->update(seconds);
    }
}

void DamageSmoke::draw() {
    if (smoke != nullptr) {
        smoke->draw();
    }
}
