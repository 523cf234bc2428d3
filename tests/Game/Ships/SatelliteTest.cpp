// The satellites: the gun satellite's turn onto its target (also across
// 0/360), its fire only when aimed, its ram; the capturable one's spin, its
// capture, swelling and fading.

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>

#include "Game/Ships/AlienSatellite1.h"
#include "Game/Ships/AlienSatellite2.h"
#include "RosterShips.h"
#include "support/TestMixer.h"

namespace {

const int kFrameMs = 100;
const double kFrameS = 0.1;

const int kShortFrameMs = 20;
const double kShortFrameS = 0.02;  // 3.6 degrees of a gun satellite's turn

class SatelliteTest : public RosterTest {
protected:
    // The player the distance away from the point, at the bearing.
    void placePlayerAtBearing(double x, double y, double bearingDeg, double distance) {
        const double angle = bearingDeg * 0.017453292519943295;
        placePlayer(x + distance * std::cos(angle), y + distance * std::sin(angle));
    }
};

// Heading 30, the target at bearing 20: right turns of 3.6 degrees, the one
// that would pass 20 ends on it.
TEST_F(SatelliteTest, TheGunSatelliteTurnsTheShortWayAndStopsOnTheBearing) {
    placePlayerAtBearing(2000, 2000, 20, 300);
    AlienSatellite1* satellite = make<AlienSatellite1>(2000, 2000);
    satellite->setHeading(30);
    const double expected[] = {26.4, 22.8, 20, 20};
    for (double heading : expected) {
        satellite->update(kShortFrameMs, kShortFrameS);
        EXPECT_NEAR(satellite->getHeading(), heading, 1e-9);
    }
    EXPECT_EQ(satellite->getGraphicCoord(), ShpCoord(2000, 2000, -10));  // it never moves
}

TEST_F(SatelliteTest, ATargetStraightBehindIsTurnedToOnTheLeft) {
    placePlayer(1700, 2000);  // bearing 180 from heading 0
    AlienSatellite1* satellite = make<AlienSatellite1>(2000, 2000);
    satellite->update(kShortFrameMs, kShortFrameS);
    EXPECT_NEAR(satellite->getHeading(), 3.6, 1e-9);
}

// Heading 1, the target at bearing 359: the right turn of 3.6 degrees
// crosses 0 and ends on 359, where the satellite stays.
TEST_F(SatelliteTest, ATurnAcrossZeroEndsOnTheBearing) {
    placePlayerAtBearing(2000, 2000, 359, 300);
    AlienSatellite1* satellite = make<AlienSatellite1>(2000, 2000);
    satellite->setHeading(1);
    for (int frame = 0; frame < 10; ++frame) {
        satellite->update(kShortFrameMs, kShortFrameS);
        EXPECT_NEAR(satellite->getHeading(), 359, 1e-9) << frame;
    }
}

// It fires once the interval has passed and only while it points at the
// target: a target circling faster than it turns is never fired at.
TEST_F(SatelliteTest, ItFiresOnlyWhenAimed) {
    AlienSatellite1* satellite = make<AlienSatellite1>(2000, 2000);
    double bearing = 90;
    for (int frame = 0; frame < 30; ++frame) {
        bearing += 30;  // the satellite turns 18 a frame
        placePlayerAtBearing(2000, 2000, bearing, 200);
        satellite->update(kFrameMs, kFrameS);
        ASSERT_FALSE(satellite->isFiring()) << frame;
    }
    // Held still, the target is caught within a frame or so and fired at.
    int firstFiringFrame = 0;
    for (int frame = 1; frame <= 5 && firstFiringFrame == 0; ++frame) {
        satellite->update(kFrameMs, kFrameS);
        if (satellite->isFiring()) {
            firstFiringFrame = frame;
        }
    }
    EXPECT_GT(firstFiringFrame, 0);

    // Out of the window of 400 by 300 it holds its fire, aimed or not.
    AlienSatellite1* far = make<AlienSatellite1>(2000, 2000);
    placePlayer(2000, 2300);
    far->setHeading(90);
    for (int frame = 0; frame < 20; ++frame) {
        far->update(kFrameMs, kFrameS);
        ASSERT_FALSE(far->isFiring());
    }
}

// Heading 90 at (2000, 2000): the nose 20 up with points 20 to each side,
// the tail points 20 down and 10 to each side; one light laser from the
// nose.
TEST_F(SatelliteTest, TheGunSatellitesPointsAndShot) {
    placePlayer(2000, 2300);
    AlienSatellite1* satellite = make<AlienSatellite1>(2000, 2000);
    satellite->setHeading(90);
    satellite->update(0, 0);
    expectPointsAt(
        satellite->getCollisionPoints(),
        {{2000, 2000}, {1990, 1980}, {2010, 1980}, {2000, 2020}, {1980, 2020}, {2020, 2020}});
    std::list<Projectile*> shots;
    satellite->setFiring(true);
    satellite->fire(shots);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_NEAR(shots.front()->getY(), 2020, 1e-9);
    EXPECT_EQ(shots.front()->getDamage(), 1);
    EXPECT_EQ(shots.front()->getLength(), 8);
    EXPECT_EQ(shots.front()->getHeading(), 90);
    freeShots(shots);
}

// Its age grows with its frames, so the player can ram it once it is half
// a second old.
TEST_F(SatelliteTest, ThePlayerCanRamTheGunSatellite) {
    placePlayer(2000, 2000);
    AlienSatellite1* satellite = make<AlienSatellite1>(2000, 2000);
    for (int frame = 0; frame < 5; ++frame) {
        satellite->update(kFrameMs, kFrameS);
        EXPECT_FALSE(satellite->collidesWithPlayer(player.get()));
    }
    satellite->update(kFrameMs, kFrameS);
    EXPECT_EQ(satellite->getAge(), 600);
    EXPECT_TRUE(satellite->collidesWithPlayer(player.get()));
}

// Ten degrees a second to the left in every frame: stunned, captured, or
// neither; shots pass through it.
TEST_F(SatelliteTest, TheCapturableSatelliteSpinsAlwaysAndCannotBeShot) {
    placePlayer(2000, 2000);
    AlienSatellite2* satellite = make<AlienSatellite2>(2300, 2000);
    satellite->stun();
    for (int frame = 0; frame < 30; ++frame) {
        satellite->update(kFrameMs, kFrameS);
    }
    EXPECT_NEAR(satellite->getHeading(), 30, 1e-9);
    satellite->capture();
    satellite->update(kFrameMs, kFrameS);
    EXPECT_NEAR(satellite->getHeading(), 31, 1e-9);
    EXPECT_EQ(satellite->getGraphicCoord(), ShpCoord(2300, 2000, -10));

    std::unique_ptr<Projectile> shot(earthShotAt(2300, 2000));
    EXPECT_FALSE(satellite->isHitBy(shot.get()));
    std::list<ShpCoord> guns;
    satellite->getGunPositions(guns);
    EXPECT_TRUE(guns.empty());
}

// Heading 90 at (2000, 2000): the centre, the nose, the tail points, then
// the points beside the nose.
TEST_F(SatelliteTest, TheCapturableSatellitesPoints) {
    AlienSatellite2* satellite = make<AlienSatellite2>(2000, 2000);
    satellite->setHeading(90);
    satellite->update(0, 0);
    expectPointsAt(
        satellite->getCollisionPoints(),
        {{2000, 2000}, {2000, 2020}, {1990, 1980}, {2010, 1980}, {1980, 2020}, {2020, 2020}});
}

// The first touch plays the capture sound; the satellite then swells by 50
// and fades by 1.5 a second, and is gone once its alpha is down to 0.1.
TEST_F(SatelliteTest, ACapturedSatellitePlaysItsSoundOnceSwellsAndFades) {
    TestMixer mixer;
    ASSERT_TRUE(mixer.isOpen());
    placePlayer(2000, 2000);
    AlienSatellite2* satellite = make<AlienSatellite2>(2000, 2000);
    EXPECT_TRUE(satellite->collidesWithPlayer(player.get()));  // it is a second old
    EXPECT_FALSE(satellite->isCaptured());

    TestMixer::silence();
    satellite->capture();
    EXPECT_TRUE(satellite->isCaptured());
    EXPECT_EQ(TestMixer::playingChannels(), 1);
    TestMixer::silence();
    satellite->capture();
    EXPECT_EQ(TestMixer::playingChannels(), 0);

    satellite->update(200, 0.2);
    satellite->update(200, 0.2);
    EXPECT_FALSE(satellite->isGone());
    EXPECT_NEAR(satellite->getAlpha(), 0.4, 1e-6);
    satellite->update(200, 0.2);
    EXPECT_TRUE(satellite->isGone());
    EXPECT_NEAR(satellite->getLength(), 70, 1e-9);
    EXPECT_NEAR(satellite->getWidth(), 70, 1e-9);

    // Not captured, it neither swells nor fades.
    AlienSatellite2* untouched = make<AlienSatellite2>(3000, 3000);
    for (int frame = 0; frame < 10; ++frame) {
        untouched->update(kFrameMs, kFrameS);
    }
    EXPECT_EQ(untouched->getAlpha(), 1.0);
    EXPECT_EQ(untouched->getLength(), 40);
    EXPECT_FALSE(untouched->isGone());
}

}  // namespace
