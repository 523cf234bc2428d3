#pragma once

#include <gtest/gtest.h>

#include <array>
#include <list>
#include <vector>

#include "Game/PlayArea/Projectile.h"
#include "Game/Ships/ShipType.h"
#include "support/PlayAreaTest.h"

class Player;
class Sector;
class Ship;

// A ship of the class of the type, built the way the chapter builder builds
// it (a command ship or jovian base ship neither attacking nor launching, a
// disabled ship of the earth side and not jovian, a segmented ship as a head
// without segments); null for a type whose class is not made here. The
// caller owns it.
Ship* makeRosterShip(ShipType type, Player* player, Sector* sector, double x, double y);

// A play area for the roster's classes: ships made into its list, the
// player placed with his hull points, and shots fired at ships.
class RosterTest : public PlayAreaTest {
protected:
    // A ship of the type in the sector's list, old enough to hunt unless
    // told its age.
    Ship* place(ShipType type, double x, double y, double heading, double speed = 0,
                int ageMs = 1000);
    // A ship of the class at (x, y) in the sector's list, as built.
    template <typename ShipClass>
    ShipClass* make(double x, double y) {
        auto* ship = new ShipClass(player.get(), sector.get(), x, y);
        sector->getShips().push_back(ship);
        return ship;
    }
    // A segmented head, as the chapter builder makes one.
    template <typename ChainClass>
    ChainClass* makeHead(double x, double y) {
        auto* head = new ChainClass(player.get(), sector.get(), x, y, nullptr, nullptr);
        sector->getShips().push_back(head);
        return head;
    }
    // Takes the ship out of the sector's list and deletes it.
    void discard(Ship* ship);
    void discardAll();

    // The player's ship there, with its hull points rebuilt.
    void placePlayer(double x, double y, double heading = 0);
    // A shot of the player's side at the point; the caller owns it.
    Projectile* earthShotAt(double x, double y);
    static void freeShots(std::list<Projectile*>& shots);

    // The points lie, in order, at the places (x, y), at z -10.
    static void expectPointsAt(const std::list<ShpCoord>& points,
                               const std::vector<std::array<double, 2>>& places);
};
