#pragma once

#include <memory>

class Player;
class Ship;
class Smoke;

// The smoke a big ship trails once it has lost hull: made at the first
// loss, stepped every frame and drawn with the ship's second layer. Until
// it is started, stepping and drawing do nothing.
class SmokeTrail {
public:
    SmokeTrail();
    ~SmokeTrail();
    SmokeTrail(const SmokeTrail&) = delete;
    SmokeTrail& operator=(const SmokeTrail&) = delete;

    // Makes the smoke of the ship, once; later calls keep it.
    void start(const Player* player, const Ship* ship);
    void update(double seconds);
    void draw();
    bool isStarted() const { return smoke != nullptr; }

private:
    std::unique_ptr<Smoke> smoke;
};
