/*
 * Holds the viewport rectangle and the near and far planes for subclasses that supply the
 * projection and the visible area. Each setter stamps a fresh revision from a counter shared by
 * all viewports, then reapplies the projection and recomputes the extents through the subclass.
 * placeExtentsAroundCamera centres the visible area on the camera, which is shared by all
 * viewports.
 */
#include "Base/Gph/GphViewport.h"

#include <GL/gl.h>

#include <cmath>

#include "Base/Gph/GphCamera.h"
#include "Base/Log.h"

GphCamera* GphViewport::camera = nullptr;
unsigned long GphViewport::revisions = 0;

// The OpenGL viewport is set at once, but neither apply nor updateViewExtents is called, so the
// extents stay 0 until updateViewExtents runs.
GphViewport::GphViewport(int x, int y, int width, int height, double nearPlane, double farPlane)
    : width(width),
      height(height),
      x(x),
      y(y),
      nearPlane(nearPlane),
      farPlane(farPlane),
      revision(++revisions) {
    LOG("Initializing base viewport");
    glViewport(x, y, width, height);
    // Only the constructor sets the ratios, and setRect leaves them as they were; for example, 800
    // by 600 gives 1.333 and 0.75.
    aspectRatio = static_cast<double>(width) / height;
    inverseAspectRatio = static_cast<double>(height) / width;
}

void GphViewport::setRect(int newX, int newY, int newWidth, int newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
    changed();
}

void GphViewport::getRect(int* outX, int* outY, int* outWidth, int* outHeight) const {
    *outX = x;
    *outY = y;
    *outWidth = width;
    *outHeight = height;
}

void GphViewport::setNear(double value) {
    nearPlane = value;
    changed();
}

void GphViewport::setFar(double value) {
    farPlane = value;
    changed();
}

void GphViewport::changed() {
    // The new revision is stamped before apply and the extents run.
    revision = ++revisions;
    apply();
    updateViewExtents();
}

void GphViewport::loadProjection() const {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    multiplyProjection();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void GphViewport::placeExtentsAroundCamera(double halfX, double halfY) {
    const ShpCoord* position = camera != nullptr ? camera->getPosition() : nullptr;
    // With half extents 10 and 7.5 and the camera at (3.7, -2.2), the centre is (3, -2), giving
    // left -7, right 13, top 5.5 and bottom -9.5.
    const double cx = position != nullptr ? std::trunc(position->getX()) : 0.0;
    const double cy = position != nullptr ? std::trunc(position->getY()) : 0.0;
    left = cx - halfX;
    right = cx + halfX;
    top = cy + halfY;
    bottom = cy - halfY;
}
