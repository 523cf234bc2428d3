#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/Ship.h"
#include "Game/Ships/ShipType.h"
#include "support/PlayAreaTest.h"

// A ship of the class of the type, built the way the chapter builder builds
// it (a command ship or jovian base ship neither attacking nor launching, a
// disabled ship of the earth side and not jovian, a space station in its
// first look, a segmented ship as a head without segments); null for a type
// whose class is not made here. The caller owns it.
Ship* makeRosterShip(ShipType type, Player* player, Sector* sector, double x, double y);

// A ship class with the readings the tests look at made public.
template <class ShipClass>
class Probe : public ShipClass {
public:
    using Ship::getMsSinceShot;
    using ShipClass::ShipClass;
};

// Makes ships of one class seen as their base class: a new ship at (x, y)
// that the caller owns.
template <class Base>
using Maker = std::function<Base*(Player*, Sector*, double, double)>;

// The maker of a class; extra arguments go before the position.
template <class Base, class ShipClass, class... Extra>
Maker<Base> makerOf(Extra... extra) {
    return [=](Player* owner, Sector* area, double x, double y) -> Base* {
        return new ShipClass(owner, area, extra..., x, y);
    };
}

// A play area for the roster's classes: ships made into its list, the
// player placed with his hull points, and shots fired at ships.
class RosterTest : public PlayAreaTest {
protected:
    // A ship of the type in the sector's list, old enough to hunt unless
    // told its age.
    Ship* place(ShipType type, double x, double y, double heading, double speed = 0,
                int ageMs = 1000);

    // One blast of a wreck as the play area sets it off.
    struct Blast {
        int atMs;
        // The blast's point from the ship's centre at that moment.
        double dx;
        double dy;
    };

    // A shot of a side at a point, not yet flying.
    std::unique_ptr<Projectile> shotAt(double x, double y, bool earthSide) {
        return std::make_unique<Projectile>(player.get(), sector.get(), "laser1.png", x, y, 8, 8,
                                            earthSide, Projectile::kShipShot);
    }

    // The player's ship at a point with a heading, its hull points rebuilt.
    void placePlayer(double x, double y, double headingDeg = 0) {
        player->setPosition(x, y, -10);
        player->setHeading(headingDeg);
        player->update(0, 0);
    }

    // Frames of the given length.
    static void run(Ship& ship, int frames, int ms) {
        for (int frame = 0; frame < frames; ++frame) {
            ship.update(ms, ms / 1000.0);
        }
    }

    static unsigned int shownFrame(const Ship& ship) {
        return ship.getGraphicTexture()->getCurrentFrame();
    }

    static void freeShots(std::list<Projectile*>& shots) {
        for (Projectile* shot : shots) {
            delete shot;
        }
        shots.clear();
    }

    // The play area's side of a wreck, frame after frame of the given
    // lengths (the last one repeated) until the sequence is done: the
    // ship's update, then the blast when it may be armed. At most a minute.
    template <class Wreck>
    static std::vector<Blast> runWreck(Wreck& wreck, const std::vector<int>& frameMs) {
        std::vector<Blast> blasts;
        int clockMs = 0;
        for (size_t frame = 0; clockMs < 60000 && !wreck.isDeathSequenceDone(); ++frame) {
            const int ms = frameMs[std::min(frame, frameMs.size() - 1)];
            clockMs += ms;
            wreck.update(ms, ms / 1000.0);
            if (wreck.armDeathBlast()) {
                const ShpCoord& point = wreck.getDeathBlastPoint();
                blasts.push_back(
                    {clockMs, point.getX() - wreck.getX(), point.getY() - wreck.getY()});
            }
        }
        return blasts;
    }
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
    // A head on the heading with its segments, all in the sector's list in
    // chain order.
    template <typename ChainClass>
    ChainClass* makeChain(double x, double y, double heading, int segments) {
        ChainClass* head = makeHead<ChainClass>(x, y);
        head->setHeading(heading);
        std::list<Ship*> made;
        head->spawnSegments(segments, made);
        sector->getShips().splice(sector->getShips().end(), made);
        return head;
    }
    // Takes the ship out of the sector's list and deletes it.
    void discard(Ship* ship);
    void discardAll();

    // A shot of the player's side at the point; the caller owns it.
    Projectile* earthShotAt(double x, double y);

    // The points lie, in order, at the places (x, y), at z -10.
    static void expectPointsAt(const std::vector<ShpCoord>& points,
                               const std::vector<std::array<double, 2>>& places);
};
