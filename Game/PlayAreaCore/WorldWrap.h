#pragma once

#include <algorithm>
#include <cmath>

#include "Base/Shp/ShpCoord.h"

class GphObject;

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

// The distance between two coordinates on one axis of the given size,
// across the seam when that is shorter.
inline double gapOnAxis(double a, double b, int size) {
    const double gap = std::fabs(a - b);
    return std::min(gap, size - gap);
}

// The geometry of one play area, a torus width by height: what leaves it on
// one edge comes back on the opposite edge. Stored positions stay inside
// [0, width] x [0, height]; drawing, view tests, hit tests and distances use
// the image of a position nearest a reference point (as a rule the player's
// ship). z never wraps. The Sector owns its area's and hands it out.
class WorldWrap {
public:
    // The size of most chapters' play areas, and of a ship in no play area.
    static constexpr int kStandardSize = 5000;

    WorldWrap() : WorldWrap(kStandardSize, kStandardSize) {}
    WorldWrap(int width, int height)
        : width(width), height(height), halfWidth(width / 2), halfHeight(height / 2) {}

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getHalfWidth() const { return halfWidth; }
    int getHalfHeight() const { return halfHeight; }

    // The distance between two coordinates along one axis, across the seam
    // when that is shorter.
    double gapX(double a, double b) const { return gapOnAxis(a, b, width); }
    double gapY(double a, double b) const { return gapOnAxis(a, b, height); }

    // The coordinate on each axis nearest the reference's.
    double nearestX(double referenceX, double x) const {
        return nearestOnAxis(referenceX, x, width, halfWidth);
    }
    double nearestY(double referenceY, double y) const {
        return nearestOnAxis(referenceY, y, height, halfHeight);
    }
    // The image of the point nearest the reference: moved by one width
    // (height) when it lies more than half of it away on that axis.
    void offset(const ShpCoord& reference, const ShpCoord& point, ShpCoord& image) const;
    // The point brought back into the play area by at most one width
    // (height) per axis; both edges count as inside.
    void point(const ShpCoord& position, ShpCoord& wrapped) const;
    void xy(double x, double y, double& wrappedX, double& wrappedY) const;

private:
    int width;
    int height;
    int halfWidth;
    int halfHeight;
};

// For its lifetime, moves a graphic to the image of its centre nearest the
// reference in the play area, so it can be drawn or view-tested there; puts
// it back after.
class NearestImage {
public:
    NearestImage(const WorldWrap& wrap, GphObject& graphic, const ShpCoord& reference);
    ~NearestImage();
    NearestImage(const NearestImage&) = delete;
    NearestImage& operator=(const NearestImage&) = delete;

    const ShpCoord& getImage() const { return image; }

private:
    GphObject& graphic;
    ShpCoord stored;
    ShpCoord image;
};
