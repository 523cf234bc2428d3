#pragma once

#include <string>

#include "Base/Shp/ShpCoord.h"

class GphDisk;
class GphSphere;
class Player;

// Background scenery: a textured sphere deep below the plane of play,
// tilted, turning slowly about its pole, optionally with a ring drawn as two
// half discs, one behind and one in front of it. Drawn at its image nearest
// the player's ship.
class Planet {
public:
    // A plain planet centred at (x, y, -1000): tilted tiltAngle degrees
    // about the axis (tiltX, tiltY, tiltZ) (an axis of zero length tilts
    // nothing), turned startAngle degrees about its pole, spinning
    // spinSpeed degrees per second.
    Planet(const Player* player, int x, int y, int radius, int tiltAngle, int tiltX, int tiltY,
           int tiltZ, int startAngle, double spinSpeed, const std::string& image);
    // A ringed planet, centred at (x, y, -2000); the ring is tilted ringTilt
    // degrees about the planet's tilt axis and drawn half transparent.
    Planet(const Player* player, int x, int y, int radius, int tiltAngle, int tiltX, int tiltY,
           int tiltZ, int startAngle, double spinSpeed, const std::string& image,
           const std::string& ringImage, double ringOuterRadius, double ringInnerRadius,
           double ringTilt);
    ~Planet();
    Planet(const Planet&) = delete;
    Planet& operator=(const Planet&) = delete;

    // Turns the planet and its ring about their poles.
    void rotate(double seconds);
    // The back half of the ring, the planet, the front half, at their image
    // nearest the player's ship.
    void draw();
    bool isInView() const;

    const ShpCoord& getCoord() const;
    double getX() const { return getCoord().getX(); }
    double getY() const { return getCoord().getY(); }
    double getZ() const { return getCoord().getZ(); }
    double getRadius() const;

    // The pictures, for a look at their turn; the rings are null for a
    // plain planet.
    const GphSphere& getSphere() const { return *sphere; }
    const GphDisk* getBackRing() const { return backRing; }
    const GphDisk* getFrontRing() const { return frontRing; }

private:
    void makeSphere(int x, int y, double depth, int radius, const std::string& image);
    GphDisk* makeHalfRing(double startAngleDeg, const std::string& ringImage, double outerRadius,
                          double innerRadius) const;

    const Player* player;          // not owned; drawing is near its ship
    GphSphere* sphere;             // owned
    GphDisk* backRing = nullptr;   // owned; null for a plain planet
    GphDisk* frontRing = nullptr;  // owned; null for a plain planet
    double spinSpeed;              // degrees per second about the pole
};
