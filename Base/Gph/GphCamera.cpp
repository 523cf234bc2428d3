/*
 * Moves the view point and keeps the viewport's visible area in step with it. Every change of
 * position goes through setPosition or move, and both call refreshViewport, so a set viewport
 * recomputes its extents after each move. follow drives x with a speed that grows toward the
 * target and brakes to stop on it, keeping the fractions between calls in carriedStep;
 * followSpeedAfter picks the speed for each step.
 */
#include "Base/Gph/GphCamera.h"

#include <algorithm>
#include <cmath>

#include "Base/FatalError.h"
#include "Base/Gph/GphViewport.h"

// The position is allocated here and deleted by the destructor, which is why copying is deleted.
GphCamera::GphCamera() : position(NEW_OR_EXIT(ShpCoord())) {}

GphCamera::~GphCamera() {
    delete position;
}

void GphCamera::setPosition(const ShpCoord& value) {
    *position = value;
    refreshViewport();
}

void GphCamera::move(double dx, double dy, double dz) {
    position->translate(dx, dy, dz);
    refreshViewport();
}

void GphCamera::follow(double targetX, double targetY, double acceleration, double seconds,
                       bool reset) {
    const double z = position->getZ();
    if (reset || acceleration <= 0) {
        followSpeed = 0;
        carriedStep = 0;
        setPosition(ShpCoord(targetX, targetY, z));
        return;
    }
    const double distance = targetX - position->getX();
    followSpeed = followSpeedAfter(distance, acceleration, seconds);
    // For example, a speed of 2.5 over one second with 0.7 carried gives a step of 3.2: the camera
    // moves 3 units and carries 0.2.
    const double step = followSpeed * seconds + carriedStep;
    double wholeStep = std::trunc(step);
    carriedStep = step - wholeStep;
    const double direction = distance < 0 ? -1 : 1;
    // For example, with the target 2 ahead and a whole step of 3, (2 - 3) * 1 = -1, so the camera
    // lands on the target instead of passing it.
    if ((distance - wholeStep) * direction <= 0) {
        // Arrived, or would pass the target.
        wholeStep = distance;
        followSpeed = 0;
        carriedStep = 0;
    }
    setPosition(ShpCoord(position->getX() + wholeStep, targetY, z));
}

double GphCamera::followSpeedAfter(double distance, double acceleration, double seconds) const {
    const double direction = distance < 0 ? -1 : 1;
    const bool towardTarget = followSpeed * direction >= 0;
    // The distance needed to stop is v²/2a; at a speed of 4 with an acceleration of 2, that is 4
    // units.
    const double stoppingDistance = followSpeed * followSpeed / (2 * acceleration);
    const double change = acceleration * seconds;
    if (towardTarget && std::fabs(distance) > stoppingDistance) {
        return followSpeed + direction * change;
    }
    // Braking, down to a standstill at most.
    return followSpeed > 0 ? std::max(0.0, followSpeed - change)
                           : std::min(0.0, followSpeed + change);
}

void GphCamera::refreshViewport() const {
    if (viewport != nullptr) {
        viewport->updateViewExtents();
    }
}
