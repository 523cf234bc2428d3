/*
 * Renders the sector each frame in a fixed order so that later layers cover earlier ones, reading
 * every object through the Sector it was given. Asteroids, ships, shots and explosions are culled
 * with isNearPlayer, which measures gaps along the wrapped world from the player's drawn centre.
 * Planets, crystals, power-ups, clouds, webs and the single objects are drawn without that test.
 * GL state changes are kept local to where they are needed: lighting is on only around the lit
 * scenery, and face culling is off only around the power-ups.
 */
#include "Game/PlayArea/SectorPainter.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/Starfield.h"
#include "Game/PlayArea/TileMap.h"
#include "Game/PlayArea/Web.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Ship.h"

namespace {

// The play area is drawn around the player: no ship, shot or rock a screen
// or more away from him on either axis can be seen, nor a particle of an
// explosion that started two screens or more away.
const double kScreenReachX = 800;
const double kScreenReachY = 600;
// Explosions therefore reach 1600 by 1200 units, twice a ship's 800 by 600.
const double kBlastReachFactor = 2;

// The point lies within the reach of the player's ship on both axes.
bool isNearPlayer(const Player& player, const ShpCoord& point, double reachX, double reachY) {
    const ShpCoord& centre = player.getGraphicCoord();
    const WorldWrap& wrap = player.getWrap();
    // Both comparisons are strict, so with a reach of 800 an object whose gap is 799 is drawn and
    // one whose gap is exactly 800 is not.
    return wrap.gapX(centre.getX(), point.getX()) < reachX &&
           wrap.gapY(centre.getY(), point.getY()) < reachY;
}

template <typename Object>
void drawAll(const std::list<Object*>& objects) {
    for (Object* object : objects) {
        object->draw();
    }
}

template <typename Object>
void drawOne(Object* object) {
    if (object != nullptr) {
        object->draw();
    }
}

}  // namespace

SectorPainter::SectorPainter(const Sector& world) : world(world) {}

void SectorPainter::draw() const {
    // The explosions come after the player's ship, so blasts cover it. Everything else lies under
    // the ship.
    drawOne(world.getBackdrop());
    drawOne(world.getStarfield());
    drawOne(world.getTileMap());
    drawOne(world.getWormhole());
    drawLitScenery();
    drawShips();
    drawProjectiles();
    drawAll(world.getCrystals());
    drawPowerups();
    drawOne(world.getComet());
    world.getPlayer()->draw();
    drawExplosions();
}

void SectorPainter::drawLitScenery() const {
    GphWindow* window = GphWindow::getInstance();
    const Player& player = *world.getPlayer();
    GphLight* light = world.getLight();
    const std::list<Planet*>& planets = world.getPlanets();
    const std::list<Asteroid*>& asteroids = world.getAsteroids();
    // Lighting is enabled only when there is something lit to draw, but it is disabled afterwards
    // in every case.
    if (light != nullptr || !planets.empty() || !asteroids.empty()) {
        window->enableLighting();
    }
    drawOne(light);
    drawAll(planets);
    for (Asteroid* rock : asteroids) {
        if (isNearPlayer(player, rock->getCoord(), kScreenReachX, kScreenReachY)) {
            rock->draw();
        }
    }
    window->disableLighting();
}

void SectorPainter::drawShips() const {
    const Player& player = *world.getPlayer();
    // The visible ships are collected once, so the three passes below agree on the same set.
    std::vector<Ship*> near;
    for (Ship* ship : world.getShips()) {
        if (isNearPlayer(player, ship->getGraphicCoord(), kScreenReachX, kScreenReachY)) {
            near.push_back(ship);
        }
    }
    // AlienBase ships go down first, under the clouds, the webs and every other ship.
    for (Ship* ship : near) {
        if (ship->getType() == ShipType::AlienBase) {
            ship->draw();
        }
    }
    drawAll(world.getClouds());
    drawAll(world.getWebs());
    // Every near ship's extra layer is drawn before any ship body, so no extra covers a ship.
    for (Ship* ship : near) {
        ship->drawExtra();
    }
    for (Ship* ship : near) {
        if (ship->getType() != ShipType::AlienBase) {
            ship->draw();
        }
    }
}

void SectorPainter::drawProjectiles() const {
    const Player& player = *world.getPlayer();
    for (Projectile* shot : world.getProjectiles()) {
        if (isNearPlayer(player, shot->getGraphicCoord(), kScreenReachX, kScreenReachY)) {
            shot->draw();
        }
    }
}

void SectorPainter::drawExplosions() const {
    const Player& player = *world.getPlayer();
    for (Explosion* blast : world.getExplosions()) {
        if (isNearPlayer(player, blast->getPosition(), kBlastReachFactor * kScreenReachX,
                         kBlastReachFactor * kScreenReachY)) {
            blast->draw();
        }
    }
}

void SectorPainter::drawPowerups() const {
    const std::list<Powerup*>& powerups = world.getPowerups();
    // Returning early on an empty list leaves the GL culling state untouched.
    if (powerups.empty()) {
        return;
    }
    // Power-ups are seen from both sides. Culling is switched back on directly after them.
    glDisable(GL_CULL_FACE);
    drawAll(powerups);
    glEnable(GL_CULL_FACE);
}
