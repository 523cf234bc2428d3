// A power-up on its own: its size by kind, its spin, how it fades once
// collected or left alone, its sound, and drawing at the nearest image.

#include "Game/PlayArea/Powerup.h"

#include <gtest/gtest.h>

#include "Base/Gph/GphObject.h"
#include "support/PlayAreaTest.h"
#include "support/TestMixer.h"

namespace {

const int kFrameMs = 20;
const double kFrameS = 0.02;

class PowerupTest : public PlayAreaTest {
protected:
    // Frames of play until the power-up asks to go; their number, or 0
    // when it stays for the whole limit.
    static int framesUntilGone(Powerup& powerup, int limit) {
        for (int count = 1; count <= limit; ++count) {
            if (powerup.update(kFrameMs, kFrameS) != 0) {
                return count;
            }
        }
        return 0;
    }
};

TEST_F(PowerupTest, TokensAre32AndNumberPictures40UnitsAtDepth20) {
    for (int kind = 0; kind <= 16; ++kind) {
        SCOPED_TRACE(kind);
        Powerup powerup(player.get(), static_cast<PowerupKind>(kind), 300, 400);
        const double side = kind >= 11 ? 40 : 32;
        EXPECT_DOUBLE_EQ(powerup.getLength(), side);
        EXPECT_DOUBLE_EQ(powerup.getWidth(), side);
        EXPECT_EQ(powerup.getGraphicCoord(), ShpCoord(300, 400, -20));
        EXPECT_EQ(powerup.isFlatNumber(), kind >= 11);
        EXPECT_FALSE(powerup.isCollected());
        EXPECT_FALSE(powerup.isPersistent());
    }
}

TEST_F(PowerupTest, SpinsLikeACoinAndNumberPicturesNeverShowTheirBack) {
    Powerup token(player.get(), PowerupKind::Emp, 0, 0);
    Powerup number(player.get(), PowerupKind::Bonus100, 0, 0);
    token.getGraphic()->setAngle(80);
    number.getGraphic()->setAngle(80);
    const double seconds = 20.0 / 270;  // 20 degrees
    token.update(0, seconds);
    number.update(0, seconds);
    EXPECT_NEAR(token.getGraphic()->getAngle(), 100, 1e-9);
    EXPECT_NEAR(number.getGraphic()->getAngle(), -80, 1e-9);
}

TEST_F(PowerupTest, CollectedPowerupGrowsAndFadesOutInAboutSixTenthsOfASecond) {
    Powerup powerup(player.get(), PowerupKind::Repair, 0, 0);
    powerup.collect();
    // Alpha 1 - 1.5 x 0.6 = 0.1 after 30 frames, give or take rounding.
    const int frames = framesUntilGone(powerup, 100);
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_NEAR(powerup.getLength(), 32 + 50 * kFrameS * frames, 1e-9);
}

TEST_F(PowerupTest, UncollectedPowerupFadesAfterThirtySecondsUnlessPersistent) {
    Powerup aging(player.get(), PowerupKind::Shield, 0, 0);
    Powerup persistent(player.get(), PowerupKind::PlasmaCannon, 0, 0);
    persistent.setPersistent();
    // 30 s at full strength, then 1.8 s of fading.
    EXPECT_EQ(framesUntilGone(aging, 1500), 0);
    EXPECT_DOUBLE_EQ(aging.getAlpha(), 1.0);
    const int fading = framesUntilGone(aging, 200);
    EXPECT_GE(fading, 90);
    EXPECT_LE(fading, 91);
    EXPECT_EQ(framesUntilGone(persistent, 2000), 0);
    EXPECT_DOUBLE_EQ(persistent.getAlpha(), 1.0);
}

TEST_F(PowerupTest, CollectPlaysItsSoundOnce) {
    TestMixer mixer;
    {
        Powerup token(player.get(), PowerupKind::Spray, 0, 0);
        token.collect();
        EXPECT_EQ(TestMixer::playingChannels(), 1);
        TestMixer::silence();
        token.collect();
        EXPECT_EQ(TestMixer::playingChannels(), 0);
        EXPECT_TRUE(token.isCollected());
    }
}

TEST_F(PowerupTest, DrawnAtItsImageNearestThePlayer) {
    player->setPosition(4950, 2500, -10);
    lookAt(4950, 2500);
    Powerup across(player.get(), PowerupKind::Armor, 50, 2500);  // 100 units right
    across.draw();
    EXPECT_GT(TestWindow::countLitPixels(400 + 100 - 10, 300 - 10, 20, 20), 0);
    EXPECT_TRUE(across.isInView());
    EXPECT_EQ(across.getGraphicCoord(), ShpCoord(50, 2500, -20));
}

}  // namespace
