/*
 * Runs one frame of a hand-built sector in a fixed order: the player updates, then each ship
 * updates, adds its volley to the sector's projectile list and may touch the player, then every
 * shot flies and is dropped when it ends or strikes, and last the destroyed ships are counted,
 * unlinked and deleted. Shots fired in a frame already fly in that frame, because flyShots walks
 * the whole list after updateShips. Removal runs last, so hits and touches earlier in the frame
 * still find every ship. The three maps count per ship type, and the player is only counted, never
 * harmed.
 */
#include "RosterBattle.h"

#include <list>

#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/AlienSatellite2.h"
#include "Game/Ships/SegmentedShip.h"
#include "Game/Ships/Spider.h"

namespace {
// A mine loses 10 hull when it touches the player; every other non-earth ship loses 1.
const int kMineRamDamage = 10;
const int kRamDamage = 1;

// Uses find rather than operator[], so a type never counted gives 0 without adding an entry to the
// const map.
int countOf(const std::map<ShipType, int>& counts, ShipType type) {
    const auto found = counts.find(type);
    return found != counts.end() ? found->second : 0;
}
}  // namespace

RosterBattle::RosterBattle(Sector& sector, Player& player) : sector(sector), player(player) {}

void RosterBattle::frame(int ms) {
    const double seconds = ms / 1000.0;
    player.update(ms, seconds);
    updateShips(ms, seconds);
    flyShots(ms, seconds);
    removeDestroyed();
}

// The list's size before and after fire gives the shots a volley added; a tower firing from two
// ports adds 2. A ship already at 0 hull is skipped for touching, so it cannot ram twice.
void RosterBattle::updateShips(int ms, double seconds) {
    std::list<Projectile*>& shots = sector.getProjectiles();
    for (Ship* ship : sector.getShips()) {
        ship->update(ms, seconds);
        if (ship->isFiring()) {
            const size_t before = shots.size();
            ship->fire(shots);
            shotsBy[ship->getType()] += static_cast<int>(shots.size() - before);
        }
        if (ship->getHull() > 0 && ship->collidesWithPlayer(&player)) {
            touchPlayer(ship);
        }
    }
}

// A satellite of that class is captured rather than damaged, and earth ships take no ram damage.
// The cooldown starts only for a survivor: a ship with 1 hull drops to 0, gets none, and is
// deleted by removeDestroyed at the end of the frame.
void RosterBattle::touchPlayer(Ship* ship) {
    if (auto* satellite = dynamic_cast<AlienSatellite2*>(ship)) {
        satellite->capture();
        return;
    }
    if (ship->isEarthShip()) {
        return;
    }
    ship->changeHull(ship->getType() == ShipType::AlienMine ? -kMineRamDamage : -kRamDamage);
    if (ship->getHull() > 0) {
        ship->startCollisionCooldown();
    }
}

void RosterBattle::flyShots(int ms, double seconds) {
    std::list<Projectile*>& shots = sector.getProjectiles();
    for (auto shot = shots.begin(); shot != shots.end();) {
        // The short-circuit skips the hit test for a shot whose update already ended it, and erase
        // returns the next element, so deleting inside the loop keeps the iterator valid.
        if ((*shot)->update(ms, seconds) != 0 || strikes(*shot)) {
            delete *shot;
            shot = shots.erase(shot);
        } else {
            ++shot;
        }
    }
}

// The first ship with hull that isHitBy accepts takes the damage and ends the search, so one shot
// hurts at most one ship. The player is tested only after no ship was hit, and only for shots that
// are not friendly.
bool RosterBattle::strikes(const Projectile* shot) {
    for (Ship* ship : sector.getShips()) {
        if (ship->getHull() > 0 && ship->isHitBy(shot)) {
            ship->changeHull(-shot->getDamage());
            ++hitsOn[ship->getType()];
            return true;
        }
    }
    if (!shot->isFriendly() && player.isHitBy(shot)) {
        ++hitsOnPlayer;
        return true;
    }
    return false;
}

// A ship stays while it has hull and is not a satellite that is gone. A kill is counted only at 0
// hull or below, so a captured satellite that fades out leaves uncounted. Unlinking from a chain
// and handing the ship list to a spider happen before the delete, while the ship still exists.
void RosterBattle::removeDestroyed() {
    std::list<Ship*>& ships = sector.getShips();
    for (auto each = ships.begin(); each != ships.end();) {
        Ship* ship = *each;
        const auto* satellite = dynamic_cast<const AlienSatellite2*>(ship);
        if (ship->getHull() > 0 && (satellite == nullptr || !satellite->isGone())) {
            ++each;
            continue;
        }
        if (ship->getHull() <= 0) {
            ++killsOf[ship->getType()];
        }
        if (auto* member = dynamic_cast<SegmentedShip*>(ship)) {
            member->detachFromChain();
        }
        if (const auto* spider = dynamic_cast<const Spider*>(ship)) {
            spider->releaseSmallSpiders(ships);
        }
        delete ship;
        each = ships.erase(each);
    }
}

// Ships with their extras come first, then shots, then the player, so the player is drawn over the
// rest.
void RosterBattle::draw() const {
    for (Ship* ship : sector.getShips()) {
        ship->draw();
        ship->drawExtra();
    }
    for (Projectile* shot : sector.getProjectiles()) {
        shot->draw();
    }
    player.draw();
}

int RosterBattle::getShotsBy(ShipType type) const {
    return countOf(shotsBy, type);
}

int RosterBattle::getHitsOn(ShipType type) const {
    return countOf(hitsOn, type);
}

int RosterBattle::getKillsOf(ShipType type) const {
    return countOf(killsOf, type);
}
