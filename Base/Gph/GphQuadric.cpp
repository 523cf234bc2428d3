/*
 * Owns one GLU quadric for each shape and readies it for drawing, binding the texture or switching
 * texturing off.
 */
#include "Base/Gph/GphQuadric.h"

#include <GL/glu.h>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphWindow.h"

GphQuadric::GphQuadric() : quadric(gluNewQuadric()) {}

// Delegates to the default constructor, so a copy makes its own quadric instead of sharing one
// that both would free.
GphQuadric::GphQuadric(const GphQuadric&) : GphQuadric() {}

GphQuadric::~GphQuadric() {
    if (quadric != nullptr) {
        gluDeleteQuadric(quadric);
    }
}

GLUquadric* GphQuadric::prepare(GphAnimatedTexture* texture) const {
    if (quadric == nullptr) {
        return nullptr;
    }
    GphWindow* window = GphWindow::getInstance();
    if (texture != nullptr) {
        window->enableTexturing();
        gluQuadricTexture(quadric, GL_TRUE);
        texture->bind();
    } else {
        window->disableTexturing();
        gluQuadricTexture(quadric, GL_FALSE);
    }
    gluQuadricDrawStyle(quadric, GLU_FILL);
    gluQuadricNormals(quadric, GLU_SMOOTH);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    return quadric;
}
