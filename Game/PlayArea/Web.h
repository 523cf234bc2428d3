#pragma once

#include "Game/PlayArea/ScenerySprite.h"

class Player;
class Projectile;
class Ship;

// A moving square obstacle with hit points: the player's and Earth ships'
// shots wear it down, and it can catch the player's ship and Earth ships.
class Web : public ScenerySprite {
public:
    static constexpr int kHitPoints = 15;

    // A still 64 by 64 web at (x, y, -10).
    Web(const Player* player, double x, double y);

    // Moves along its heading by one frame and wraps.
    void update(double seconds);
    // A friendly shot inside the web's box or on its edge.
    bool isHitBy(const Projectile* projectile) const;
    // A hull point of the intact player's ship strictly inside the box.
    bool touchesPlayer(const Player* ship) const;
    // The same for an Earth-side ship; never an alien one.
    bool touchesShip(const Ship* ship) const;

    void setHitPoints(int value) { hitPoints = value; }
    int getHitPoints() const { return hitPoints; }
    // Adds delta; the hit points never fall below 0.
    void changeHitPoints(int delta);
    void setSpeed(double value) { speed = value; }
    double getSpeed() const { return speed; }
    // Stored as given; the picture turns to it.
    void setHeading(double degrees);
    double getHeading() const { return heading; }
    double getHeadingRadians() const;

private:
    double heading = 0;  // degrees
    double speed = 0;    // units per second
    int hitPoints = kHitPoints;
};
