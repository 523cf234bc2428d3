// The objective check of the play area's frame: for each kind of objective,
// when the chapter fails, when the objective is met and how (a countdown or
// a win on the next frame), and where the objective arrow points meanwhile.

#include <algorithm>

#include "Game/PlayArea/Angles.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/ChapterListener.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/ObjectiveArrow.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/StatusPanel.h"
#include "Game/PlayArea/WorldWrap.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/Ships/Ship.h"

// Each frame, checkObjective switches on the sector's objective kind and does one of three things:
// it fails the chapter through failChapter, finishes the chapter through countDownWin or
// winAtOnce, or aims the objective arrow at the next thing to deal with. The arrow helpers are
// shared by every kind. aimArrowAtNearest runs one of the findNearest queries through a member
// pointer, and the query fills in a bearing. aimArrowAtObject instead derives the bearing from the
// wrapped offset to one fixed object. Both end in pointArrow. The has… predicates scan the ships
// list by type or by whether a ship is an Earth ship. The elapsed milliseconds reach only
// countDownWin, directly or through checkPlanetObjective.
void Sector::checkObjective(int ms) {
    using K = ObjectiveKind;
    switch (objectiveKind) {
        case K::DestroyAsteroids:
            if (asteroids.empty()) {
                countDownWin(ms);
            } else {
                aimArrowAtNearest(&Sector::findNearestAsteroid);
            }
            break;
        case K::DestroyEnemies:
            // Enemies count as beaten only when no wave is left in waves and every remaining ship
            // is an Earth ship.
            if (waves.empty() && !hasAlienShip()) {
                countDownWin(ms);
            } else {
                aimArrowAtNearest(&Sector::findNearestAlien);
            }
            break;
        case K::RescueDisabledShips:
        case K::RescueDisabledShipsAlt:
            // Losing the command ship fails the chapter before the rescue is even checked. Once no
            // disabled ship remains, the chapter is won on this frame with no countdown.
            if (!hasCommandShip()) {
                failChapter();
            } else if (!hasShipOfType(ShipType::DisabledShip)) {
                winAtOnce();
            } else {
                aimArrowAtNearest(&Sector::findNearestRescueTarget);
            }
            break;
        case K::TouchCometAfterEnemies:
            checkCometObjective();
            break;
        case K::BoardFreighter:
            // While exactly one ship is left and no wave is pending, the arrow points at the
            // freighter. Otherwise it points at the nearest alien that is not a freighter. This
            // kind never wins or fails in this function.
            if (ships.size() == 1 && waves.empty()) {
                aimArrowAtNearest(&Sector::findNearestFreighter);
            } else {
                aimArrowAtNearest(&Sector::findNearestAlienExceptFreighter);
            }
            break;
        case K::ReachPlanet:
            checkPlanetObjective(ms);
            break;
        case K::CaptureSatellites:
            // Met as soon as no ship of type AlienSatellite2 remains in the ships list.
            if (!hasShipOfType(ShipType::AlienSatellite2)) {
                winAtOnce();
            } else {
                aimArrowAtNearest(&Sector::findNearestUncapturedSatellite);
            }
            break;
        case K::DestroyBasesCollectItem:
            // The countdown needs both conditions: every alien base gone and objectiveItem null.
            // While the item exists, the arrow follows it even if bases remain. Only after that
            // does the arrow fall back to the nearest structure.
            if (!hasShipOfType(ShipType::AlienBase) && objectiveItem == nullptr) {
                countDownWin(ms);
            } else if (objectiveItem != nullptr) {
                aimArrowAtObject(objectiveItem, objectiveItem->getGraphicCoord());
            } else {
                aimArrowAtNearest(&Sector::findNearestStructure);
            }
            break;
        case K::DestroyStationThenEnterWormhole:
            checkWormholeObjective();
            break;
        case K::DefendCommandShip:
            if (!hasCommandShip()) {
                failChapter();
            } else if (waves.empty() && !hasAlienShip()) {
                countDownWin(ms);
            }
            // This runs on every frame, even on the frame that fails and during the countdown. It
            // points at the ship being defended, not at the attackers.
            aimArrowAtNearest(&Sector::findNearestCommandShip);
            break;
        case K::RescueThenDestroyEnemies:
            if (!hasCommandShip()) {
                failChapter();
            } else if (!hasShipOfType(ShipType::DisabledShip)) {
                // Switching the kind hands the sector to the DestroyEnemies rules from the next
                // call on. Nothing is won on this frame.
                objectiveKind = K::DestroyEnemies;
            } else {
                aimArrowAtNearest(&Sector::findNearestCommandShip);
            }
            break;
        case K::DestroyAsteroidBasesThenDock:
            checkDockingObjective();
            break;
        case K::CollectCrystals:
            if (crystals.empty()) {
                winAtOnce();
            } else {
                aimArrowAtNearest(&Sector::findNearestCrystal);
            }
            break;
        case K::DestroyEnemiesSpareFreighters:
            if (waves.empty() && !hasAlienShipOtherThan(ShipType::AlienFreighter)) {
                countDownWin(ms);
            } else {
                aimArrowAtNearest(&Sector::findNearestAlienExceptFreighter);
            }
            break;
        case K::ProtectSpaceStation:
            if (!hasShipOfType(ShipType::AlienSpaceStation)) {
                failChapter();
            } else if (ships.size() == 1) {
                countDownWin(ms);
            } else {
                aimArrowAtNearest(&Sector::findNearestAlienExceptStation);
            }
            break;
        case K::DestroyEnemiesSpareStation:
            // Pending waves are not consulted in this case. The countdown starts as soon as no
            // alien other than the station is in ships.
            if (!hasAlienShipOtherThan(ShipType::AlienSpaceStation)) {
                countDownWin(ms);
            } else {
                aimArrowAtNearest(&Sector::findNearestAlienExceptStation);
            }
            break;
        case K::DestroyComTowersAndPlants:
            // The countdown needs both structure types gone. Until then the arrow leads to the
            // nearest structure of any kind.
            if (!hasShipOfType(ShipType::AlienComTower) &&
                !hasShipOfType(ShipType::AlienGeothermalPlant)) {
                countDownWin(ms);
            } else {
                aimArrowAtNearest(&Sector::findNearestStructure);
            }
            break;
    }
}

// Does nothing while no comet exists. The win needs the comet touching the player, an empty ships
// list (Earth ships included) and no pending wave. Until the aliens are gone the arrow leads to
// them; afterwards it leads to the comet.
void Sector::checkCometObjective() {
    if (comet == nullptr) {
        return;
    }
    if (comet->touchesPlayer(player) && ships.empty() && waves.empty()) {
        winAtOnce();
        return;
    }
    if (hasAlienShip()) {
        aimArrowAtNearest(&Sector::findNearestAlien);
    } else {
        aimArrowAtObject(comet, comet->getGraphicCoord());
    }
}

// pointArrowAt is used here instead of aimArrowAtObject, so the player's arrow setting is not
// checked. The arrow is re-aimed at the first planet in the list only while winTimer is 0.
void Sector::checkPlanetObjective(int ms) {
    if (isPlayerOverAPlanet()) {
        countDownWin(ms);
    } else if (winTimer == 0 && !planets.empty()) {
        const Planet* first = planets.front();
        pointArrowAt(first, first->getCoord());
    }
}

// The test is a square of side twice the radius, not a circle, and the strict comparisons leave
// out its edges. Example: a planet image at x 100 with radius 40 accepts player x from 60 up to,
// but not including, 140.
bool Sector::isPlayerOverAPlanet() const {
    const ShpCoord& centre = player->getGraphicCoord();
    return std::any_of(planets.begin(), planets.end(), [&](const Planet* planet) {
        ShpCoord image;
        // image receives the planet's position as wrap.offset maps it from the player's drawn
        // centre; the box test compares against that position, not the raw coordinate.
        wrap.offset(centre, planet->getCoord(), image);
        const double radius = planet->getRadius();
        return image.getX() - radius < player->getX() && player->getX() < image.getX() + radius &&
               image.getY() - radius < player->getY() && player->getY() < image.getY() + radius;
    });
}

void Sector::checkWormholeObjective() {
    // Entering the wormhole wins only once no alien space station remains.
    if (!hasShipOfType(ShipType::AlienSpaceStation) && wormhole != nullptr &&
        wormhole->containsPlayer(player)) {
        winAtOnce();
        return;
    }
    double bearing = 0;
    // This probe only learns whether any structure remains, and its bearing is discarded.
    // aimArrowAtNearest then runs the same query again.
    if (findNearestStructure(bearing) != nullptr) {
        aimArrowAtNearest(&Sector::findNearestStructure);
    } else if (wormhole != nullptr) {
        aimArrowAtObject(wormhole, wormhole->getGraphicCoord());
    }
}

void Sector::checkDockingObjective() {
    // While any asteroid is a base, only the arrow changes: it points at the nearest asteroid
    // base, or at the nearest structure when that query finds none.
    const bool baseLeft = std::any_of(asteroids.begin(), asteroids.end(),
                                      [](const Asteroid* asteroid) { return asteroid->isBase(); });
    if (baseLeft) {
        double bearing = 0;
        if (findNearestAsteroidBase(bearing) != nullptr) {
            aimArrowAtNearest(&Sector::findNearestAsteroidBase);
        } else {
            aimArrowAtNearest(&Sector::findNearestStructure);
        }
        return;
    }
    // Once the bases are gone, every space station is set fully opaque on each frame, and touching
    // any one of them wins. No arrow is aimed in this phase.
    for (Ship* ship : ships) {
        if (ship->getType() == ShipType::AlienSpaceStation) {
            ship->setAlpha(1.0f);
            if (ship->collidesWithPlayer(player)) {
                winAtOnce();
            }
        }
    }
}

void Sector::failChapter() {
    // The alarm is stopped before the listener hears of the failure. The listener may be null.
    statusPanel->stopAlarm();
    if (listener != nullptr) {
        listener->onChapterFailed();
    }
}

bool Sector::hasShipOfType(ShipType type) const {
    return std::any_of(ships.begin(), ships.end(),
                       [type](const Ship* ship) { return ship->getType() == type; });
}

bool Sector::hasAlienShip() const {
    return std::any_of(ships.begin(), ships.end(),
                       [](const Ship* ship) { return !ship->isEarthShip(); });
}

bool Sector::hasAlienShipOtherThan(ShipType type) const {
    return std::any_of(ships.begin(), ships.end(), [type](const Ship* ship) {
        return !ship->isEarthShip() && ship->getType() != type;
    });
}

bool Sector::hasCommandShip() const {
    // Either of two ship types counts as the command ship.
    return hasShipOfType(ShipType::EarthCommandShip) || hasShipOfType(ShipType::JovianBaseShip);
}

// ---- The objective arrow ----

template <typename Target>
void Sector::aimArrowAtNearest(Target* (Sector::*query)(double& bearing) const) {
    // While the player has the arrow turned off, the query is not run and the arrow is neither
    // moved nor hidden. Otherwise the query returns the nearest target, or null, and fills in
    // bearing.
    if (player->isArrowShown()) {
        double bearing = 0;
        const Target* target = (this->*query)(bearing);
        pointArrow(target, bearing);
    }
}

template <typename Target>
void Sector::pointArrow(const Target* target, double bearing) {
    // The arrow hides both when nothing is left to find and when the target is already on screen.
    // Otherwise it is placed around the player along the bearing.
    if (target == nullptr || target->isInView()) {
        arrow->hide();
    } else {
        arrow->pointAlong(*player, bearing);
    }
}

template <typename Target>
void Sector::aimArrowAtObject(const Target* target, const ShpCoord& position) {
    // Same gate as aimArrowAtNearest: while the arrow is turned off, nothing changes.
    if (player->isArrowShown()) {
        pointArrowAt(target, position);
    }
}

template <typename Target>
void Sector::pointArrowAt(const Target* target, const ShpCoord& position) {
    // The bearing runs from the player's drawn centre to the target's wrapped image, with dx
    // passed before dy to bearingDeg. The player's arrow setting is not checked here, so each
    // caller decides that.
    ShpCoord image;
    const ShpCoord& from = player->getGraphicCoord();
    wrap.offset(from, position, image);
    pointArrow(target, bearingDeg(image.getX() - from.getX(), image.getY() - from.getY()));
}
