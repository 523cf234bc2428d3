// The play area's frame: Sector::update and its phases, in the order they
// run, with the combat rules, the reinforcement waves and the exchanges
// with particular ship classes that the phases apply.

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "Game/PlayArea/ChapterListener.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/Projectile.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayArea/StatusPanel.h"
#include "Game/PlayArea/WorldWrap.h"
#include "Game/Ships/Ship.h"

namespace {

const double kCameraDepth = 0;
const double kBackdropDepth = -20;
const double kShipDepth = -10;

// Waves wait while more aliens than this are fighting; their ships enter
// half the play area away from the player, this far apart along a side.
const int kWaveGateAliens = 2;
const double kWaveSpacing = 500;
const int kWaveSides = 4;
enum WaveSide { Below = 0, Left = 1, Right = 2, Above = 3 };

// Ramming.
const int kRamDamage = 1;
const int kMineRamArmorDamage = 2;
const int kMineRamHullDamage = 10;

// The chapter whose last base leaves the item the objective asks for.
const int kItemChapter = 13;

// Points of the bonus power-ups.
const int kBonus50 = 50;
const int kBonus100 = 100;
const int kBonus250 = 250;
const int kBonus500 = 500;

bool isUnrammable(const Ship* ship) {
    return ship->isEarthShip() ||
           isShipTypeOneOf(ship->getType(), {ShipType::Spider, ShipType::AlienSatellite2,
                                             ShipType::AlienFreighter, ShipType::AlienSpaceStation,
                                             ShipType::DisabledShip, ShipType::AlienBase});
}

bool isEmpProof(const Ship* ship) {
    return ship->isEarthShip() ||
           isShipTypeOneOf(
               ship->getType(),
               {ShipType::AlienCentipede, ShipType::AlienMillipede, ShipType::AlienSatellite2,
                ShipType::DisabledShip, ShipType::AlienConstructionBay1,
                ShipType::AlienConstructionBay2, ShipType::AlienGeothermalPlant});
}

// Capital ships, construction bays and the geothermal plant burn out in a
// sequence of blasts before they leave play.
bool isWreckType(const Ship* ship) {
    return isShipTypeOneOf(ship->getType(),
                           {ShipType::AlienCapitalShip2, ShipType::AlienCapitalShip1,
                            ShipType::AlienCapitalShip3, ShipType::AlienConstructionBay1,
                            ShipType::AlienConstructionBay2, ShipType::AlienGeothermalPlant});
}

// Aliens that hold back the next wave.
bool isFightingAlien(const Ship* ship) {
    return !ship->isEarthShip() &&
           !isShipTypeOneOf(ship->getType(), {ShipType::DisabledShip, ShipType::AlienSatellite2,
                                              ShipType::AlienBase, ShipType::AlienFreighter});
}

bool isJovian(const Ship* ship) {
    return isShipTypeOneOf(ship->getType(), {ShipType::JovianShip, ShipType::JovianBaseShip});
}

// Brings a coordinate back into [0, size], both ends kept, by whole steps.
double wrappedInto(double value, double size) {
    while (value < 0) {
        value += size;
    }
    while (value > size) {
        value -= size;
    }
    return value;
}

}  // namespace

void Sector::update(int ms, double seconds) {
    followPlayer();
    sectorMap->update();
    updatePowerups(ms, seconds);
    updateShips(ms, seconds);
    firePlayerShots();
    updateProjectiles(ms, seconds);
    releaseWaves(ms);
    updateStatusPanel(ms);
    countDownLoss(ms);
    if (endChapter(ms)) {
        return;
    }
    checkObjective(ms);
}

// ---- The camera ----

void Sector::followPlayer() {
    ShpCoord eye(player->getX(), player->getY(), kCameraDepth);
    GphWindow::getInstance()->getCamera()->setPosition(eye);
    if (backdrop != nullptr) {
        eye.setZ(kBackdropDepth);
        backdrop->setCoord(eye);
    }
}

// ---- Power-ups ----

void Sector::updatePowerups(int ms, double seconds) {
    for (auto at = powerups.begin(); at != powerups.end();) {
        Powerup* powerup = *at;
        if (powerup->update(ms, seconds) != 0) {
            sectorMap->removePowerup(powerup);
            if (powerup == objectiveItem) {
                objectiveItem = nullptr;
            }
            delete powerup;
            at = powerups.erase(at);
        } else if (!powerup->isCollected() && !player->isDestroyed() &&
                   player->touchesPickup(powerup)) {
            pickUp(powerup);  // visited again: it now grows and fades
        } else {
            ++at;
        }
    }
}

void Sector::pickUp(Powerup* powerup) {
    if (powerup == objectiveItem) {
        objectiveItem = nullptr;
    }
    powerup->collect();
    sectorMap->removePowerup(powerup);
    applyPowerup(powerup->getKind());
}

void Sector::applyPowerup(PowerupKind kind) {
    switch (kind) {
        case PowerupKind::Armor:
            player->addArmorCapacity(1);
            break;
        case PowerupKind::Atomic:
            player->setAtomic(true);
            break;
        case PowerupKind::Concussion:
            player->setConcussion(true);
            break;
        case PowerupKind::Heatseeking:
            player->setHeatseeking(true);
            break;
        case PowerupKind::DoubleFire:
            player->addFireLevel(1);
            break;
        case PowerupKind::PlasmaCannon:
            player->setPlasmaCannon(true);
            break;
        case PowerupKind::Repair:
            player->changeArmor(1);
            break;
        case PowerupKind::Shield:
            player->setShield(player->getMaxArmor());
            break;
        case PowerupKind::Spray:
            player->setSpray(true);
            break;
        case PowerupKind::Starburst:
            player->setStarburst(true);
            break;
        case PowerupKind::Emp:
            player->setEmp(true);
            break;
        case PowerupKind::Multiplier2:
            scoreMultiplier = 2;
            break;
        case PowerupKind::Multiplier3:
            scoreMultiplier = 3;
            break;
        case PowerupKind::Bonus50:
            score(kBonus50);
            break;
        case PowerupKind::Bonus100:
            score(kBonus100);
            break;
        case PowerupKind::Bonus250:
            score(kBonus250);
            break;
        case PowerupKind::Bonus500:
            score(kBonus500);
            break;
    }
}

// ---- Ships ----

void Sector::updateShips(int ms, double seconds) {
    for (auto at = ships.begin(); at != ships.end();) {
        stepShip(at, ms, seconds);
    }
}

void Sector::stepShip(std::list<Ship*>::iterator& at, int ms, double seconds) {
    Ship* ship = *at;
    const int hullAtStart = ship->getHull();
    ship->update(ms, seconds);
    if (ship->isFiring()) {
        fireShip(ship);
    }
    if (ship->getHull() <= 0) {
        // A wreck burning out goes only through its blasts.
        if (isWreckType(ship) && hullAtStart <= 0) {
            ++at;
            return;
        }
    } else if (!touchPlayer(ship) && player->isEmpActive()) {
        applyEmp(ship);
    }
    if (ship->getHull() <= 0) {
        if (killInShipPhase(ship, hullAtStart)) {
            ++at;
        } else {
            eraseShip(at);
        }
        return;
    }
    ++at;
}

void Sector::fireShip(Ship* ship) {
    std::list<Projectile*> volley;
    ship->fire(volley);
    projectiles.splice(projectiles.end(), volley);
}

bool Sector::touchPlayer(Ship* ship) {
    if (!ship->collidesWithPlayer(player)) {
        return false;
    }
    if (!isUnrammable(ship)) {
        ram(ship);
    } else if (ship->getType() == ShipType::AlienFreighter &&
               objectiveKind == ObjectiveKind::BoardFreighter && ships.size() == 1) {
        winAtOnce();
    }
    return true;
}

void Sector::ram(Ship* ship) {
    if (!player->isBlinking()) {
        ++timesHit;
        const bool mine = ship->getType() == ShipType::AlienMine;
        player->changeArmor(-(mine ? kMineRamArmorDamage : kRamDamage));
        ship->changeHull(-(mine ? kMineRamHullDamage : kRamDamage));
    }
    if (ship->getHull() > 0) {
        ship->startCollisionCooldown();
    }
}

void Sector::applyEmp(Ship* ship) {
    if (ship->isStunned() || isEmpProof(ship)) {
        return;
    }
    const double radius = player->getEmpRadius();
    ShpCoord image;
    wrapOffset(player->getGraphicCoord(), ship->getGraphicCoord(), image);
    const double dx = player->getX() - image.getX();
    const double dy = player->getY() - image.getY();
    const bool inSquare = std::fabs(dx) <= radius && std::fabs(dy) <= radius;
    if (inSquare && dx * dx + dy * dy < radius * radius) {
        ship->stun();
    }
}

bool Sector::killInShipPhase(Ship* ship, int hullAtStart) {
    removeShipIcon(ship);
    if (hullAtStart > 0) {
        score(ship->getPoints());
    }
    return isWreckType(ship);
}

void Sector::removeShipIcon(const Ship* ship) {
    sectorMap->removeShip(ship);
}

void Sector::eraseShip(std::list<Ship*>::iterator& at) {
    delete *at;
    at = ships.erase(at);
}

// ---- The player's fire ----

void Sector::firePlayerShots() {
    if (!player->isFiring()) {
        return;
    }
    const std::size_t before = projectiles.size();
    player->fire(this, projectiles);
    shotsFired += static_cast<int>(projectiles.size() - before);
}

// ---- Projectiles ----

void Sector::updateProjectiles(int ms, double seconds) {
    for (auto at = projectiles.begin(); at != projectiles.end();) {
        stepProjectile(at, ms, seconds);
    }
}

void Sector::stepProjectile(std::list<Projectile*>::iterator& at, int ms, double seconds) {
    Projectile* shot = *at;
    if (shot->update(ms, seconds) == -1 || hitShip(shot) || hitPlayer(shot)) {
        delete shot;
        at = projectiles.erase(at);
        return;
    }
    ++at;
}

bool Sector::ignoresShots(const Ship* ship) const {
    switch (ship->getType()) {
        case ShipType::AlienFreighter:
            return objectiveKind == ObjectiveKind::BoardFreighter ||
                   objectiveKind == ObjectiveKind::DestroyEnemiesSpareFreighters;
        case ShipType::AlienSpaceStation:
            return objectiveKind == ObjectiveKind::DestroyAsteroidBasesThenDock;
        case ShipType::DisabledShip:
            return true;
        default:
            return false;
    }
}

bool Sector::hitShip(Projectile* shot) {
    for (auto at = ships.begin(); at != ships.end(); ++at) {
        Ship* ship = *at;
        if (ignoresShots(ship) || !ship->isHitBy(shot)) {
            continue;
        }
        const bool alreadyDestroyed = ship->getHull() <= 0;
        if (shot->isPlayerShot()) {
            ++hits;
        }
        ship->changeHull(-shot->getDamage());
        if (ship->getHull() <= 0 && !alreadyDestroyed) {
            killByShot(at, shot);
        }
        return true;
    }
    return false;
}

void Sector::killByShot(std::list<Ship*>::iterator at, const Projectile* shot) {
    Ship* ship = *at;
    if (shot->isPlayerShot()) {
        score(ship->getPoints());
    }
    const ShpCoord point = ship->getGraphicCoord();
    leaveObjectiveItem(ship);
    if (!ship->isEarthShip() && shot->isPlayerShot() && objectiveItem == nullptr) {
        dropPowerup(point, false);
    }
    removeShipIcon(ship);
    if (!isWreckType(ship)) {
        eraseShip(at);
    }
}

void Sector::leaveObjectiveItem(const Ship* base) {
    if (base->getType() != ShipType::AlienBase ||
        objectiveKind != ObjectiveKind::DestroyBasesCollectItem || chapter != kItemChapter) {
        return;
    }
    for (const Ship* ship : ships) {
        if (ship != base && ship->getType() == ShipType::AlienBase) {
            return;
        }
    }
    const ShpCoord& point = base->getGraphicCoord();
    objectiveItem = new Powerup(player, PowerupKind::PlasmaCannon, point.getX(), point.getY());
    objectiveItem->setPersistent();
    addPowerup(objectiveItem);
}

bool Sector::hitPlayer(const Projectile* shot) {
    if (shot->isFriendly() || !player->isHitBy(shot)) {
        return false;
    }
    player->changeArmor(-shot->getDamage());
    return true;
}

// ---- Reinforcement waves ----

int Sector::countFightingAliens() const {
    int count = 0;
    for (const Ship* ship : ships) {
        count += isFightingAlien(ship);
    }
    return count;
}

void Sector::releaseWaves(int ms) {
    if (waves.empty() || countFightingAliens() > kWaveGateAliens) {
        return;
    }
    if (waveTimer < waveInterval) {
        waveTimer += ms;
        return;
    }
    enterWave(waves.begin()->second);
    waves.erase(waves.begin());
    waveTimer = 0;
}

void Sector::enterWave(std::list<Ship*>& wave) {
    double xOffset = 0;
    double yOffset = 0;
    for (Ship* ship : wave) {
        placeWaveShip(ship, xOffset, yOffset);
    }
    wave.clear();
}

void Sector::placeWaveShip(Ship* ship, double& xOffset, double& yOffset) {
    const double px = player->getX();
    const double py = player->getY();
    double x = xOffset;
    double y = yOffset;
    switch (std::rand() % kWaveSides) {
        case Left:
            x = px - halfWidth;
            yOffset += kWaveSpacing;
            break;
        case Right:
            x = px + halfWidth;
            yOffset += kWaveSpacing;
            break;
        case Above:
            y = py + halfHeight;
            xOffset += kWaveSpacing;
            break;
        default:
            y = py - halfHeight;
            xOffset += kWaveSpacing;
            break;
    }
    ship->setPosition(wrappedInto(x, width), wrappedInto(y, height), kShipDepth);
    if (ship->getType() == ShipType::AlienMotherShip) {
        ships.push_front(ship);
    } else {
        ships.push_back(ship);
    }
    addShipIcon(ship);
}

void Sector::addShipIcon(const Ship* ship) {
    if (!ship->isEarthShip()) {
        sectorMap->addEnemy(ship);
    } else if (isJovian(ship)) {
        sectorMap->addJovian(ship);
    } else {
        sectorMap->addAlly(ship);
    }
}

// ---- The end of the frame ----

void Sector::updateStatusPanel(int ms) {
    statusPanel->setScore(chapterPoints);
    statusPanel->update(ms);
}

void Sector::countDownLoss(int ms) {
    if (player->isDestroyed()) {
        loseTimer += ms;
    }
}

bool Sector::endChapter(int ms) {
    if (player->isDestroyed() && loseTimer >= kLoseDelayMs) {
        loseTimer = 0;
        statusPanel->stopAlarm();
        if (listener != nullptr) {
            listener->onPlayerLost();
        }
        return true;
    }
    if (winTimer <= 0) {
        return false;
    }
    winTimer += ms;
    if (winTimer <= kWinDelayMs) {
        return false;
    }
    statusPanel->stopAlarm();
    if (listener != nullptr) {
        listener->onChapterWon(chapterPoints, scoreMultiplier, shotsFired, hits, player->getArmor(),
                               player->getMaxArmor(), player->getShield(), timesHit);
    }
    return true;
}
