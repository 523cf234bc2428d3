#include "BareLoop.h"

#include <GL/gl.h>

#include <iterator>

#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Projectile.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/Ships/Ship.h"

namespace {

using Size = DrawnShapes::Size;

// Pictures drawn every frame whatever happens: the player's ship and
// shield, the minimap's background, frame and player icon, the status
// panel's score box, frame and shield bar and the digits of the score.
const Size kFixedPictures[] = {{40, 30},  {44, 34},   {110, 110}, {110, 110}, {4, 4},
                               {110, 42}, {100, 100}, {100, 100}, {10, 17},   {10, 17}};
// A flat rock in view, of middle size.
const double kFlatRockSide = 50;

// Where the bare loop spreads its shapes: over the screen around the origin.
const int kScreenWidth = 800;
const int kScreenHeight = 600;
const double kHalfScreenWidth = 400;
const double kHalfScreenHeight = 300;
const int kSphereSlices = 10;
const double kDepth = -10;
const double kSphereDepth = -1000;

void addIfInView(DrawnShapes& shapes, const Sprite& sprite) {
    if (sprite.isInView()) {
        shapes.quads.push_back({sprite.getLength(), sprite.getWidth()});
    }
}

void addIcon(DrawnShapes& shapes, const GphBillboard* icon) {
    if (icon != nullptr) {
        shapes.quads.push_back({icon->getLength(), icon->getWidth()});
    }
}

// One textured rectangle, placed and drawn by plain OpenGL calls; the
// number spreads the rectangles over the screen.
void drawQuad(int number, const Size& size) {
    const double halfLength = size.first / 2;
    const double halfWidth = size.second / 2;
    glLoadIdentity();
    glTranslated(number * 37 % kScreenWidth - kHalfScreenWidth,
                 number * 23 % kScreenHeight - kHalfScreenHeight, kDepth);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3d(-halfLength, -halfWidth, 0);
    glTexCoord2f(1, 0);
    glVertex3d(halfLength, -halfWidth, 0);
    glTexCoord2f(1, 1);
    glVertex3d(halfLength, halfWidth, 0);
    glTexCoord2f(0, 1);
    glVertex3d(-halfLength, halfWidth, 0);
    glEnd();
}

}  // namespace

DrawnShapes DrawnShapes::of(Sector& sector) {
    DrawnShapes shapes;
    const SectorMap& map = sector.getSectorMap();
    for (const Ship* ship : sector.getShips()) {
        addIfInView(shapes, *ship);
        addIcon(shapes, map.findIcon(ship));
    }
    for (const Projectile* shot : sector.getProjectiles()) {
        addIfInView(shapes, *shot);
    }
    for (const Asteroid* rock : sector.getAsteroids()) {
        addIcon(shapes, map.findIcon(rock));
        if (!rock->isInView()) {
            continue;
        }
        if (rock->getKind() == Asteroid::kRoundKind) {
            shapes.sphereRadii.push_back(rock->getCollisionRadius());
        } else {
            shapes.quads.push_back({kFlatRockSide, kFlatRockSide});
        }
    }
    for (Explosion* blast : sector.getExplosions()) {
        for (const GphObject* particle : blast->getParticles()) {
            const auto* rect = dynamic_cast<const GphRect*>(particle);
            if (rect != nullptr && rect->isInView()) {
                shapes.quads.push_back({rect->getLength(), rect->getWidth()});
            }
        }
    }
    shapes.quads.insert(shapes.quads.end(), std::begin(kFixedPictures), std::end(kFixedPictures));
    return shapes;
}

BareLoop::BareLoop()
    : quadPicture("laser1.png", true, false),
      spherePicture("asteroid1_cartoony2.png", false, true),
      sphere(gluNewQuadric()) {
    gluQuadricTexture(sphere, GL_TRUE);
    gluQuadricNormals(sphere, GLU_SMOOTH);
}

BareLoop::~BareLoop() {
    gluDeleteQuadric(sphere);
}

void BareLoop::draw(const DrawnShapes& shapes) {
    static const GLfloat lightPosition[] = {0, 0, 1, 0};
    GphWindow* window = GphWindow::getInstance();
    window->getCamera()->setPosition(ShpCoord(0, 0, 0));
    window->clear();
    glMatrixMode(GL_MODELVIEW);
    window->enableTexturing();
    window->enableBlending();
    quadPicture.bind();
    for (std::size_t i = 0; i < shapes.quads.size(); ++i) {
        drawQuad(static_cast<int>(i), shapes.quads[i]);
    }
    window->disableBlending();
    window->enableLighting();
    glEnable(GL_LIGHT0);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    spherePicture.bind();
    for (std::size_t i = 0; i < shapes.sphereRadii.size(); ++i) {
        glLoadIdentity();
        glTranslated(static_cast<int>(i) * 41 % kScreenWidth - kHalfScreenWidth,
                     static_cast<int>(i) * 29 % kScreenHeight - kHalfScreenHeight, kSphereDepth);
        gluSphere(sphere, shapes.sphereRadii[i], kSphereSlices, kSphereSlices);
    }
    glDisable(GL_LIGHT0);
    window->disableLighting();
    glFinish();
}
