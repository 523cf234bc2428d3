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
    ShpCoord* getPosition() const { return position; }

    void setViewport(GphViewport* value) { viewport = value; }
    GphViewport* getViewport() const { return viewport; }

private:
    void refreshViewport() const;

    ShpCoord* position = nullptr;     // owned
    GphViewport* viewport = nullptr;  // not owned; the window's
};
