#pragma once

#include <memory>

class Player;
class Ship;
class Smoke;

// The smoke a damaged ship trails from the moment it is started (as a rule
// at the ship's first loss of hull): made once, stepped every frame and
// drawn with the ship, deleted with it.
class DamageSmoke {
public:
    DamageSmoke(const Player* player, const Ship* ship);
    ~DamageSmoke();
    DamageSmoke(const DamageSmoke&) = delete;
    DamageSmoke& operator=(const DamageSmoke&) = delete;

    // Makes the smoke unless there is some already.
    void start();
    // Both do nothing before the start.
    void update(double seconds);
    void draw();
    bool isSmoking() const { return smoke != nullptr; }

private:
    const Player* player;  // not owned
    const Ship* ship;      // not owned; the ship that owns this
    std::unique_ptr<Smoke> smoke;
};
