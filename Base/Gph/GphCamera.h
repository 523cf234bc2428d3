#pragma once

#include "Base/Shp/ShpCoord.h"

class GphViewport;

// The point the view is centred on. Every move refreshes the visible area
// of its viewport.
class GphCamera {
public:
    GphCamera();
    GphCamera(const GphCamera&) = delete;
    GphCamera& operator=(const GphCamera&) = delete;
    virtual ~GphCamera();

    void setPosition(const ShpCoord& value);
    void move(double dx, double dy, double dz);
    // One step of following a target over `seconds`: the horizontal speed
    // grows by `acceleration` (units per second squared) toward the target
    // while it lies farther than the camera needs to stop, and falls by it
    // otherwise; x moves in whole units, the fraction carried to the next
    // step, and stops on the target. y is set to the target's. With reset,
    // or without a positive acceleration, the camera jumps to the target and
    // stands still.
    void follow(double targetX, double targetY, double acceleration, double seconds, bool reset);
    ShpCoord* getPosition() const { return position; }

    void setViewport(GphViewport* value) { viewport = value; }
    GphViewport* getViewport() const { return viewport; }

private:
    void refreshViewport() const;
    // The follow speed after one step of `seconds` toward a target
    // `distance` away.
    double followSpeedAfter(double distance, double acceleration, double seconds) const;

    ShpCoord* position = nullptr;     // owned
    GphViewport* viewport = nullptr;  // not owned; the window's
    double followSpeed = 0;           // units per second along x
    double carriedStep = 0;           // the fraction of a unit not yet moved
};
