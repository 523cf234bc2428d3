/*
 * Builds an orthographic projection from one half size. getHalfExtents turns it into x and y half
 * extents, and glOrtho and the view extents placed around the camera both use that pair, so the
 * two always agree.
 */
#include "Base/Gph/GphViewportOrthogonal.h"

#include <GL/gl.h>

GphViewportOrthogonal::GphViewportOrthogonal(int x, int y, int width, int height, double nearPlane,
                                             double farPlane, double halfSize)
    : GphViewport(x, y, width, height, nearPlane, farPlane), halfSize(halfSize) {
    // Both calls are made here, where this class's overrides are already reachable, so the
    // projection and extents exist from construction on.
    apply();
    updateViewExtents();
}

double GphViewportOrthogonal::getAspectRatio() const {
    return width <= height ? aspectRatio : inverseAspectRatio;
}

void GphViewportOrthogonal::setHalfSize(double value) {
    halfSize = value;
    changed();
}

void GphViewportOrthogonal::getHalfExtents(double* halfX, double* halfY) const {
    // A square window takes this branch: halfSize goes on y and x is scaled by the base viewport's
    // aspectRatio.
    if (width <= height) {
        *halfX = halfSize * aspectRatio;
        *halfY = halfSize;
    } else {
        *halfX = halfSize;
        *halfY = halfSize * inverseAspectRatio;
    }
}

void GphViewportOrthogonal::multiplyProjection() const {
    double halfX = 0;
    double halfY = 0;
    getHalfExtents(&halfX, &halfY);
    glOrtho(-halfX, halfX, -halfY, halfY, nearPlane, farPlane);
}

void GphViewportOrthogonal::updateViewExtents() {
    double halfX = 0;
    double halfY = 0;
    getHalfExtents(&halfX, &halfY);
    placeExtentsAroundCamera(halfX, halfY);
}
