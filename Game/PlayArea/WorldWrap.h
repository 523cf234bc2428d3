#pragma once

#include "Base/Shp/ShpCoord.h"

class GphObject;

// The play area is a torus: what leaves it on one edge comes back on the
// opposite edge. Stored positions stay inside [0, width] x [0, height];
// drawing, view tests, hit tests and distances use the image of a position
// nearest a reference point (as a rule the player's ship). z never wraps.

// The extent every wrap function uses: 5000 by 5000 until a Sector
// publishes its own.
struct PlayAreaExtent {
    int width;
    int height;
    int halfWidth;
    int halfHeight;
};

const PlayAreaExtent& getPlayAreaExtent();
void setPlayAreaExtent(const PlayAreaExtent& extent);

// The coordinate nearest the reference on one axis of the given size (and
// half of it): moved by one size when it lies more than half away.
inline double nearestOnAxis(double reference, double value, int size, int half) {
    const double difference = reference - value;
    if (difference > half) {
        return value + size;
    }
    if (difference < -half) {
        return value - size;
    }
    return value;
}

// The image of the point nearest the reference: moved by one play-area
// width (height) when it lies more than half of it away on that axis.
void wrapOffset(const ShpCoord& reference, const ShpCoord& point, ShpCoord& image);
// The point brought back into the play area by at most one width (height)
// per axis; both edges count as inside.
void wrapPoint(const ShpCoord& point, ShpCoord& wrapped);
void wrapXY(double x, double y, double& wrappedX, double& wrappedY);

// For its lifetime, moves a graphic to the image of its centre nearest the
// reference, so it can be drawn or view-tested there; puts it back after.
class NearestImage {
public:
    NearestImage(GphObject& graphic, const ShpCoord& reference);
    ~NearestImage();
    NearestImage(const NearestImage&) = delete;
    NearestImage& operator=(const NearestImage&) = delete;

    const ShpCoord& getImage() const { return image; }

private:
    GphObject& graphic;
    ShpCoord stored;
    ShpCoord image;
};
