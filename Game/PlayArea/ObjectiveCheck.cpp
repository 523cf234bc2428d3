/*
 * Judges one chapter objective per call and steers the objective arrow. check starts each call
 * from an Open verdict and reads the world through the ObjectiveView and the player. It then
 * either calls the win, countdown or fail helpers or aims the arrow; a few objectives have their
 * own check methods. The arrow helpers ask a view query for the nearest target and its bearing, or
 * work out the bearing to a given object's image nearest the ship. They hide the arrow when there
 * is no target or it is already in view.
 */
#include "Game/PlayArea/ObjectiveCheck.h"

#include <algorithm>
#include <list>

#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/ObjectiveArrow.h"
#include "Game/PlayArea/ObjectiveView.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Ship.h"

ObjectiveCheck::ObjectiveCheck(const ObjectiveView& world, const Player& player,
                               ObjectiveArrow& arrow)
    : world(world), player(player), arrow(arrow) {}

ObjectiveVerdict ObjectiveCheck::check(ObjectiveKind kind) {
    using K = ObjectiveKind;
    // Only the RescueThenDestroyEnemies branch sets the verdict directly; other branches leave it
    // Open unless a helper they call changes it.
    verdict = ObjectiveVerdict::Open;
    switch (kind) {
        case K::DestroyAsteroids:
            if (world.getAsteroids().empty()) {
                countDownWin();
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestAsteroid);
            }
            break;
        case K::DestroyEnemies:
            // Enemies count as gone only when no waves remain and no ship in the list is
            // non-Earth.
            if (world.getWaves().empty() && !hasAlienShip()) {
                countDownWin();
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestAlien);
            }
            break;
        case K::RescueDisabledShips:
        case K::RescueDisabledShipsAlt:
            // Losing the command ship is checked first, so it fails the chapter even if no
            // disabled ship is left.
            if (!hasCommandShip()) {
                failChapter();
            } else if (!hasShipOfType(ShipType::DisabledShip)) {
                winAtOnce();
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestRescueTarget);
            }
            break;
        case K::TouchCometAfterEnemies:
            checkCometObjective();
            break;
        case K::BoardFreighter:
            // With one ship and no waves left, the arrow turns to the freighter; otherwise it
            // leads to the other aliens. This objective never settles the verdict here.
            if (world.getShips().size() == 1 && world.getWaves().empty()) {
                aimArrowAtNearest(&ObjectiveView::findNearestFreighter);
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestAlienExceptFreighter);
            }
            break;
        case K::ReachPlanet:
            checkPlanetObjective();
            break;
        case K::CaptureSatellites:
            if (!hasShipOfType(ShipType::AlienSatellite2)) {
                winAtOnce();
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestUncapturedSatellite);
            }
            break;
        case K::DestroyBasesCollectItem: {
            const Powerup* objectiveItem = world.getObjectiveItem();
            // While the item exists, the arrow points at it ahead of any base; the countdown needs
            // both the bases and the item gone.
            if (!hasShipOfType(ShipType::AlienBase) && objectiveItem == nullptr) {
                countDownWin();
            } else if (objectiveItem != nullptr) {
                aimArrowAtObject(objectiveItem, objectiveItem->getGraphicCoord());
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestStructure);
            }
            break;
        }
        case K::DestroyStationThenEnterWormhole:
            checkWormholeObjective();
            break;
        case K::DefendCommandShip:
            if (!hasCommandShip()) {
                failChapter();
            } else if (world.getWaves().empty() && !hasAlienShip()) {
                countDownWin();
            }
            // Aimed even on the call that fails or counts down, so the arrow keeps leading to the
            // command ship.
            aimArrowAtNearest(&ObjectiveView::findNearestCommandShip);
            break;
        case K::RescueThenDestroyEnemies:
            if (!hasCommandShip()) {
                failChapter();
            } else if (!hasShipOfType(ShipType::DisabledShip)) {
                // Returned as is; no win or countdown is called for this objective.
                verdict = ObjectiveVerdict::DestroyEnemiesNext;
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestCommandShip);
            }
            break;
        case K::DestroyAsteroidBasesThenDock:
            checkDockingObjective();
            break;
        case K::CollectCrystals:
            if (world.getCrystals().empty()) {
                winAtOnce();
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestCrystal);
            }
            break;
        case K::DestroyEnemiesSpareFreighters:
            // Remaining freighters do not stop the countdown.
            if (world.getWaves().empty() && !hasAlienShipOtherThan(ShipType::AlienFreighter)) {
                countDownWin();
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestAlienExceptFreighter);
            }
            break;
        case K::ProtectSpaceStation:
            if (!hasShipOfType(ShipType::AlienSpaceStation)) {
                failChapter();
            } else if (world.getShips().size() == 1) {
                countDownWin();
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestAlienExceptStation);
            }
            break;
        case K::DestroyEnemiesSpareStation:
            // Unlike the other destroy objectives, waves still to come are not checked.
            if (!hasAlienShipOtherThan(ShipType::AlienSpaceStation)) {
                countDownWin();
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestAlienExceptStation);
            }
            break;
        case K::DestroyComTowersAndPlants:
            if (!hasShipOfType(ShipType::AlienComTower) &&
                !hasShipOfType(ShipType::AlienGeothermalPlant)) {
                countDownWin();
            } else {
                aimArrowAtNearest(&ObjectiveView::findNearestStructure);
            }
            break;
    }
    return verdict;
}

void ObjectiveCheck::checkCometObjective() {
    const Comet* comet = world.getComet();
    // No comet means no win and no arrow change on this call.
    if (comet == nullptr) {
        return;
    }
    // Touching the comet wins only once every ship and wave is gone, Earth ships included.
    if (comet->touchesPlayer(&player) && world.getShips().empty() && world.getWaves().empty()) {
        winAtOnce();
        return;
    }
    if (hasAlienShip()) {
        aimArrowAtNearest(&ObjectiveView::findNearestAlien);
    } else {
        aimArrowAtObject(comet, comet->getGraphicCoord());
    }
}

void ObjectiveCheck::checkPlanetObjective() {
    if (isPlayerOverAPlanet()) {
        countDownWin();
    } else if (world.getWinTimer() == 0 && !world.getPlanets().empty()) {
        const Planet* first = world.getPlanets().front();
        pointArrowAt(first, first->getCoord());
    }
}

bool ObjectiveCheck::isPlayerOverAPlanet() const {
    const std::list<Planet*>& planets = world.getPlanets();
    const ShpCoord& centre = player.getGraphicCoord();
    return std::any_of(planets.begin(), planets.end(), [&](const Planet* planet) {
        ShpCoord image;
        player.getWrap().offset(centre, planet->getCoord(), image);
        const double radius = planet->getRadius();
        // Strict box test: a planet image at x 1000 with radius 200 covers player x from 800 to
        // 1200, exclusive.
        return image.getX() - radius < player.getX() && player.getX() < image.getX() + radius &&
               image.getY() - radius < player.getY() && player.getY() < image.getY() + radius;
    });
}

void ObjectiveCheck::checkWormholeObjective() {
    const Wormhole* wormhole = world.getWormhole();
    // The station must be gone before the wormhole counts.
    if (!hasShipOfType(ShipType::AlienSpaceStation) && wormhole != nullptr &&
        wormhole->containsPlayer(&player)) {
        winAtOnce();
        return;
    }
    double bearing = 0;
    // The query runs once only to see whether any structure is left, then again inside
    // aimArrowAtNearest.
    if (world.findNearestStructure(bearing) != nullptr) {
        aimArrowAtNearest(&ObjectiveView::findNearestStructure);
    } else if (wormhole != nullptr) {
        aimArrowAtObject(wormhole, wormhole->getGraphicCoord());
    }
}

void ObjectiveCheck::checkDockingObjective() {
    const std::list<Asteroid*>& asteroids = world.getAsteroids();
    const bool baseLeft = std::any_of(asteroids.begin(), asteroids.end(),
                                      [](const Asteroid* asteroid) { return asteroid->isBase(); });
    if (baseLeft) {
        double bearing = 0;
        if (world.findNearestAsteroidBase(bearing) != nullptr) {
            aimArrowAtNearest(&ObjectiveView::findNearestAsteroidBase);
        } else {
            // When the base query finds nothing though a base asteroid remains, the arrow falls
            // back to the nearest structure.
            aimArrowAtNearest(&ObjectiveView::findNearestStructure);
        }
        return;
    }
    for (Ship* ship : world.getShips()) {
        if (ship->getType() == ShipType::AlienSpaceStation) {
            // With the bases gone, every space station is made fully opaque, and touching any one
            // of them wins.
            ship->setAlpha(1.0f);
            if (ship->collidesWithPlayer(&player)) {
                winAtOnce();
            }
        }
    }
}

bool ObjectiveCheck::hasShipOfType(ShipType type) const {
    const std::list<Ship*>& ships = world.getShips();
    return std::any_of(ships.begin(), ships.end(),
                       [type](const Ship* ship) { return ship->getType() == type; });
}

bool ObjectiveCheck::hasAlienShip() const {
    const std::list<Ship*>& ships = world.getShips();
    return std::any_of(ships.begin(), ships.end(),
                       [](const Ship* ship) { return !ship->isEarthShip(); });
}

bool ObjectiveCheck::hasAlienShipOtherThan(ShipType type) const {
    const std::list<Ship*>& ships = world.getShips();
    return std::any_of(ships.begin(), ships.end(), [type](const Ship* ship) {
        return !ship->isEarthShip() && ship->getType() != type;
    });
}

bool ObjectiveCheck::hasCommandShip() const {
    // Either ship type counts as the command ship.
    return hasShipOfType(ShipType::EarthCommandShip) || hasShipOfType(ShipType::JovianBaseShip);
}

// ---- The objective arrow ----

template <typename Target>
void ObjectiveCheck::aimArrowAtNearest(Target* (ObjectiveView::*query)(double& bearing) const) {
    // With the arrow switched off, the query is skipped and the arrow keeps its last state.
    if (player.isArrowShown()) {
        double bearing = 0;
        const Target* target = (world.*query)(bearing);
        pointArrow(target, bearing);
    }
}

template <typename Target>
void ObjectiveCheck::pointArrow(const Target* target, double bearing) {
    // A missing target or one already in view hides the arrow rather than pointing it.
    if (target == nullptr || target->isInView()) {
        arrow.hide();
    } else {
        arrow.pointAlong(player, bearing);
    }
}

template <typename Target>
void ObjectiveCheck::aimArrowAtObject(const Target* target, const ShpCoord& position) {
    if (player.isArrowShown()) {
        pointArrowAt(target, position);
    }
}

template <typename Target>
void ObjectiveCheck::pointArrowAt(const Target* target, const ShpCoord& position) {
    ShpCoord image;
    const ShpCoord& from = player.getGraphicCoord();
    // The bearing goes to the image nearest the ship, so across a wrap edge the arrow takes the
    // short way.
    player.getWrap().offset(from, position, image);
    pointArrow(target, bearingDeg(image.getX() - from.getX(), image.getY() - from.getY()));
}
