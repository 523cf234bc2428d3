// The objective check of the play area's frame: for each kind of objective,
// when the chapter fails, when the objective is met and how (a countdown or
// a win on the next frame), and where the objective arrow points meanwhile.

#include <algorithm>

#include "Game/PlayArea/Angles.h"
#include "Game/PlayArea/ChapterListener.h"
#include "Game/PlayArea/ObjectiveArrow.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/StatusPanel.h"
#include "Game/PlayArea/WorldWrap.h"
#include "Game/Ships/Ship.h"

void Sector::checkObjective(int ms) {
    using K = ObjectiveKind;
    double bearing = 0;
    switch (objectiveKind) {
        case K::DestroyEnemies:
            if (waves.empty() && !hasAlienShip()) {
                countDownWin(ms);
            } else {
                aimArrow(findNearestAlien(bearing), bearing);
            }
            break;
        case K::RescueDisabledShips:
        case K::RescueDisabledShipsAlt:
            if (!hasCommandShip()) {
                failChapter();
            } else if (!hasShipOfType(ShipType::DisabledShip)) {
                winAtOnce();
            }
            break;
        case K::BoardFreighter:
            if (ships.size() == 1 && waves.empty()) {
                aimArrow(findNearestFreighter(bearing), bearing);
            } else {
                aimArrow(findNearestAlienExceptFreighter(bearing), bearing);
            }
            break;
        case K::CaptureSatellites:
            if (!hasShipOfType(ShipType::AlienSatellite2)) {
                winAtOnce();
            }
            break;
        case K::DestroyBasesCollectItem:
            if (!hasShipOfType(ShipType::AlienBase) && objectiveItem == nullptr) {
                countDownWin(ms);
            } else if (objectiveItem != nullptr) {
                aimArrowAtObject(objectiveItem, objectiveItem->getGraphicCoord());
            } else {
                aimArrow(findNearestStructure(bearing), bearing);
            }
            break;
        case K::DefendCommandShip:
            if (!hasCommandShip()) {
                failChapter();
            } else if (waves.empty() && !hasAlienShip()) {
                countDownWin(ms);
            }
            aimArrow(findNearestCommandShip(bearing), bearing);
            break;
        case K::RescueThenDestroyEnemies:
            if (!hasCommandShip()) {
                failChapter();
            } else if (!hasShipOfType(ShipType::DisabledShip)) {
                objectiveKind = K::DestroyEnemies;
            } else {
                aimArrow(findNearestCommandShip(bearing), bearing);
            }
            break;
        case K::DestroyEnemiesSpareFreighters:
            if (waves.empty() && !hasAlienShipOtherThan(ShipType::AlienFreighter)) {
                countDownWin(ms);
            } else {
                aimArrow(findNearestAlienExceptFreighter(bearing), bearing);
            }
            break;
        case K::ProtectSpaceStation:
            if (!hasShipOfType(ShipType::AlienSpaceStation)) {
                failChapter();
            } else if (ships.size() == 1) {
                countDownWin(ms);
            } else {
                aimArrow(findNearestAlienExceptStation(bearing), bearing);
            }
            break;
        case K::DestroyEnemiesSpareStation:
            if (!hasAlienShipOtherThan(ShipType::AlienSpaceStation)) {
                countDownWin(ms);
            } else {
                aimArrow(findNearestAlienExceptStation(bearing), bearing);
            }
            break;
        case K::DestroyComTowersAndPlants:
            if (!hasShipOfType(ShipType::AlienComTower) &&
                !hasShipOfType(ShipType::AlienGeothermalPlant)) {
                countDownWin(ms);
            } else {
                aimArrow(findNearestStructure(bearing), bearing);
            }
            break;
        default:
            break;
    }
}

void Sector::failChapter() {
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
    return hasShipOfType(ShipType::EarthCommandShip) || hasShipOfType(ShipType::JovianBaseShip);
}

// ---- The objective arrow ----

template <typename Target>
void Sector::aimArrow(const Target* target, double bearing) {
    if (!player->isArrowShown()) {
        return;
    }
    if (target == nullptr || target->isInView()) {
        arrow->hide();
    } else {
        arrow->pointAlong(*player, bearing);
    }
}

template <typename Target>
void Sector::aimArrowAtObject(const Target* target, const ShpCoord& position) {
    ShpCoord image;
    const ShpCoord& from = player->getGraphicCoord();
    wrapOffset(from, position, image);
    aimArrow(target, bearingDeg(image.getX() - from.getX(), image.getY() - from.getY()));
}
