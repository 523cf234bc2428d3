#pragma once

#include "Base/Shp/ShpCoord.h"
#include "Game/Ships/EscortCarrier.h"

class Projectile;

// The player's large ally: an earth carrier with earth ship escorts. Told
// to attack, it hunts the nearest large alien ship while keeping 400 units
// from it; else it keeps its course and speed. It is hit on two circles
// along its axis. Command ships made one after another fly at slightly
// different top speeds.
class EarthCommandShip : public EscortCarrier {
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
    // It keeps this far from the large target it hunts.
    static constexpr double kKeepAwayDistance = 400;
    static constexpr double kFrontDistance = 60;
    static constexpr double kFrontRadius = 40;
    static constexpr double kRearDistance = 20;
    static constexpr double kRearRadius = 80;

    // Centred at (x, y, -10). Its top speed is the class's offset above the
    // difficulty's base speed; the offset then steps on for the next ship.
    EarthCommandShip(Player* player, PlayAreaView* playArea, double x, double y, bool attacks,
                     bool launchesEscorts);

    // A shot inside the box and on the rear or front circle.
    bool isHitBy(const Projectile* projectile) const override;
    void update(int ms, double seconds) override;

    // The offset the next command ship's top speed gets; it runs on for as
    // long as the program runs.
    static double getSpeedOffset() { return speedOffset; }

protected:
    void loadImages() override;
    Ship* makeEscort() override;

private:
    // The top speed from the offset, then the offset's step.
    void takeSpeedFromOffset();
    // Steers by the nearest large alien target.
    void hunt(double seconds);

    static double speedOffset;

    ShpCoord frontPoint;
    ShpCoord rearPoint;
};
