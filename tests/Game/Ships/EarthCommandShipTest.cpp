// The Earth command ship as far as it is built: its numbers, the top speed
// that steps on from ship to ship, and the launch of its escorts.

#include "Game/Ships/EarthCommandShip.h"

#include <gtest/gtest.h>

#include <memory>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/Ships/EarthShip.h"
#include "support/PlayAreaTest.h"

namespace {

class EarthCommandShipTest : public PlayAreaTest {
protected:
    std::unique_ptr<EarthCommandShip> build(bool launches = true) {
        return std::make_unique<EarthCommandShip>(player.get(), sector.get(), 2400, 2300, true,
                                                  launches);
    }
    // Builds ships on normal until the next gets the base speed.
    void startSpeedCycle() {
        player->setDifficulty(1);
        while (EarthCommandShip::getSpeedOffset() != 0) {
            build();
        }
    }
};

TEST_F(EarthCommandShipTest, BuiltAsTheEarthCarrierAtItsPlace) {
    std::unique_ptr<EarthCommandShip> ship = build();
    EXPECT_EQ(ship->getType(), ShipType::EarthCommandShip);
    EXPECT_TRUE(ship->isEarthShip());
    EXPECT_EQ(ship->getPoints(), 0);
    EXPECT_EQ(ship->getHull(), 100);
    EXPECT_EQ(ship->getMaxHull(), 100);
    EXPECT_EQ(ship->getTurnRate(), 60);
    EXPECT_EQ(ship->getFireInterval(), 500);
    EXPECT_EQ(ship->getLength(), 200);
    EXPECT_EQ(ship->getWidth(), 160);
    EXPECT_EQ(ship->getGraphicCoord(), ShpCoord(2400, 2300, -10));
    ASSERT_NE(ship->getGraphicTexture(), nullptr);
    EXPECT_EQ(ship->getGraphicTexture()->getFrameCount(), 20u);
    EXPECT_EQ(ship->getGraphicTexture()->getCurrentFrame(), 0u);
    std::list<ShpCoord> guns;
    ship->getGunPositions(guns);
    EXPECT_EQ(guns, std::list<ShpCoord>{ShpCoord(2400, 2300, -10)});
}

TEST_F(EarthCommandShipTest, EachNextShipFliesALittleFasterUntilTheCycleStartsAgain) {
    startSpeedCycle();
    for (int turn = 0; turn < 2; ++turn) {
        for (double speed = 150; speed < 170; speed += 2) {
            EXPECT_EQ(build()->getMaxSpeed(), speed);
        }
    }
    build();
    build();
    build();
    EXPECT_EQ(EarthCommandShip::getSpeedOffset(), 6);
    // On easy from the same offset, one a ship, back to the start at 10.
    player->setDifficulty(0);
    for (double speed : {81, 82, 83, 84, 75, 76}) {
        EXPECT_EQ(build()->getMaxSpeed(), speed);
    }
    // An odd offset carried over to normal starts again once it passes 20.
    player->setDifficulty(2);
    for (int ship = 0; ship < 7; ++ship) {
        build();
    }
    EXPECT_EQ(EarthCommandShip::getSpeedOffset(), 16);
    EXPECT_EQ(build()->getMaxSpeed(), 166);
    EXPECT_EQ(build()->getMaxSpeed(), 168);
    EXPECT_EQ(build()->getMaxSpeed(), 150);
}

TEST_F(EarthCommandShipTest, LaunchesAPairOfEscortsASecondApartWhenNoneAreLeft) {
    std::unique_ptr<EarthCommandShip> carrier = build();
    carrier->setHeading(350);
    carrier->update(16, 0.016);  // no escort in play: launching comes on
    EXPECT_TRUE(carrier->isLaunching());
    EXPECT_FALSE(carrier->isReadyToLaunch());
    carrier->update(984, 0.984);
    EXPECT_FALSE(carrier->isReadyToLaunch());
    carrier->update(16, 0.016);
    ASSERT_TRUE(carrier->isReadyToLaunch());

    Ship* first = carrier->launchEscort();
    sector->getShips().push_back(first);
    ASSERT_NE(dynamic_cast<EarthShip*>(first), nullptr);
    EXPECT_EQ(first->getGraphicCoord(), ShpCoord(2400, 2300, -10));
    EXPECT_EQ(first->getHeading(), 395);
    EXPECT_EQ(first->getSpeed(), 100);
    EXPECT_FALSE(carrier->isReadyToLaunch());

    // With an escort in play the pair is still finished.
    carrier->update(1000, 1);
    ASSERT_TRUE(carrier->isReadyToLaunch());
    sector->getShips().push_back(carrier->launchEscort());
    EXPECT_FALSE(carrier->isLaunching());
    carrier->update(5000, 5);
    EXPECT_FALSE(carrier->isLaunching());

    // Once they are gone, launching comes on again.
    for (Ship* escort : sector->getShips()) {
        delete escort;
    }
    sector->getShips().clear();
    carrier->update(16, 0.016);
    EXPECT_TRUE(carrier->isLaunching());
}

TEST_F(EarthCommandShipTest, AShipThatDoesNotLaunchNeverStarts) {
    std::unique_ptr<EarthCommandShip> carrier = build(false);
    for (int frame = 0; frame < 100; ++frame) {
        carrier->update(100, 0.1);
    }
    EXPECT_FALSE(carrier->isLaunching());
    EXPECT_FALSE(carrier->isReadyToLaunch());
}

}  // namespace
