// The earth-side wingmen: they hunt alien ships only, tumble when hit, the
// jovian one spins its picture and keeps a close range of 100.

#include <gtest/gtest.h>

#include <list>

#include "Base/Gph/GphRect.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "RosterShips.h"
#include "support/PlayAreaTest.h"

namespace {

const int kFrameMs = 100;
const double kFrameS = 0.1;

class WingmanTest : public RosterTest {};

// Each wingman type is placed at heading 30 and speed 100 with no alien ship in the sector. Over
// 100 frames (10 s) it never fires, and its heading and speed come out unchanged, so the player
// alone gives it nothing to chase.
TEST_F(WingmanTest, WithNoAlienShipInReachTheyFlyStraightOnAndNeverFollowThePlayer) {
    for (ShipType type : {ShipType::EarthShip, ShipType::JovianShip}) {
        SCOPED_TRACE(static_cast<int>(type));
        Ship* ship = place(type, 2300, 2300, 30, 100);
        for (int frame = 0; frame < 100; ++frame) {
            ship->update(kFrameMs, kFrameS);
            ASSERT_FALSE(ship->isFiring());
        }
        EXPECT_EQ(ship->getHeading(), 30);
        EXPECT_EQ(ship->getSpeed(), 100);
    }
}

// The alien lies 500 due north. Nine frames (900 ms) leave the heading at 0. The tenth frame
// reaches 1000 ms: the wingman turns 18 degrees toward bearing 90 (180 degrees per second times
// 0.1 s) and its speed rises from 100 to 120.
TEST_F(WingmanTest, TheyHuntOnlyOnceASecondOld) {
    addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 2300, 2800);  // due north
    Ship* earth = place(ShipType::EarthShip, 2300, 2300, 0, 100, 0);
    for (int frame = 0; frame < 9; ++frame) {
        earth->update(kFrameMs, kFrameS);
    }
    EXPECT_EQ(earth->getHeading(), 0);  // 900 ms
    earth->update(kFrameMs, kFrameS);
    EXPECT_EQ(earth->getHeading(), 18);  // 1000 ms: toward 90 at 180 per second
    EXPECT_EQ(earth->getSpeed(), 120);
}

// The alien lies due east, the distance away; in a frame the wingman turns
// 18 degrees.
TEST_F(WingmanTest, CloseRangesOfTheTwoWingmen) {
    // Each case sets the wingman type, its heading, the alien's heading (190 flies back toward the
    // wingman, 10 flies away from it), the distance and the heading after one frame. 28 is 10 plus
    // a full 18-degree turn away. 0 is the bearing itself: a full 18-degree step from 10 would
    // overshoot to -8, so the heading stops on 0.
    const struct {
        ShipType type;
        double heading, alienHeading, distance, headingAfter;
    } cases[] = {
        {ShipType::EarthShip, 10, 190, 240, 28},   // head-on: away within 250
        {ShipType::EarthShip, 10, 190, 260, 0},    // in, and onto the bearing
        {ShipType::EarthShip, 10, 10, 140, 28},    // chasing: away within 150
        {ShipType::EarthShip, 10, 10, 160, 0},     // in
        {ShipType::JovianShip, 10, 190, 240, 0},   // always 100
        {ShipType::JovianShip, 10, 190, 100, 28},  // away at 100
        {ShipType::JovianShip, 10, 10, 101, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.distance);
        TestShip* alien = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 2500, 2500);
        alien->setHeading(c.alienHeading);
        Ship* ship = place(c.type, 2500 - c.distance, 2500, c.heading, 100);
        ship->update(kFrameMs, kFrameS);
        EXPECT_NEAR(ship->getHeading(), c.headingAfter, 1e-9);
        // Every ship is deleted and the list cleared, so each case starts with only its own alien
        // and wingman; ships left from an earlier case would otherwise be in reach as targets.
        for (Ship* each : sector->getShips()) {
            delete each;
        }
        sector->getShips().clear();
    }
}

// Hit at 100 ms frames: the tumble lasts six frames (600 ms passes 500).
TEST_F(WingmanTest, AHitStartsOneTumbleThatAHitDuringItDoesNotProlong) {
    // The alien due north is what the wingman hunts once the tumble is over.
    addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 2300, 2800);
    for (ShipType type : {ShipType::EarthShip, ShipType::JovianShip}) {
        SCOPED_TRACE(static_cast<int>(type));
        Ship* ship = place(type, 2300, 2300, 90, 100);
        // The first hit starts the tumble. The second hit, in frame 3, falls inside it, yet the
        // heading still gains 18 per frame and the tumble still ends after frame 6 at 198.
        ship->changeHull(-3);
        for (int frame = 1; frame <= 6; ++frame) {
            if (frame == 3) {
                ship->changeHull(-1);
            }
            ship->update(kFrameMs, kFrameS);
            EXPECT_NEAR(ship->getHeading(), 90 + 18 * frame, 1e-9) << frame;
        }
        // From 198 it turns 18 back toward bearing 90, giving 180. A hit after the tumble starts a
        // fresh one and adds 18 again.
        ship->update(kFrameMs, kFrameS);  // hunting again: back toward 90
        EXPECT_NEAR(ship->getHeading(), 180, 1e-9);
        ship->changeHull(-1);
        ship->update(kFrameMs, kFrameS);  // a new hit: a new tumble
        EXPECT_NEAR(ship->getHeading(), 198, 1e-9);
    }
}

// At heading 0 and speed 100, each frame adds 9 degrees to the picture's orient angle while the
// heading stays 0. The ship moves 10 per frame, so five frames carry x from 2300 to 2350.
TEST_F(WingmanTest, TheJovianPictureSpinsWhateverTheHeading) {
    Ship* jovian = place(ShipType::JovianShip, 2300, 2300, 0, 100);
    auto* rect = static_cast<GphRect*>(jovian->getGraphic());
    for (int frame = 1; frame <= 5; ++frame) {
        jovian->update(kFrameMs, kFrameS);
        EXPECT_NEAR(rect->getOrientAngle(), 9 * frame, 1e-9);
    }
    EXPECT_EQ(jovian->getHeading(), 0);
    EXPECT_NEAR(jovian->getGraphicCoord().getX(), 2350, 1e-9);  // along the heading
    EXPECT_EQ(jovian->getGraphicCoord().getY(), 2300);
}

// Heading 90 at (2500, 2300).
TEST_F(WingmanTest, GunsAndCollisionPoints) {
    Ship* earth = place(ShipType::EarthShip, 2500, 2300, 90);
    Ship* jovian = place(ShipType::JovianShip, 2400, 2300, 90);
    earth->update(0, 0);
    jovian->update(0, 0);
    // On heading 90 the earth ship's points lie along y: its centre, 20 ahead, 20 behind, then 15
    // ahead and 15 behind. The jovian ship keeps a single point at its centre.
    const double expected[][2] = {
        {2500, 2300}, {2500, 2320}, {2500, 2280}, {2500, 2315}, {2500, 2285}};
    ASSERT_EQ(earth->getCollisionPoints().size(), 5u);
    auto point = earth->getCollisionPoints().begin();
    for (const auto& xy : expected) {
        EXPECT_NEAR(point->getX(), xy[0], 1e-9);
        EXPECT_NEAR(point->getY(), xy[1], 1e-9);
        ++point;
    }
    ASSERT_EQ(jovian->getCollisionPoints().size(), 1u);
    EXPECT_EQ(jovian->getCollisionPoints().front(), ShpCoord(2400, 2300, -10));

    // The earth shot starts at its nose (y 2320) and the jovian shot at its centre (x 2400). The
    // test deletes every shot that fire put into the list.
    std::list<Projectile*> shots;
    for (Ship* ship : {earth, jovian}) {
        ship->setFiring(true);
        ship->fire(shots);
    }
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NEAR(shots.front()->getY(), 2320, 1e-9);
    EXPECT_EQ(shots.back()->getX(), 2400);
    for (Projectile* shot : shots) {
        EXPECT_TRUE(shot->isFriendly());
        EXPECT_EQ(shot->getDamage(), 1);
        delete shot;
    }
}

}  // namespace
