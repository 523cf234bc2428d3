/*
 * Sets up a gluPerspective projection from a vertical field of view in degrees, and sizes the view
 * extents as the rectangle that angle spans at the far plane.
 */
#include "Base/Gph/GphViewportPerspective.h"

#include <GL/glu.h>

#include <cmath>

#include "Base/Log.h"

namespace {
const double kPi = 3.141592653589793;
const double kHalfCircleDegrees = 180.0;
}  // namespace

GphViewportPerspective::GphViewportPerspective(int x, int y, int width, int height,
                                               double nearPlane, double farPlane,
                                               double fieldOfView)
    : GphViewport(x, y, width, height, nearPlane, farPlane), fieldOfView(fieldOfView) {
    LOG("Initializing perspective viewport");
    apply();
}

void GphViewportPerspective::setFieldOfView(double value) {
    fieldOfView = value;
    changed();
}

void GphViewportPerspective::multiplyProjection() const {
    gluPerspective(fieldOfView, aspectRatio, nearPlane, farPlane);
}

void GphViewportPerspective::updateViewExtents() {
    // Half the extent of the far plane.
    const double e = std::tan(fieldOfView / kHalfCircleDegrees * kPi / 2) * farPlane;
    // fieldOfView / 180 * pi / 2 is half the angle in radians: 90 degrees with a far plane of 100
    // gives tan(pi/4) * 100 = 100.
    double halfX = e;
    double halfY = e;
    // Only one side is scaled from e, by the aspect ratio or its inverse, depending on which side
    // of the window is longer.
    if (width <= height) {
        halfY = e * inverseAspectRatio;
    } else {
        halfX = e * aspectRatio;
    }
    placeExtentsAroundCamera(halfX, halfY);
}
