// Shots and missiles: flight, lifetime, homing, leaving the view, the seam.

#include "Game/PlayAreaCore/Projectile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "support/PlayAreaTest.h"

namespace {

// Fixture whose projectiles are tied to the player and sector that PlayAreaTest sets up, so
// homing, culling and drawing use that player's camera and that sector's ships.
class ProjectileTest : public PlayAreaTest {
protected:
    // Makes an 8 by 8 earth-side projectile at (x, y) that the caller owns. The lifetime of 4000
    // is longer than any test's total updates, so only the lifetime test, which sets its own
    // value, can see it expire.
    std::unique_ptr<Projectile> shot(double x, double y, bool playerShot) {
        auto made = std::make_unique<Projectile>(player.get(), sector.get(), "bullet1.png", x, y, 8,
                                                 8, Projectile::kEarthSide, playerShot);
        made->setLifetime(4000);
        return made;
    }
};

// Speed alone does not move a shot. With heading 90 at speed 300, a 0.1 s frame adds 30 to y, so
// 2450 becomes 2480.
TEST_F(ProjectileTest, IsMadeAtItsPlaceAndStaysThereWithoutAHeading) {
    std::unique_ptr<Projectile> made = shot(2600, 2450, Projectile::kShipShot);
    EXPECT_EQ(made->getGraphicCoord(), ShpCoord(2600, 2450, -10));
    EXPECT_EQ(made->getLength(), 8);
    made->setSpeed(300);
    EXPECT_EQ(made->update(100, 0.1), 0);
    EXPECT_EQ(made->getX(), 2600);
    EXPECT_EQ(made->getY(), 2450);

    made->setHeading(90);
    EXPECT_EQ(made->update(100, 0.1), 0);
    EXPECT_NEAR(made->getX(), 2600, 1e-9);
    EXPECT_NEAR(made->getY(), 2480, 1e-9);
    EXPECT_DOUBLE_EQ(made->getHeadingRadians(), M_PI / 2);
}

// The boundary is strict: at an age of exactly 1500 the shot still returns 0, and it returns -1
// only once its age passes the lifetime.
TEST_F(ProjectileTest, LivesUntilItsAgePassesTheLifetime) {
    std::unique_ptr<Projectile> made = shot(2500, 2500, Projectile::kShipShot);
    made->setLifetime(1500);
    EXPECT_EQ(made->update(1000, 1.0), 0);
    EXPECT_EQ(made->update(500, 0.5), 0);  // exactly 1500
    EXPECT_EQ(made->update(1, 0.001), -1);
}

// On x, 4995 + 100 × 0.1 = 5005 wraps to 5 within the same update. On y, heading 270 gives 30 −
// 100 × 0.5 = −20, which wraps to 4980.
TEST_F(ProjectileTest, CrossesTheSeamOnTheSameFrame) {
    std::unique_ptr<Projectile> made = shot(4995, 30, Projectile::kShipShot);
    made->setSpeed(100);
    made->setHeading(0);
    EXPECT_EQ(made->update(100, 0.1), 0);
    EXPECT_DOUBLE_EQ(made->getX(), 5);
    made->setHeading(270);
    EXPECT_EQ(made->update(500, 0.5), 0);
    EXPECT_NEAR(made->getY(), 4980, 1e-9);

    // Drawn beside a player on the other side of the seam.
    player->setPosition(4990, 4990, -10);
    lookAt(4990, 4990);
    made->draw();
    // Seen from the player at 4990, the shot at 5 is drawn at its image 5005. Every lit pixel lies
    // in the 10 by 10 box around that image, so only one copy is drawn.
    const int x = screenX(5005);
    const int y = screenY(4980);
    const int lit = TestWindow::countLitPixels(x - 5, y - 5, 10, 10);
    EXPECT_GT(lit, 0);
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), lit);
}

// Straight player shots go as soon as they leave the view; homing player
// missiles only 1200 by 900 units from the camera; ships' shots never.
TEST_F(ProjectileTest, PlayerShotsLeavingTheViewAreCulled) {
    // At speed 1000, the player shot reaches 2850 after 0.05 s and is still in view. After another
    // 0.2 s it reaches 3050, leaves the view and is culled with −1. The ship shot flies the same
    // path out of view and still returns 0.
    std::unique_ptr<Projectile> playerShot = shot(2800, 2500, Projectile::kPlayerShot);
    std::unique_ptr<Projectile> shipShot = shot(2800, 2500, Projectile::kShipShot);
    for (Projectile* each : {playerShot.get(), shipShot.get()}) {
        each->setSpeed(1000);
        each->setHeading(0);
    }
    EXPECT_EQ(playerShot->update(50, 0.05), 0);  // 2850: in view
    EXPECT_TRUE(playerShot->isInView());
    EXPECT_EQ(playerShot->update(200, 0.2), -1);  // 3050: gone
    EXPECT_EQ(shipShot->update(250, 0.25), 0);
    EXPECT_FALSE(shipShot->isInView());

    // This missile starts 1000 ahead of the camera at 2500. It survives at 1100 and at 1200, then
    // returns −1 at 1300.
    std::unique_ptr<Projectile> missile = shot(3500, 2500, Projectile::kPlayerShot);
    missile->setSpeed(1000);
    missile->setHoming(true);
    missile->setHeading(0);
    EXPECT_EQ(missile->update(100, 0.1), 0);  // 1100 from the camera
    EXPECT_EQ(missile->update(100, 0.1), 0);  // 1200: not beyond
    EXPECT_EQ(missile->update(100, 0.1), -1);

    // After 0.05 s the missile is at 3400, which is 900 above the camera. One more millisecond
    // takes it past 900 and culls it.
    std::unique_ptr<Projectile> rising = shot(2500, 3350, Projectile::kPlayerShot);
    rising->setSpeed(1000);
    rising->setHoming(true);
    rising->setHeading(90);
    EXPECT_EQ(rising->update(50, 0.05), 0);  // 900 above
    EXPECT_EQ(rising->update(1, 0.001), -1);
}

struct HomingCase {
    const char* what;
    double missileX;  // at y 2500
    double heading;
    double targetX, targetY;
    double headingAfter;
};

// One frame of 0.1 s: 18 degrees of turn.
TEST_F(ProjectileTest, HomingTurnsTheShorterWayWithoutOvershooting) {
    // Each case is traced one frame. For example, from 350 toward a bearing of 10 the gap is 20.
    // An 18 degree turn gives 368, which wraps to 8.
    const HomingCase cases[] = {
        {"bearing 90 from 0 turns left", 2500, 0, 2500, 2800, 18},
        {"bearing 0 from 90 turns right", 2500, 90, 2800, 2500, 72},
        {"straight behind (gap 180) turns left", 2500, 0, 2200, 2500, 18},
        {"left turn stops on the bearing", 2500, 80, 2500, 2800, 90},
        {"right turn stops on the bearing", 2500, 100, 2500, 2800, 90},
        {"bearing 10 from 350 goes left through 0", 2500, 350, 2500 + 1000 * std::cos(M_PI / 18),
         2500 + 1000 * std::sin(M_PI / 18), 8},
        {"below the missile the bearing is 270", 2500, 200, 2500, 2100, 218},
        {"on the bearing: no turn", 2500, 45, 2600, 2600, 45},
        {"the target's image across the seam is ahead", 4950, 90, 50, 2500, 72},
    };
    // Each case adds its own target and removes it afterwards, so no target from an earlier case
    // steers a later missile.
    for (const HomingCase& c : cases) {
        SCOPED_TRACE(c.what);
        TestShip* target =
            addShip(ShipType::AlienScoutShip, Ship::kAlienSide, c.targetX, c.targetY);
        std::unique_ptr<Projectile> missile = shot(c.missileX, 2500, Projectile::kShipShot);
        missile->setHoming(true);
        missile->setHeading(c.heading);
        EXPECT_EQ(missile->update(100, 0.1), 0);
        EXPECT_NEAR(missile->getHeading(), c.headingAfter, 1e-9);
        EXPECT_NEAR(missile->getDirectionX(), std::cos(c.headingAfter * M_PI / 180), 1e-9);
        EXPECT_NEAR(missile->getDirectionY(), std::sin(c.headingAfter * M_PI / 180), 1e-9);
        // The target is taken off the sector's list before it is deleted, so the list keeps no
        // pointer to freed memory.
        sector->getShips().remove(target);
        delete target;
    }
}

TEST_F(ProjectileTest, HomingFlightContinuesToTheBearingAndPassesOtherTargets) {
    // 350 to a bearing of 10 in two frames: 8, then held at 10.
    addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 2500 + 1000 * std::cos(M_PI / 18),
            2500 + 1000 * std::sin(M_PI / 18));
    // Earth-side and disabled ships are no targets, whatever their distance.
    addShip(ShipType::EarthShip, Ship::kEarthSide, 2500, 2400);
    // The Earth-side and disabled ships are 100 units away, much nearer than the target 1000 away,
    // yet the turns still follow the target's bearing.
    addShip(ShipType::DisabledShip, Ship::kAlienSide, 2500, 2600);
    std::unique_ptr<Projectile> missile = shot(2500, 2500, Projectile::kShipShot);
    missile->setHoming(true);
    missile->setHeading(350);
    missile->update(100, 0.1);
    EXPECT_NEAR(missile->getHeading(), 8, 1e-9);
    missile->update(100, 0.1);
    EXPECT_NEAR(missile->getHeading(), 10, 1e-9);
}

TEST_F(ProjectileTest, HomingWithoutTargetFliesStraightOn) {
    std::unique_ptr<Projectile> missile = shot(2500, 2500, Projectile::kShipShot);
    missile->setHoming(true);
    missile->setSpeed(100);
    missile->setHeading(30);
    // Until the first update, a homing shot's direction stays zero.
    EXPECT_EQ(missile->getDirectionX(), 0);  // homing: the flight takes the heading in update
    missile->update(1000, 1.0);
    EXPECT_DOUBLE_EQ(missile->getHeading(), 30);
    // After one second at 100 along 30 degrees, x gains 100 × cos 30°, about 86.6, and y gains 50.
    EXPECT_NEAR(missile->getX(), 2500 + 100 * std::cos(M_PI / 6), 1e-9);
    EXPECT_NEAR(missile->getY(), 2550, 1e-9);
}

TEST_F(ProjectileTest, TurningKeepsTheDirectionOfFlight) {
    std::unique_ptr<Projectile> made = shot(2500, 2500, Projectile::kShipShot);
    made->setHeading(359);
    // A turn of 0.01 s adds 1.8 degrees (180 per second). The heading wraps into [0, 360) and the
    // direction vector follows it.
    made->turnLeft(0.01);  // 360.8 -> 0.8
    EXPECT_NEAR(made->getHeading(), 0.8, 1e-9);
    made->turnRight(0.01);  // -1 -> 359
    EXPECT_NEAR(made->getHeading(), 359, 1e-9);
    EXPECT_NEAR(made->getDirectionX(), std::cos(359 * M_PI / 180), 1e-12);
}

}  // namespace
