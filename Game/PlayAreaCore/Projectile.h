#pragma once

#include <string>

#include "Base/Sprite.h"

class GphRect;
class Player;
class PlayAreaView;

// One shot or missile in flight: a small picture that flies straight on, or
// steers toward the nearest alien ship while homing, wraps across the edges
// of the play area and expires after its lifetime or, for the player's
// shots, when it leaves the view. Shots of the player and of ships alike are
// drawn at their image nearest the player's ship.
class Projectile : public Sprite {
public:
    // Player shots count for accuracy and expire out of view.
    static constexpr bool kPlayerShot = true;
    static constexpr bool kShipShot = false;
    static constexpr bool kEarthSide = true;
    static constexpr bool kAlienSide = false;

    // Made at (x, y, -10), length (x) by width (y), with the picture of the
    // image file; it does not move until it is given a heading and a speed.
    Projectile(Player* owner, PlayAreaView* playArea, const std::string& imageFile, double x,
               double y, double length, double width, bool earthSide, bool playerShot);
    ~Projectile() override;
    Projectile(const Projectile&) = delete;
    Projectile& operator=(const Projectile&) = delete;

    // Drawn and view-tested at the image nearest the owner.
    void draw() override;
    bool isInView() const override;
    // One frame of flight; 0 to stay in play, -1 to be removed.
    virtual int update(int ms, double seconds);

    void setDamage(int value) { damage = value; }
    int getDamage() const { return damage; }
    void setPower(int value) { power = value; }
    void setLifetime(int ms) { lifetime = ms; }
    void setSpeed(double value) { speed = value; }
    double getSpeed() const { return speed; }
    // Turns the picture to the heading; a shot that is not homing also
    // takes it as its direction of flight.
    void setHeading(double degrees);
    double getHeading() const { return heading; }
    double getHeadingRadians() const;
    void setHoming(bool on) { homing = on; }
    bool getHoming() const { return homing; }
    // Turn at 180 degrees per second; the direction of flight stays.
    void turnLeft(double seconds);
    void turnRight(double seconds);

    bool isFriendly() const { return earthSide; }
    bool isPlayerShot() const { return playerShot; }
    // The unit vector of flight.
    double getDirectionX() const { return directionX; }
    double getDirectionY() const { return directionY; }
    int getAge() const { return age; }

private:
    // Turns toward the nearest alien ship, never past its bearing.
    void steerTowardTarget(double seconds);
    // True when the shot is to go for leaving the neighbourhood of the view.
    bool hasLeftView() const;
    void takeHeadingAsDirection();

    double directionX = 0;
    double directionY = 0;
    Player* owner;           // not owned; the reference for drawing and view tests
    PlayAreaView* playArea;  // not owned; asked for homing targets
    GphRect* rect;           // owned; owns its picture
    int damage = 0;
    int power = 0;
    int lifetime = 0;
    bool earthSide;
    bool playerShot;
    double heading = 0;
    double speed = 0;
    bool homing = false;
    int age = 0;
};
