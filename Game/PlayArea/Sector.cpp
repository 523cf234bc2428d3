/*
 * Builds, owns and queries one chapter's play area: construction and teardown of everything it
 * owns, the scenery setters, target queries for ships and the objective check, the battle status
 * for the music, power-up drops and the top-level draw. Most queries run a NearestSearch over the
 * ship, asteroid or crystal lists, measured through the wrap from the asker or the player. During
 * the ship phase, noteShipPlaces fills a grid of ship centres that offerShips searches in growing
 * squares. placeShipAgain and forgetShipPlace keep that grid current, and their lookups rely on
 * ships being asked for in list order.
 */
#include "Game/PlayArea/Sector.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "Base/OverlayDepth.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/ChapterNumbers.h"
#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/DropPool.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/NearestSearch.h"
#include "Game/PlayArea/ObjectiveArrow.h"
#include "Game/PlayArea/ObjectiveCheck.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayArea/SectorPainter.h"
#include "Game/PlayArea/Starfield.h"
#include "Game/PlayArea/StatusPanel.h"
#include "Game/PlayArea/TileMap.h"
#include "Game/PlayArea/Web.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Capturable.h"
#include "Game/Ships/Ship.h"
#include "Game/Ships/ShipKind.h"
#include "Game/Ships/Towable.h"

namespace {

// The side of the play area until setPlayAreaSize or resize changes it.
const int kStandardSize = 5000;
// A chapter outside the campaign has nothing to win.
const ObjectiveKind kNoObjective = static_cast<ObjectiveKind>(-1);

// Deletes each owned object and empties the list, so no pointer to freed memory stays in it.
template <typename Object>
void deleteAll(std::list<Object*>& objects) {
    for (Object* object : objects) {
        delete object;
    }
    objects.clear();
}

template <typename Object>
void deleteOne(Object*& object) {
    delete object;
    object = nullptr;
}

// The battle status for the music.
const int kChapterPointsShown = -1;
const int kNearlyDoneSmallAliens = 4;
const std::size_t kNearlyDoneAsteroids = 2;
const std::size_t kNearlyDoneCrystals = 3;
const int kNearlyDoneSatellites = 3;
const int kNearlyDoneBases = 3;
const int kNearlyDoneDisabledShips = 4;

// Drops: the chance, out of 100, that a destroyed asteroid or alien ship
// (by difficulty) leaves a power-up; scattering.
const int kPercent = 100;
// A roll of std::rand() % 100 goes on when it is at most the threshold: for an asteroid the values
// 0 to 5 go on, 6 outcomes in 100.
const int kAsteroidDropThreshold = 5;
// Indexed by difficultyNumber in shipDropThreshold.
const int kShipDropThresholds[] = {40, 30, 20};

int shipDropThreshold(Difficulty difficulty) {
    return kShipDropThresholds[difficultyNumber(difficulty)];
}
const double kScatterRadius = 40;

// The camera looks on from the plane z = 0.
const double kCameraDepth = 0;

// A station that is not active is never a hostile target.
bool isInactiveStation(const Ship* ship) {
    return ship->getType() == ShipType::AlienSpaceStation && !ship->isActive();
}

// Deletes the owned object and takes the new one in its place.
template <typename Object>
void replaceOwned(Object*& slot, Object* replacement) {
    // A null replacement leaves the slot empty once the old object is deleted.
    delete slot;
    slot = replacement;
}

}  // namespace

Sector::Sector(AppBase* application, ChapterListener* listener, Player* player,
               Difficulty difficulty, int chapter)
    : application(application),
      listener(listener),
      difficulty(difficulty),
      chapter(chapter),
      width(kStandardSize),
      height(kStandardSize),
      halfWidth(kStandardSize / 2),
      halfHeight(kStandardSize / 2),
      player(player) {
    // The wrap is built from the standard size before the player is handed it.
    wrap = WorldWrap(width, height);
    player->enterPlayArea(wrap);
    // The arrow is made before the objective check, which keeps a reference to it.
    arrow = new ObjectiveArrow();
    objectiveCheck = new ObjectiveCheck(*this, *player, *arrow);
    sectorMap = new SectorMap(this);
    sectorMap->setPlayer(player);
    statusPanel = new StatusPanel(application, player);
    // Uses halfWidth and halfHeight, which the initializer list has already set.
    centrePlayer();
    // A chapter outside the campaign range gets kNoObjective, which no case of isNearlyWon
    // matches. Any other chapter keeps the default until setObjectiveKind.
    if (chapter < kFirstChapter || chapter > kLastChapter) {
        objectiveKind = kNoObjective;
    }
}

void Sector::resize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    // Integer halves: a side of 5001 gives 2500.
    halfWidth = newWidth / 2;
    halfHeight = newHeight / 2;
    wrap = WorldWrap(width, height);
    // A new wrap is handed over each time, since the old one was built for the old size.
    player->enterPlayArea(wrap);
}

void Sector::centrePlayer() {
    player->setPosition(halfWidth, halfHeight, kOverlayDepth);
    // Without a window instance the camera is left alone and only the player moves.
    if (GphWindow* window = GphWindow::getInstance()) {
        window->getCamera()->setPosition(ShpCoord(halfWidth, halfHeight, kCameraDepth));
    }
}

Sector::~Sector() {
    deleteAll(webs);
    deleteAll(crystals);
    deleteAll(clouds);
    deleteAll(powerups);
    // The objective item was deleted with the power-up list above; this only drops the pointer.
    objectiveItem = nullptr;
    for (Explosion*& explosion : explosions) {
        // Explosions go back to their pools through release rather than delete.
        Explosion::release(&explosion);
    }
    explosions.clear();
    deleteAll(projectiles);
    // Each wave's ships are owned though not yet in play, so they are deleted wave by wave.
    for (auto& wave : waves) {
        deleteAll(wave.second);
    }
    waves.clear();
    deleteAll(ships);
    deleteAll(planets);
    deleteAll(asteroids);
    deleteOne(tileMap);
    deleteOne(wormhole);
    deleteOne(comet);
    deleteOne(light);
    deleteOne(backdrop);
    deleteOne(statusPanel);
    deleteOne(sectorMap);
    deleteOne(starfield);
    deleteOne(objectiveCheck);
    deleteOne(arrow);
}

void Sector::setBackdrop(GphRect* picture) {
    replaceOwned(backdrop, picture);
}

void Sector::setStarfield(Starfield* field) {
    replaceOwned(starfield, field);
}

void Sector::setLight(GphLight* sceneLight) {
    replaceOwned(light, sceneLight);
}

void Sector::setTileMap(TileMap* map) {
    replaceOwned(tileMap, map);
}

void Sector::setComet(Comet* newComet) {
    replaceOwned(comet, newComet);
}

void Sector::setWormhole(Wormhole* gate) {
    replaceOwned(wormhole, gate);
}

void Sector::setPlayAreaSize(int side) {
    resize(side, side);
    centrePlayer();
}

// ---- Target queries ----

bool Sector::isSparedFreighter(const Ship* candidate) const {
    // Alien freighters are spared only while boarding a freighter is the objective.
    return objectiveKind == ObjectiveKind::BoardFreighter &&
           candidate->getType() == ShipType::AlienFreighter;
}

bool Sector::isHostileTarget(const Ship* asker, const Ship* candidate) const {
    // The sides differ when exactly one of the two is an earth ship.
    return candidate->isEarthShip() != asker->isEarthShip() &&
           candidate->getType() != ShipType::DisabledShip && !isSparedFreighter(candidate) &&
           !isInactiveStation(candidate);
}

bool Sector::isLargeTarget(const Ship* asker, const Ship* candidate) const {
    if (candidate->isEarthShip() == asker->isEarthShip()) {
        return false;
    }
    // Any big kind counts, and a space station counts too once it is active.
    const bool activeStation =
        candidate->getType() == ShipType::AlienSpaceStation && candidate->isActive();
    return shipKind(candidate->getType()).largeTarget || activeStation;
}

bool Sector::isHomingTarget(const Ship* candidate) const {
    return !candidate->isEarthShip() && candidate->getType() != ShipType::DisabledShip &&
           !isSparedFreighter(candidate);
}

Sprite* Sector::findNearestHostile(const Ship* asker, double& distance) const {
    NearestSearch<Sprite> search(wrap, asker->getGraphicCoord());
    // A ship farther than the player, when he is weighed last, never wins.
    const double bound = NearestSearch<Sprite>::kBoundSquared;
    // For an alien asker the search need not reach past the player. An earth asker, which never
    // weighs the player, uses the full bound.
    const double farthest =
        asker->isEarthShip() ? bound
                             : std::min(bound, search.squaredDistanceTo(player->getGraphicCoord()));
    offerShips(search, asker->getGraphicCoord(), farthest,
               [&](const Ship* ship) { return isHostileTarget(asker, ship); });
    if (!asker->isEarthShip()) {
        // forget drops every ship offered above, so only the player is left to be found.
        if (aliensTargetPlayerOnly) {
            search.forget();
        }
        search.consider(player);
    }
    return search.result(distance);
}

Sprite* Sector::findNearestLargeTarget(const Ship* asker, double& distance) const {
    NearestSearch<Sprite> search(wrap, asker->getGraphicCoord());
    // This query scans the whole ship list without the place grid.
    for (Ship* ship : ships) {
        if (isLargeTarget(asker, ship)) {
            search.consider(ship);
        }
    }
    // The player comes last, so a ship at the same distance keeps the win.
    if (!asker->isEarthShip()) {
        search.consider(player);
    }
    return search.result(distance);
}

Ship* Sector::findNearestLargeShip(const Ship* asker, double& distance) const {
    NearestSearch<Ship> search(wrap, asker->getGraphicCoord());
    for (Ship* ship : ships) {
        if (isLargeTarget(asker, ship)) {
            search.consider(ship);
        }
    }
    return search.result(distance);
}

Sprite* Sector::findHomingTarget(const Sprite* asker, double& distance) const {
    NearestSearch<Ship> search(wrap, asker->getGraphicCoord());
    for (Ship* ship : ships) {
        if (isHomingTarget(ship)) {
            search.consider(ship);
        }
    }
    return search.result(distance);
}

Ship* Sector::findNearestDisabledShip(const Sprite* asker, double& distance) const {
    NearestSearch<Ship> search(wrap, asker->getGraphicCoord());
    for (Ship* ship : ships) {
        if (ship->getType() == ShipType::DisabledShip) {
            search.consider(ship);
        }
    }
    return search.result(distance);
}

int Sector::countAlienFighters() const {
    return countShipsOf(ShipCategory::AlienFighter);
}

int Sector::countEscortShips() const {
    return countShipsOf(ShipCategory::Escort);
}

int Sector::countShipsOf(ShipCategory category) const {
    // Counts by the kind's category, so ships of either side in that category count.
    return static_cast<int>(std::count_if(ships.begin(), ships.end(), [category](const Ship* ship) {
        return shipKind(ship->getType()).category == category;
    }));
}

bool Sector::isCarrier(const Ship* ship) {
    return shipKind(ship->getType()).docksDisabledShips;
}

template <typename Candidate, typename Test>
void Sector::offerShips(NearestSearch<Candidate>& search, const ShpCoord& from,
                        double farthestSquared, Test test) const {
    // Outside the ship phase no places are kept, so every ship is tested.
    if (!shipPlacesKept) {
        for (Ship* ship : ships) {
            if (test(ship)) {
                search.consider(ship);
            }
        }
        return;
    }
    // Squares twice as wide each round, until the nearest found lies inside
    // the square, so that every ship outside it is farther.
    for (double reach = PlayAreaGrid::kCellSize;; reach *= 2) {
        // Each round starts over, since the bigger square holds the smaller one's ships again.
        // Example: from reach r, a best at squared distance 3r² fails r², passes 4r² once reach is
        // 2r, and the search ends there.
        search.forget();
        for (int id : shipPlaceGrid.near(from.getX(), from.getY(), reach, reach)) {
            if (test(placedShips[id])) {
                search.consider(placedShips[id]);
            }
        }
        const double covered = reach * reach;
        // It also ends once the square reaches the bound given, beyond which nothing can win, or
        // spans the whole grid.
        if (search.foundSquared() <= covered || covered >= farthestSquared ||
            shipPlaceGrid.spansEverything(reach)) {
            return;
        }
    }
}

void Sector::noteShipPlaces() {
    // Ids are indices into this copy of the list, in list order, and each ship is added as a point
    // with zero extents.
    placedShips.assign(ships.begin(), ships.end());
    // The cursor starts at id 0 because the ship phase walks the list from the front.
    shipPlaceCursor = 0;
    shipPlaceGrid.clear(wrap);
    for (std::size_t id = 0; id < placedShips.size(); ++id) {
        const ShpCoord& centre = placedShips[id]->getGraphicCoord();
        shipPlaceGrid.add(static_cast<int>(id), centre.getX(), centre.getY(), 0, 0);
    }
    shipPlacesKept = true;
}

int Sector::findShipPlace(const Ship* ship) {
    if (!shipPlacesKept) {
        return -1;
    }
    // The ship phase asks in list order, that is in the order of the ids:
    // the search starts where the last one was found and goes round once.
    const auto cursor = placedShips.begin() + static_cast<std::ptrdiff_t>(shipPlaceCursor);
    // Example: with the cursor at 3 and the ship at id 1, the first find reaches the end, and the
    // second scans ids 0 to 2 and finds it.
    auto found = std::find(cursor, placedShips.end(), ship);
    if (found == placedShips.end()) {
        found = std::find(placedShips.begin(), cursor, ship);
        // An unsuccessful second find returns its end, which is the cursor, so the ship is not
        // among the places.
        if (found == cursor) {
            return -1;
        }
    }
    // The next lookup starts from this id, so ships asked for in list order are each found within
    // a couple of compares.
    shipPlaceCursor = static_cast<std::size_t>(found - placedShips.begin());
    return static_cast<int>(shipPlaceCursor);
}

void Sector::placeShipAgain(const Ship* ship) {
    const int id = findShipPlace(ship);
    if (id >= 0) {
        const ShpCoord& centre = ship->getGraphicCoord();
        // The same id moves to the ship's new centre, still as a point.
        shipPlaceGrid.move(id, centre.getX(), centre.getY(), 0, 0);
    }
}

void Sector::forgetShipPlace(const Ship* ship) {
    const int id = findShipPlace(ship);
    if (id >= 0) {
        shipPlaceGrid.remove(id);
        placedShips[id] = nullptr;  // the ship is about to go: its address may come again
    }
}

// ---- Objective targets, seen from the player ----

template <typename Test>
Ship* Sector::findNearestShipFromPlayer(double& bearing, Test test) const {
    NearestSearch<Ship> search(wrap, player->getGraphicCoord());
    for (Ship* ship : ships) {
        if (test(ship)) {
            search.consider(ship);
        }
    }
    return search.resultWithBearing(bearing);
}

Ship* Sector::findNearestAlien(double& bearing) const {
    return findNearestShipFromPlayer(bearing,
                                     [](const Ship* ship) { return !ship->isEarthShip(); });
}

Ship* Sector::findNearestAlienExceptStation(double& bearing) const {
    return findNearestShipFromPlayer(bearing, [](const Ship* ship) {
        return !ship->isEarthShip() && ship->getType() != ShipType::AlienSpaceStation;
    });
}

Ship* Sector::findNearestAlienExceptFreighter(double& bearing) const {
    return findNearestShipFromPlayer(bearing, [](const Ship* ship) {
        return !ship->isEarthShip() && ship->getType() != ShipType::AlienFreighter;
    });
}

Ship* Sector::findNearestFreighter(double& bearing) const {
    return findNearestShipFromPlayer(
        bearing, [](const Ship* ship) { return ship->getType() == ShipType::AlienFreighter; });
}

Ship* Sector::findNearestStructure(double& bearing) const {
    return findNearestShipFromPlayer(bearing, [](const Ship* ship) {
        return shipKind(ship->getType()).category == ShipCategory::Structure;
    });
}

Ship* Sector::findNearestCommandShip(double& bearing) const {
    return findNearestShipFromPlayer(bearing, [](const Ship* ship) { return isCarrier(ship); });
}

Ship* Sector::findNearestRescueTarget(double& bearing) const {
    NearestSearch<Ship> search(wrap, player->getGraphicCoord());
    for (Ship* ship : ships) {
        const Towable* towable = ship->getTowable();
        // Ships that cannot be towed, or that are already handed to a carrier, are skipped.
        if (towable == nullptr || towable->hasCarrier()) {
            continue;
        }
        if (towable->isInTow()) {
            // Once any ship is in tow, the result is the nearest command ship instead, and the
            // rest of the list is not looked at.
            return findNearestCommandShip(bearing);  // where the towed ship goes
        }
        search.consider(ship);
    }
    return search.resultWithBearing(bearing);
}

Ship* Sector::findNearestUncapturedSatellite(double& bearing) const {
    return findNearestShipFromPlayer(bearing, [](const Ship* ship) {
        const Capturable* capturable = ship->getCapturable();
        return capturable != nullptr && !capturable->isCaptured();
    });
}

Asteroid* Sector::findNearestAsteroid(double& bearing) const {
    return findNearestAsteroidWhere(bearing, [](const Asteroid*) { return true; });
}

Asteroid* Sector::findNearestAsteroidBase(double& bearing) const {
    return findNearestAsteroidWhere(bearing,
                                    [](const Asteroid* asteroid) { return asteroid->isBase(); });
}

template <typename Test>
Asteroid* Sector::findNearestAsteroidWhere(double& bearing, Test test) const {
    NearestSearch<Asteroid> search(wrap, player->getGraphicCoord());
    for (Asteroid* asteroid : asteroids) {
        if (test(asteroid)) {
            // Rocks are measured from their own coordinate, not from a graphic's centre.
            search.consider(asteroid, asteroid->getCoord());
        }
    }
    return search.resultWithBearing(bearing);
}

Crystal* Sector::findNearestCrystal(double& bearing) const {
    NearestSearch<Crystal> search(wrap, player->getGraphicCoord());
    for (Crystal* crystal : crystals) {
        search.consider(crystal);
    }
    return search.resultWithBearing(bearing);
}

// ---- The screen's calls ----

void Sector::pause() {
    statusPanel->pauseAlarm();
}

void Sector::resume() {
    statusPanel->resumeAlarm();
}

void Sector::refreshScore(int score) {
    // The special value shows chapterPoints; any other score is shown as given.
    statusPanel->setScore(score == kChapterPointsShown ? chapterPoints : score);
    statusPanel->update(0);
}

void Sector::getBattleStatus(int& smallAliens, int& largeAliens, int& pendingWaves,
                             bool& bossPresent, bool& nearlyWon) const {
    // These counts are local; only the two alien counts go back to the caller, added to what he
    // passed in.
    int disabledShips = 0;
    int satellites = 0;
    int bases = 0;
    for (const Ship* ship : ships) {
        const ShipType type = ship->getType();
        const ShipKind& kind = shipKind(type);
        if (kind.isSmallAlien()) {
            ++smallAliens;
        } else if (kind.isLargeAlien()) {
            ++largeAliens;
        }
        // A boss kind counts only while the boss fight flag is set.
        if (kind.boss && bossFight) {
            bossPresent = true;
        }
        // Each comparison adds 0 or 1.
        disabledShips += type == ShipType::DisabledShip;
        satellites += type == ShipType::AlienSatellite2;
        bases += type == ShipType::AlienBase;
    }
    pendingWaves = static_cast<int>(waves.size());
    // The nearly-won test sees the alien totals including whatever the caller passed in.
    if (isNearlyWon({smallAliens, largeAliens, disabledShips, satellites, bases})) {
        nearlyWon = true;
    }
}

bool Sector::isNearlyWon(const ShipCounts& counts) const {
    using K = ObjectiveKind;
    // An objective kind with no case here, such as kNoObjective, falls through to the final false.
    switch (objectiveKind) {
        case K::DestroyAsteroids:
            // Fewer than 2 rocks left counts as nearly won, so 1 or 0.
            return asteroids.size() < kNearlyDoneAsteroids;
        case K::DestroyEnemies:
        case K::TouchCometAfterEnemies:
        case K::BoardFreighter:
        case K::DefendCommandShip:
        case K::DestroyEnemiesSpareFreighters:
        case K::ProtectSpaceStation:
        case K::DestroyEnemiesSpareStation:
            // Every wave must have come in, no large alien may be left, and at most 4 small ones.
            return waves.empty() && counts.largeAliens == 0 &&
                   counts.smallAliens <= kNearlyDoneSmallAliens;
        case K::RescueDisabledShips:
            // Holds only when the chapter set the flag and exactly one disabled ship is left.
            return nearlyWonWithOneRescueLeft && counts.disabledShips == 1;
        case K::CaptureSatellites:
            return counts.satellites < kNearlyDoneSatellites;
        case K::DestroyBasesCollectItem:
            return counts.bases < kNearlyDoneBases;
        case K::RescueThenDestroyEnemies:
            return counts.disabledShips < kNearlyDoneDisabledShips;
        case K::CollectCrystals:
            return crystals.size() < kNearlyDoneCrystals;
        case K::RescueDisabledShipsAlt:
        case K::ReachPlanet:
        case K::DestroyStationThenEnterWormhole:
        case K::DestroyAsteroidBasesThenDock:
        case K::DestroyComTowersAndPlants:
            return false;
    }
    return false;
}

// ---- New power-ups ----

void Sector::addPowerup(Powerup* powerup) {
    // Every new power-up goes both into the owned list and onto the minimap.
    powerups.push_back(powerup);
    sectorMap->addPowerup(powerup);
}

void Sector::dropPowerup(const ShpCoord& point, bool fromAsteroid) {
    // Example: an alien ship at a difficulty numbered 0 uses the entry 40, so rolls 0 to 40 go on.
    const int threshold = fromAsteroid ? kAsteroidDropThreshold : shipDropThreshold(difficulty);
    if (std::rand() % kPercent > threshold) {
        return;
    }
    // The pool depends on the chapter, the fire-upgrade flag, the multiplier, the power-ups
    // already in play and the player. One entry is drawn from it at random.
    const std::vector<PowerupKind> pool =
        makeDropPool(chapter, firstFireUpgradeOnly, scoreMultiplier, powerups, *player);
    const PowerupKind kind = pool[std::rand() % pool.size()];
    addPowerup(new Powerup(player, kind, point.getX(), point.getY()));
}

void Sector::scatterPowerups(const std::list<PowerupKind>& kinds, double x, double y) {
    // A lone kind goes at the point itself rather than on the circle.
    if (kinds.size() == 1) {
        addPowerup(new Powerup(player, kinds.front(), x, y));
        return;
    }
    // Example: 4 kinds give steps of 90 degrees and land at (x+40, y), (x, y+40), (x-40, y) and
    // (x, y-40). An empty list adds nothing, as the loop never runs.
    const double stepDeg = kFullTurnDeg / static_cast<double>(kinds.size());
    double angleDeg = 0;
    for (PowerupKind kind : kinds) {
        const double radians = angleDeg * kDegreesToRadians;
        addPowerup(new Powerup(player, kind, x + kScatterRadius * std::cos(radians),
                               y + kScatterRadius * std::sin(radians)));
        angleDeg += stepDeg;
    }
}

// ---- Drawing ----

void Sector::draw() {
    // The painter draws the play area first, so the arrow, the minimap and the status panel lie
    // over it in that order.
    SectorPainter(*this).draw();
    arrow->draw(*player);
    sectorMap->draw();
    statusPanel->draw();
}
