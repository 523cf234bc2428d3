/*
 * Runs a carrier's launch cycle. update starts or times launching, readiness needs 1000 ms
 * gathered, and release counts ships and ends launching after batchSize of them.
 */
#include "Game/Ships/LaunchBay.h"

#include "Game/Ships/Ship.h"

void LaunchBay::update(int ms, bool startsNow) {
    if (launching) {
        gather(ms);
    } else if (startsNow) {
        launching = true;
    }
}

void LaunchBay::gather(int ms) {
    if (launching) {
        launchTimerMs += ms;
    }
}

bool LaunchBay::isReadyToLaunch() const {
    return launching && launchTimerMs >= kLaunchIntervalMs;
}

Ship* LaunchBay::release(Ship* ship, double headingDeg, double speed) {
    ship->setHeading(headingDeg);
    ship->setSpeed(speed);
    ++launchCount;
    // With a batchSize of 2, the second release turns launching off and resets the count, so the
    // next batch needs another start.
    if (launchCount == batchSize) {
        launching = false;
        launchCount = 0;
    }
    launchTimerMs = 0;
    return ship;
}

Ship* LaunchBay::releaseEscort(Ship* escort, const Ship& carrier) {
    return release(escort, carrier.getHeading() + kEscortTurnDeg, kLaunchSpeed);
}
