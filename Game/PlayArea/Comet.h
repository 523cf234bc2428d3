#pragma once

#include "Base/Sprite.h"

class GphRect;
class Player;

// A comet flying straight through the play area and around it. Touching it
// can be a chapter's objective. Drawn and view-tested at its image nearest
// the player's ship.
class Comet : public Sprite {
public:
    static constexpr double kSpeed = 100;

    // A 400 by 200 comet at (x, y, -10) heading along +x.
    Comet(const Player* player, int x, int y);
    ~Comet() override;
    Comet(const Comet&) = delete;
    Comet& operator=(const Comet&) = delete;

    void draw() override;
    bool isInView() const override;
    // Flies by one frame and wraps.
    void update(double seconds);
    // A hull point of the ship strictly inside the comet's box shrunk by 50
    // on every side.
    bool touchesPlayer(const Player* ship) const;
    double getHeading() const { return heading; }

private:
    const Player* player;  // not owned
    GphRect* rect;         // owned; the graphic, owns its picture
    double heading = 0;    // degrees
    double speed = kSpeed;
};
