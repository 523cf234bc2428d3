// The mine: still until a target comes within 300 on both axes, then armed
// for good, spinning and homing on the nearest target.

#include <gtest/gtest.h>

#include <list>

#include "Base/Gph/GphObject.h"
#include "Game/Ships/AlienMine.h"
#include "RosterShips.h"

namespace {

const int kFrameMs = 100;
const double kFrameS = 0.1;

class AlienMineTest : public RosterTest {
protected:
    static double pictureAngle(const Ship* ship) { return ship->getGraphic()->getOrientAngle(); }
};

// The mine at (2500, 2500); the player at the offset.
TEST_F(AlienMineTest, ATargetWithin300OnBothAxesArmsIt) {
    const struct {
        double dx, dy;
        bool arms;
        double headingAfter;
    } cases[] = {
        {300, 300, true, 8},      // bearing 45: 8 degrees to the left
        {-300, -300, true, 352},  // bearing 225: 8 to the right, through 0
        {300.5, 0, false, 0},
        {0, -300.5, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        placePlayer(2500 + c.dx, 2500 + c.dy);
        AlienMine* mine = make<AlienMine>(2500, 2500);
        mine->update(kFrameMs, kFrameS);
        EXPECT_EQ(mine->isArmed(), c.arms);
        EXPECT_NEAR(mine->getHeading(), c.headingAfter, 1e-9);
        if (c.arms) {
            EXPECT_DOUBLE_EQ(mine->getSpeed(), 20);
            EXPECT_DOUBLE_EQ(pictureAngle(mine), 15);  // the spin, not the heading
            EXPECT_FALSE(mine->getGraphicCoord() == ShpCoord(2500, 2500, -10));
        } else {
            EXPECT_EQ(mine->getSpeed(), 0);
            EXPECT_EQ(pictureAngle(mine), 0);
            EXPECT_EQ(mine->getGraphicCoord(), ShpCoord(2500, 2500, -10));
        }
        discard(mine);
    }
}

TEST_F(AlienMineTest, ArmedItHomesOnTheNearestTargetHoweverFarAndNeverBreaksAway) {
    placePlayer(2600, 2500);
    AlienMine* mine = make<AlienMine>(2500, 2500);
    mine->update(kFrameMs, kFrameS);
    ASSERT_TRUE(mine->isArmed());

    // The player far to the north: the mine keeps turning toward him and
    // speeding up to its top speed.
    placePlayer(2500, 4400);
    for (int frame = 0; frame < 30; ++frame) {
        mine->update(kFrameMs, kFrameS);
    }
    EXPECT_TRUE(mine->isArmed());
    EXPECT_DOUBLE_EQ(mine->getSpeed(), 150);
    EXPECT_NEAR(mine->getHeading(), 90, 5);  // on the bearing as it drifts east

    // An earth ship nearer, to the west: it turns for that one.
    const double x = mine->getX();
    const double y = mine->getY();
    TestShip* wingman = addShip(ShipType::EarthShip, Ship::kEarthSide, x - 400, y);
    const double before = mine->getHeading();
    mine->update(kFrameMs, kFrameS);
    EXPECT_NEAR(mine->getHeading(), before + 8, 1e-9);

    // Right on top of the player it still turns toward him.
    placePlayer(mine->getX() + 5, mine->getY());
    discard(wingman);
    const double close = mine->getHeading();
    mine->update(kFrameMs, kFrameS);
    EXPECT_NEAR(mine->getHeading(), close - 8, 1e-9);
}

// 150 degrees a second from the moment it is armed, counted on without
// wrapping, whatever the heading; its age never grows.
TEST_F(AlienMineTest, TheArmedPictureSpinsSteadily) {
    placePlayer(2500, 2700);
    AlienMine* mine = make<AlienMine>(2500, 2500);
    for (int frame = 0; frame < 30; ++frame) {
        mine->update(kFrameMs, kFrameS);
    }
    EXPECT_NEAR(pictureAngle(mine), 450, 1e-9);
    EXPECT_EQ(mine->getAge(), 1000);
    EXPECT_TRUE(mine->getCollisionPoints().empty());
    std::list<ShpCoord> guns;
    mine->getGunPositions(guns);
    EXPECT_TRUE(guns.empty());
}

// Stunned, it keeps its heading and slows to a stop; armed, its picture
// spins on.
TEST_F(AlienMineTest, AStunnedMineSlowsWithoutSteering) {
    placePlayer(2500, 2700);
    AlienMine* mine = make<AlienMine>(2500, 2500);
    for (int frame = 0; frame < 10; ++frame) {
        mine->update(kFrameMs, kFrameS);
    }
    ASSERT_DOUBLE_EQ(mine->getSpeed(), 150);
    const double heading = mine->getHeading();
    const double spin = pictureAngle(mine);
    mine->stun();
    placePlayer(2500, 100);
    for (int frame = 0; frame < 79; ++frame) {
        mine->update(kFrameMs, kFrameS);
        ASSERT_EQ(mine->getHeading(), heading);
    }
    EXPECT_TRUE(mine->isStunned());
    EXPECT_EQ(mine->getSpeed(), 0);
    EXPECT_NEAR(pictureAngle(mine), spin + 79 * 15, 1e-6);
    for (int frame = 0; frame < 3; ++frame) {
        mine->update(kFrameMs, kFrameS);
    }
    EXPECT_FALSE(mine->isStunned());  // 8 seconds of play
    EXPECT_NE(mine->getHeading(), heading);
}

}  // namespace
