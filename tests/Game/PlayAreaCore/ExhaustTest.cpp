// The exhaust behind the player's ship: two dots a frame from the tail,
// thrown back in a narrow cone, fading out.

#include "Game/PlayAreaCore/Exhaust.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Game/PlayAreaCore/ExhaustParticle.h"
#include "support/PlayAreaTest.h"

namespace {

class ExhaustTest : public PlayAreaTest {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        exhaust = std::make_unique<Exhaust>(player.get());
    }
    void TearDown() override {
        exhaust.reset();
        PlayAreaTest::TearDown();
    }

    std::unique_ptr<Exhaust> exhaust;
};

TEST_F(ExhaustTest, AMovingShipEmitsTwoDotsAFrameFromItsTailIntoTheCone) {
    player->setHeading(30);
    player->setSpeed(400);
    player->update(0, 0);  // the tail point for this heading
    ShpCoord tail;
    player->getTailPoint(tail);
    for (int frame = 1; frame <= 50; ++frame) {
        exhaust->update(0);  // a frame of no time still emits two
        EXPECT_EQ(exhaust->getParticleCount(), 2u * frame);
    }
    for (GphObject* object : exhaust->getParticles()) {
        auto* particle = dynamic_cast<ExhaustParticle*>(object);
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(*particle->getCoord(), tail);
        EXPECT_FLOAT_EQ(particle->getAlpha(), 0.4f);
        EXPECT_EQ(particle->getLength(), 5);
    }

    // Half a second of flight shows each dot's velocity: backward within 174
    // to 185.9 degrees of the heading, at the ship's speed over 1 to 10.
    exhaust->update(0.5);
    for (GphObject* particle : exhaust->getParticles()) {
        if (particle->getAlpha() == 0.4f) {
            continue;  // the two made by this update
        }
        const double dx = particle->getCoord()->getX() - tail.getX();
        const double dy = particle->getCoord()->getY() - tail.getY();
        double angle = std::atan2(dy, dx) * 180 / M_PI - 30;
        angle = angle < 0 ? angle + 360 : angle;
        EXPECT_GE(angle, 174 - 1e-9);
        EXPECT_LE(angle, 185.9 + 1e-9);
        const double divisor = 400 * 0.5 / std::hypot(dx, dy);
        EXPECT_NEAR(divisor, std::round(divisor), 1e-6);
        EXPECT_GE(std::round(divisor), 1);
        EXPECT_LE(std::round(divisor), 10);
    }
}

TEST_F(ExhaustTest, AShipAtRestOrDestroyedEmitsNoneAndTheDotsFadeOut) {
    player->setSpeed(100);
    exhaust->update(0);
    ASSERT_EQ(exhaust->getParticleCount(), 2u);
    player->setSpeed(0);
    exhaust->update(0.6);  // alpha 0.04
    EXPECT_EQ(exhaust->getParticleCount(), 2u);
    exhaust->update(0.06);  // 0.004: gone
    EXPECT_EQ(exhaust->getParticleCount(), 0u);

    player->setSpeed(100);
    player->setDestroyed(true);
    exhaust->update(0.01);
    EXPECT_EQ(exhaust->getParticleCount(), 0u);
}

TEST_F(ExhaustTest, DotsWrapAcrossTheEdgeAndAreDrawnNearThePlayer) {
    const ShpCoord nearEdge(4995, 2500, -10);
    ExhaustParticle particle(player.get(), 100, 0, nearEdge);
    particle.update(0.1);  // 5005 -> 5
    EXPECT_EQ(*particle.getCoord(), ShpCoord(5, 2500, -10));
    EXPECT_NEAR(particle.getAlpha(), 0.34f, 1e-6);

    player->setPosition(4990, 2500, -10);
    lookAt(4990, 2500);
    particle.draw();
    const int x = screenX(5005);
    const int lit = TestWindow::countLitPixels(x - 4, screenY(2500) - 4, 8, 8);
    EXPECT_GT(lit, 0);
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), lit);
    EXPECT_EQ(*particle.getCoord(), ShpCoord(5, 2500, -10));
}

}  // namespace
