#pragma once

class Ship;

// The hangar of a carrier: whether it is launching, the time gathered
// toward the next launch and the ships of the current batch. The carrier
// decides when launching comes on; the play area takes one ship whenever a
// launch is ready, and the batch's last ship turns launching off.
class LaunchBay {
public:
    static constexpr int kLaunchIntervalMs = 1000;
    // Escorts leave in pairs.
    static constexpr int kEscortsPerLaunch = 2;
    // Escorts leave 45 degrees left of the carrier's heading at 100.
    static constexpr double kEscortTurnDeg = 45;
    static constexpr double kLaunchSpeed = 100;

    explicit LaunchBay(int batchSize) : batchSize(batchSize) {}

    // While launching the frame's time is gathered; otherwise launching
    // comes on when it is to start (the time counts from the next frame).
    void update(int ms, bool startsNow);
    void startLaunching() { launching = true; }
    // The frame's time counts toward the next launch while launching.
    void gather(int ms);
    bool isLaunching() const { return launching; }
    int getLaunchTimer() const { return launchTimerMs; }
    int getLaunchCount() const { return launchCount; }
    bool isReadyToLaunch() const;
    // The ship leaves on the heading (as given) at the speed; it is
    // counted, and the time toward the next launch starts again. Returns it.
    Ship* release(Ship* ship, double headingDeg, double speed);
    // An escort leaves its carrier as escorts do.
    Ship* releaseEscort(Ship* escort, const Ship& carrier);

private:
    int batchSize;
    bool launching = false;
    int launchTimerMs = 0;
    int launchCount = 0;
};
