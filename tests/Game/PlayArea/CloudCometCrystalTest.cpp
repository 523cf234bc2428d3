// Clouds drifting and wrapping, the comet's flight and touch, and crystals
// collected with a chime, growing and fading out.

#include <gtest/gtest.h>

#include <memory>

#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "support/PlayAreaTest.h"
#include "support/TestMixer.h"

namespace {

class SceneryPiecesTest : public PlayAreaTest {
protected:
    // The player's ship at (x, y) facing +x: its nose 20 ahead of its centre,
    // its tail 20 behind, its wing roots 15 to either side of the tail.
    void placePlayer(double x, double y) {
        player->setHeading(0);
        player->setPosition(x, y, -10);
        player->update(0, 0);
    }
};

TEST_F(SceneryPiecesTest, ACloudDriftsTowardMinusXAndComesBackOnTheRight) {
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal}) {
        player->setDifficulty(difficulty);
        Cloud cloud(player.get(), 10, 3000, 50);
        const double speed = difficulty == Difficulty::Easy ? 25 : 50;
        EXPECT_EQ(cloud.getSpeed(), speed);
        EXPECT_EQ(cloud.getGraphicCoord(), ShpCoord(10, 3000, -10));
        EXPECT_EQ(cloud.getLength(), 400);
        EXPECT_EQ(cloud.getWidth(), 200);
        cloud.update(1);
        EXPECT_EQ(cloud.getGraphicCoord(), ShpCoord(5000 + 10 - speed, 3000, -10));
        EXPECT_EQ(cloud.getX(), 5000 + 10 - speed);
    }
}

TEST_F(SceneryPiecesTest, ACloudAcrossTheEdgeIsDrawnBesideTheShip) {
    Cloud cloud(player.get(), 4950, 2500, 25);
    placePlayer(100, 2500);
    lookAt(100, 2500);
    EXPECT_TRUE(cloud.isInView());
    cloud.draw();
    EXPECT_GT(TestWindow::countLitPixels(screenX(-250), screenY(2400), 400, 200), 1000);
    EXPECT_EQ(TestWindow::countLitPixels(screenX(150), 0, TestWindow::kWidth, TestWindow::kHeight),
              0);
    EXPECT_EQ(cloud.getX(), 4950);
}

TEST_F(SceneryPiecesTest, TheCometFliesAlongPlusXAndWraps) {
    Comet comet(player.get(), 4950, 2500);
    EXPECT_EQ(comet.getHeading(), 0);
    EXPECT_EQ(comet.getSpeed(), 100);
    comet.update(1);
    EXPECT_EQ(comet.getGraphicCoord(), ShpCoord(50, 2500, -10));
}

TEST_F(SceneryPiecesTest, TheCometIsTouchedOnlyInsideItsHeart) {
    // The comet's box runs from x 1800 to 2200; its heart from 1850.
    Comet comet(player.get(), 2000, 2500);
    placePlayer(1850 - 20, 2500);  // nose exactly on the heart's edge
    EXPECT_FALSE(comet.touchesPlayer(player.get()));
    placePlayer(1850 - 19.5, 2500);
    EXPECT_TRUE(comet.touchesPlayer(player.get()));
    placePlayer(2000, 2500 + 49);  // centre 51 below the top edge
    EXPECT_TRUE(comet.touchesPlayer(player.get()));
    placePlayer(2000, 2500 + 50 + 15);  // its lower wing root on the heart's top edge
    EXPECT_FALSE(comet.touchesPlayer(player.get()));

    // Across the edge of the play area.
    Comet nearEdge(player.get(), 4900, 2500);
    placePlayer(30, 2500);  // image 5030, inside 4750 .. 5050
    EXPECT_TRUE(nearEdge.touchesPlayer(player.get()));
}

TEST_F(SceneryPiecesTest, ACrystalWaitsUntilCollectedThenChimesOnceGrowsAndFades) {
    TestMixer mixer;
    ASSERT_TRUE(mixer.isOpen());
    Crystal crystal(player.get(), Crystal::kDilithium, 1000, 1000);
    EXPECT_EQ(crystal.getKind(), Crystal::kDilithium);
    EXPECT_EQ(crystal.getGraphicCoord(), ShpCoord(1000, 1000, -20));
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_EQ(crystal.update(1), 0);
    }
    EXPECT_EQ(crystal.getLength(), 40);
    EXPECT_FLOAT_EQ(static_cast<float>(crystal.getAlpha()), 1.0f);

    crystal.collect();
    EXPECT_TRUE(crystal.isCollected());
    EXPECT_EQ(TestMixer::playingChannels(), 1);
    TestMixer::silence();
    crystal.collect();
    EXPECT_EQ(TestMixer::playingChannels(), 0);

    // 50 a second larger, 1.5 a second fainter: gone once at 0.1, after
    // 0.6 s.
    EXPECT_EQ(crystal.update(0.59), 0);
    EXPECT_NEAR(crystal.getLength(), 40 + 50 * 0.59, 1e-9);
    EXPECT_NEAR(crystal.getWidth(), 40 + 50 * 0.59, 1e-9);
    EXPECT_EQ(crystal.update(0.02), -1);
    EXPECT_NEAR(crystal.getAlpha(), 0.085, 1e-6);
}

TEST_F(SceneryPiecesTest, TheShipPicksACrystalUpWithAHullPointInsideItsSquare) {
    Crystal crystal(player.get(), Crystal::kData, 20, 2500);  // its square: 0 .. 40
    placePlayer(4970, 2500);  // nose at 4990: 10 short of the crystal's image
    EXPECT_FALSE(player->touchesPickup(&crystal));
    placePlayer(4985, 2500);  // nose at 5005, inside across the edge
    EXPECT_TRUE(player->touchesPickup(&crystal));
}

TEST_F(SceneryPiecesTest, CrystalsAreDrawnAtTheirImageNearTheShip) {
    Crystal data(player.get(), Crystal::kData, 20, 2500);
    placePlayer(4900, 2500);
    lookAt(4900, 2500);
    EXPECT_TRUE(data.isInView());
    data.draw();
    EXPECT_GT(TestWindow::countLitPixels(screenX(5020) - 20, screenY(2500) - 20, 40, 40), 200);
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, screenX(5000), TestWindow::kHeight), 0);
}

}  // namespace
