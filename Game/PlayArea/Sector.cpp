#include "Game/PlayArea/Sector.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphRect.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Projectile.h"
#include "Game/PlayArea/Starfield.h"
#include "Game/PlayArea/TileMap.h"
#include "Game/PlayArea/Web.h"
#include "Game/PlayArea/WorldWrap.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/Ships/Ship.h"

namespace {

const int kStandardSize = 5000;
const int kFirstChapterSize = 3000;
const int kWideSize = 7500;
const int kWidestSize = 10000;

bool isBigShipType(ShipType type) {
    return isShipTypeOneOf(
        type,
        {ShipType::EarthCommandShip, ShipType::EarthStation, ShipType::AlienMotherShip,
         ShipType::AlienCapitalShip2, ShipType::AlienCapitalShip1, ShipType::AlienCapitalShip3,
         ShipType::JovianBaseShip, ShipType::AlienComTower, ShipType::AlienGeothermalPlant});
}

bool isInactiveStation(const Ship* ship) {
    return ship->getType() == ShipType::AlienSpaceStation && !ship->isActive();
}

// Deletes every object of an owned list and empties it.
template <typename Object>
void deleteAll(std::list<Object*>& objects) {
    for (Object* object : objects) {
        delete object;
    }
    objects.clear();
}

// Deletes an owned object and clears its pointer.
template <typename Object>
void deleteOne(Object*& object) {
    delete object;
    object = nullptr;
}

// Deletes the owned object and takes the new one in its place.
template <typename Object>
void replaceOwned(Object*& slot, Object* replacement) {
    delete slot;
    slot = replacement;
}

// The nearest of the candidates offered, by the squared distance from the
// asker to each candidate's image nearest him; only a strictly nearer
// candidate replaces the one found.
template <typename Candidate>
class NearestSearch {
public:
    explicit NearestSearch(const ShpCoord& from) : from(from) {}

    void consider(Candidate* candidate) {
        ShpCoord image;
        wrapOffset(from, candidate->getGraphicCoord(), image);
        const double dx = image.getX() - from.getX();
        const double dy = image.getY() - from.getY();
        const double squared = dx * dx + dy * dy;
        if (squared < bestSquared) {
            bestSquared = squared;
            found = candidate;
        }
    }
    // Drops what was found and starts again from the bound.
    void forget() {
        found = nullptr;
        bestSquared = Sector::kSearchBoundSquared;
    }
    Candidate* result(double& distance) const {
        distance = std::sqrt(bestSquared);
        return found;
    }

private:
    const ShpCoord& from;
    Candidate* found = nullptr;
    double bestSquared = Sector::kSearchBoundSquared;
};

}  // namespace

Sector::Sector(Application* application, GameWindow* gameWindow, Player* player, int difficulty,
               int chapter)
    : application(application),
      gameWindow(gameWindow),
      difficulty(difficulty),
      chapter(chapter),
      width(kStandardSize),
      height(kStandardSize),
      halfWidth(kStandardSize / 2),
      halfHeight(kStandardSize / 2),
      player(player) {
    sizeByChapter();
    setPlayArea(*this);
    buildChapter();
}

Sector::~Sector() {
    deleteAll(webs);
    deleteAll(crystals);
    deleteAll(clouds);
    for (Explosion*& explosion : explosions) {
        Explosion::release(&explosion);
    }
    explosions.clear();
    deleteAll(projectiles);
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
    deleteOne(starfield);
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

void Sector::sizeByChapter() {
    int size = kStandardSize;
    if (chapter == 1) {
        size = kFirstChapterSize;
    } else if (chapter == 4 || chapter == 9) {
        size = kWideSize;
    } else if (chapter == 12 || chapter == 14) {
        size = kWidestSize;
    }
    width = height = size;
    halfWidth = halfHeight = size / 2;
}

// ---- Target queries ----

bool Sector::isSparedFreighter(const Ship* candidate) const {
    return objectiveKind == ObjectiveKind::BoardFreighter &&
           candidate->getType() == ShipType::AlienFreighter;
}

bool Sector::isHostileTarget(const Ship* asker, const Ship* candidate) const {
    return candidate->isEarthShip() != asker->isEarthShip() &&
           candidate->getType() != ShipType::DisabledShip && !isSparedFreighter(candidate) &&
           !isInactiveStation(candidate);
}

bool Sector::isLargeTarget(const Ship* asker, const Ship* candidate) const {
    if (candidate->isEarthShip() == asker->isEarthShip()) {
        return false;
    }
    const bool activeStation =
        candidate->getType() == ShipType::AlienSpaceStation && candidate->isActive();
    return isBigShipType(candidate->getType()) || activeStation;
}

bool Sector::isHomingTarget(const Ship* candidate) const {
    return !candidate->isEarthShip() && candidate->getType() != ShipType::DisabledShip &&
           !isSparedFreighter(candidate);
}

Sprite* Sector::findNearestHostile(const Ship* asker, double& distance) const {
    NearestSearch<Sprite> search(asker->getGraphicCoord());
    for (Ship* ship : ships) {
        if (isHostileTarget(asker, ship)) {
            search.consider(ship);
        }
    }
    if (!asker->isEarthShip()) {
        if (aliensTargetPlayerOnly) {
            search.forget();
        }
        search.consider(player);
    }
    return search.result(distance);
}

Sprite* Sector::findNearestLargeTarget(const Ship* asker, double& distance) const {
    NearestSearch<Sprite> search(asker->getGraphicCoord());
    for (Ship* ship : ships) {
        if (isLargeTarget(asker, ship)) {
            search.consider(ship);
        }
    }
    if (!asker->isEarthShip()) {
        search.consider(player);
    }
    return search.result(distance);
}

Ship* Sector::findNearestLargeShip(const Ship* asker, double& distance) const {
    NearestSearch<Ship> search(asker->getGraphicCoord());
    for (Ship* ship : ships) {
        if (isLargeTarget(asker, ship)) {
            search.consider(ship);
        }
    }
    return search.result(distance);
}

Ship* Sector::findHomingTarget(const Sprite* asker, double& distance) const {
    NearestSearch<Ship> search(asker->getGraphicCoord());
    for (Ship* ship : ships) {
        if (isHomingTarget(ship)) {
            search.consider(ship);
        }
    }
    return search.result(distance);
}

Ship* Sector::findNearestDisabledShip(const Sprite* asker, double& distance) const {
    NearestSearch<Ship> search(asker->getGraphicCoord());
    for (Ship* ship : ships) {
        if (ship->getType() == ShipType::DisabledShip) {
            search.consider(ship);
        }
    }
    return search.result(distance);
}

int Sector::countAlienFighters() const {
    return static_cast<int>(std::count_if(ships.begin(), ships.end(), [](const Ship* ship) {
        return isShipTypeOneOf(
            ship->getType(),
            {ShipType::AlienScoutShip, ShipType::AlienFighterShip, ShipType::AlienBomberShip,
             ShipType::AlienAce1, ShipType::AlienAce2, ShipType::AlienAce3});
    }));
}

int Sector::countEscortShips() const {
    return static_cast<int>(std::count_if(ships.begin(), ships.end(), [](const Ship* ship) {
        return isShipTypeOneOf(ship->getType(), {ShipType::EarthShip, ShipType::JovianShip});
    }));
}
