#pragma once

#include <array>
#include <list>
#include <vector>

#include <gtest/gtest.h>

#include "Game/PlayArea/Projectile.h"
#include "support/PlayAreaTest.h"

// The play area of PlayAreaTest with ships of the roster made into its
// list, the player placed with his hull points, and shots fired at ships.
class RosterTest : public PlayAreaTest {
protected:
    static constexpr int kFrameMs = 100;
    static constexpr double kFrameS = 0.1;

    // A ship of the class at (x, y) in the sector's list, which owns it.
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

    // The player's ship there, with its hull points rebuilt.
    void placePlayer(double x, double y, double heading = 0) {
        player->setPosition(x, y, -10);
        player->setHeading(heading);
        player->update(0, 0);
    }

    // A shot of the player's side at the point; the caller deletes it.
    Projectile* earthShotAt(double x, double y) {
        return new Projectile(player.get(), sector.get(), "bullet1.png", x, y, 8, 8,
                              Projectile::kEarthSide, Projectile::kShipShot);
    }

    // Takes the ship out of the sector's list and deletes it.
    void discard(Ship* ship) {
        sector->getShips().remove(ship);
        delete ship;
    }
    void discardAll() {
        for (Ship* ship : sector->getShips()) {
            delete ship;
        }
        sector->getShips().clear();
    }

    // The points lie, in order, at the places (x, y), at z -10.
    static void expectPointsAt(const std::list<ShpCoord>& points,
                               const std::vector<std::array<double, 2>>& places) {
        ASSERT_EQ(points.size(), places.size());
        auto place = places.begin();
        for (const ShpCoord& point : points) {
            EXPECT_NEAR(point.getX(), (*place)[0], 1e-9);
            EXPECT_NEAR(point.getY(), (*place)[1], 1e-9);
            EXPECT_EQ(point.getZ(), -10);
            ++place;
        }
    }

    static void freeShots(std::list<Projectile*>& shots) {
        for (Projectile* shot : shots) {
            delete shot;
        }
        shots.clear();
    }
};
