// The spider: smoke, then damage pictures; its two hit circles; hunting from
// rest with a close range of 150; its heavy nose laser; the small spiders
// it leaves.

#include <gtest/gtest.h>

#include <list>
#include <memory>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/Ships/SmallSpider.h"
#include "Game/Ships/Spider.h"
#include "RosterShips.h"

namespace {

const int kFrameMs = 100;
const double kFrameS = 0.1;

class SpiderTest : public RosterTest {};

// The first loss of hull starts the smoke and keeps the intact picture; the
// next shows the picture for the hull then left.
TEST_F(SpiderTest, SmokeFirstThenThePictureForTheHull) {
    placePlayer(2500, 2500);
    const struct {
        int hull;
        unsigned int frame;
    } cases[] = {{198, 1},  {191, 1}, {190, 2}, {182, 2}, {181, 3}, {110, 10},
                 {109, 11}, {29, 19}, {28, 20}, {20, 20}, {19, 21}, {0, 21}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hull);
        Spider* spider = make<Spider>(1000, 1000);
        spider->changeHull(-1);
        spider->update(kFrameMs, kFrameS);
        EXPECT_TRUE(spider->isSmoking());
        EXPECT_EQ(spider->getGraphicTexture()->getCurrentFrame(), 0u);
        spider->update(kFrameMs, kFrameS);
        EXPECT_EQ(spider->getGraphicTexture()->getCurrentFrame(), 0u);
        spider->setHull(c.hull);
        spider->update(kFrameMs, kFrameS);
        EXPECT_EQ(spider->getGraphicTexture()->getCurrentFrame(), c.frame);
    }
}

// Heading 0 at (2500, 2500): the body circle (radius 45) lies round
// (2490, 2500), the head circle (radius 10) round (2545, 2500); the box
// reaches 65 to each side along x and 50 along y.
TEST_F(SpiderTest, ShotsHitOnlyInsideTheBodyOrHeadCircle) {
    placePlayer(2500, 1500);
    Spider* spider = make<Spider>(2500, 2500);
    spider->setMaxSpeed(0);
    spider->update(0, 0);
    const struct {
        double x, y;
        bool hits;
    } cases[] = {
        {2490, 2544.9, true}, {2490, 2545, false}, {2445.1, 2500, true},
        {2545, 2509.9, true}, {2545, 2510, false}, {2554.9, 2500, true},
        {2440, 2545, false},  {2560, 2540, false}, {2500, 2500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        std::unique_ptr<Projectile> shot(earthShotAt(c.x, c.y));
        EXPECT_EQ(spider->isHitBy(shot.get()), c.hits);
    }
    Projectile own(player.get(), sector.get(), "laser2.png", 2500, 2500, 16, 16,
                   Projectile::kAlienSide, Projectile::kShipShot);
    EXPECT_FALSE(spider->isHitBy(&own));
}

// From rest it reaches its top speed after a second of hunting (half a
// second for the lower one on easy).
TEST_F(SpiderTest, ItStartsAtRestAndSpeedsUpToItsTop) {
    placePlayer(2500, 2500);
    for (Difficulty difficulty : {Difficulty::Normal, Difficulty::Easy}) {
        SCOPED_TRACE(difficultyNumber(difficulty));
        player->setDifficulty(difficulty);
        Spider* spider = make<Spider>(500, 2500);
        EXPECT_EQ(spider->getSpeed(), 0);
        const int frames = difficulty == Difficulty::Easy ? 5 : 10;
        for (int frame = 0; frame < frames; ++frame) {
            spider->update(kFrameMs, kFrameS);
        }
        EXPECT_DOUBLE_EQ(spider->getSpeed(), difficulty == Difficulty::Easy ? 100 : 200);
    }
}

// The player due east, the distance away; in 0.1 s the spider turns 10
// degrees.
TEST_F(SpiderTest, ItTurnsAwayWithin150) {
    const struct {
        double distance, headingBefore, headingAfter;
    } cases[] = {{150, 10, 20}, {151, 10, 0}, {100, 350, 340}, {151, 350, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        placePlayer(2500, 2500, 90);
        Spider* spider = make<Spider>(2500 - c.distance, 2500);
        spider->setHeading(c.headingBefore);
        spider->setSpeed(50);
        spider->update(kFrameMs, kFrameS);
        EXPECT_NEAR(spider->getHeading(), c.headingAfter, 1e-9);
        EXPECT_DOUBLE_EQ(spider->getSpeed(), c.distance > 150 ? 70 : 50);
    }
}

// Aim is compared across 0/360: at heading 359.5 a target at bearing 0.2
// lies 0.7 degrees off the nose and is fired at once the interval is past.
TEST_F(SpiderTest, ItFiresWhenItsNosePointsAtTheTargetAlsoAcrossZero) {
    const struct {
        double heading, targetX, targetY;
        bool fires;
    } cases[] = {
        {359.5, 2900, 2501.4, true},  // bearing 0.2
        {2, 2900, 2500, false},       // 2 degrees off
        {0, 3100, 2500, false},       // beyond the window of 600
        {90, 2500, 2899, true},       // within the window of 400
        {90, 2500, 2900, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        placePlayer(c.targetX, c.targetY);
        Spider* spider = make<Spider>(2500, 2500);
        spider->setHeading(c.heading);
        // Frames of no time: it neither turns nor moves, and the time since
        // the shot grows.
        for (int frame = 0; frame < 2; ++frame) {
            spider->update(kFrameMs, 0);
        }
        ASSERT_FALSE(spider->isFiring());
        spider->update(kFrameMs, 0);  // 300 ms since the last shot
        EXPECT_EQ(spider->isFiring(), c.fires);
    }
}

// Heading 90 at (2500, 2300): gun 60 ahead, tail 60 behind, body 10 behind,
// head 45 ahead. One heavy laser of damage 3 at the speed + 300, fired off
// screen as well.
TEST_F(SpiderTest, OneHeavyLaserFromTheNose) {
    placePlayer(2500, 2500);
    Spider* spider = make<Spider>(2500, 2300);
    spider->setHeading(90);
    spider->update(0, 0);
    expectPointsAt(spider->getCollisionPoints(),
                   {{2500, 2300}, {2500, 2360}, {2500, 2240}, {2500, 2290}, {2500, 2345}});

    spider->setSpeed(120);
    std::list<Projectile*> shots;
    spider->setFiring(true);
    spider->fire(shots);
    ASSERT_EQ(shots.size(), 1u);
    const Projectile* shot = shots.front();
    EXPECT_NEAR(shot->getX(), 2500, 1e-9);
    EXPECT_NEAR(shot->getY(), 2360, 1e-9);
    EXPECT_EQ(shot->getDamage(), 3);
    EXPECT_EQ(shot->getLength(), 16);
    EXPECT_EQ(shot->getSpeed(), 420);
    EXPECT_EQ(shot->getHeading(), 90);
    EXPECT_FALSE(shot->isFriendly());
    EXPECT_FALSE(spider->isFiring());
    freeShots(shots);

    placePlayer(100, 100);  // far away: still one shot per request
    spider->setFiring(true);
    spider->fire(shots);
    EXPECT_EQ(shots.size(), 1u);
    spider->fire(shots);  // no request, no shot
    EXPECT_EQ(shots.size(), 1u);
    freeShots(shots);
}

TEST_F(SpiderTest, ItLeavesThirtySmallSpidersWhereItDies) {
    Spider* spider = make<Spider>(1234.5, 678.25);
    std::list<Ship*> swarm;
    spider->releaseSmallSpiders(swarm);
    ASSERT_EQ(swarm.size(), 30u);
    for (Ship* small : swarm) {
        EXPECT_NE(dynamic_cast<SmallSpider*>(small), nullptr);
        EXPECT_EQ(small->getGraphicCoord(), ShpCoord(1234.5, 678.25, -10));
        EXPECT_FALSE(small->isEarthShip());
        delete small;
    }
}

}  // namespace
