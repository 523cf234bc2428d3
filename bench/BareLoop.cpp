#include "BareLoop.h"

#include <GL/gl.h>

#include <iterator>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphSphere.h"
#include "Base/Gph/GphWindow.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/Projectile.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayArea/Starfield.h"
#include "Game/PlayArea/TileMap.h"
#include "Game/PlayArea/Web.h"
#include "Game/PlayArea/WorldWrap.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/Ships/Ship.h"

namespace {

using Quad = DrawnShapes::Quad;

// Pictures drawn every frame whatever happens, at their places: the
// player's ship and shield, the minimap's background, frame and player
// icon, the status panel's score box, frame and shield bar and the digits
// of the score.
const Quad kFixedPictures[] = {{0, 0, 40, 30, nullptr},        {0, 0, 44, 34, nullptr},
                               {340, 240, 110, 110, nullptr},  {340, 240, 110, 110, nullptr},
                               {341, 241, 4, 4, nullptr},      {-340, 275, 110, 42, nullptr},
                               {-340, 203, 100, 100, nullptr}, {-340, 203, 100, 100, nullptr},
                               {-300, 275, 10, 17, nullptr},   {-290, 275, 10, 17, nullptr}};
// A flat rock in view, of middle size.
const double kFlatRockSide = 50;

const int kSphereSlices = 10;
const double kDepth = -10;
const double kSphereDepth = -1000;

// Where a shape of the play area shows on the screen: the offset from the
// camera of its image nearest the player.
class ScreenPlaces {
public:
    explicit ScreenPlaces(const Sector& sector)
        : player(sector.getPlayer()->getGraphicCoord()),
          camera(*GphWindow::getInstance()->getCamera()->getPosition()) {}

    ShpCoord of(const ShpCoord& world) const {
        ShpCoord image;
        wrapOffset(player, world, image);
        return ShpCoord(image.getX() - camera.getX(), image.getY() - camera.getY(), 0);
    }

private:
    ShpCoord player;
    ShpCoord camera;
};

// The picture a graphic shows now, or null.
GphTexture* pictureOf(const GphObject* graphic) {
    return graphic != nullptr && graphic->getTexture() != nullptr
               ? graphic->getTexture()->getCurrentTexture()
               : nullptr;
}

class ShapeCollector {
public:
    ShapeCollector(Sector& sector, DrawnShapes& shapes)
        : sector(sector), places(sector), shapes(shapes) {}

    void addQuad(const ShpCoord& world, double length, double width, GphTexture* picture) {
        const ShpCoord place = places.of(world);
        shapes.quads.push_back({place.getX(), place.getY(), length, width, picture});
    }
    void addIfInView(const Sprite& sprite) {
        if (sprite.isInView()) {
            addQuad(sprite.getGraphicCoord(), sprite.getLength(), sprite.getWidth(),
                    pictureOf(sprite.getGraphic()));
        }
    }
    void addRectIfInView(const GphObject* graphic) {
        const auto* rect = dynamic_cast<const GphRect*>(graphic);
        if (rect != nullptr && rect->isInView()) {
            addQuad(*rect->getCoord(), rect->getLength(), rect->getWidth(), pictureOf(rect));
        }
    }
    template <typename Pictures>
    void addEachInView(const Pictures& pictures) {
        for (const Sprite* picture : pictures) {
            addIfInView(*picture);
        }
    }
    void addIcon(const GphBillboard* icon) {
        if (icon != nullptr) {
            shapes.quads.push_back({icon->getOffsetX(), icon->getOffsetY(), icon->getLength(),
                                    icon->getWidth(), pictureOf(icon)});
        }
    }
    void addSphere(const ShpCoord& world, double radius, GphTexture* picture) {
        const ShpCoord place = places.of(world);
        shapes.spheres.push_back({place.getX(), place.getY(), radius, picture});
    }

    // The scenery behind the ships: the backdrop, the stars, the ground, the
    // wormhole and the planets.
    void addBackground() {
        if (const GphRect* backdrop = sector.getBackdrop()) {
            shapes.quads.push_back(
                {0, 0, backdrop->getLength(), backdrop->getWidth(), pictureOf(backdrop)});
        }
        if (Starfield* stars = sector.getStarfield()) {
            for (const GphObject* star : stars->getParticles()) {
                addRectIfInView(star);
            }
        }
        if (const TileMap* ground = sector.getTileMap()) {
            addGround(*ground);
        }
        if (const Wormhole* gate = sector.getWormhole()) {
            // Two pictures turning against each other.
            addIfInView(*gate);
            addIfInView(*gate);
        }
        for (const Planet* planet : sector.getPlanets()) {
            if (planet->isInView()) {
                addSphere(planet->getCoord(), planet->getRadius(), pictureOf(&planet->getSphere()));
            }
        }
    }

    void addShipsAndShots() {
        const SectorMap& map = sector.getSectorMap();
        for (const Ship* ship : sector.getShips()) {
            addIfInView(*ship);
            addIcon(map.findIcon(ship));
        }
        for (const Projectile* shot : sector.getProjectiles()) {
            addIfInView(*shot);
        }
    }

    void addRocks() {
        const SectorMap& map = sector.getSectorMap();
        for (const Asteroid* rock : sector.getAsteroids()) {
            addIcon(map.findIcon(rock));
            if (!rock->isInView()) {
                continue;
            }
            if (rock->getKind() == Asteroid::kRoundKind) {
                addSphere(rock->getCoord(), rock->getCollisionRadius(), nullptr);
            } else {
                addQuad(rock->getCoord(), kFlatRockSide, kFlatRockSide, nullptr);
            }
        }
    }

    void addPickupsAndEffects() {
        addEachInView(sector.getClouds());
        addEachInView(sector.getWebs());
        addEachInView(sector.getCrystals());
        addEachInView(sector.getPowerups());
        if (const Comet* comet = sector.getComet()) {
            addIfInView(*comet);
        }
        for (Explosion* blast : sector.getExplosions()) {
            for (const GphObject* particle : blast->getParticles()) {
                addRectIfInView(particle);
            }
        }
    }

private:
    // The ground's cells around the camera, as the tile map takes them.
    void addGround(const TileMap& ground) {
        const ShpCoord& camera = *GphWindow::getInstance()->getCamera()->getPosition();
        const int cameraRow = static_cast<int>(camera.getY() / TileMap::kTileSize);
        const int cameraCol = static_cast<int>(camera.getX() / TileMap::kTileSize);
        for (int row = cameraRow - ground.getVisibleRows();
             row <= cameraRow + ground.getVisibleRows() - 1; ++row) {
            for (int col = cameraCol - ground.getVisibleCols();
                 col <= cameraCol + ground.getVisibleCols(); ++col) {
                const int cellRow = wrapped(row, ground.getRows());
                const int cellCol = wrapped(col, ground.getCols());
                const GphAnimatedTexture* tile = ground.getCell(cellRow, cellCol);
                if (tile != nullptr) {
                    const double half = TileMap::kTileSize / 2;
                    addQuad(ShpCoord(cellCol * TileMap::kTileSize + half,
                                     cellRow * TileMap::kTileSize + half, 0),
                            TileMap::kTileSize, TileMap::kTileSize, tile->getCurrentTexture());
                }
            }
        }
    }

    static int wrapped(int index, int count) { return (index % count + count) % count; }

    Sector& sector;
    ScreenPlaces places;
    DrawnShapes& shapes;
};

// One textured rectangle at its place, drawn by plain OpenGL calls.
void drawQuad(const Quad& quad) {
    const double halfLength = quad.length / 2;
    const double halfWidth = quad.width / 2;
    glLoadIdentity();
    glTranslated(quad.x, quad.y, kDepth);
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
    ShapeCollector collector(sector, shapes);
    collector.addBackground();
    collector.addShipsAndShots();
    collector.addRocks();
    collector.addPickupsAndEffects();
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
    for (const DrawnShapes::Quad& quad : shapes.quads) {
        (quad.picture != nullptr ? *quad.picture : quadPicture).bind();
        drawQuad(quad);
    }
    window->disableBlending();
    window->enableLighting();
    glEnable(GL_LIGHT0);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    for (const DrawnShapes::Sphere& ball : shapes.spheres) {
        (ball.picture != nullptr ? *ball.picture : spherePicture).bind();
        glLoadIdentity();
        glTranslated(ball.x, ball.y, kSphereDepth);
        gluSphere(sphere, ball.radius, kSphereSlices, kSphereSlices);
    }
    glDisable(GL_LIGHT0);
    window->disableLighting();
    glFinish();
}
