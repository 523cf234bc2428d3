/*
 * Keeps one camera-pinned billboard per mapped object, in lists keyed by the object's address, and
 * draws them as a clipped minimap. The add and set calls create an icon and replace any earlier
 * one for the same object. update moves every icon to its object's image nearest the player
 * through the player's world wrap, scaled by the sector's current width. draw sends each run of
 * icons that share a picture to OpenGL as one quad array, cut to the map square. place does
 * nothing until setPlayer is called, and clear deletes every icon and forgets the player and the
 * comet.
 */
#include "Game/PlayArea/SectorMap.h"

#include <GL/gl.h>

#include <algorithm>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Gph/GphWindow.h"
#include "Base/OverlayDepth.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/ReadAhead.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Ship.h"
#include "Game/Ships/ShipKind.h"

namespace {

// The map's square, as an offset from the camera, and its scale.
const double kMapX = 340;
const double kMapY = 240;
const double kMapSize = 110;
// The clip square runs from 285 to 395 across and 185 to 295 up, 5 units wider on each side than
// the 100-unit span the play area is scaled to.
const double kMappedSize = 100;
// The player's icon, and the centre every icon is placed around.
const double kCentreX = 341;
const double kCentreY = 241;
// A new icon's place: the lower left corner of a map of the whole area.
const double kWholeMapLeft = 290;
const double kWholeMapBottom = 190;
const double kPlayerDistance = -100;

const char* const kBackgroundPicture = "sector_map.png";
const char* const kFramePicture = "sector_map_frame.png";
const char* const kEnemyPicture = "sector_enemy.png";
const char* const kAllyPicture = "sector_ally.png";
const char* const kJovianPicture = "sector_jovian.png";
const char* const kPowerupPicture = "sector_powerup.png";
const char* const kPlayerPicture = "sector_player.png";
const char* const kPlanetPicture = "sector_planet.png";

const double kShipIconSide = 3;
const double kAssaultShipIconSide = 4;
const double kBigShipIconSide = 5;
const double kPowerupIconSide = 3;
const double kPlayerIconSide = 4;
const double kAsteroidIconSide = 2;
const double kCometIconSide = 6;

const bool kTransparent = true;
const bool kOpaque = false;
const bool kNoModulation = false;
const bool kOwnsTexture = true;
// An icon batch holds x, y, z, s and t for each corner.
const int kBatchPositionFloats = 3;
const int kBatchTextureFloats = 2;
const int kBatchVertexFloats = kBatchPositionFloats + kBatchTextureFloats;
// Each corner takes five floats, so each quad adds twenty floats to the batch.
const GLsizei kBatchStride = kBatchVertexFloats * sizeof(float);

// A square billboard whose texture it owns, so deleting the billboard is all an icon's cleanup
// needs.
GphBillboard* makeBillboard(const char* picture, bool transparency, double x, double y, double side,
                            double distance) {
    return NEW_OR_EXIT(GphBillboard(
        x, y, side, side, distance,
        NEW_OR_EXIT(GphAnimatedTexture(picture, transparency, kNoModulation)), kOwnsTexture));
}

// The icon a ship's kind asks for; a sprite that is no ship gets the small one.
MapIcon mapIconOf(const Sprite* sprite) {
    const auto* ship = dynamic_cast<const Ship*>(sprite);
    return ship != nullptr ? shipKind(ship->getType()).mapIcon : MapIcon::Small;
}

enum class IconLayer { Enemy, Ally, Jovian };

// A Big ship gets 5 units outside the jovian layer and 3 inside it, and BigAmongJovians is the
// reverse. Assault gets 4 only among enemies.
double iconSide(const Sprite* ship, IconLayer layer) {
    switch (mapIconOf(ship)) {
        case MapIcon::Small:
            return kShipIconSide;
        case MapIcon::Big:
            return layer == IconLayer::Jovian ? kShipIconSide : kBigShipIconSide;
        case MapIcon::BigAmongJovians:
            return layer == IconLayer::Jovian ? kBigShipIconSide : kShipIconSide;
        case MapIcon::Assault:
            return layer == IconLayer::Enemy ? kAssaultShipIconSide : kShipIconSide;
    }
    // Reached only for a value outside the listed cases.
    return kShipIconSide;
}

// Where the map reads an object's place.
const void* placeOf(const Asteroid* rock) {
    return rockCentre(rock);
}
const void* placeOf(const void* object) {
    return object;
}

}  // namespace

// Background and frame share one position and size. The sector is kept only for its width in
// scale.
SectorMap::SectorMap(const Sector* sector)
    : background(makeBillboard(kBackgroundPicture, kOpaque, kMapX, kMapY, kMapSize, kOverlayDepth)),
      frame(makeBillboard(kFramePicture, kTransparent, kMapX, kMapY, kMapSize, kOverlayDepth)),
      sector(sector) {}

SectorMap::~SectorMap() {
    clear();
    delete frame;
    delete background;
}

// Icons already placed are not moved again until the next update.
void SectorMap::setPlayer(const Player* newPlayer) {
    player = newPlayer;
    delete playerIcon;
    playerIcon = makeBillboard(kPlayerPicture, kTransparent, kCentreX, kCentreY, kPlayerIconSide,
                               kPlayerDistance);
}

// For a sector 5000 wide this is 100 / 5000 = 0.02 map units per world unit. The width is read on
// each call, so later placements follow a change of width.
double SectorMap::scale() const {
    return kMappedSize / sector->getWidth();
}

// The object's coordinates are used unwrapped. At (2500, 1000) in a sector 5000 wide, the icon
// sits at 290 + 50 = 340 across and 190 + 20 = 210 up.
GphBillboard* SectorMap::makeIcon(const char* picture, double side, const Sprite* object) const {
    return makeBillboard(picture, kTransparent, kWholeMapLeft + object->getX() * scale(),
                         kWholeMapBottom + object->getY() * scale(), side, kOverlayDepth);
}

// The icon starts at offset (0, 0) and keeps it when there is no player yet.
GphBillboard* SectorMap::makePlacedIcon(const char* picture, double side, double x,
                                        double y) const {
    GphBillboard* icon = makeBillboard(picture, kTransparent, 0, 0, side, kOverlayDepth);
    place(icon, x, y);
    return icon;
}

// The old icon in the planet's slot is deleted before the new one is stored. The size is the
// scaled diameter: a radius of 100 in a sector 5000 wide gives 4 units.
void SectorMap::addPlanet(const Planet* planet) {
    GphBillboard*& icon = planetIcons[planet];
    delete icon;
    icon = makePlacedIcon(kPlanetPicture, 2 * planet->getRadius() * scale(), planet->getX(),
                          planet->getY());
}

void SectorMap::addAsteroid(const Asteroid* asteroid) {
    // The colour is chosen once, when the icon is made, so changing driftingRocksAsEnemies later
    // leaves existing rock icons as they are.
    const bool enemy = asteroid->isBase() || (!asteroid->isOrbiting() && driftingRocksAsEnemies);
    GphBillboard*& icon = asteroidIcons[asteroid];
    delete icon;
    icon = makePlacedIcon(enemy ? kEnemyPicture : kPlanetPicture, kAsteroidIconSide,
                          asteroid->getX(), asteroid->getY());
}

// The comet is placed on the whole-area map until update moves it. The comet must not be null
// here, because its coordinates are read at once.
void SectorMap::setComet(const Comet* newComet) {
    comet = newComet;
    delete cometIcon;
    cometIcon =
        makeBillboard(kPlanetPicture, kTransparent, kWholeMapLeft + comet->getX() * scale(),
                      kWholeMapBottom + comet->getY() * scale(), kCometIconSide, kOverlayDepth);
}

void SectorMap::addShip(SpriteIcons& icons, const char* picture, const Sprite* ship, double side) {
    GphBillboard*& icon = icons[ship];
    delete icon;
    icon = makeIcon(picture, side, ship);
}

void SectorMap::addEnemy(const Sprite* ship) {
    addShip(enemyIcons, kEnemyPicture, ship, iconSide(ship, IconLayer::Enemy));
}

void SectorMap::addAlly(const Sprite* ship) {
    addShip(allyIcons, kAllyPicture, ship, iconSide(ship, IconLayer::Ally));
}

void SectorMap::addJovian(const Sprite* ship) {
    addShip(jovianIcons, kJovianPicture, ship, iconSide(ship, IconLayer::Jovian));
}

void SectorMap::addPowerup(const Sprite* pickup) {
    addShip(powerupIcons, kPowerupPicture, pickup, kPowerupIconSide);
}

// The lists are tried in order and the search stops at the first list that held the ship.
void SectorMap::removeShip(const Sprite* ship) {
    eraseIcon(enemyIcons, ship) || eraseIcon(allyIcons, ship) || eraseIcon(jovianIcons, ship);
}

void SectorMap::removePowerup(const Sprite* pickup) {
    eraseIcon(powerupIcons, pickup);
}

void SectorMap::removeAsteroid(const Asteroid* asteroid) {
    eraseIcon(asteroidIcons, asteroid);
}

template <typename Icons>
bool SectorMap::eraseIcon(Icons& icons, const typename Icons::key_type object) {
    GphBillboard* icon = icons.take(object);
    const bool had = icon != nullptr;
    delete icon;
    return had;
}

// The comet is moved only when one is set. Its icon is not in any list, so it needs this separate
// call.
void SectorMap::update() {
    placeIcons(planetIcons);
    placeIcons(asteroidIcons);
    for (SpriteIcons* icons : {&enemyIcons, &allyIcons, &jovianIcons, &powerupIcons}) {
        placeIcons(*icons);
    }
    if (comet != nullptr) {
        place(cometIcon, comet->getX(), comet->getY());
    }
}

template <typename Icons>
void SectorMap::placeIcons(Icons& icons) const {
    ReadAhead readAhead(icons.begin(), icons.end());
    for (auto& [object, icon] : icons) {
        readAhead.step([](const auto& entry) { return entry.first; },
                       [](const auto& entry) { return placeOf(entry.first); });
        place(icon, object->getX(), object->getY());
    }
}

// The wrap gives the image of (x, y) nearest the player's graphic position. With the player at
// (1000, 1000), the image at (1200, 900) and a scale of 0.02, the icon goes to 341 + 4 = 345
// across and 241 - 2 = 239 up.
void SectorMap::place(GphBillboard* icon, double x, double y) const {
    if (player == nullptr) {
        return;
    }
    ShpCoord image;
    const ShpCoord& centre = player->getGraphicCoord();
    player->getWrap().offset(centre, ShpCoord(x, y, 0), image);
    const double perUnit = scale();
    icon->setOffset(kCentreX - (player->getX() - image.getX()) * perUnit,
                    kCentreY - (player->getY() - image.getY()) * perUnit);
}

// Layers are drawn in this order: background, comet, planets, rocks, enemies, allies, jovians,
// power-ups, player, frame. Only the batched icons are clipped; the background, player icon and
// frame are drawn whole.
void SectorMap::draw() {
    background->draw();
    if (cometIcon != nullptr) {
        addToBatch(*cometIcon);
        drawBatch(cometIcon->getTexture()->getCurrentTexture());
    }
    drawIcons(planetIcons);
    drawIcons(asteroidIcons);
    for (const SpriteIcons* icons : {&enemyIcons, &allyIcons, &jovianIcons, &powerupIcons}) {
        drawIcons(*icons);
    }
    if (playerIcon != nullptr) {
        playerIcon->draw();
    }
    frame->draw();
}

// The icons of one picture are drawn together, the picture bound once, as
// white squares at their offsets from the camera, in the order of their list.
template <typename Icons>
void SectorMap::drawIcons(const Icons& icons) {
    const GphTexture* picture = nullptr;
    for (const auto& entry : icons) {
        const GphBillboard* icon = entry.second;
        const GphTexture* iconPicture = icon->getTexture()->getCurrentTexture();
        if (iconPicture == nullptr) {
            continue;
        }
        // When the picture changes, the batch holding the previous picture's corners is drawn
        // before this icon is added.
        if (picture != nullptr && iconPicture->getId() != picture->getId()) {
            drawBatch(picture);
        }
        picture = iconPicture;
        addToBatch(*icon);
    }
    // The last run is still waiting in the batch after the loop.
    if (picture != nullptr) {
        drawBatch(picture);
    }
}

// The part of the icon inside the map's square, its picture cut with it.
void SectorMap::addToBatch(const GphBillboard& icon) {
    const GphTexture* picture = icon.getTexture()->getCurrentTexture();
    if (picture == nullptr) {
        return;
    }
    const double half = icon.getHalfLength();
    const Span across = clipToMap(icon.getOffsetX() - half, icon.getOffsetX() + half, kMapX,
                                  picture->getSLeft(), picture->getSRight());
    const Span up = clipToMap(icon.getOffsetY() - half, icon.getOffsetY() + half, kMapY,
                              picture->getTBottom(), picture->getTTop());
    if (across.low >= across.high || up.low >= up.high) {
        return;
    }
    const float z = static_cast<float>(icon.getDistanceFromCamera());
    batch.insert(batch.end(), {across.low,  up.low,  z, across.pictureLow,  up.pictureLow,  //
                               across.high, up.low,  z, across.pictureHigh, up.pictureLow,
                               across.high, up.high, z, across.pictureHigh, up.pictureHigh,
                               across.low,  up.high, z, across.pictureLow,  up.pictureHigh});
}

// The picture coordinates are cut in the same proportion as the edges. For example, an icon from
// 393 to 397 with a map centre of 340 meets the edge at 395; with s running from 0 to 1, the rate
// is 0.25 per unit, so s ends at 0.5.
SectorMap::Span SectorMap::clipToMap(double low, double high, double mapCentre, double pictureLow,
                                     double pictureHigh) {
    const double clippedLow = std::max(low, mapCentre - kMapSize / 2);
    const double clippedHigh = std::min(high, mapCentre + kMapSize / 2);
    const double perUnit = (pictureHigh - pictureLow) / (high - low);
    return {static_cast<float>(clippedLow), static_cast<float>(clippedHigh),
            static_cast<float>(pictureLow + (clippedLow - low) * perUnit),
            static_cast<float>(pictureLow + (clippedHigh - low) * perUnit)};
}

// The modelview matrix is reset to identity so the batched corners are used exactly as stored.
// Clearing the batch at the end gives the next picture an empty batch.
void SectorMap::drawBatch(const GphTexture* picture) {
    GphWindow* window = GphWindow::getInstance();
    window->enableTexturing();
    window->enableBlending();
    const_cast<GphTexture*>(picture)->bind();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor4f(1, 1, 1, 1);
    window->setCurrentAlpha(1);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(kBatchPositionFloats, GL_FLOAT, kBatchStride, batch.data());
    glTexCoordPointer(kBatchTextureFloats, GL_FLOAT, kBatchStride,
                      batch.data() + kBatchPositionFloats);
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(batch.size() / kBatchVertexFloats));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    batch.clear();
}

// The sector, background, frame and drifting-rock setting are kept, so the map can be filled again
// after this.
void SectorMap::clear() {
    deleteIcons(planetIcons);
    deleteIcons(asteroidIcons);
    for (SpriteIcons* icons : {&enemyIcons, &allyIcons, &jovianIcons, &powerupIcons}) {
        deleteIcons(*icons);
    }
    player = nullptr;
    delete playerIcon;
    playerIcon = nullptr;
    comet = nullptr;
    delete cometIcon;
    cometIcon = nullptr;
}

template <typename Icons>
void SectorMap::deleteIcons(Icons& icons) {
    for (auto& entry : icons) {
        delete entry.second;
    }
    icons.clear();
}

template <typename Icons>
const GphBillboard* SectorMap::findIn(const Icons& icons, const typename Icons::key_type object) {
    return icons.find(object);
}

// The lists are searched in the order enemy, ally, jovian, power-up, and the first match is
// returned.
const GphBillboard* SectorMap::findIcon(const Sprite* object) const {
    for (const SpriteIcons* icons : {&enemyIcons, &allyIcons, &jovianIcons, &powerupIcons}) {
        if (const GphBillboard* icon = findIn(*icons, object)) {
            return icon;
        }
    }
    return nullptr;
}

const GphBillboard* SectorMap::findIcon(const Planet* planet) const {
    return findIn(planetIcons, planet);
}

const GphBillboard* SectorMap::findIcon(const Asteroid* asteroid) const {
    return findIn(asteroidIcons, asteroid);
}

// The comet counts as one icon when it has an icon. The player's icon is never counted.
std::size_t SectorMap::getIconCount() const {
    return planetIcons.size() + asteroidIcons.size() + enemyIcons.size() + allyIcons.size() +
           jovianIcons.size() + powerupIcons.size() + (cometIcon != nullptr ? 1 : 0);
}
