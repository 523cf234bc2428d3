/*
 * Runs one battle frame over a sector's ships and shots: the player updates first, then each ship
 * in list order is aimed (earth ships, when the shared 300 ms gunner timer runs out), updated, has
 * its volley handed to the sector, and is deleted once its hull is gone and any wreck is done;
 * last, the shots fly and damage the first living ship they hit. Counters of shots, hits, blasts
 * and removals are kept for the tests to read.
 */
#include "BattleLoop.h"

#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Ship.h"
#include "Game/Ships/WreckSequence.h"

namespace {
const int kGunnerIntervalMs = 300;
}  // namespace

BattleLoop::BattleLoop(Sector& sector, Player& player, int gunnerDamage)
    : sector(sector), player(player), gunnerDamage(gunnerDamage) {}

int BattleLoop::getHitsOn(const Ship* ship) const {
    const auto found = hits.find(ship);
    return found != hits.end() ? found->second : 0;
}

void BattleLoop::frame(int ms) {
    player.update(ms, ms / 1000.0);
    gunnerTimerMs += ms;
    const bool gunnersFire = gunnerTimerMs >= kGunnerIntervalMs;
    if (gunnersFire) {
        // The timer restarts from 0 rather than keeping the overshoot: with 250 ms frames it
        // reaches 250, then 500, fires, and fires again every second frame.
        gunnerTimerMs = 0;
    }
    std::list<Ship*>& ships = sector.getShips();
    for (auto entry = ships.begin(); entry != ships.end();) {
        Ship* ship = *entry;
        // Aimed before its own update, so the new heading and fire request are in place when this
        // frame's update and fire run.
        if (gunnersFire && ship->isEarthShip()) {
            aimGunner(ship);
        }
        updateShip(ship, ms);
        if (removeIfDestroyed(ship)) {
            // The ship was already deleted, so the list must drop its pointer; erase returns the
            // next entry.
            entry = ships.erase(entry);
        } else {
            ++entry;
        }
    }
    flyShots(ms);
}

void BattleLoop::aimGunner(Ship* gunner) {
    double distance = 0;
    const Sprite* target = sector.findNearestHostile(gunner, distance);
    if (target == nullptr) {
        return;
    }
    ShpCoord image;
    // The nearest image across the world wrap gives a bearing over the seam rather than the long
    // way round.
    sector.getWrap().offset(gunner->getGraphicCoord(), target->getGraphicCoord(), image);
    gunner->setHeading(bearingDeg(image.getX() - gunner->getX(), image.getY() - gunner->getY()));
    gunner->setFiring(true);
}

void BattleLoop::updateShip(Ship* ship, int ms) {
    ship->update(ms, ms / 1000.0);
    if (!ship->isFiring()) {
        return;
    }
    std::list<Projectile*> volley;
    ship->fire(volley);
    for (Projectile* shot : volley) {
        if (ship->isEarthShip()) {
            // Only earth shots take the loop's damage; alien shots keep their own.
            shot->setDamage(gunnerDamage);
            ++earthShots;
        } else {
            ++alienShots;
        }
    }
    sector.getProjectiles().splice(sector.getProjectiles().end(), volley);
}

bool BattleLoop::removeIfDestroyed(Ship* ship) {
    if (ship->getHull() > 0) {
        return false;
    }
    auto* wreck = dynamic_cast<WreckSequence*>(ship);
    if (wreck != nullptr) {
        // A wreck stays while no blast is armed, and each armed blast is counted; it goes only
        // once its death sequence is done.
        if (!wreck->armDeathBlast()) {
            return false;
        }
        ++blasts;
        if (!wreck->isDeathSequenceDone()) {
            return false;
        }
    }
    delete ship;
    ++removed;
    return true;
}

void BattleLoop::flyShots(int ms) {
    std::list<Projectile*>& shots = sector.getProjectiles();
    for (auto entry = shots.begin(); entry != shots.end();) {
        Projectile* shot = *entry;
        // An update result of -1 marks an expired shot, which is removed without a hit test.
        const bool expired = shot->update(ms, ms / 1000.0) == -1;
        Ship* hit = expired ? nullptr : findHit(shot);
        if (hit != nullptr) {
            hit->changeHull(-shot->getDamage());
            ++hits[hit];
        }
        if (expired || hit != nullptr) {
            delete shot;
            entry = shots.erase(entry);
        } else {
            ++entry;
        }
    }
}

Ship* BattleLoop::findHit(const Projectile* shot) const {
    for (Ship* ship : sector.getShips()) {
        // Ships at hull 0 still in the list, such as wrecks, take no shots.
        if (ship->getHull() > 0 && ship->isHitBy(shot)) {
            return ship;
        }
    }
    return nullptr;
}

void BattleLoop::draw() {
    for (Ship* ship : sector.getShips()) {
        ship->draw();
        ship->drawExtra();
    }
    for (Projectile* shot : sector.getProjectiles()) {
        shot->draw();
    }
}
