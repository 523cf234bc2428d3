// Centipedes and millipedes: spawning a chain, splitting it at the head, in
// the middle and at the tail, replaying the leader's path (also across the
// seam and straight up), the head's hunt and guns, hit circles, the ram
// square, damage pictures, and a chain's memory over a long run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Game/Ships/AlienCentipede.h"
#include "Game/Ships/AlienMillipede.h"
#include "RosterShips.h"

namespace {

const int kFrameMs = 100;
const double kFrameS = 0.1;

const int kShortFrameMs = 20;
const double kShortFrameS = 0.02;

class SegmentedShipTest : public RosterTest {
protected:
    // The head and its segments, front to back.
    static std::vector<SegmentedShip*> members(SegmentedShip* head) {
        std::vector<SegmentedShip*> all = {head};
        all.insert(all.end(), head->getSegments().begin(), head->getSegments().end());
        return all;
    }

    // Frames of every ship in list order.
    void frames(int count, int ms = kShortFrameMs, double seconds = kShortFrameS) {
        for (int frame = 0; frame < count; ++frame) {
            for (Ship* ship : sector->getShips()) {
                ship->update(ms, seconds);
            }
        }
    }

    // As the sector removes a destroyed member.
    void destroy(SegmentedShip* member) {
        member->detachFromChain();
        discard(member);
    }

    static unsigned int frameOf(const Ship* ship) {
        return ship->getGraphicTexture()->getCurrentFrame();
    }
};

TEST_F(SegmentedShipTest, SegmentsStandInALineBehindTheHeadOrAboveIt) {
    const struct {
        bool millipede;
        double heading;
        double stepX, stepY;
    } cases[] = {
        {false, 0, -50, 0},  {false, 90, 0, -50}, {false, 180, 50, 0},
        {false, 270, 0, 50}, {false, 45, 0, 50},  {false, 359.9, 0, 50},
        {true, 0, -30, 0},   {true, 90, 0, -30},  {true, 135, 0, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.millipede << " " << c.heading);
        SegmentedShip* head =
            c.millipede ? static_cast<SegmentedShip*>(makeHead<AlienMillipede>(1000.7, 2000.9))
                        : makeHead<AlienCentipede>(1000.7, 2000.9);
        head->setHeading(c.heading);
        std::list<Ship*> made;
        head->spawnSegments(3, made);
        ASSERT_EQ(made.size(), 3u);
        ASSERT_TRUE(std::equal(made.begin(), made.end(), head->getSegments().begin(),
                               head->getSegments().end()));
        SegmentedShip* ahead = head;
        int place = 0;
        for (Ship* ship : made) {
            ++place;
            auto* segment = static_cast<SegmentedShip*>(ship);
            EXPECT_EQ(segment->getType(), head->getType());
            EXPECT_EQ(segment->getGraphicCoord(),
                      ShpCoord(1000 + place * c.stepX, 2000 + place * c.stepY, -10));
            EXPECT_EQ(segment->getHead(), head);
            EXPECT_EQ(segment->getLeader(), ahead);
            EXPECT_FALSE(segment->isHead());
            EXPECT_EQ(segment->getHeading(), 0);
            EXPECT_EQ(segment->getSpeed(), 250);
            EXPECT_EQ(segment->getAge(), 1000);
            EXPECT_EQ(segment->getLength(), c.millipede ? 30 : 50);
            EXPECT_EQ(segment->getWidth(), c.millipede ? 30 : 50);
            EXPECT_EQ(frameOf(segment), c.millipede ? 1u : 8u);
            ahead = segment;
        }
        // A segment has no segments of its own to give.
        std::list<Ship*> none;
        ahead->spawnSegments(2, none);
        EXPECT_TRUE(none.empty());
        for (Ship* ship : made) {
            delete ship;
        }
        discard(head);
    }
}

// The first segment, hit down to 15 (segment picture 10), takes over the
// chain with the head picture of the same damage and the head's size.
TEST_F(SegmentedShipTest, WhenTheHeadDiesTheFirstSegmentLeadsTheOthers) {
    placePlayer(2500, 2500);
    AlienCentipede* head = makeChain<AlienCentipede>(1000, 1000, 0, 3);
    const std::vector<SegmentedShip*> chainOf = members(head);
    SegmentedShip* first = chainOf[1];
    first->setHull(15);
    frames(1);
    ASSERT_EQ(frameOf(first), 10u);

    destroy(head);
    EXPECT_TRUE(first->isHead());
    EXPECT_EQ(first->getLeader(), nullptr);
    EXPECT_EQ(first->getSegments(), (std::list<SegmentedShip*>{chainOf[2], chainOf[3]}));
    EXPECT_EQ(chainOf[2]->getHead(), first);
    EXPECT_EQ(chainOf[3]->getHead(), first);
    EXPECT_EQ(chainOf[2]->getLeader(), first);
    EXPECT_EQ(frameOf(first), 2u);
    EXPECT_EQ(first->getLength(), 60);
    EXPECT_EQ(first->getWidth(), 50);
    // The graphic is squared: the segment picture is not squeezed.
    EXPECT_EQ(static_cast<const GphRect*>(first->getGraphic())->getLength(), 60);
    EXPECT_EQ(static_cast<const GphRect*>(first->getGraphic())->getWidth(), 60);
    frames(300);
    EXPECT_GT(chainOf[3]->getTravelled(), 100);
}

// The new head, already far travelled, steers at once; the old head keeps
// the segments in front of the dead one, and the one ahead of it is now
// last and keeps no path.
TEST_F(SegmentedShipTest, AMiddleSegmentsDeathSplitsTheChainInTwo) {
    placePlayer(2500, 4000);
    AlienCentipede* head = makeChain<AlienCentipede>(2000, 1500, 0, 4);
    const std::vector<SegmentedShip*> chainOf = members(head);
    frames(60);
    ASSERT_GT(chainOf[1]->getTrailLength(), 0u);
    const double before = chainOf[3]->getHeading();

    destroy(chainOf[2]);
    EXPECT_EQ(head->getSegments(), (std::list<SegmentedShip*>{chainOf[1]}));
    EXPECT_TRUE(chainOf[3]->isHead());
    EXPECT_EQ(chainOf[3]->getLeader(), nullptr);
    EXPECT_EQ(chainOf[3]->getSegments(), (std::list<SegmentedShip*>{chainOf[4]}));
    EXPECT_EQ(chainOf[4]->getHead(), chainOf[3]);
    EXPECT_EQ(chainOf[4]->getLeader(), chainOf[3]);
    EXPECT_EQ(frameOf(chainOf[3]), 0u);

    frames(1);
    EXPECT_EQ(chainOf[1]->getTrailLength(), 0u);
    EXPECT_GT(chainOf[3]->getTrailLength(), 0u);
    const double bearing =
        std::atan2(4000 - chainOf[3]->getY(), 2500 - chainOf[3]->getX()) * 57.29577951308232;
    EXPECT_LT(std::fabs(chainOf[3]->getHeading() - bearing), std::fabs(before - bearing));
}

TEST_F(SegmentedShipTest, TheLastSegmentsDeathChangesNothingForTheRest) {
    placePlayer(2500, 2500);
    AlienMillipede* head = makeChain<AlienMillipede>(1000, 1000, 90, 3);
    const std::vector<SegmentedShip*> chainOf = members(head);
    frames(30);
    EXPECT_EQ(chainOf[3]->getTrailLength(), 0u);  // the last keeps no path
    ASSERT_GT(chainOf[2]->getTrailLength(), 0u);
    destroy(chainOf[3]);
    EXPECT_EQ(head->getSegments(), (std::list<SegmentedShip*>{chainOf[1], chainOf[2]}));
    EXPECT_EQ(chainOf[2]->getHead(), head);
    frames(1);
    EXPECT_EQ(chainOf[2]->getTrailLength(), 0u);

    // A lone head, or a ship that is not in the chain, splits nothing.
    AlienMillipede* lone = makeHead<AlienMillipede>(4000, 4000);
    lone->detachFromChain();
    head->split(lone);
    EXPECT_EQ(head->getSegments().size(), 2u);
    destroy(chainOf[1]);
    destroy(chainOf[2]);
    destroy(head);
    EXPECT_TRUE(lone->isHead());
}

// However a member leaves play it takes itself out of its chain: deleted
// without a word the chain still splits, and a detached segment is left a
// head of its own, which a second detach does not change.
TEST_F(SegmentedShipTest, ADeletedMemberLeavesItsChainWhole) {
    placePlayer(2500, 2500);
    AlienMillipede* head = makeChain<AlienMillipede>(1000, 1000, 0, 4);
    const std::vector<SegmentedShip*> chainOf = members(head);
    frames(30);
    discard(chainOf[2]);
    EXPECT_EQ(head->getSegments(), (std::list<SegmentedShip*>{chainOf[1]}));
    EXPECT_TRUE(chainOf[3]->isHead());
    EXPECT_EQ(chainOf[4]->getHead(), chainOf[3]);
    frames(100);  // nothing follows the deleted member (the address sanitizer watches)

    chainOf[4]->detachFromChain();
    EXPECT_TRUE(chainOf[4]->isHead());
    EXPECT_EQ(chainOf[4]->getLeader(), nullptr);
    EXPECT_TRUE(chainOf[3]->getSegments().empty());
    chainOf[4]->detachFromChain();
    EXPECT_TRUE(chainOf[4]->getSegments().empty());
    frames(10);
}

// New segments point east and fly on at their own speed until the member
// ahead has travelled the trail delay; from then on each steps from point
// to point of that member's recorded path, exactly, one point a frame.
TEST_F(SegmentedShipTest, SegmentsReplayTheirLeadersPathPointForPoint) {
    placePlayer(3000, 3500);
    AlienCentipede* head = makeChain<AlienCentipede>(1000, 1000, 90, 2);
    const std::vector<SegmentedShip*> chainOf = members(head);
    std::vector<std::vector<ShpCoord>> paths(chainOf.size());
    for (int each = 0; each < 200; ++each) {
        frames(1);
        for (size_t member = 0; member < chainOf.size(); ++member) {
            paths[member].push_back(chainOf[member]->getGraphicCoord());
        }
    }
    EXPECT_NEAR(paths[1][0].getX(), 1005, 1e-9);  // east at 250 per second
    EXPECT_NEAR(paths[1][0].getY(), 950, 1e-9);
    EXPECT_NE(head->getHeading(), 90);  // the head has turned toward the player

    for (size_t member = 1; member < chainOf.size(); ++member) {
        SCOPED_TRACE(member);
        const std::vector<ShpCoord>& leader = paths[member - 1];
        const std::vector<ShpCoord>& follower = paths[member];
        const auto start = std::find(follower.begin(), follower.end(), leader.front());
        ASSERT_NE(start, follower.end());
        const auto lag = static_cast<size_t>(start - follower.begin());
        EXPECT_EQ(lag, 9u);  // the leader's 50 of travel take 10 frames
        for (size_t at = lag; at < follower.size(); ++at) {
            ASSERT_EQ(follower[at], leader[at - lag]) << at;
        }
    }
}

// Straight up, each replayed step is 5 long: the first segment's travel
// grows, so the second starts its replay too, and all stand in a column.
TEST_F(SegmentedShipTest, AChainFlyingStraightUpStaysInAColumn) {
    placePlayer(1000, 3000);
    AlienCentipede* head = makeChain<AlienCentipede>(1000, 1000, 90, 3);
    frames(100);
    for (SegmentedShip* member : members(head)) {
        EXPECT_NEAR(member->getX(), 1000, 1e-6);
        EXPECT_EQ(member->getHeading(), 90);
        EXPECT_GT(member->getTravelled(), 400);
    }
}

// Across the top edge each segment steps by its short way to the leader's
// point and keeps heading north; none jumps back across the play area.
TEST_F(SegmentedShipTest, AChainCrossesTheSeamWithoutJumping) {
    placePlayer(2500, 1500);
    AlienMillipede* head = makeChain<AlienMillipede>(2500, 4900, 90, 4);
    const std::vector<SegmentedShip*> chainOf = members(head);
    std::vector<ShpCoord> last;
    for (SegmentedShip* member : chainOf) {
        last.push_back(member->getGraphicCoord());
    }
    double longestStep = 0;
    for (int each = 0; each < 150; ++each) {
        frames(1);
        for (size_t member = 1; member < chainOf.size(); ++member) {
            ShpCoord image;
            sector->getWrap().offset(last[member], chainOf[member]->getGraphicCoord(), image);
            longestStep = std::max(longestStep, std::hypot(image.getX() - last[member].getX(),
                                                           image.getY() - last[member].getY()));
            last[member] = chainOf[member]->getGraphicCoord();
            ASSERT_LT(chainOf[member]->getHeading(), 180) << each;  // never turned back
        }
    }
    EXPECT_LT(head->getY(), 1000);  // through the edge and on
    EXPECT_LT(longestStep, 50);     // the largest is a first step onto the path
    for (size_t member = 1; member < chainOf.size(); ++member) {
        EXPECT_EQ(chainOf[member]->getHeading(), 90) << member;
        EXPECT_LT(chainOf[member]->getY(), 1000) << member;
        EXPECT_LT(chainOf[member]->getTravelled(), 1000) << member;  // 150 frames of 5
    }
}

// A head that has travelled its trail delay, heading 10, the player due
// east: within 200 it turns away (8 degrees in 0.1 s), beyond it closes in.
TEST_F(SegmentedShipTest, TheHeadBreaksAwayWithin200) {
    const struct {
        double distance, headingAfter;
    } cases[] = {{200, 18}, {201, 2}, {150, 18}, {1000, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        placePlayer(2500, 2500);
        AlienCentipede* head = makeHead<AlienCentipede>(500, 500);
        head->update(200, 0.2);  // 50 travelled
        head->setPosition(2500 - c.distance, 2500, -10);
        head->setHeading(10);
        head->update(kFrameMs, kFrameS);
        EXPECT_NEAR(head->getHeading(), c.headingAfter, 1e-9);
        discard(head);
    }
    // Before its trail delay of travel it does not steer.
    AlienCentipede* fresh = makeHead<AlienCentipede>(2000, 2500);
    fresh->setHeading(10);
    fresh->update(kShortFrameMs, kShortFrameS);
    EXPECT_EQ(fresh->getHeading(), 10);
}

// Heading 90 at (2500, 2300): two guns beside the nose; heavy lasers of
// damage 2. Segments never ask to fire.
TEST_F(SegmentedShipTest, TheHeadFiresTwoHeavyLasersFromBesideItsNose) {
    placePlayer(2500, 2700);
    const struct {
        bool millipede;
        double nose, spread;
    } cases[] = {{false, 30, 20}, {true, 18, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.millipede);
        SegmentedShip* head =
            c.millipede ? static_cast<SegmentedShip*>(makeChain<AlienMillipede>(2500, 2300, 90, 2))
                        : makeChain<AlienCentipede>(2500, 2300, 90, 2);
        head->setSpeed(0);
        head->update(0, 0);
        std::list<ShpCoord> guns;
        head->getGunPositions(guns);
        ASSERT_EQ(guns.size(), 2u);
        EXPECT_NEAR(guns.front().getX(), 2500 - c.spread, 1e-9);
        EXPECT_NEAR(guns.front().getY(), 2300 + c.nose, 1e-9);
        EXPECT_NEAR(guns.back().getX(), 2500 + c.spread, 1e-9);
        EXPECT_NEAR(guns.back().getY(), 2300 + c.nose, 1e-9);
        EXPECT_TRUE(head->getCollisionPoints().empty());

        std::list<Projectile*> shots;
        head->setFiring(true);
        head->fire(shots);
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_EQ(shots.front()->getDamage(), 2);
        EXPECT_EQ(shots.front()->getLength(), 16);
        freeShots(shots);

        for (int each = 0; each < 40; ++each) {
            frames(1, 50, 0.05);
            for (SegmentedShip* segment : head->getSegments()) {
                ASSERT_FALSE(segment->isFiring());
            }
        }
        discardAll();
    }
}

// A shot of the player's side at the offset from the member's centre.
TEST_F(SegmentedShipTest, ShotsHitOnlyInsideTheCircles) {
    const struct {
        bool millipede, segment;
        double dx, dy;
        bool hits;
    } cases[] = {
        {false, false, 29.9, 0, true}, {false, false, 29, 24, false},  // head r 30
        {false, true, 0, -24.9, true}, {false, true, 24, 24, false},   // segment r 25
        {true, false, -17.9, 0, true}, {true, false, 17, 14, false},   // head r 18
        {true, true, 14.9, 0, true},   {true, true, 14, 14, false},    // segment r 15
        {false, true, 25, 0, false},   {true, false, 0, 16, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.millipede << c.segment << " " << c.dx << "," << c.dy);
        SegmentedShip* head =
            c.millipede ? static_cast<SegmentedShip*>(makeChain<AlienMillipede>(2000, 2000, 0, 1))
                        : makeChain<AlienCentipede>(2000, 2000, 0, 1);
        SegmentedShip* target = c.segment ? head->getSegments().front() : head;
        std::unique_ptr<Projectile> shot(earthShotAt(target->getX() + c.dx, target->getY() + c.dy));
        EXPECT_EQ(target->isHitBy(shot.get()), c.hits);
        discardAll();
    }
    // Its own side's shots never hit.
    AlienCentipede* head = makeHead<AlienCentipede>(2000, 2000);
    Projectile alienShot(player.get(), sector.get(), "laser2.png", 2000, 2000, 16, 16,
                         Projectile::kAlienSide, Projectile::kShipShot);
    EXPECT_FALSE(head->isHitBy(&alienShot));
}

// The player at (2500, 2500) heading east has his nose at 2520: a member
// whose centre lies less than the ram half side from it touches him, young
// or old, in its cooldown or not.
TEST_F(SegmentedShipTest, ThePlayerTouchesAMemberInsideItsRamSquare) {
    placePlayer(2500, 2500);
    const struct {
        bool millipede;
        double x;
        bool touches;
    } cases[] = {
        {false, 2539.9, true}, {false, 2540, false}, {true, 2532.9, true}, {true, 2533, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        SegmentedShip* head = c.millipede
                                  ? static_cast<SegmentedShip*>(makeHead<AlienMillipede>(c.x, 2500))
                                  : makeHead<AlienCentipede>(c.x, 2500);
        head->setAge(0);
        head->startCollisionCooldown();
        EXPECT_EQ(head->collidesWithPlayer(player.get()), c.touches);
        player->setDestroyed(true);
        EXPECT_FALSE(head->collidesWithPlayer(player.get()));
        player->setDestroyed(false);
    }
}

TEST_F(SegmentedShipTest, CentipedesShowTheirDamageAndMillipedesDoNot) {
    const struct {
        int hull;
        unsigned int headFrame, segmentFrame;
    } cases[] = {{20, 0, 8},  {19, 1, 9},  {18, 1, 9},  {17, 2, 10}, {15, 2, 10},
                 {14, 3, 11}, {12, 3, 11}, {11, 4, 12}, {9, 4, 12},  {8, 5, 13},
                 {6, 5, 13},  {5, 6, 14},  {3, 6, 14},  {2, 7, 15},  {0, 7, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hull);
        AlienCentipede* head = makeChain<AlienCentipede>(1000, 1000, 0, 1);
        SegmentedShip* segment = head->getSegments().front();
        head->setHull(c.hull);
        segment->setHull(c.hull);
        frames(1);
        EXPECT_EQ(frameOf(head), c.headFrame);
        EXPECT_EQ(frameOf(segment), c.segmentFrame);

        AlienMillipede* small = makeChain<AlienMillipede>(3000, 1000, 0, 1);
        small->setHull(c.hull);
        small->getSegments().front()->setHull(c.hull);
        frames(1);
        EXPECT_EQ(frameOf(small), 0u);
        EXPECT_EQ(frameOf(small->getSegments().front()), 1u);
        discardAll();
    }
}

// Ten minutes of play in frames of 50 ms: no member's path grows beyond
// the few points its follower is behind, and the last keeps none.
TEST_F(SegmentedShipTest, AChainsPathsStayShortOverALongRun) {
    placePlayer(2500, 2500);
    AlienCentipede* head = makeChain<AlienCentipede>(1000, 1000, 0, AlienCentipede::kWaveSegments);
    const std::vector<SegmentedShip*> chainOf = members(head);
    const int framesPerMinute = 60 * 20;
    size_t longestInFirstMinute = 0;
    size_t longestLater = 0;
    for (int each = 0; each < 10 * framesPerMinute; ++each) {
        frames(1, 50, 0.05);
        size_t longest = 0;
        for (SegmentedShip* member : chainOf) {
            longest = std::max(longest, member->getTrailLength());
        }
        size_t& record = each < framesPerMinute ? longestInFirstMinute : longestLater;
        record = std::max(record, longest);
        ASSERT_EQ(chainOf.back()->getTrailLength(), 0u);
    }
    EXPECT_LE(longestInFirstMinute, 6u);  // 50 units at 12.5 a frame, and the first
    EXPECT_LE(longestLater, longestInFirstMinute);
}

}  // namespace
