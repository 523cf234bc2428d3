/*
 * Holds the one play-area extent that every wrap call reads, and derives from it nearest images
 * and wrapped positions. NearestImage swaps a graphic's coordinate for its nearest image and
 * restores it on destruction.
 */
#include "Game/PlayArea/WorldWrap.h"

#include "Base/Gph/GphObject.h"

namespace {

const int kStartSize = 5000;

PlayAreaExtent extent = {kStartSize, kStartSize, kStartSize / 2, kStartSize / 2};

// The coordinate brought back into [0, size] by one step at most.
double wrappedOnAxis(double value, int size) {
    // One step only: -10 on 5000 gives 4990, but -6000 gives -1000, still outside.
    if (value < 0) {
        return value + size;
    }
    if (value > size) {
        return value - size;
    }
    return value;
}

}  // namespace

const PlayAreaExtent& getPlayAreaExtent() {
    return extent;
}

void setPlayAreaExtent(const PlayAreaExtent& newExtent) {
    extent = newExtent;
}

void wrapOffset(const ShpCoord& reference, const ShpCoord& point, ShpCoord& image) {
    // Example: reference x 4900 and point x 100 on 5000 differ by 4800, more than 2500, so the
    // image lies at 5100.
    image.set(nearestOnAxis(reference.getX(), point.getX(), extent.width, extent.halfWidth),
              nearestOnAxis(reference.getY(), point.getY(), extent.height, extent.halfHeight),
              point.getZ());
}

void wrapPoint(const ShpCoord& point, ShpCoord& wrapped) {
    wrapped.set(wrappedOnAxis(point.getX(), extent.width),
                wrappedOnAxis(point.getY(), extent.height), point.getZ());
}

void wrapXY(double x, double y, double& wrappedX, double& wrappedY) {
    wrappedX = wrappedOnAxis(x, extent.width);
    wrappedY = wrappedOnAxis(y, extent.height);
}

NearestImage::NearestImage(GphObject& graphic, const ShpCoord& reference)
    : graphic(graphic), stored(*graphic.getCoord()) {
    wrapOffset(reference, stored, image);
    graphic.setCoord(image);
}

NearestImage::~NearestImage() {
    graphic.setCoord(stored);
}
