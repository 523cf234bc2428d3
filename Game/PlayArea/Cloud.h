#pragma once

#include "Game/PlayArea/ScenerySprite.h"

class Player;

// A wisp of cloud over a planet's surface, drifting toward -x and wrapping
// around the play area.
class Cloud : public ScenerySprite {
public:
    // A 400 by 200 cloud at (x, y, -10); the speed is halved on the easy
    // difficulty.
    Cloud(const Player* player, double x, double y, double speed);

    // Drifts by one frame and wraps.
    void update(double seconds);
    double getSpeed() const { return speed; }

private:
    double speed;  // units per second toward -x
};
