#pragma once

#include <cstddef>

class Player;
class Sector;

// Flies the player's ship through a play area as a player would: it sweeps
// the whole area row by row, and turns to fight any alien that comes near
// (for a while), firing all the while. It presses the ship's keys itself.
class ScriptedPilot {
public:
    // Binds the ship's controls to keys of its own.
    explicit ScriptedPilot(Player& player);

    // The keys for this frame, before the ship's update.
    void fly(const Sector& sector);

private:
    void steerToward(double bearing);
    double bearingToWaypoint();
    // Presses or lets go of a key when the wish changed.
    void hold(char key, bool wanted, bool& held);

    Player& player;
    std::size_t waypoint = 0;
    int fightFrames = 0;
    int breakAwayFrames = 0;
    bool left = false;
    bool right = false;
    bool thrust = false;
};
