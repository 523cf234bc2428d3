#pragma once

#include <list>

#include "Game/Ships/PursuitShip.h"

// A gunless alien mine that lies still until a target comes within 300
// units on both axes. From then on it is armed for good: its picture spins,
// it speeds up to its top speed and homes on whichever target is nearest,
// never breaking away; it does its harm by ramming.
class AlienMine : public PursuitShip {
public:
    static constexpr int kPoints = 100;
    static constexpr int kHull = 3;
    static constexpr double kTurnRateDegPerS = 80;
    static constexpr double kMaxSpeed = 150;
    static constexpr int kFireIntervalMs = 1000;
    static constexpr double kEasyMaxSpeed = 75;
    static constexpr int kLength = 40;
    static constexpr int kWidth = 40;
    // Never advanced: the mine can be touched from the start.
    static constexpr int kAgeMs = 1000;
    // A target this near on both axes, edges included, arms the mine.
    static constexpr double kArmingReach = 300;
    static constexpr double kSpinDegPerS = 150;

    AlienMine(Player* player, PlayAreaView* playArea, double x, double y);

    bool isArmed() const { return armed; }

    void update(int ms, double seconds) override;
    // None.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

protected:
    void loadImages() override;

private:
    void home(double seconds);
    // Armed, the picture turns on from its angle whatever the heading;
    // unarmed, it stays upright.
    void spin(double fromDeg, double seconds);

    bool armed = false;
};
