// The assault ship: its damage pictures, the guard, its four side guns and
// the wider fire window.

#include <gtest/gtest.h>

#include <cmath>
#include <list>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/Ships/AlienAssaultShip.h"
#include "RosterShips.h"

namespace {

const int kFrameMs = 100;
const double kFrameS = 0.1;

class AlienAssaultShipTest : public RosterTest {};

TEST_F(AlienAssaultShipTest, TheDamagePictureFollowsTheHull) {
    const struct {
        int hull;
        unsigned int frame;
    } cases[] = {{20, 0}, {19, 1}, {18, 2}, {17, 3}, {16, 3}, {15, 4}, {14, 4},
                 {13, 5}, {12, 5}, {11, 6}, {10, 6}, {9, 7},  {8, 7},  {7, 8},
                 {6, 8},  {5, 9},  {4, 9},  {3, 10}, {0, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hull);
        AlienAssaultShip* ship = make<AlienAssaultShip>(1000, 1000);
        ship->setHull(c.hull);
        ship->update(kFrameMs, kFrameS);
        EXPECT_EQ(ship->getGraphicTexture()->getCurrentFrame(), c.frame);
    }
    // Hit after hit, the picture steps on with the hull.
    AlienAssaultShip* ship = make<AlienAssaultShip>(1000, 1000);
    ship->changeHull(-1);
    ship->update(kFrameMs, kFrameS);
    EXPECT_EQ(ship->getGraphicTexture()->getCurrentFrame(), 1u);
    ship->changeHull(-5);
    ship->update(kFrameMs, kFrameS);
    EXPECT_EQ(ship->getGraphicTexture()->getCurrentFrame(), 4u);
}

// The player lies 1000 units east of a guard set to 1000: exactly at the
// range it keeps guarding and flies on without turning or firing; half a
// unit nearer it hunts, and for good.
TEST_F(AlienAssaultShipTest, AGuardHuntsOnlyOnceATargetComesWithinItsRange) {
    placePlayer(2500, 2500);
    AlienAssaultShip* guard = make<AlienAssaultShip>(1500, 2500);
    guard->setHeading(90);
    guard->setSpeed(50);
    guard->guardPosition(1000);
    for (int frame = 0; frame < 20; ++frame) {
        guard->update(kFrameMs, kFrameS);
        guard->setPosition(1500, 2500, -10);
        ASSERT_FALSE(guard->isFiring()) << frame;
    }
    EXPECT_TRUE(guard->isGuarding());
    EXPECT_EQ(guard->getHeading(), 90);
    EXPECT_EQ(guard->getSpeed(), 50);

    placePlayer(2499.5, 2500);
    guard->update(kFrameMs, kFrameS);
    EXPECT_FALSE(guard->isGuarding());
    EXPECT_NEAR(guard->getHeading(), 82, 1e-9);  // 8 degrees toward the bearing 0
    EXPECT_DOUBLE_EQ(guard->getSpeed(), 70);

    placePlayer(1500, 4400);  // far away again, to the north
    guard->update(kFrameMs, kFrameS);
    EXPECT_FALSE(guard->isGuarding());
    EXPECT_NEAR(guard->getHeading(), 90, 0.1);  // onto the bearing of about 90
}

// Unlike the fighters it has no young phase: new, it hunts at once.
TEST_F(AlienAssaultShipTest, ANewShipHuntsFromItsFirstFrame) {
    placePlayer(2500, 2500);
    AlienAssaultShip* ship = make<AlienAssaultShip>(2500, 1500);
    ship->update(kFrameMs, kFrameS);
    EXPECT_NEAR(ship->getHeading(), 8, 1e-9);  // toward the bearing 90
    EXPECT_DOUBLE_EQ(ship->getSpeed(), 20);
}

// Heading 90 at (2500, 2300): the nose lies up, the left guns to the west.
TEST_F(AlienAssaultShipTest, FourSideGunsFireTogether) {
    placePlayer(2500, 2500);
    AlienAssaultShip* ship = make<AlienAssaultShip>(2500, 2300);
    ship->setHeading(90);
    ship->setMaxSpeed(0);
    ship->update(0, 0);
    expectPointsAt(ship->getCollisionPoints(), {{2500, 2300},
                                                {2500, 2360},
                                                {2500, 2240},
                                                {2450, 2300},
                                                {2550, 2300},
                                                {2480, 2300},
                                                {2520, 2300}});

    std::list<Projectile*> shots;
    ship->setFiring(true);
    ship->fire(shots);
    const double gunX[] = {2450, 2550, 2480, 2520};
    ASSERT_EQ(shots.size(), 4u);
    size_t gun = 0;
    for (const Projectile* shot : shots) {
        EXPECT_NEAR(shot->getX(), gunX[gun++], 1e-9);
        EXPECT_NEAR(shot->getY(), 2300, 1e-9);
        EXPECT_EQ(shot->getDamage(), 1);
        EXPECT_EQ(shot->getHeading(), 90);
        EXPECT_FALSE(shot->isFriendly());
    }
    freeShots(shots);
}

// The window is 600 by 400, strict; the ship stands aimed at the player and
// asks to fire once 350 ms have passed.
TEST_F(AlienAssaultShipTest, TheFireWindowIs600By400) {
    const struct {
        double dx, dy;
        bool fires;
    } cases[] = {{599, 0, true}, {600, 0, false}, {0, -399, true}, {0, -400, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        placePlayer(2500 + c.dx, 2500 + c.dy);
        AlienAssaultShip* ship = make<AlienAssaultShip>(2500, 2500);
        ship->setHeading(std::atan2(c.dy, c.dx) * 57.29577951308232 + (c.dy < 0 ? 360 : 0));
        ship->setMaxSpeed(0);
        for (int frame = 0; frame < 3; ++frame) {
            ship->update(kFrameMs, kFrameS);
            ASSERT_FALSE(ship->isFiring());
        }
        ship->update(kFrameMs, kFrameS);
        EXPECT_EQ(ship->isFiring(), c.fires);
        discard(ship);
    }
}

}  // namespace
