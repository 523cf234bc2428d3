/*
 * Records one sector drawing's OpenGL calls and counts through GlTap. It then replays them onto a
 * cleared window, with a quadric of its own, as the reference drawing.
 */
#include "BareLoop.h"

#include <GL/gl.h>

#include "Base/Gph/GphWindow.h"
#include "Game/PlayArea/Sector.h"

DrawnShapes DrawnShapes::of(Sector& sector) {
    DrawnShapes shapes;
    const DrawCounts before = GlTap::counts();
    GlTap::record(&shapes.calls);
    sector.draw();
    GlTap::record(nullptr);
    // Its drawing is done before anything else is timed.
    glFinish();
    // A difference of running totals, so drawing done before this one does not count.
    shapes.counts = GlTap::counts() - before;
    return shapes;
}

BareLoop::BareLoop() : quadric(gluNewQuadric()) {}

BareLoop::~BareLoop() {
    gluDeleteQuadric(quadric);
}

void BareLoop::draw(const DrawnShapes& shapes) const {
    GphWindow::getInstance()->clear();
    GlTap::replay(shapes.calls, quadric);
    glFinish();
}
