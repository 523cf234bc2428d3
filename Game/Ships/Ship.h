#pragma once

#include <initializer_list>
#include <iosfwd>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Base/Shp/ShpCoord.h"
#include "Base/Sprite.h"
#include "Game/Ships/ShipType.h"

class Capturable;
class GphAnimatedTexture;
class GphRect;
class Player;
class Projectile;
class PlayAreaView;
class SndSoundEffect;
class Towable;
class WorldWrap;
class WreckSequence;

// The base of every ship in play other than the player's, of both sides:
// type and side, hull and points, heading and speeds, the fire request and
// the shot sound, the pictures, the collision points and the timers; the
// motion primitives, the standard hit and collision tests, the standard
// volley, and drawing at the image nearest the player.
//
// The recipe of a ship class (its file holds its numbers and its behaviour
// only; everything every ship does the same way is here):
// - One named block of the class's numbers with units (kPoints, kHull,
//   kTurnRateDegPerS, kMaxSpeed, kFireIntervalMs, kLength, kWidth, and
//   kEasyMaxSpeed or kHardFireIntervalMs where the class has them), passed by
//   name to this constructor with kEarthSide or kAlienSide and its ShipType.
// - The constructor sets the class's own fields, then applyEasyMaxSpeed and
//   applyHardFireInterval where it has such values, then
//   finishConstruction(x, y, kLength, kWidth), which anchors the ship at its
//   centre, runs loadImages, makes the graphic over the first picture (the
//   ship keeps the pictures; the graphic only shows them) and places the
//   ship at (x, y, -10); then its own closing steps (start speed, heading).
// - loadImages puts the class's picture into the map through loadPicture,
//   loadWholePicture or loadPictureRegion, or its intact and damage
//   pictures as frames through addFrames with damagePictureNames.
// - update advances the age (addAge) and the time since the last shot
//   (addMsSinceShot), sits out a stun with updateStun, steers with
//   turnToward (getWrap().offset and bearingDeg give the bearing of a target's
//   nearest image), turnLeft, turnRight, accelerate and decelerate, moves
//   with moveAlongHeading, wraps with wrapIntoPlayArea, picks its damage
//   picture with showDamageFrameForHull, rebuilds its points with
//   pointAlongHeading and setCollisionPoints, and asks to fire with
//   setFiring(true).
// - getGunPositions appends the gun points update computed; fire makes one
//   shot from each. A class that fires its own way builds on appendShot,
//   playShotSound and clearFireRequest.
// The ship's own state is private; classes reach it through accessors.
class Ship : public Sprite {
public:
    static constexpr bool kEarthSide = true;
    static constexpr bool kAlienSide = false;

    ~Ship() override;
    Ship(const Ship&) = delete;
    Ship& operator=(const Ship&) = delete;

    // Drawn and view-tested at the image nearest the player.
    void draw() override;
    bool isInView() const override;
    // Ships are never saved: both return -1 and touch no stream.
    int read(std::istream& in) override;
    int write(std::ostream& out) const override;

    // Where effects on the ship are centred: the graphic's centre.
    virtual const ShpCoord& getFocusPoint() const;
    // While the fire request is set and the ship active: one shot per gun
    // position, appended to the list. Off screen only every third request
    // makes a volley; the sound is heard at every one.
    virtual void fire(std::list<Projectile*>& projectiles);
    // A collision point of the other ship strictly inside this ship's box.
    virtual bool collidesWith(const Ship* other) const;
    // As collidesWith with the player's points, once the ship is older than
    // 500 ms, out of its collision cooldown and of a type the player can
    // touch, and while the player's ship is intact.
    virtual bool collidesWithPlayer(const Player* player) const;
    // A shot of the other side inside the ship's box or on its edge.
    virtual bool isHitBy(const Projectile* projectile) const;
    // The class's behaviour for one frame; nothing here.
    virtual void update(int ms, double seconds);
    // A second graphic layer of the big ships; nothing here.
    virtual void drawExtra();
    // Appends the world positions of the ship's guns, as update last put
    // them, in the class's order; a ship without guns appends nothing.
    virtual void getGunPositions(std::list<ShpCoord>& positions) const = 0;

    // What the special kinds do in play; nothing for the other ships.
    // A carrier ready to launch makes the ship it launches (the caller owns
    // it); null otherwise.
    virtual Ship* launchWhenReady();
    // Appends the ships a destroyed ship leaves behind; the caller owns them.
    virtual void leaveBehind(std::list<Ship*>& out) const;
    // The burn-out of a ship that wrecks; null for the others.
    virtual WreckSequence* getWreckSequence();
    // A new chain's head appends its followers; the caller owns them.
    virtual void spawnSegments(int count, std::list<Ship*>& out);
    // A member of a chain leaves it, which splits there.
    virtual void detachFromChain();
    // A ship the player tows to a carrier; null for the others.
    virtual Towable* getTowable();
    virtual const Towable* getTowable() const;
    // A ship the player captures by touching it; null for the others.
    virtual Capturable* getCapturable();
    virtual const Capturable* getCapturable() const;

    ShipType getType() const { return type; }
    // The shot sound file by side and type.
    std::string getShotSoundFile() const;
    bool isEarthShip() const { return earthSide; }
    // Stuns a ship with hull left for 8 seconds of play (counted down by
    // the frames' seconds).
    void stun();
    bool isStunned() const { return stunTimerS > 0; }
    void setAge(int ms) { ageMs = ms; }
    int getAge() const { return ageMs; }
    int getPoints() const { return points; }
    int getMaxHull() const { return maxHull; }
    int getHull() const { return hull; }
    void setHull(int value) { hull = value; }
    // Below 0 the hull stops at 0 and the stun ends.
    void changeHull(int delta);
    // 500 ms without touching the player.
    void startCollisionCooldown();
    // Adds delta (minus the frame's ms) while the cooldown runs, not below 0.
    void reduceCollisionCooldown(int delta);
    int getCollisionCooldown() const { return collisionCooldownMs; }

    // Turn at the turn rate from the graphic's angle, kept in [0, 360).
    void turnLeft(double seconds);
    void turnRight(double seconds);
    // 200 units per second each second, toward the top speed or 0; a speed
    // already past the limit is left alone.
    void accelerate(double seconds);
    void decelerate(double seconds);
    // Stored as given; the graphic turns to it.
    void setHeading(double degrees);
    double getHeading() const { return headingDeg; }
    double getHeadingRadians() const;
    void setMaxSpeed(double value) { maxSpeedPerS = value; }
    double getMaxSpeed() const { return maxSpeedPerS; }
    void setSpeed(double value) { speedPerS = value; }
    double getSpeed() const { return speedPerS; }
    double getTurnRate() const { return turnRateDegPerS; }
    int getFireInterval() const { return fireIntervalMs; }

    const std::vector<ShpCoord>& getCollisionPoints() const { return collisionPoints; }
    // An inactive ship never fires; an inactive space station is no target.
    void setActive(bool on) { active = on; }
    bool isActive() const { return active; }
    void setFiring(bool on) { firing = on; }
    bool isFiring() const { return firing; }
    // The image nearest the player lies within 800 by 600 units of him.
    bool isOnScreen() const;

protected:
    // A rectangle of pixels of a picture file, y counted from the bottom.
    struct PictureRegion {
        int x;
        int y;
        int length;
        int width;
    };
    // The picture, size and damage of a shot.
    struct ShotStyle {
        const char* picture;
        double size;
        int damage;
    };
    static constexpr bool kTransparent = true;
    static constexpr bool kNoTransparency = false;

    // The ship is placed and sized by finishConstruction.
    Ship(Player* player, PlayAreaView* playArea, int points, int hull, double turnRateDegPerS,
         double maxSpeedPerS, int fireIntervalMs, bool earthSide, ShipType type);

    // The class's pictures into the map, called by finishConstruction.
    virtual void loadImages();

    // Construction steps, in this order after the class's own fields.
    void applyEasyMaxSpeed(double easyMaxSpeed);
    void applyHardFireInterval(int hardFireIntervalMs);
    void finishConstruction(double x, double y, double length, double width);

    // Pictures: the one texture under key 0 whose frames are the ship's
    // intact and damaged pictures. Colour-keyed, never modulated.
    void loadPicture(const std::string& file, int length, int width);
    void loadWholePicture(const std::string& file);
    void loadPictureRegion(const std::string& file, const PictureRegion& region, bool transparency);
    // Appends one frame per file, each over (0, 0, length, width).
    void addFrames(const std::vector<std::string>& files, int length, int width);
    // "intact", then stem + "1.png" up to stem + count + ".png".
    static std::vector<std::string> damagePictureNames(const std::string& intactFile,
                                                       const std::string& damagedStem,
                                                       int damagedCount);
    void showFrame(unsigned int frame);
    unsigned int getShownFrame() const;
    // When the hull has fallen below the hull last shown, shows frame
    // firstFrame + the number of limits the hull lies below, remembers the
    // hull and returns true.
    bool showDamageFrameForHull(const std::vector<int>& hullLimits, unsigned int firstFrame = 0);

    // Motion.
    // Turns toward a bearing at the turn rate the shorter way round, never
    // past it; no turn when the heading is the bearing.
    void turnToward(double bearingDeg, double seconds);
    void moveAlongHeading(double seconds);
    // Stored as given without turning the graphic: a structure aims its
    // guns, its picture stays upright.
    void setAimedHeading(double degrees) { headingDeg = degrees; }
    // Brings the graphic's centre back into the play area, places the ship
    // there and returns the point.
    ShpCoord wrapIntoPlayArea();
    // The point ahead of and to the left of a point along the heading.
    ShpCoord pointAlongHeading(const ShpCoord& from, double ahead, double left) const;
    // While stunned: counts the stun down by the seconds (to exactly 0 at
    // the end) and slows the ship meanwhile. True when the ship was stunned
    // this frame.
    bool updateStun(double seconds);
    void setCollisionPoints(std::initializer_list<ShpCoord> points);

    // Firing.
    // The shot the standard volley makes for this ship's side and type.
    const ShotStyle& standardShot() const;
    // One shot of the style from the gun along the heading at the ship's
    // speed + 300, living 1500 ms, appended to the list and returned.
    Projectile* appendShot(std::list<Projectile*>& projectiles, const ShpCoord& gun,
                           const ShotStyle& style) const;
    // The carriers' volley: while the fire request is set, one shot of the
    // style from each gun toward the bearing, and the sound. Off screen the
    // first two requests are only heard; the count of them is never reset,
    // so from then on every request makes shots, on screen or off.
    void fireVolleyToward(std::list<Projectile*>& projectiles, const ShotStyle& style,
                          double bearingDeg);
    // The shot sound at the ship's image nearest the player, from the start.
    void playShotSound();
    // The request is answered: cleared, and the time since the shot is 0.
    void clearFireRequest();
    int getMsSinceShot() const { return msSinceShot; }
    void addMsSinceShot(int ms) { msSinceShot += ms; }
    void addAge(int ms) { ageMs += ms; }

    Player* getPlayer() const { return player; }
    PlayAreaView* getPlayArea() const { return playArea; }
    const WorldWrap& getWrap() const { return wrap; }
    double getStunTimer() const { return stunTimerS; }
    GphRect* getShipRect() const { return shipRect; }

private:
    // The image of a point nearest this ship's graphic centre.
    ShpCoord nearestToShip(const ShpCoord& point) const;
    bool holdsStrictly(const ShpCoord& point) const;
    // The texture frames are added to, made on first use.
    GphAnimatedTexture* framesTexture();

    Player* player;          // not owned; the reference for drawing and tests
    PlayAreaView* playArea;  // not owned
    const WorldWrap& wrap;   // the play area's
    ShipType type;
    bool earthSide;
    double stunTimerS = 0;
    int ageMs = 0;
    int points;
    int maxHull;
    int hull;
    double turnRateDegPerS;
    double headingDeg = 0;
    double maxSpeedPerS;
    double speedPerS = 0;
    int fireIntervalMs;
    bool firing = false;
    SndSoundEffect* shotSound;                  // owned through destroy; null without the sample
    std::map<int, GphAnimatedTexture*> images;  // owned
    std::vector<ShpCoord> collisionPoints;
    int msSinceShot = 0;
    int collisionCooldownMs = 0;
    bool active = true;
    int offScreenShots = 0;
    int hullLastShown;
    GphRect* shipRect = nullptr;  // owned; the graphic; its texture belongs to images
};
