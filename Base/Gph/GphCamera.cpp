#include "Base/Gph/GphCamera.h"

#include <cstdlib>
#include <new>

#include "Base/Gph/GphViewport.h"
#include "Base/Log.h"

namespace {
const int kFatalExitCode = 1;
}

GphCamera::GphCamera() : position(new (std::nothrow) ShpCoord()) {
    if (position == nullptr) {
        LOG("New failed");
        std::exit(kFatalExitCode);
    }
}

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
