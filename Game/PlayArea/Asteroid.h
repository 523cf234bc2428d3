#pragma once

#include <list>
#include <vector>

#include "Base/Shp/ShpCoord.h"

class GphObject;
class GphRect;
class GphSphere;
class Player;
class Projectile;
class Sector;
class Ship;

// A rock of the play area: a textured sphere or a flat spinning picture
// that drifts in a straight line or circles the centre of the play area, or
// an asteroid base, a fixed target that takes 20 hits. It is drawn, hit and
// tested at its image nearest the player's ship (or nearest whatever it is
// tested against). When its hits run out it breaks into four smaller rocks.
class Asteroid {
public:
    // Sizes, smallest to largest.
    static constexpr int kSmall = 0;
    static constexpr int kMedium = 1;
    static constexpr int kLarge = 2;
    // Kinds: the round rock, the flat pictures 1 to 6 (6 is lopsided and
    // is tested with two circles), the base.
    static constexpr int kRoundKind = 0;
    static constexpr int kLopsidedKind = 6;
    static constexpr int kBaseKind = 7;

    // A rock of a random kind at (x, y) flying straight on. With the shot
    // that broke its parent it flies within 90 degrees either side of the
    // shot's heading; otherwise in any direction.
    static Asteroid* createDrifting(const Sector* sector, const Player* player, int x, int y,
                                    int size, const Projectile* hitBy);
    // A rock of a random kind circling the centre of the play area, placed
    // at (x, y), or at a random place on a random orbit when x or y is 0.
    static Asteroid* createOrbiting(const Sector* sector, const Player* player, int size, double x,
                                    double y);
    // An asteroid base at (x, y): large, still, 20 hits.
    static Asteroid* createBase(const Sector* sector, const Player* player, double x, double y);

    ~Asteroid();
    Asteroid(const Asteroid&) = delete;
    Asteroid& operator=(const Asteroid&) = delete;

    // Spins, drifts or circles, wraps into the play area.
    void update(double seconds);
    // Drawn and view-tested at the image nearest the player's ship.
    void draw();
    bool isInView() const;

    // The player's ship touching the rock: its box first, then its hull
    // points against the rock's circle (circles, for the lopsided kind).
    // Never while the ship blinks.
    bool collides(const Player* ship) const;
    // The same for another ship, from its own box and collision points;
    // never for a base.
    bool collidesWith(const Ship* ship) const;
    // The shot's centre inside the square around the rock (edges count),
    // then strictly inside its circle.
    bool isHitBy(const Projectile* projectile) const;
    // Appends four rocks one size smaller around this one's centre; nothing
    // for the smallest. A drifting rock or a base gives drifting pieces
    // (thrown around the shot's heading when there is one), an orbiting one
    // orbiting pieces. The caller owns them and deletes this one.
    void breakUp(const Projectile* hitBy, std::list<Asteroid*>& pieces) const;

    int getSize() const { return size; }
    int getKind() const { return kind; }
    bool isBase() const { return base; }
    bool isOrbiting() const { return orbiting; }
    void changeHits(int delta) { hits += delta; }
    int getHits() const { return hits; }
    // The picture's centre.
    const ShpCoord& getCoord() const { return *position; }
    double getX() const { return getCoord().getX(); }
    double getY() const { return getCoord().getY(); }
    double getZ() const { return getCoord().getZ(); }
    double getSpeed() const { return speed; }
    void setSpeed(double value) { speed = value; }
    double getHeading() const { return heading; }
    double getSpinSpeed() const { return spinSpeed; }
    double getOrbitRadius() const { return orbitRadius; }
    // The radius of the first (box and circle) test.
    double getCollisionRadius() const;

private:
    Asteroid(const Sector* sector, const Player* player, int size);

    // Construction steps.
    void placeOrbit(double x, double y);
    void chooseOrbitMotion();
    // The point of the orbit at its angle and radius.
    ShpCoord orbitPoint() const;
    // A random kind and its picture at the point, and a random spin.
    void makePicture(const ShpCoord& centre);
    void makeRoundPicture(const ShpCoord& centre);
    void makeFlatPicture(const ShpCoord& centre);
    void makeBasePicture(const ShpCoord& centre);
    void chooseSpin();
    void chooseDrift(const Projectile* hitBy);

    // Frame steps.
    void spin(double seconds);
    void moveAlongOrbit(double seconds);
    void placeLobes();

    // The picture that stands for the rock.
    GphObject& graphic() const;
    // One of the radius columns of the lopsided kind, or the rock's own.
    double radiusOfColumn(int column) const;
    // The circles the second tests use: the rock's own, or the two lobes.
    struct Circle {
        ShpCoord centre;
        double radius;
    };
    std::list<Circle> hitCircles() const;
    // Any of the points strictly inside one of the circles, each point taken
    // at its image nearest the circle's centre.
    bool anyInsideCircles(const std::vector<ShpCoord>& points) const;
    // A box of the given half sizes around the centre's image nearest the
    // rock: its centre or a corner strictly inside the square around the
    // rock.
    bool boxTouchesSquare(const ShpCoord& centre, double halfLength, double halfWidth) const;
    // The box test, then the circle test over the hull points.
    bool touches(const ShpCoord& centre, double halfLength, double halfWidth,
                 const std::vector<ShpCoord>& hullPoints) const;

    // What every frame reads comes first, side by side.
    const Player* player;         // not owned; difficulty, drawing and hit tests
    GphSphere* sphere = nullptr;  // owned; the round kind's picture
    GphRect* picture = nullptr;   // owned; the flat kinds' and the base's picture
    // The picture's centre, owned by the picture: kept at hand, as every
    // phase of the frame asks for it.
    const ShpCoord* position = nullptr;
    double spinSpeed = 0;  // degrees per second, signed
    double speed = 0;      // units per second
    double dirX = 0;
    double dirY = 0;
    int size;
    int kind = kRoundKind;
    bool base = false;
    bool orbiting = false;
    const Sector* sector;  // not owned; gives the play area's half width
    double heading = 0;    // degrees
    int hits = 1;
    double orbitAngle = 0;  // radians
    double orbitSpeed = 0;  // radians per second, signed
    double orbitRadius = 0;
    double orbitMinRadius = 0;
    double orbitMaxRadius = 0;
    double radialSpeed = 0;  // units per second
    bool outward = false;
    ShpCoord frontLobe;  // the lopsided kind's circles
    ShpCoord rearLobe;
};
