#pragma once

#include <list>

#include "Base/Shp/ShpCoord.h"
#include "Game/Ships/DamageSmoke.h"
#include "Game/Ships/LaunchBay.h"
#include "Game/Ships/PursuitShip.h"

class Projectile;

// The player's large ally: an earth carrier that shoots heavy shots at the
// nearest alien, launches earth ship escorts in pairs whenever none are
// left, takes in the disabled ships towed to it, and, told to attack, hunts
// the nearest large alien ship while keeping 400 units from it; else it
// keeps its course and speed. It is hit on two circles along its axis and
// trails smoke once damaged. Command ships made one after another fly at
// slightly different top speeds.
class EarthCommandShip : public PursuitShip {
public:
    static constexpr int kPoints = 0;
    static constexpr int kHull = 100;
    static constexpr double kTurnRateDegPerS = 60;
    static constexpr double kMaxSpeed = 150;
    static constexpr double kEasyMaxSpeed = 75;
    static constexpr int kFireIntervalMs = 500;
    static constexpr double kLength = 200;
    static constexpr double kWidth = 160;
    static constexpr int kDamagePictures = 19;
    static constexpr int kEscortsPerLaunch = 2;
    // It keeps this far from the large target it hunts.
    static constexpr double kKeepAwayDistance = 400;
    static constexpr double kFrontDistance = 60;
    static constexpr double kFrontRadius = 40;
    static constexpr double kRearDistance = 20;
    static constexpr double kRearRadius = 80;
    static constexpr FireWindow kFireWindow = {600, 400};

    // Centred at (x, y, -10). Its top speed is the class's offset above the
    // difficulty's base speed; the offset then steps on for the next ship.
    EarthCommandShip(Player* player, Sector* sector, double x, double y, bool attacks,
                     bool launchesEscorts);

    // Heavy shots toward the nearest alien.
    void fire(std::list<Projectile*>& projectiles) override;
    // A shot inside the box and on the rear or front circle.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;
    // The smoke.
    void drawExtra() override;
    // Its one gun is its centre.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    bool isReadyToLaunch() const { return hangar.isReadyToLaunch(); }
    // A new escort (the caller owns it) at this ship's position, heading 45
    // degrees left of this ship's heading at speed 100; after the second of
    // a pair launching goes off.
    Ship* launchEscort();
    const LaunchBay& getHangar() const { return hangar; }

    bool attacksLargeTargets() const { return attacks; }
    bool launchesEscortShips() const { return launchesEscorts; }
    bool isSmoking() const { return smoke.isSmoking(); }

    // The offset the next command ship's top speed gets; it runs on for as
    // long as the program runs.
    static double getSpeedOffset() { return speedOffset; }

protected:
    void loadImages() override;

private:
    // The top speed from the offset, then the offset's step.
    void takeSpeedFromOffset();
    // Steers by the nearest large alien target.
    void hunt(double seconds);

    static double speedOffset;

    ShpCoord frontPoint;
    ShpCoord rearPoint;
    DamageSmoke smoke;  // from the first loss of hull
    LaunchBay hangar;
    bool launchesEscorts;
    bool attacks;
    double gunBearingDeg = 0;
};
