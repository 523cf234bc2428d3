/*
 * Wraps positions on the torus and finds nearest images. NearestImage saves a graphic's coordinate
 * and moves it to the image nearest the reference. Its destructor restores the saved coordinate,
 * so the graphic must be drawn or tested while the guard exists.
 */
#include "Game/PlayAreaCore/WorldWrap.h"

#include "Base/Gph/GphObject.h"

namespace {

// The coordinate brought back into [0, size] by one step at most.
double wrappedOnAxis(double value, int size) {
    // Only one step is taken: with size 5000, -30 becomes 4970, but 10100 becomes 5100 and stays
    // outside.
    if (value < 0) {
        return value + size;
    }
    if (value > size) {
        return value - size;
    }
    return value;
}

}  // namespace

void WorldWrap::offset(const ShpCoord& reference, const ShpCoord& point, ShpCoord& image) const {
    image.set(nearestX(reference.getX(), point.getX()), nearestY(reference.getY(), point.getY()),
              point.getZ());
}

void WorldWrap::point(const ShpCoord& position, ShpCoord& wrapped) const {
    wrapped.set(wrappedOnAxis(position.getX(), width), wrappedOnAxis(position.getY(), height),
                position.getZ());
}

void WorldWrap::xy(double x, double y, double& wrappedX, double& wrappedY) const {
    wrappedX = wrappedOnAxis(x, width);
    wrappedY = wrappedOnAxis(y, height);
}

NearestImage::NearestImage(const WorldWrap& wrap, GphObject& graphic, const ShpCoord& reference)
    : graphic(graphic), stored(*graphic.getCoord()) {
    wrap.offset(reference, stored, image);
    graphic.setCoord(image);
}

NearestImage::~NearestImage() {
    graphic.setCoord(stored);
}
