// The smoke of a damaged ship: emitted only while it is damaged and near
// the player, more often and more opaque as the hull falls, thrown back from
// the focus point.

#include "Game/Ships/Smoke.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "Base/Gph/GphRect.h"
#include "Game/Ships/AlienCapitalShip1.h"
#include "Game/Ships/AlienFreighter.h"
#include "Game/Ships/SmokeParticle.h"
#include "support/PlayAreaTest.h"

namespace {

class SmokeTest : public PlayAreaTest {
protected:
    // A freighter (hull 40) near the player, and its smoke.
    void SetUp() override {
        PlayAreaTest::SetUp();
        ship = std::make_unique<AlienFreighter>(player.get(), sector.get(), kCentre + 100, kCentre);
        smoke = std::make_unique<Smoke>(player.get(), ship.get(), Smoke::kAlongHeading);
    }
    void TearDown() override {
        smoke.reset();
        ship.reset();
        PlayAreaTest::TearDown();
    }

    // The puffs of the given size (25 large, 15 small).
    int puffs(double size) const {
        int count = 0;
        for (GphObject* puff : smoke->getParticles()) {
            count += dynamic_cast<GphRect*>(puff)->getLength() == size ? 1 : 0;
        }
        return count;
    }

    // The velocity of each puff over one more frame of the given length,
    // by the puff's distance and direction from where it was.
    struct Throw {
        double speed;
        double angleDeg;
        double size;
    };
    std::vector<Throw> throwsOver(double seconds) {
        std::map<GphObject*, ShpCoord> before;
        for (GphObject* puff : smoke->getParticles()) {
            before[puff] = *puff->getCoord();
        }
        smoke->update(seconds);
        std::vector<Throw> throws;
        for (GphObject* puff : smoke->getParticles()) {
            const auto start = before.find(puff);
            if (start == before.end()) {
                continue;  // made by this frame
            }
            const double dx = puff->getCoord()->getX() - start->second.getX();
            const double dy = puff->getCoord()->getY() - start->second.getY();
            double angle = std::atan2(dy, dx) * 180 / M_PI;
            angle = angle < 0 ? angle + 360 : angle;
            throws.push_back(
                {std::hypot(dx, dy) / seconds, angle, dynamic_cast<GphRect*>(puff)->getLength()});
        }
        return throws;
    }

    std::unique_ptr<AlienFreighter> ship;
    std::unique_ptr<Smoke> smoke;
};

TEST_F(SmokeTest, AShipAtFullHullNeverSmokes) {
    for (int frame = 0; frame < 100; ++frame) {
        smoke->update(0.02);
    }
    EXPECT_EQ(smoke->getParticleCount(), 0u);
}

// The damage ratio is hull / full hull / 4; the lowest row it lies below
// gives the opacity of new puffs.
TEST_F(SmokeTest, PuffsAreMoreOpaqueTheMoreDamagedTheShip) {
    const struct {
        int hull;
        float alpha;
    } cases[] = {{39, 0.4f}, {34, 0.4f}, {33, 0.5f}, {27, 0.6f}, {20, 0.7f},
                 {14, 0.8f}, {8, 0.8f},  {7, 0.9f},  {0, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hull);
        ship->setHull(c.hull);
        smoke->clearParticles();
        for (int frame = 0; frame < 3 && smoke->getParticleCount() == 0; ++frame) {
            smoke->update(0.06);
        }
        ASSERT_GT(smoke->getParticleCount(), 0u);
        EXPECT_FLOAT_EQ(smoke->getParticles().back()->getAlpha(), c.alpha);
    }
}

// A large puff with the first frame after more than 0.05 s has gathered; a
// small one after more than the damage ratio in seconds.
TEST_F(SmokeTest, PuffsComeAtTheirOwnPace) {
    ship->setHull(20);  // ratio 0.125
    for (int frame = 1; frame <= 24; ++frame) {
        smoke->update(0.02);
        SCOPED_TRACE(frame);
        EXPECT_EQ(puffs(25), frame / 4);
        EXPECT_EQ(puffs(15), frame / 8);
    }
    ship->setHull(7);  // ratio 0.04375: a small puff every fourth frame
    smoke->clearParticles();
    for (int frame = 0; frame < 30; ++frame) {
        smoke->update(0.02);
    }
    EXPECT_EQ(puffs(15), 7);
}

// A ship at rest throws its large puffs at 150 over 1 to 6, behind it
// within 170 to 189.9 degrees of its heading.
TEST_F(SmokeTest, ARestingShipThrowsItsPuffsAtTheTableSpeeds) {
    ship->setHull(10);
    ship->setSpeed(0);
    ship->setHeading(30);
    std::vector<Throw> large;
    for (int frame = 0; frame < 200; ++frame) {
        for (const Throw& puff : throwsOver(0.06)) {
            if (puff.size == 25) {
                large.push_back(puff);
            }
        }
    }
    ASSERT_GT(large.size(), 50u);
    std::map<int, int> divisors;
    for (const Throw& puff : large) {
        const double divisor = 150 / puff.speed;
        EXPECT_NEAR(divisor, std::round(divisor), 1e-6);
        ++divisors[static_cast<int>(std::round(divisor))];
        EXPECT_GE(puff.angleDeg, 30 + 170 - 1e-6);
        EXPECT_LE(puff.angleDeg, 30 + 189.9 + 1e-6);
    }
    EXPECT_EQ(divisors.size(), 6u);
    EXPECT_EQ(divisors.begin()->first, 1);
    EXPECT_EQ(divisors.rbegin()->first, 6);
}

// A moving ship throws large puffs at its speed over 1 to 6 and small ones
// at its speed over 1 to 10, 174 to 185.9 degrees from its heading; with a
// fixed direction the large ones go as if it headed along +x.
TEST_F(SmokeTest, AMovingShipThrowsItsPuffsBackAtAShareOfItsSpeed) {
    ship->setHull(10);
    ship->setSpeed(120);
    ship->setHeading(90);
    smoke = std::make_unique<Smoke>(player.get(), ship.get(), Smoke::kFixedDirection);
    int large = 0;
    int small = 0;
    for (int frame = 0; frame < 200; ++frame) {
        for (const Throw& puff : throwsOver(0.06)) {
            const double divisor = 120 / puff.speed;
            EXPECT_NEAR(divisor, std::round(divisor), 1e-6);
            if (puff.size == 25) {
                ++large;
                EXPECT_LE(std::round(divisor), 6);
                EXPECT_GE(puff.angleDeg, 170 - 1e-6);
                EXPECT_LE(puff.angleDeg, 189.9 + 1e-6);
            } else {
                ++small;
                EXPECT_LE(std::round(divisor), 10);
                EXPECT_GE(puff.angleDeg, 90 + 174 - 1e-6);
                EXPECT_LE(puff.angleDeg, 90 + 185.9 + 1e-6);
            }
        }
    }
    EXPECT_GT(large, 50);
    EXPECT_GT(small, 50);
}

// Nothing is emitted while the ship is 800 or more to the side of the
// player (or 600 above or below); the puffs made go on fading and go.
TEST_F(SmokeTest, AShipOffScreenEmitsNothingAndItsPuffsFadeAway) {
    ship->setHull(10);
    smoke->update(0.06);
    smoke->update(0.06);
    const size_t made = smoke->getParticleCount();
    ASSERT_GT(made, 0u);
    ship->setPosition(kCentre + 800, kCentre, -10);
    smoke->update(0.5);
    EXPECT_EQ(smoke->getParticleCount(), made);
    for (int frame = 0; frame < 20; ++frame) {
        smoke->update(0.1);
    }
    EXPECT_EQ(smoke->getParticleCount(), 0u);

    ship->setPosition(kCentre + 100, kCentre + 599, -10);
    smoke->update(0.06);
    smoke->update(0.06);
    EXPECT_GT(smoke->getParticleCount(), 0u);
}

// Puffs start at the ship's focus point: a capital ship's rear point.
TEST_F(SmokeTest, PuffsStartAtTheFocusPoint) {
    AlienCapitalShip1 capital(player.get(), sector.get(), kCentre, kCentre + 200);
    capital.setHeading(90);
    capital.setHull(300);
    capital.update(16, 0);
    Smoke trail(player.get(), &capital, Smoke::kAlongHeading);
    trail.update(0.06);
    trail.update(0.06);
    ASSERT_GT(trail.getParticleCount(), 0u);
    for (GphObject* puff : trail.getParticles()) {
        EXPECT_NEAR(puff->getCoord()->getX(), kCentre, 1e-9);
        EXPECT_NEAR(puff->getCoord()->getY(), kCentre + 200 - 125, 1e-9);
    }
}

}  // namespace
