#pragma once

#include "Game/Ships/Ship.h"

// The player's large ally: an Earth carrier that launches Earth ship escorts
// in pairs whenever none are left, takes in towed disabled ships, and may
// hunt big alien ships. Command ships made one after another fly at slightly
// different top speeds.
class EarthCommandShip : public Ship {
public:
    static constexpr int kPoints = 0;
    static constexpr int kHull = 100;
    static constexpr double kTurnRateDegPerS = 60;
    static constexpr double kMaxSpeed = 150;
    static constexpr double kEasyMaxSpeed = 75;
    static constexpr int kFireIntervalMs = 500;
    static constexpr double kLength = 200;
    static constexpr double kWidth = 160;
    // A launch leaves this long after the one before, two per pair.
    static constexpr int kLaunchIntervalMs = 1000;
    static constexpr int kEscortsPerLaunch = 2;

    // Centred at (x, y, -10). Its top speed is the class's offset above the
    // difficulty's base speed; the offset then steps on for the next ship.
    EarthCommandShip(Player* player, Sector* sector, double x, double y, bool attacks,
                     bool launchesEscorts);

    // The launch state: launching comes on when it may launch and no escort
    // is left in the play area, and its timer runs while it is on.
    void update(int ms, double seconds) override;
    // Its one gun is its centre.
    void getGunPositions(std::list<ShpCoord>& positions) const override;

    // Launching is on and a second has passed since it came on or since the
    // last launch.
    bool isReadyToLaunch() const;
    // A new escort (the caller owns it) at this ship's position, heading 45
    // degrees left of this ship's heading at speed 100; after the second of
    // a pair launching goes off.
    Ship* launchEscort();

    bool attacksLargeTargets() const { return attacks; }
    bool launchesEscortShips() const { return launchesEscorts; }
    bool isLaunching() const { return launching; }

    // The offset the next command ship's top speed gets; it runs on for as
    // long as the program runs.
    static double getSpeedOffset() { return speedOffset; }

protected:
    void loadImages() override;

private:
    // The top speed from the offset, then the offset's step.
    void takeSpeedFromOffset();
    void updateLaunchState(int ms);

    static double speedOffset;

    bool launching = false;
    int launchTimerMs = 0;
    int launchCount = 0;
    bool launchesEscorts;
    bool attacks;
};
