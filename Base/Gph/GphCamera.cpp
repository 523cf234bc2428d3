#include "Base/Gph/GphCamera.h"

#include "Base/FatalError.h"
#include "Base/Gph/GphViewport.h"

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

void GphCamera::refreshViewport() const {
    if (viewport != nullptr) {
        viewport->updateViewExtents();
    }
}
