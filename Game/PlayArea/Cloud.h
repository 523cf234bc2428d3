#pragma once

#include "Base/Sprite.h"

class GphRect;
class Player;

// A wisp of cloud over a planet's surface, drifting toward -x and wrapping
// around the play area. Drawn at its image nearest the player's ship.
class Cloud : public Sprite {
public:
    // A 400 by 200 cloud at (x, y, -10); the speed is halved on the easy
    // difficulty.
    Cloud(const Player* player, double x, double y, double speed);
    ~Cloud() override;
    Cloud(const Cloud&) = delete;
    Cloud& operator=(const Cloud&) = delete;

    void draw() override;
    // Drifts by one frame and wraps.
    void update(double seconds);
    double getSpeed() const { return speed; }

private:
    const Player* player;  // not owned
    GphRect* rect;         // owned; the graphic, owns its picture
    double speed;          // units per second toward -x
};
