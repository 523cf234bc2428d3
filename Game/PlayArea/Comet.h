#pragma once

#include "Game/PlayArea/ScenerySprite.h"

class Player;

// A comet flying straight through the play area and around it. Touching it
// can be a chapter's objective.
class Comet : public ScenerySprite {
public:
    static constexpr double kSpeed = 100;

    // A 400 by 200 comet at (x, y, -10) heading along +x.
    Comet(const Player* player, int x, int y);

    // Flies by one frame and wraps.
    void update(double seconds);
    // A hull point of the ship strictly inside the comet's box shrunk by 50
    // on every side.
    bool touchesPlayer(const Player* ship) const;
    double getHeading() const { return heading; }
    double getSpeed() const { return speed; }

private:
    double heading = 0;  // degrees
    double speed = kSpeed;
};
