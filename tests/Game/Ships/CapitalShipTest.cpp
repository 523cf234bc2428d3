// The three alien capital ships: turrets and their arcs, volleys along the
// bearing, steering, the stun, hit circles, damage pictures and smoke, and
// the six-blast wreck.

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "Game/PlayAreaCore/Angles.h"
#include "Game/Ships/AlienCapitalShip1.h"
#include "Game/Ships/AlienCapitalShip2.h"
#include "Game/Ships/AlienCapitalShip3.h"
#include "RosterShips.h"

namespace {

struct Offset {
    double x;
    double y;
};

class CapitalShipTest : public RosterTest {
protected:
    using Builder = Maker<CapitalShip>;

    template <class ShipClass>
    static Builder builder() {
        return makerOf<CapitalShip, ShipClass>();
    }

    std::unique_ptr<CapitalShip> build(const Builder& make, double x = kCentre,
                                       double y = kCentre) {
        return std::unique_ptr<CapitalShip>(make(player.get(), sector.get(), x, y));
    }

    // The turret numbers (from 1) of the gun positions, in their order.
    static std::vector<int> firingTurrets(const CapitalShip& ship) {
        std::list<ShpCoord> guns;
        ship.getGunPositions(guns);
        std::vector<int> numbers;
        for (const ShpCoord& gun : guns) {
            const std::vector<ShpCoord>& turrets = ship.getTurretPoints();
            for (size_t turret = 0; turret < turrets.size(); ++turret) {
                if (turrets[turret] == gun) {
                    numbers.push_back(static_cast<int>(turret) + 1);
                }
            }
        }
        return numbers;
    }

    // Heads the ship so that a target straight along +x lies at the
    // relative bearing, puts the player there, and lets a frame of one
    // fire interval and 1 ms pass without time to turn.
    void aimAtRelativeBearing(CapitalShip& ship, double relativeBearing, int fireIntervalMs) {
        ship.setHeading(normalisedDeg(-relativeBearing));
        placePlayer(ship.getX() + 300, ship.getY());
        ship.update(fireIntervalMs + 1, 0);
    }
};

TEST_F(CapitalShipTest, TurretsSitOnTheHullAndTurnWithIt) {
    const struct {
        const char* what;
        Builder make;
        Offset rear;
        Offset inner;
        // Each turret seen from the centre of a ship heading up (90).
        std::vector<Offset> turrets;
    } ships[] = {
        {"capital ship 1",
         builder<AlienCapitalShip1>(),
         {0, -125},
         {0, -25},
         {{-88, -165},
          {-110, -141},
          {-125, -107},
          {-135, -73},
          {-140, -39},
          {-137, 0},
          {-129, 34},
          {-115, 66},
          {-20, 157},
          {20, 157},
          {115, 66},
          {129, 34},
          {137, 0},
          {140, -39},
          {135, -73},
          {125, -107},
          {110, -141},
          {88, -165}}},
        {"capital ship 2",
         builder<AlienCapitalShip2>(),
         {0, -94},
         {0, 111},
         {{-91, -150},
          {-110, -94},
          {-117, -33},
          {-119, 0},
          {-118, 51},
          {-108, 111},
          {-9, 200},
          {9, 200},
          {108, 111},
          {118, 51},
          {119, 0},
          {117, -33},
          {110, -94},
          {91, -150}}},
        {"capital ship 3",
         builder<AlienCapitalShip3>(),
         {0, -105},
         {0, 48},
         {{-50, -150},
          {-70, -121},
          {-90, -89},
          {-145, -7},
          {-144, 30},
          {-140, 66},
          {-125, 109},
          {-103, 143},
          {-77, 168},
          {0, 190},
          {77, 168},
          {103, 143},
          {125, 109},
          {140, 66},
          {144, 30},
          {145, -7},
          {90, -89},
          {70, -121},
          {50, -150}}},
    };
    for (const auto& c : ships) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CapitalShip> ship = build(c.make, 1000, 4000);
        ship->setHeading(90);
        ship->update(1, 0);
        const auto expectAt = [](const ShpCoord& point, const Offset& offset) {
            EXPECT_NEAR(point.getX(), 1000 + offset.x, 1e-9);
            EXPECT_NEAR(point.getY(), 4000 + offset.y, 1e-9);
            EXPECT_EQ(point.getZ(), -10);
        };
        expectAt(ship->getFocusPoint(), c.rear);
        expectAt(ship->getInnerPoint(), c.inner);
        ASSERT_EQ(ship->getTurretPoints().size(), c.turrets.size());
        for (size_t turret = 0; turret < c.turrets.size(); ++turret) {
            SCOPED_TRACE(turret + 1);
            expectAt(ship->getTurretPoints()[turret], c.turrets[turret]);
        }
        const std::vector<ShpCoord> points(ship->getCollisionPoints().begin(),
                                           ship->getCollisionPoints().end());
        ASSERT_EQ(points.size(), 3u);
        expectAt(points[0], {0, 0});
        expectAt(points[1], c.inner);
        expectAt(points[2], c.rear);
    }
}

// The arcs are closed at both ends; turrets are listed in the order they
// are tested.
TEST_F(CapitalShipTest, TheTurretsWhoseArcsHoldTheRelativeBearingFire) {
    struct Case {
        double relativeBearing;
        std::vector<int> turrets;
    };
    const struct {
        const char* what;
        Builder make;
        int fireIntervalMs;
        std::vector<Case> cases;
    } ships[] = {
        {"capital ship 1",
         builder<AlienCapitalShip1>(),
         300,
         {{0, {9, 10}},
          {15, {9, 10, 8}},
          {30, {9, 10, 8, 7}},
          {90, {6, 5, 4}},
          {115, {5, 4, 3, 2}},
          {165, {2, 1}},
          {180, {1, 18}},
          {195, {18, 17}},
          {255, {17, 16, 15, 14}},
          {330, {9, 10, 12, 11}},
          {345, {9, 10, 11}}}},
        {"capital ship 2",
         builder<AlienCapitalShip2>(),
         500,
         {{0, {7, 8}},
          {20, {7, 8}},
          {30, {}},  // no turret covers 20 to 45
          {45, {6}},
          {90, {6, 5, 3, 4, 2, 1}},
          {180, {1, 14}},
          {260, {14, 13, 12, 11, 10, 9}},
          {325, {9}},
          {330, {}},  // nor 325 to 340
          {340, {7, 8}}}},
        {"capital ship 3",
         builder<AlienCapitalShip3>(),
         300,
         {{0, {10}},
          {30, {10, 9, 8}},
          {160, {2, 1}},
          {180, {}},  // nothing astern
          {200, {19, 18}},
          {300, {16, 15, 14, 13, 12, 11}}}},
    };
    for (const auto& each : ships) {
        SCOPED_TRACE(each.what);
        std::unique_ptr<CapitalShip> ship = build(each.make);
        for (const Case& c : each.cases) {
            SCOPED_TRACE(c.relativeBearing);
            aimAtRelativeBearing(*ship, c.relativeBearing, each.fireIntervalMs - 1);
            EXPECT_FALSE(ship->isFiring());  // the interval must be exceeded
            ship->update(1, 0);
            ASSERT_TRUE(ship->isFiring());
            EXPECT_EQ(ship->getAimBearing(), 0);
            EXPECT_EQ(firingTurrets(*ship), c.turrets);
            std::list<Projectile*> shots;
            ship->fire(shots);
            EXPECT_EQ(shots.size(), c.turrets.size());
            freeShots(shots);
        }
    }
}

// Heavy turrets fire 16 by 16 shots of 3, light ones 8 by 8 shots of 1; all
// fly along the bearing to the target at the ship's speed + 300.
TEST_F(CapitalShipTest, VolleysFlyAlongTheBearingWithHeavyAndLightShots) {
    const struct {
        const char* what;
        Builder make;
        double relativeBearing;
        std::vector<bool> heavy;
    } cases[] = {
        {"1 at 30: heavy pair, then two light",
         builder<AlienCapitalShip1>(),
         30,
         {true, true, false, false}},
        {"3 at 30: three heavy", builder<AlienCapitalShip3>(), 30, {true, true, true}},
        {"3 at 200: two light", builder<AlienCapitalShip3>(), 200, {false, false}},
        {"2 abeam: light only",
         builder<AlienCapitalShip2>(),
         90,
         {false, false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CapitalShip> ship = build(c.make);
        aimAtRelativeBearing(*ship, c.relativeBearing, 1000);
        std::list<ShpCoord> guns;
        ship->getGunPositions(guns);
        std::list<Projectile*> shots;
        ship->fire(shots);
        ASSERT_EQ(shots.size(), c.heavy.size());
        auto gun = guns.begin();
        size_t index = 0;
        for (Projectile* shot : shots) {
            EXPECT_EQ(shot->getX(), gun->getX());
            EXPECT_EQ(shot->getY(), gun->getY());
            EXPECT_EQ(shot->getLength(), c.heavy[index] ? 16 : 8);
            EXPECT_EQ(shot->getDamage(), c.heavy[index] ? 3 : 1);
            EXPECT_EQ(shot->getHeading(), 0);
            EXPECT_EQ(shot->getDirectionX(), 1);
            EXPECT_EQ(shot->getSpeed(), 400);
            EXPECT_FALSE(shot->isFriendly());
            EXPECT_FALSE(shot->getHoming());
            ++gun;
            ++index;
        }
        EXPECT_FALSE(ship->isFiring());
        freeShots(shots);
    }
}

// Capital ships 1 and 3 fire every volley wherever they are; ship 2 fires
// as every ship does, one volley in three while off screen.
TEST_F(CapitalShipTest, OnlyTheLightCapitalShipHoldsItsFireOffScreen) {
    const struct {
        const char* what;
        Builder make;
        std::vector<bool> volleys;
    } cases[] = {
        {"1", builder<AlienCapitalShip1>(), {true, true, true}},
        {"2", builder<AlienCapitalShip2>(), {false, false, true}},
        {"3", builder<AlienCapitalShip3>(), {true, true, true}},
    };
    addShip(ShipType::EarthShip, Ship::kEarthSide, 800, 500);  // the target
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CapitalShip> ship = build(c.make, 500, 500);  // far off screen
        for (bool volley : c.volleys) {
            ship->update(1000, 0);
            ASSERT_TRUE(ship->isFiring());
            std::list<Projectile*> shots;
            ship->fire(shots);
            EXPECT_EQ(!shots.empty(), volley);
            for (Projectile* shot : shots) {
                EXPECT_EQ(shot->getHeading(), 0);
            }
            freeShots(shots);
        }
    }
}

TEST_F(CapitalShipTest, AFullHullShipTurnsOnlyTowardTargetsInReachAndFiresOnlyThere) {
    std::unique_ptr<CapitalShip> ship = build(builder<AlienCapitalShip1>());
    ship->setHeading(90);
    placePlayer(kCentre + 700, kCentre);
    run(*ship, 50, 20);  // one second
    EXPECT_EQ(ship->getHeading(), 90);
    EXPECT_FALSE(ship->isFiring());
    EXPECT_NEAR(ship->getY(), kCentre + 100, 1e-6);  // cruising at 100

    ship->setHull(599);  // damaged: it turns at any distance, at 10 a second
    run(*ship, 50, 20);
    EXPECT_NEAR(ship->getHeading(), 80, 1e-6);
    EXPECT_FALSE(ship->isFiring());

    placePlayer(ship->getX() + 599, ship->getY() + 399);
    ship->update(20, 0.02);
    EXPECT_TRUE(ship->isFiring());

    // Capital ship 2 never turns, and flies on along its heading.
    std::unique_ptr<CapitalShip> light = build(builder<AlienCapitalShip2>());
    light->setHeading(180);
    light->setHull(100);
    placePlayer(kCentre + 300, kCentre);
    run(*light, 50, 20);
    EXPECT_EQ(light->getHeading(), 180);
    EXPECT_NEAR(light->getX(), kCentre - 100, 1e-6);

    // Capital ship 3 with its target straight astern turns left.
    std::unique_ptr<CapitalShip> heavy = build(builder<AlienCapitalShip3>());
    heavy->setHeading(180);
    heavy->update(100, 0.1);
    EXPECT_NEAR(heavy->getHeading(), 181, 1e-9);
}

TEST_F(CapitalShipTest, TheBearingIsStraightUpOrDownForATargetAboveOrBelow) {
    std::unique_ptr<CapitalShip> ship = build(builder<AlienCapitalShip1>());
    placePlayer(kCentre, kCentre + 300);
    ship->update(1, 0);
    EXPECT_EQ(ship->getAimBearing(), 90);
    placePlayer(kCentre, kCentre - 300);
    ship->update(1, 0);
    EXPECT_EQ(ship->getAimBearing(), 270);
}

// A ship heading at 359.9 toward a target at 0.5 turns onto it, however the
// numbers lie across 0/360, and does not swing past it.
TEST_F(CapitalShipTest, TurningAcrossNorthSettlesOnTheBearing) {
    std::unique_ptr<CapitalShip> ship = build(builder<AlienCapitalShip1>());
    ship->setHull(500);
    const struct { double heading, bearing; } cases[] = {{359.9, 0.5}, {0.3, 359.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        ship->setHeading(c.heading);
        const double bearing = c.bearing * M_PI / 180;
        placePlayer(ship->getX() + 400 * std::cos(bearing), ship->getY() + 400 * std::sin(bearing));
        ship->update(100, 0.1);  // a turn of 1 degree
        EXPECT_NEAR(ship->getAimBearing(), c.bearing, 1e-9);
        EXPECT_EQ(ship->getHeading(), ship->getAimBearing());
    }
}

// An EMP stun lasts 8 seconds of play: the ship slows to a stop, neither
// turns nor aims, and its time since the last shot stands still.
TEST_F(CapitalShipTest, AStunnedShipSlowsToAStopForEightSecondsAndHoldsFire) {
    auto* ship = new Probe<AlienCapitalShip1>(player.get(), sector.get(), kCentre, kCentre);
    std::unique_ptr<CapitalShip> owned(ship);
    ship->setHull(500);
    placePlayer(kCentre + 300, kCentre + 100);
    ship->update(100, 0.1);
    const double heading = ship->getHeading();
    const int sinceShot = ship->getMsSinceShot();
    ship->stun();
    ship->update(250, 0.25);
    EXPECT_DOUBLE_EQ(ship->getSpeed(), 50);
    run(*ship, 30, 250);  // 7.75 s in all
    EXPECT_TRUE(ship->isStunned());
    EXPECT_EQ(ship->getSpeed(), 0);
    EXPECT_EQ(ship->getHeading(), heading);
    EXPECT_EQ(ship->getMsSinceShot(), sinceShot);
    EXPECT_FALSE(ship->isFiring());

    ship->update(250, 0.25);  // 8 s
    EXPECT_FALSE(ship->isStunned());
    ship->update(400, 0.4);
    EXPECT_NE(ship->getHeading(), heading);
    EXPECT_TRUE(ship->isFiring());
    EXPECT_EQ(ship->getSpeed(), 0);  // nothing speeds it up again
}

// Two stages: the ship's box, then the circles, strictly inside. Offsets
// are from the centre of a ship heading along +x.
TEST_F(CapitalShipTest, ShotsHitOnlyInsideTheCirclesOfTheHull) {
    struct Case {
        const char* what;
        Offset shot;
        bool hits;
    };
    const struct {
        const char* what;
        Builder make;
        std::vector<Case> cases;
    } ships[] = {
        {"capital ship 1",
         builder<AlienCapitalShip1>(),
         {{"inner circle", {-25, 99}, true},
          {"inner circle's edge", {-25, 100}, false},
          {"rear circle", {-199, 0}, true},
          {"rear circle's edge", {-200, 0}, false},
          {"centre circle", {89, 0}, true},
          {"centre circle's edge", {90, 0}, false},
          {"in the box, outside every circle", {150, 100}, false}}},
        {"capital ship 2",
         builder<AlienCapitalShip2>(),
         {{"centre circle", {0, 59}, true},
          {"inner circle", {170, 0}, true},
          {"inner circle's edge", {171, 0}, false},
          {"rear circle", {-153, 0}, true},
          {"rear circle's edge", {-154, 0}, false},
          {"in the box between circles", {50, 100}, false}}},
        {"capital ship 3",
         builder<AlienCapitalShip3>(),
         {{"100 from the inner point", {148, 0}, true},
          {"inner circle's edge", {48, 120}, false},
          {"37 from the rear point", {-142, 0}, true},
          {"40 from the rear point", {-145, 0}, false},
          {"no centre circle", {-30, 100}, false}}},
    };
    for (const auto& each : ships) {
        SCOPED_TRACE(each.what);
        // Near the seam: the shot's image on the far side counts.
        std::unique_ptr<CapitalShip> ship = build(each.make, 4950, kCentre);
        ship->update(1, 0);
        for (const Case& c : each.cases) {
            SCOPED_TRACE(c.what);
            double x = 4950 + c.shot.x;
            x = x > 5000 ? x - 5000 : x;
            const double y = kCentre + c.shot.y;
            EXPECT_EQ(ship->isHitBy(shotAt(x, y, Projectile::kEarthSide).get()), c.hits);
            EXPECT_FALSE(ship->isHitBy(shotAt(x, y, Projectile::kAlienSide).get()));
        }
    }

    // The circles turn with the ship, the box does not: capital ship 1
    // heading up has its rear circle below its centre.
    std::unique_ptr<CapitalShip> turned = build(builder<AlienCapitalShip1>());
    turned->setHeading(90);
    turned->update(1, 0);
    EXPECT_TRUE(turned->isHitBy(shotAt(kCentre, kCentre - 149, Projectile::kEarthSide).get()));
    EXPECT_FALSE(turned->isHitBy(shotAt(kCentre - 140, kCentre, Projectile::kEarthSide).get()));
}

// The picture for the hull left, chosen only when the hull falls; smoke
// from the first loss on, coming out at the rear point.
TEST_F(CapitalShipTest, DamagePicturesFollowTheHullAndTheFirstLossStartsTheSmoke) {
    const struct {
        const char* what;
        Builder make;
        std::vector<std::pair<int, unsigned int>> hullFrames;
    } cases[] = {
        {"1",
         builder<AlienCapitalShip1>(),
         {{600, 0},
          {599, 1},
          {580, 1},
          {579, 2},
          {300, 15},
          {100, 25},
          {99, 26},
          {80, 26},
          {79, 27},
          {0, 27}}},
        {"2",
         builder<AlienCapitalShip2>(),
         {{200, 0},
          {199, 1},
          {192, 1},
          {191, 2},
          {168, 4},
          {167, 5},
          {160, 5},
          {159, 6},
          {151, 6},
          {150, 7},
          {34, 19},
          {33, 20},
          {25, 20},
          {24, 21},
          {0, 21}}},
        {"3",
         builder<AlienCapitalShip3>(),
         {{900, 0}, {899, 1}, {870, 1}, {869, 2}, {120, 26}, {119, 27}, {90, 27}, {89, 28}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CapitalShip> ship = build(c.make);
        EXPECT_EQ(shownFrame(*ship), 0u);
        for (const auto& step : c.hullFrames) {
            SCOPED_TRACE(step.first);
            ship->setHull(step.first);
            ship->update(1, 0.001);
            EXPECT_EQ(shownFrame(*ship), step.second);
            EXPECT_EQ(ship->isSmoking(), step.first < ship->getMaxHull());
        }
        ship->setHull(ship->getMaxHull());  // repaired: the picture stays
        ship->update(1, 0.001);
        EXPECT_EQ(shownFrame(*ship), c.hullFrames.back().second);
    }
}

// Six blasts 250 ms apart at least, each armed in the first frame after the
// countdown of the one before has run out, at the points of steps 1 to 5
// and again 5, on the hull where the drifting wreck is at that moment.
TEST_F(CapitalShipTest, AWreckBreaksUpInSixBlastsOverItsHull) {
    const struct {
        const char* what;
        Builder make;
        std::vector<Offset> points;
    } cases[] = {
        {"1",
         builder<AlienCapitalShip1>(),
         {{-141, 40}, {-107, -40}, {-25, 0}, {0, 37}, {34, -30}, {34, -30}}},
        {"2",
         builder<AlienCapitalShip2>(),
         {{-60, -20}, {90, 20}, {0, 0}, {-40, -10}, {30, -20}, {30, -20}}},
        {"3",
         builder<AlienCapitalShip3>(),
         {{-121, 40}, {-89, -40}, {48, 0}, {0, 37}, {109, -30}, {109, -30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CapitalShip> ship = build(c.make);
        ship->setHull(0);
        const std::vector<Blast> blasts = runWreck(*ship, {16});
        ASSERT_EQ(blasts.size(), c.points.size());
        for (size_t blast = 0; blast < blasts.size(); ++blast) {
            SCOPED_TRACE(blast);
            EXPECT_NEAR(blasts[blast].dx, c.points[blast].x, 1e-9);
            EXPECT_NEAR(blasts[blast].dy, c.points[blast].y, 1e-9);
            EXPECT_EQ(blasts[blast].atMs, 16 + 16 * 16 * static_cast<int>(blast));
        }
        EXPECT_TRUE(ship->isDeathSequenceDone());
        EXPECT_EQ(ship->getSpeed(), 0);  // it has coasted to a stop
        EXPECT_FALSE(ship->isFiring());
        EXPECT_FALSE(ship->armDeathBlast());  // the last blast still counts down
    }
}

// A countdown that lands exactly on 0 has run out like any other: frames of
// 25 ms give six blasts exactly 250 ms apart, and the wreck is done.
TEST_F(CapitalShipTest, ACountdownLandingExactlyOnZeroStepsOn) {
    std::unique_ptr<CapitalShip> ship = build(builder<AlienCapitalShip1>());
    ship->setHull(0);
    const std::vector<Blast> blasts = runWreck(*ship, {25});
    ASSERT_EQ(blasts.size(), 6u);
    for (size_t blast = 0; blast < blasts.size(); ++blast) {
        EXPECT_EQ(blasts[blast].atMs, 25 + 250 * static_cast<int>(blast));
    }
    EXPECT_TRUE(ship->isDeathSequenceDone());
}

TEST_F(CapitalShipTest, AShipThatDiesStunnedBreaksUpAtTheSamePace) {
    placePlayer(kCentre + 1000, kCentre);  // out of reach: no turning
    std::unique_ptr<CapitalShip> calm = build(builder<AlienCapitalShip3>());
    std::unique_ptr<CapitalShip> stunned = build(builder<AlienCapitalShip3>());
    stunned->stun();
    stunned->update(16, 0.016);
    calm->update(16, 0.016);
    calm->setHull(0);
    stunned->setHull(0);
    ASSERT_TRUE(stunned->isStunned());
    const std::vector<int> frames = {17, 16, 33, 16, 17};
    const std::vector<Blast> calmBlasts = runWreck(*calm, frames);
    const std::vector<Blast> stunnedBlasts = runWreck(*stunned, frames);
    ASSERT_EQ(calmBlasts.size(), 6u);
    ASSERT_EQ(stunnedBlasts.size(), 6u);
    for (size_t blast = 0; blast < 6; ++blast) {
        EXPECT_EQ(stunnedBlasts[blast].atMs, calmBlasts[blast].atMs);
        EXPECT_NEAR(stunnedBlasts[blast].dx, calmBlasts[blast].dx, 1e-9);
    }
}

// The hull can reach 0 after the ship's own update in a frame (an asteroid
// comes later): the first blast is still placed on the hull when it is
// armed, at the rear point, never at the play area's origin.
TEST_F(CapitalShipTest, TheFirstBlastIsPlacedOnTheHullWhenItIsArmed) {
    std::unique_ptr<CapitalShip> ship = build(builder<AlienCapitalShip1>(), 3000, 1000);
    ship->setHeading(90);
    ship->update(16, 0.016);
    ship->setHull(0);
    ASSERT_TRUE(ship->armDeathBlast());
    EXPECT_NEAR(ship->getDeathBlastPoint().getX(), ship->getX(), 1e-9);
    EXPECT_NEAR(ship->getDeathBlastPoint().getY(), ship->getY() - 125, 1e-9);
    EXPECT_EQ(ship->getDeathBlastPoint().getZ(), -10);
    EXPECT_FALSE(ship->armDeathBlast());
    EXPECT_EQ(ship->getDeathBlastCount(), 0);
}

}  // namespace
