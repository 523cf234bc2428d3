// The structures that are only targets: smoke, the inner hit box, and the
// four-blast wreck.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "Game/Ships/AlienConstructionBay1.h"
#include "Game/Ships/AlienConstructionBay2.h"
#include "Game/Ships/AlienGeothermalPlant.h"
#include "RosterShips.h"

namespace {

// An offset from the structure's centre, used both for the expected blast points and for the shot
// positions.
struct Offset {
    double x;
    double y;
};

class WreckingStructureTest : public RosterTest {
protected:
    using Builder = Maker<WreckingStructure>;

    // Wraps a concrete structure class as a Maker<WreckingStructure>, so cases of different
    // classes can share one table.
    template <class ShipClass>
    static Builder builder() {
        return makerOf<WreckingStructure, ShipClass>();
    }

    // Every structure is built at (kCentre, kCentre), and the unique_ptr frees it at the end of
    // each case.
    std::unique_ptr<WreckingStructure> build(const Builder& make) {
        return std::unique_ptr<WreckingStructure>(
            make(player.get(), sector.get(), kCentre, kCentre));
    }
};

// Steps 1 to 4 on heading 0, and the same turned a quarter left on 90.
TEST_F(WreckingStructureTest, AWreckBreaksUpInFourBlastsOverItsHull) {
    // Each points list gives the blast offsets in firing order. The turned cases rotate each
    // offset a quarter turn, (x, y) to (-y, x): for example (40, -20) becomes (20, 40), and (-30,
    // -30) becomes (30, -30).
    const struct {
        const char* what;
        Builder make;
        double heading;
        std::vector<Offset> points;
    } cases[] = {
        {"bay 1", builder<AlienConstructionBay1>(), 0, {{40, -20}, {0, 0}, {30, 20}, {-30, -30}}},
        {"bay 1 turned",
         builder<AlienConstructionBay1>(),
         90,
         {{20, 40}, {0, 0}, {-20, 30}, {30, -30}}},
        {"bay 2", builder<AlienConstructionBay2>(), 0, {{80, -20}, {0, 0}, {60, 20}, {-60, -30}}},
        {"bay 2 turned",
         builder<AlienConstructionBay2>(),
         90,
         {{20, 80}, {0, 0}, {-20, 60}, {30, -60}}},
        {"plant", builder<AlienGeothermalPlant>(), 0, {{40, -20}, {0, 0}, {30, 20}, {-30, -30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<WreckingStructure> wreck = build(c.make);
        wreck->setHeading(c.heading);
        wreck->setHull(0);
        // With 16 ms frames the four blasts come 256 ms apart, at 16, 272, 528 and 784. This fits
        // a countdown that goes off on the first frame at or past its end.
        const std::vector<Blast> blasts = runWreck(*wreck, {16});
        ASSERT_EQ(blasts.size(), 4u);
        for (size_t blast = 0; blast < blasts.size(); ++blast) {
            SCOPED_TRACE(blast);
            EXPECT_NEAR(blasts[blast].dx, c.points[blast].x, 1e-9);
            EXPECT_NEAR(blasts[blast].dy, c.points[blast].y, 1e-9);
            EXPECT_EQ(blasts[blast].atMs, 16 + 256 * static_cast<int>(blast));
        }
        EXPECT_TRUE(wreck->isDeathSequenceDone());
        EXPECT_EQ(wreck->getX(), kCentre);  // it never moves
        EXPECT_EQ(wreck->getDeathBlastCount(), 4);
    }
}

TEST_F(WreckingStructureTest, ACountdownLandingExactlyOnZeroStepsOn) {
    std::unique_ptr<WreckingStructure> wreck = build(builder<AlienGeothermalPlant>());
    wreck->setHull(0);
    // With 50 ms frames the countdown ends exactly on a frame boundary. The blasts then come 250
    // ms apart, so the last is at 50 + 750 = 800 and still lands on step 4's offset of -30.
    const std::vector<Blast> blasts = runWreck(*wreck, {50});
    ASSERT_EQ(blasts.size(), 4u);
    EXPECT_EQ(blasts.back().atMs, 50 + 3 * 250);
    EXPECT_NEAR(blasts.back().dx, -30, 1e-9);
}

// The hull can fall to 0 after the structure's update in a frame: the blast
// armed then goes off at the point of step 0 on the hull.
TEST_F(WreckingStructureTest, TheFirstBlastIsPlacedOnTheHullWhenItIsArmed) {
    // The structure is updated once while its hull is intact, and the hull is zeroed only
    // afterwards. The first armDeathBlast returns true and places the blast at (-90, +29) from the
    // centre. A second call while the countdown runs returns false and leaves the point unchanged,
    // and all four blasts still follow.
    std::unique_ptr<WreckingStructure> wreck = build(builder<AlienConstructionBay2>());
    wreck->update(16, 0.016);
    wreck->setHull(0);
    ASSERT_TRUE(wreck->armDeathBlast());
    EXPECT_EQ(wreck->getDeathBlastPoint(), ShpCoord(kCentre - 90, kCentre + 29, -10));
    EXPECT_FALSE(wreck->armDeathBlast());  // counting down: nothing changes
    EXPECT_EQ(wreck->getDeathBlastPoint(), ShpCoord(kCentre - 90, kCentre + 29, -10));
    const std::vector<Blast> rest = runWreck(*wreck, {16});
    EXPECT_EQ(rest.size(), 4u);
}

// Inside the sprite's box is not enough: the shot must lie strictly inside
// the inner box.
TEST_F(WreckingStructureTest, ShotsHitOnlyInsideTheInnerBox) {
    // Bay 1 and the plant are hit only strictly inside 65 and 75 (bay 1) or 75 and 75 (plant) of
    // the centre; a shot on the edge misses. Bay 2's box is not centred: it reaches past -140 on
    // the left but stops short of 127 on the right.
    const struct {
        const char* what;
        Builder make;
        Offset shot;
        bool hits;
    } cases[] = {
        {"bay 1 inside", builder<AlienConstructionBay1>(), {64, 74}, true},
        {"bay 1 right edge", builder<AlienConstructionBay1>(), {65, 0}, false},
        {"bay 1 top edge", builder<AlienConstructionBay1>(), {0, 75}, false},
        {"bay 1 left edge", builder<AlienConstructionBay1>(), {-65, 0}, false},
        {"bay 2, 140 to the left", builder<AlienConstructionBay2>(), {-140, 0}, true},
        {"bay 2, 140 to the right", builder<AlienConstructionBay2>(), {140, 0}, false},
        {"bay 2 front edge", builder<AlienConstructionBay2>(), {127, 0}, false},
        {"bay 2 back edge", builder<AlienConstructionBay2>(), {-150, 0}, false},
        {"bay 2 low", builder<AlienConstructionBay2>(), {0, -129}, true},
        {"plant corner", builder<AlienGeothermalPlant>(), {74, -74}, true},
        {"plant edge", builder<AlienGeothermalPlant>(), {0, -75}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<WreckingStructure> target = build(c.make);
        const double x = kCentre + c.shot.x;
        const double y = kCentre + c.shot.y;
        EXPECT_EQ(target->isHitBy(shotAt(x, y, Projectile::kEarthSide).get()), c.hits);
        // An alien-side shot never hits a structure, even at a point where an earth shot does.
        EXPECT_FALSE(target->isHitBy(shotAt(x, y, Projectile::kAlienSide).get()));
    }
}

// Bay 2 smokes only once its hull is below 200 of its 300; the others from
// the first loss. None moves, fires, offers collision points or touches the
// player.
TEST_F(WreckingStructureTest, StructuresSmokeOnceDamagedAndOtherwiseStandStill) {
    // stillClean is a hull at which the structure must not smoke after running; smoking is one
    // less, at which a single update must start the smoke.
    const struct {
        const char* what;
        Builder make;
        int stillClean;
        int smoking;
    } cases[] = {
        {"bay 1", builder<AlienConstructionBay1>(), 200, 199},
        {"bay 2", builder<AlienConstructionBay2>(), 200, 199},
        {"plant", builder<AlienGeothermalPlant>(), 400, 399},
    };
    placePlayer(kCentre, kCentre);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<WreckingStructure> target = build(c.make);
        target->setHull(c.stillClean);
        run(*target, 100, 20);
        EXPECT_FALSE(target->isSmoking());
        target->setHull(c.smoking);
        target->update(20, 0.02);
        EXPECT_TRUE(target->isSmoking());
        EXPECT_FALSE(target->isFiring());
        EXPECT_TRUE(target->getCollisionPoints().empty());
        EXPECT_EQ(target->getGraphicCoord(), ShpCoord(kCentre, kCentre, -10));
        EXPECT_FALSE(target->collidesWithPlayer(player.get()));
        std::list<ShpCoord> guns;
        target->getGunPositions(guns);
        EXPECT_TRUE(guns.empty());
    }
}

}  // namespace
