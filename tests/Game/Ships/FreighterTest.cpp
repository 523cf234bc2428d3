// The alien freighter: cruising, the docking box, hit circles, damage
// pictures and smoke.

#include "Game/Ships/AlienFreighter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "RosterShips.h"

namespace {

class FreighterTest : public RosterTest {
protected:
    std::unique_ptr<AlienFreighter> freighter(Player* owner = nullptr) {
        return std::make_unique<AlienFreighter>(owner != nullptr ? owner : player.get(),
                                                sector.get(), kCentre, kCentre);
    }
};

// The player's nose is 20 ahead of his centre: placed with the nose at the
// offset, his other points lie outside the box.
TEST_F(FreighterTest, ThePlayerDocksInsideASmallBoxAroundTheCentre) {
    const struct {
        const char* what;
        double noseX, noseY;
        double heading;  // pointing at the freighter
        bool touches;
    } cases[] = {
        {"29 to the right", 29, 0, 180, true},  {"30 to the right", 30, 0, 180, false},
        {"29 to the left", -29, 0, 0, true},    {"19 above", 0, 19, 270, true},
        {"20 above", 0, 20, 270, false},        {"19 below", 0, -19, 90, true},
        {"29 right, 19 up", 29, 19, 180, true}, {"29 right, 20 up", 29, 20, 180, false},
    };
    std::unique_ptr<AlienFreighter> ship = freighter();
    ship->setAge(0);  // age and cooldown do not matter
    ship->startCollisionCooldown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double heading = c.heading * M_PI / 180;
        placePlayer(kCentre + c.noseX - 20 * std::cos(heading),
                    kCentre + c.noseY - 20 * std::sin(heading), c.heading);
        EXPECT_EQ(ship->collidesWithPlayer(player.get()), c.touches);
    }
    placePlayer(kCentre, kCentre);
    EXPECT_TRUE(ship->collidesWithPlayer(player.get()));
    player->setDestroyed(true);
    EXPECT_FALSE(ship->collidesWithPlayer(player.get()));
}

// Circles of 40 around points 5 ahead of and 15 behind the centre.
TEST_F(FreighterTest, ShotsHitOnlyNearTheAxis) {
    std::unique_ptr<AlienFreighter> ship = freighter();
    ship->setHeading(90);
    ship->update(1, 0);
    const struct {
        double dx, dy;
        bool hits;
    } cases[] = {{0, 44, true}, {0, 45, false}, {39, -15, true}, {40, -15, false},
                 {39, 5, true}, {40, 5, false}, {50, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_EQ(
            ship->isHitBy(shotAt(kCentre + c.dx, kCentre + c.dy, Projectile::kEarthSide).get()),
            c.hits);
    }
}

TEST_F(FreighterTest, DamagePicturesAndSmokeFromTheFirstHit) {
    std::unique_ptr<AlienFreighter> ship = freighter();
    const std::vector<std::pair<int, unsigned int>> steps = {
        {40, 0}, {39, 1}, {36, 1}, {35, 2}, {20, 5}, {8, 8}, {7, 9}, {4, 9}, {3, 10}, {0, 10}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.first);
        ship->setHull(step.first);
        ship->update(16, 0.016);
        EXPECT_EQ(shownFrame(*ship), step.second);
        EXPECT_EQ(ship->isSmoking(), step.first < 40);
    }
}

// It flies straight on, back up to its top speed after anything slowed it;
// on easy its top speed is 50, though it starts at 100.
TEST_F(FreighterTest, ItCruisesAlongItsHeadingAndRecoversItsSpeed) {
    std::unique_ptr<AlienFreighter> ship = freighter();
    ship->setHeading(180);
    placePlayer(kCentre + 300, kCentre);
    run(*ship, 50, 20);
    EXPECT_EQ(ship->getHeading(), 180);
    EXPECT_NEAR(ship->getX(), kCentre - 100, 1e-6);
    EXPECT_FALSE(ship->isFiring());

    ship->setSpeed(50);
    run(*ship, 25, 10);
    EXPECT_DOUBLE_EQ(ship->getSpeed(), 100);

    Player easy(nullptr, Difficulty::Easy);
    std::unique_ptr<AlienFreighter> slow = freighter(&easy);
    run(*slow, 50, 20);
    EXPECT_EQ(slow->getSpeed(), 100);
    slow->stun();
    run(*slow, 4, 250);
    EXPECT_EQ(slow->getSpeed(), 0);
    EXPECT_TRUE(slow->isStunned());
    run(*slow, 28, 250);  // 8 s
    EXPECT_FALSE(slow->isStunned());
    run(*slow, 10, 100);
    EXPECT_EQ(slow->getSpeed(), 50);
}

}  // namespace
