// The pursuit step the alien fighters fly: the young, stunned and hunting
// phases, the close range, turning onto the bearing (also across 0/360),
// target choice, the fire request, and the guns and hull points per class.

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/AlienScoutShip.h"
#include "RosterShips.h"
#include "support/PlayAreaTest.h"

namespace {

const int kFrameMs = 100;
const double kFrameS = 0.1;

class PursuitTest : public RosterTest {
protected:
    void placePlayer(double x, double y, double heading) {
        player->setPosition(x, y, -10);
        player->setHeading(heading);
    }
};

// The scout turns 8 degrees in a frame of 0.1 s and speeds up by 20. The
// player lies due east of it (bearing 0), the distance away.
TEST_F(PursuitTest, ClosesInBeyondTheCloseRangeAndBreaksAwayInsideIt) {
    const struct {
        const char* what;
        double heading, targetHeading, distance;
        double headingAfter, speedAfter;
    } cases[] = {
        {"head-on at 200: within 250, away", 10, 190, 200, 18, 100},
        {"head-on at 260: in", 10, 190, 260, 2, 120},
        {"chasing at 200: beyond 150, in", 10, 10, 200, 2, 120},
        {"chasing at 150 exactly: away", 10, 10, 150, 18, 100},
        {"chasing at 151: in", 10, 10, 151, 2, 120},
        {"5 against 190 is head-on", 5, 190, 200, 13, 100},
        {"355 against 170 is head-on: away to the right", 355, 170, 200, 347, 100},
        {"20 degrees off opposite is not head-on", 10, 210, 200, 2, 120},
        {"head-on beyond a full turn", 370, 190, 200, 18, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        placePlayer(2500, 2500, c.targetHeading);
        Ship* scout = place(ShipType::AlienScoutShip, 2500 - c.distance, 2500, c.heading, 100);
        scout->update(kFrameMs, kFrameS);
        EXPECT_NEAR(scout->getHeading(), c.headingAfter, 1e-9);
        EXPECT_DOUBLE_EQ(scout->getSpeed(), c.speedAfter);
    }
}

TEST_F(PursuitTest, ATurnThatReachesTheBearingEndsOnIt) {
    // The bearing 90 is 5 degrees away: the 8-degree turn stops on it.
    placePlayer(2500, 2500, 0);
    Ship* below = place(ShipType::AlienScoutShip, 2500, 2200, 85);
    below->update(kFrameMs, kFrameS);
    EXPECT_EQ(below->getHeading(), 90);
}

// The player 390 east and 3.4 north of the ship: the bearing is about 0.5.
// Turning left from 355 crosses 0/360 and stops on it; from then on the
// ship holds the bearing and asks to fire once 1000 ms have passed.
TEST_F(PursuitTest, AcrossZeroTheTurnStopsOnTheBearingAndTheShipFires) {
    placePlayer(2500, 2503.4, 0);
    Ship* scout = place(ShipType::AlienScoutShip, 2110, 2500, 355);
    const double bearing = std::atan2(3.4, 390) * 57.29577951308232;
    int firstFiringFrame = 0;
    for (int frame = 1; frame <= 11 && firstFiringFrame == 0; ++frame) {
        scout->update(kFrameMs, kFrameS);
        EXPECT_NEAR(scout->getHeading(), bearing, 1e-6) << frame;
        if (scout->isFiring()) {
            firstFiringFrame = frame;
        }
    }
    EXPECT_EQ(firstFiringFrame, 11);  // 1100 ms since the last shot is past 1000
}

// A mother ship flying west launches its fighters on heading 180 + 180 =
// 360. Such a ship with its target dead ahead (bearing 0) is aimed at it
// and keeps its heading.
TEST_F(PursuitTest, AHeadingBeyondAFullTurnIsAimedAtTheSameBearing) {
    placePlayer(2500, 2500, 0);
    Ship* launched = place(ShipType::AlienBomberShip, 2110, 2500, 360);
    for (int frame = 1; frame <= 10; ++frame) {
        launched->update(kFrameMs, kFrameS);
        ASSERT_FALSE(launched->isFiring()) << frame;
    }
    launched->update(kFrameMs, kFrameS);
    EXPECT_TRUE(launched->isFiring());
    EXPECT_EQ(launched->getHeading(), 360);
}

// Outside the window (400 by 300, strict) no shot is asked for.
TEST_F(PursuitTest, TheFireWindowIs400By300) {
    const struct {
        double dx, dy;
        bool fires;
    } cases[] = {{399, 0, true}, {400, 0, false}, {0, 299, true}, {0, 300, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        placePlayer(2500 + c.dx, 2500 + c.dy, 0);
        const double heading = std::atan2(c.dy, c.dx) * 57.29577951308232;
        Ship* scout = place(ShipType::AlienScoutShip, 2500, 2500, heading);
        scout->setMaxSpeed(0);  // it stays where it is
        for (int frame = 0; frame < 11; ++frame) {
            scout->update(kFrameMs, kFrameS);
        }
        EXPECT_EQ(scout->isFiring(), c.fires);
        sector->getShips().remove(scout);
        delete scout;
    }
}

TEST_F(PursuitTest, TheTargetIsTheNearestImageAcrossTheSeam) {
    placePlayer(100, 2500, 0);
    Ship* scout = place(ShipType::AlienScoutShip, 4900, 2500, 10, 100);
    scout->update(kFrameMs, kFrameS);
    EXPECT_NEAR(scout->getHeading(), 2, 1e-9);  // toward bearing 0, not 180

    // Flying over the edge brings it back at the far side.
    Ship* edge = place(ShipType::AlienScoutShip, 4995, 1000, 0, 100, 0);
    edge->update(kFrameMs, kFrameS);
    EXPECT_NEAR(edge->getGraphicCoord().getX(), 5, 1e-9);
    EXPECT_EQ(edge->getCollisionPoints().front(), edge->getGraphicCoord());
}

TEST_F(PursuitTest, AYoungShipFliesStraightOnUntilItIs500MsOld) {
    placePlayer(2500, 2500, 0);
    Ship* parked = place(ShipType::AlienFighterShip, 2300, 2300, 0, 0, 0);
    Ship* moving = place(ShipType::AlienFighterShip, 2700, 2300, 90, 100, 0);
    for (int frame = 0; frame < 5; ++frame) {
        parked->update(kFrameMs, kFrameS);
        moving->update(kFrameMs, kFrameS);
    }
    EXPECT_EQ(parked->getAge(), 500);
    EXPECT_EQ(parked->getGraphicCoord(), ShpCoord(2300, 2300, -10));
    EXPECT_EQ(parked->getHeading(), 0);
    EXPECT_NEAR(moving->getGraphicCoord().getY(), 2350, 1e-9);
    EXPECT_EQ(moving->getHeading(), 90);
    EXPECT_EQ(moving->getSpeed(), 100);

    parked->update(kFrameMs, kFrameS);  // 600 ms: it hunts
    EXPECT_NEAR(parked->getHeading(), 9.5, 1e-9);
    EXPECT_DOUBLE_EQ(parked->getSpeed(), 20);
}

TEST_F(PursuitTest, AStunnedShipSlowsForEightSecondsOfPlayWithoutSteeringOrFiring) {
    placePlayer(2500, 2500, 0);
    Ship* scout = place(ShipType::AlienScoutShip, 2300, 2450, 90, 200);
    scout->stun();
    double seconds = 0;
    int frames = 0;
    while (seconds < 7.9) {
        scout->update(16, 0.016);
        seconds += 0.016;
        ++frames;
        ASSERT_TRUE(scout->isStunned()) << seconds;
        ASSERT_FALSE(scout->isFiring());
        ASSERT_EQ(scout->getHeading(), 90);
    }
    EXPECT_EQ(scout->getSpeed(), 0);  // 200 per second squared: stopped after one second
    const ShpCoord stopped = scout->getGraphicCoord();
    for (int frame = 0; frame < 8 && scout->isStunned(); ++frame) {
        scout->update(16, 0.016);
        ++frames;
    }
    EXPECT_FALSE(scout->isStunned());
    EXPECT_EQ(frames, 500);  // 500 frames of 16 ms
    EXPECT_EQ(scout->getGraphicCoord(), stopped);
    scout->update(16, 0.016);
    EXPECT_LT(scout->getHeading(), 90);  // hunting again: toward the player
}

TEST_F(PursuitTest, BombersAndTheSecondAceGoForLargeShipsFirstExceptOnEasy) {
    // The player lies east of the ships, a large earth ship farther north.
    placePlayer(2600, 2500, 0);
    TestShip* large = addShip(ShipType::EarthCommandShip, Ship::kEarthSide, 2500, 2900);
    (void)large;
    const struct {
        ShipType type;
        Difficulty difficulty;
        double headingAfter;
    } cases[] = {
        {ShipType::AlienBomberShip, Difficulty::Normal, 11},  // toward the large ship at bearing 90
        {ShipType::AlienBomberShip, Difficulty::Hard, 11},
        {ShipType::AlienBomberShip, Difficulty::Easy, 0},  // the player dead ahead
        {ShipType::AlienAce2, Difficulty::Normal, 13},
        {ShipType::AlienAce2, Difficulty::Easy, 0},
        {ShipType::AlienScoutShip, Difficulty::Normal, 0},
        {ShipType::AlienAce1, Difficulty::Hard, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.type) << " on " << difficultyNumber(c.difficulty));
        player->setDifficulty(c.difficulty);
        Ship* ship = place(c.type, 2300, 2500, 0, 100);
        ship->update(kFrameMs, kFrameS);
        EXPECT_NEAR(ship->getHeading(), c.headingAfter, 1e-9);
        sector->getShips().remove(ship);
        delete ship;
    }
}

TEST_F(PursuitTest, AnEarthShipNearerThanThePlayerIsTheTarget) {
    placePlayer(2800, 2500, 0);                                     // 500 east
    addShip(ShipType::EarthShip, Ship::kEarthSide, 2300, 2800);     // 500 north
    addShip(ShipType::DisabledShip, Ship::kEarthSide, 2300, 2510);  // never a target
    Ship* scout = place(ShipType::AlienScoutShip, 2300, 2300, 45, 100);
    scout->update(kFrameMs, kFrameS);
    EXPECT_NEAR(scout->getHeading(), 53, 1e-9);  // toward 90
}

// Heading 90 at (2500, 2300): the nose lies up, the left wing to the west.
TEST_F(PursuitTest, GunsAndCollisionPointsFollowTheHeadingPerClass) {
    const struct {
        ShipType type;
        double nose, wing;
        bool wingGuns;
    } cases[] = {
        {ShipType::AlienScoutShip, 20, 15, false},  {ShipType::AlienFighterShip, 20, 25, true},
        {ShipType::AlienBomberShip, 20, 15, false}, {ShipType::AlienAce1, 30, 22, false},
        {ShipType::AlienAce2, 30, 22, false},       {ShipType::AlienAce3, 37, 37, true},
        {ShipType::SmallSpider, 10, 10, false},
    };
    const auto expectAt = [](const ShpCoord& point, double x, double y) {
        EXPECT_NEAR(point.getX(), x, 1e-9);
        EXPECT_NEAR(point.getY(), y, 1e-9);
        EXPECT_EQ(point.getZ(), -10);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Ship* ship = place(c.type, 2500, 2300, 90, 0, 0);
        ship->update(0, 0);
        const std::vector<ShpCoord>& points = ship->getCollisionPoints();
        ASSERT_EQ(points.size(), 5u);
        auto point = points.begin();
        expectAt(*point++, 2500, 2300);
        expectAt(*point++, 2500, 2300 + c.nose);
        expectAt(*point++, 2500, 2300 - c.nose);
        expectAt(*point++, 2500 - c.wing, 2300);
        expectAt(*point++, 2500 + c.wing, 2300);

        std::list<ShpCoord> guns;
        ship->getGunPositions(guns);
        std::list<Projectile*> shots;
        ship->setFiring(true);
        ship->fire(shots);
        ASSERT_EQ(guns.size(), c.wingGuns ? 2u : 1u);
        ASSERT_EQ(shots.size(), guns.size());
        if (c.wingGuns) {
            expectAt(guns.front(), 2500 - c.wing, 2300);
            expectAt(guns.back(), 2500 + c.wing, 2300);
        } else {
            expectAt(guns.front(), 2500, 2300 + c.nose);
        }
        EXPECT_EQ(shots.front()->getDamage(), 1);
        EXPECT_EQ(shots.front()->getHeading(), 90);
        EXPECT_NEAR(shots.front()->getX(), guns.front().getX(), 1e-9);
        EXPECT_FALSE(ship->isFiring());
        for (Projectile* shot : shots) {
            delete shot;
        }
    }
}

TEST_F(PursuitTest, AnAceShowsItsDamagedPictureFromTheFirstHitAndSitsOutItsCooldown) {
    placePlayer(2500, 2500, 0);
    for (ShipType type : {ShipType::AlienAce1, ShipType::AlienAce2, ShipType::AlienAce3}) {
        SCOPED_TRACE(static_cast<int>(type));
        Ship* ace = place(type, 1000, 1000, 0);
        ace->update(kFrameMs, kFrameS);
        EXPECT_EQ(ace->getGraphicTexture()->getCurrentFrame(), 0u);
        ace->changeHull(-1);
        ace->update(kFrameMs, kFrameS);
        EXPECT_EQ(ace->getGraphicTexture()->getCurrentFrame(), 1u);
        ace->changeHull(-1);
        ace->update(kFrameMs, kFrameS);
        EXPECT_EQ(ace->getGraphicTexture()->getCurrentFrame(), 1u);

        ace->startCollisionCooldown();
        ace->update(kFrameMs, kFrameS);
        EXPECT_EQ(ace->getCollisionCooldown(), 400);
    }
    // A scout's cooldown is not counted down (one hull point: a ram ends it).
    Ship* scout = place(ShipType::AlienScoutShip, 1000, 1000, 0);
    scout->startCollisionCooldown();
    scout->update(kFrameMs, kFrameS);
    EXPECT_EQ(scout->getCollisionCooldown(), 500);
}

}  // namespace
