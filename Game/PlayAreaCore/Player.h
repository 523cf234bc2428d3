#pragma once

#include <iosfwd>
#include <list>
#include <map>
#include <vector>

#include "Base/Shp/ShpCoord.h"
#include "Base/Sprite.h"
#include "Game/PlayAreaCore/ControlBinding.h"
#include "Game/PlayAreaCore/Difficulty.h"
#include "Game/PlayAreaCore/PlayerRecord.h"
#include "Game/PlayAreaCore/Points.h"
#include "Game/PlayAreaCore/WorldWrap.h"

class AppBase;
class Exhaust;
class GphAnimatedTexture;
class GphRect;
class Projectile;
class PlayAreaView;
class SndSoundEffect;

// The player's ship, one per game, kept by the in-game screen from chapter
// to chapter: its held controls and their bindings, its motion, its damage
// (shield, armour, blinking after a hit), its weapons, and its part of the
// saved game. Its graphic is the ship picture; the shield, the EMP ring and
// the exhaust are drawn with it. Every running play area refers to it.
class Player : public Sprite {
public:
    static constexpr int kMissileSoundCount = 7;

    // The application that makes the ship; the ship itself needs nothing of
    // it.
    Player(AppBase* owner, Difficulty difficulty);
    ~Player() override;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // One frame: blinking, then (unless destroyed) steering, motion, wrap,
    // hull points, the EMP ring and the weapon timers, then the exhaust.
    void update(int ms, double seconds);
    // The exhaust always; unless destroyed the armed EMP ring, the ship and
    // the shield while there is one.
    void draw() override;
    // The saved record: see PlayerRecord. read returns -1 and leaves the
    // ship as it was when the record is damaged; write returns -1 when the
    // stream fails.
    int read(std::istream& in) override;
    int write(std::ostream& out) const override;

    // Held controls, by the bindings; ignored while destroyed. Keys compare
    // upper-cased; the first binding that matches wins.
    void onKeyDown(char key);
    void onKeyUp(char key);
    void onSpecialKeyDown(int keyCode);
    void onSpecialKeyUp(int keyCode);
    void onJoyDown(int joyCode);
    void onJoyUp(int joyCode);
    // The ship heeds the bindings of TurnLeft to ToggleArrow; Abort is the
    // in-game screen's.
    void setBindings(const ControlBindings& newBindings) { bindings = newBindings; }
    void setBinding(ControlAction action, const ControlBinding& binding);
    void releaseControls();

    // Back to a new ship after it was destroyed; keeps the score, the
    // difficulty, the arrow switch, the missile sound turn and the bindings.
    void reset();
    // Back to the start of a chapter with the ship intact; keeps the score,
    // the armour capacity, lives, shield, fire level and the two guns.
    void restart();

    void turnLeft(double seconds);
    void turnRight(double seconds);
    void accelerate(double seconds);
    void decelerate(double seconds);

    // Damage (negative) is taken by the shield first; repair (positive)
    // never passes the armour capacity. Armour 0 destroys the ship.
    void changeArmor(int delta);
    // An alien shot strictly inside the ship's unturned box, unless blinking.
    bool isHitBy(const Projectile* projectile) const;
    // A hull point strictly inside the square of the pickup's half length
    // around its nearest image (power-ups and crystals).
    bool touchesPickup(const Sprite* pickup) const;
    // Centre, nose, tail, left wing, right wing, as of the last update.
    const std::vector<ShpCoord>& getCollisionPoints() const { return collisionPoints; }
    void getTailPoint(ShpCoord& out) const { out = tailPoint; }

    // While the fire control is held: the EMP, a starburst, missiles and the
    // guns as their timers allow. Every shot is appended to the list.
    void fire(PlayAreaView* playArea, std::list<Projectile*>& projectiles);

    void setDestroyed(bool value);
    bool isDestroyed() const { return destroyed; }
    bool isBlinking() const { return blinkMs > 0; }
    bool isFiring() const { return firing; }
    bool isArrowShown() const { return saved.arrowShown; }

    void setDifficulty(Difficulty value) { difficulty = value; }
    Difficulty getDifficulty() const { return difficulty; }
    void setScore(int value) { saved.score = value; }
    void addScore(int points) { saved.score = Points::add(saved.score, points); }
    int getScore() const { return saved.score; }
    void setMaxArmor(int value) { saved.maxArmor = value; }
    int getMaxArmor() const { return saved.maxArmor; }
    // Adds to both the capacity and the armour.
    void addArmorCapacity(int amount);
    void setArmor(int value) { saved.armor = value; }
    int getArmor() const { return saved.armor; }
    void setLives(int value) { saved.lives = value; }
    void addLife() { ++saved.lives; }
    void loseLife() { --saved.lives; }
    int getLives() const { return saved.lives; }
    // Also sets the shield picture's alpha from the shield's share of the
    // armour capacity.
    void setShield(int points);
    int getShield() const { return saved.shield; }
    double getShieldAlpha() const { return shieldAlpha; }
    // At most 3.
    void addFireLevel(int levels);
    int getFireLevel() const { return saved.fireLevel; }

    void setPlasmaCannon(bool on) { saved.plasmaCannon = on; }
    bool hasPlasmaCannon() const { return saved.plasmaCannon; }
    void setAtomic(bool on) { saved.atomic = on; }
    bool hasAtomic() const { return saved.atomic; }
    void setHeatseeking(bool on) { saved.heatseeking = on; }
    bool hasHeatseeking() const { return saved.heatseeking; }
    void setConcussion(bool on) { saved.concussion = on; }
    bool hasConcussion() const { return saved.concussion; }
    void setSpray(bool on) { saved.spray = on; }
    bool hasSpray() const { return saved.spray; }
    // Also makes the first burst leave at the first fire call after the
    // next update.
    void setStarburst(bool on);
    bool hasStarburst() const { return saved.starburst; }
    void setEmp(bool on) { emp = on; }
    bool hasEmp() const { return emp; }
    bool isEmpActive() const { return empTimer > 0; }
    // Half the ring's size while an EMP is under way, else 1.
    double getEmpRadius() const;

    void setShipImage(int index);
    int getShipImage() const { return saved.imageIndex; }
    // Stored as given (not brought into [0, 360)); turns the ship and
    // shield pictures.
    void setHeading(double degrees);
    double getHeading() const { return saved.heading; }
    double getHeadingRadians() const;
    void setSpeed(double value) { saved.speed = value; }
    double getSpeed() const { return saved.speed; }
    int getThrustCount() const { return saved.thrustCount; }
    // Move by whole units and carry the fractions to the next frame.
    void setWholePixelMotion(bool on) { wholeUnitMotion = on; }
    // The geometry of the play area the ship flies in, handed over by each
    // play area as it starts (the standard area before the first); what is
    // drawn near the ship wraps with it.
    void enterPlayArea(const WorldWrap& areaWrap) { wrap = areaWrap; }
    const WorldWrap& getWrap() const { return wrap; }

private:
    void loadImages();
    void createSounds();
    void releaseSounds();
    // The state reset and restart share.
    void returnToStart();
    void orientPictures(double degrees);
    double topSpeed() const;

    // Input, by the index of the binding; -1 is no binding.
    void pressControl(int action);
    void releaseControl(int action);

    // The frame's steps.
    void updateBlinking(int ms);
    void steer(double seconds);
    void applyThrust(double seconds);
    void moveShip(double seconds);
    // Splits an amount into the whole step taken now and the carry left.
    static double wholeStep(double& amount);
    void wrapAndListen();
    void refreshHullPoints();
    void updateEmpRing(int ms, double seconds);
    void endEmp();
    void runWeaponTimers(int ms);

    // Weapons; each true when it fired.
    bool fireEmp();
    bool fireStarburst(PlayAreaView* playArea, std::list<Projectile*>& projectiles);
    // True when a missile left the nose.
    bool fireMissiles(PlayAreaView* playArea, std::list<Projectile*>& projectiles);
    void fireGuns(PlayAreaView* playArea, std::list<Projectile*>& projectiles, bool noseUsed);

    Difficulty difficulty;
    WorldWrap wrap;       // a copy of the play area's
    GphRect* shipRect;    // owned; the graphic; its texture belongs to images
    GphRect* shieldRect;  // owned; owns its texture
    GphRect* empRing;     // owned; owns its texture
    double shieldAlpha = 0.0;
    bool wholeUnitMotion = false;
    // Score, armour, lives, shield, fire level, the six saved weapons,
    // heading, speed, thrust count, arrow switch and ship picture.
    PlayerRecord saved;
    bool emp = false;
    std::map<int, GphAnimatedTexture*> images;  // owned
    Exhaust* exhaust;                           // owned
    std::vector<ShpCoord> collisionPoints;
    ShpCoord nosePoint;
    ShpCoord tailPoint;
    ShpCoord leftWingPoint;
    ShpCoord rightWingPoint;
    // Each null when its sample is missing; owned through destroy.
    SndSoundEffect* laserSound = nullptr;
    SndSoundEffect* missileSounds[kMissileSoundCount] = {};
    SndSoundEffect* hitSound = nullptr;
    int missileSoundIndex = 1;
    double carryX = 0.0;
    double carryY = 0.0;
    int blinkMs = 0;
    bool destroyed = false;
    bool turningLeft = false;
    bool turningRight = false;
    bool thrusting = false;
    bool braking = false;
    bool firing = false;
    int gunTimer = 0;
    int missileTimer = 0;
    int starburstTimer = 0;
    int empTimer = 0;
    ControlBindings bindings = defaultControlBindings();
};
