// Explosions: the pools they are taken from and given back to, the bursts
// of particles and their second stage, reuse at a new place, and the
// picture fading over an explosion's life.

#include "Game/PlayArea/Explosion.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "Game/PlayArea/ExplosionParticle.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "support/LogCapture.h"
#include "support/PlayAreaTest.h"
#include "support/TestMixer.h"

namespace {

const bool kEmp = true;
const bool kPlain = false;

class ExplosionTest : public PlayAreaTest {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        Explosion::initPools();
        player->update(0, 0);
    }
    void TearDown() override {
        for (Explosion*& explosion : held) {
            Explosion::release(&explosion);
        }
        Explosion::freePools();
        PlayAreaTest::TearDown();
    }

    // An explosion at the centre of the play area, where the player is,
    // held until the test ends.
    Explosion* make(ExplosionSize size, bool emp = kPlain, const ShpCoord& at = kHere) {
        Explosion* explosion = Explosion::create(player.get(), at, 0, size, emp);
        held.push_back(explosion);
        return explosion;
    }
    // Gives a held explosion back to its pool.
    void giveBack(Explosion* explosion) {
        for (Explosion*& slot : held) {
            if (slot == explosion) {
                Explosion::release(&slot);
                EXPECT_EQ(slot, nullptr);
            }
        }
    }
    // Steps the explosion in 10 ms frames until it is finished; the count
    // of particles seen after each frame.
    static std::vector<size_t> runToEnd(Explosion* explosion) {
        std::vector<size_t> census;
        for (int frame = 0; frame < 500 && !explosion->isFinished(); ++frame) {
            explosion->update(0.01);
            census.push_back(explosion->getParticleCount());
        }
        return census;
    }
    static std::vector<ExplosionParticle*> particlesOf(Explosion* explosion) {
        std::vector<ExplosionParticle*> result;
        for (GphObject* object : explosion->getParticles()) {
            result.push_back(dynamic_cast<ExplosionParticle*>(object));
        }
        return result;
    }

    static const ShpCoord kHere;
    std::vector<Explosion*> held;
};

const ShpCoord ExplosionTest::kHere(2500, 2500, -10);

TEST_F(ExplosionTest, PoolsHandOutTheOldestGivenBackOfTheSameSizeAndLook) {
    Explosion* first = make(ExplosionSize::Small);
    Explosion* second = make(ExplosionSize::Small);
    Explosion* medium = make(ExplosionSize::Medium);
    Explosion* large = make(ExplosionSize::Large);
    ASSERT_NE(first, second);
    EXPECT_EQ(Explosion::getTotalCount(), 4u);
    giveBack(first);
    giveBack(second);
    giveBack(medium);
    giveBack(large);

    // First in, first out, each size from its own pool.
    EXPECT_EQ(make(ExplosionSize::Large), large);
    EXPECT_EQ(make(ExplosionSize::Small), first);
    EXPECT_EQ(make(ExplosionSize::Medium), medium);
    Explosion* fromShot =
        Explosion::createFromShot(player.get(), nullptr, kHere, 0, ExplosionSize::Small);
    held.push_back(fromShot);
    EXPECT_EQ(fromShot, second);
    EXPECT_EQ(Explosion::getTotalCount(), 4u);

    // A small EMP blast never takes a plain one, nor the other way round.
    giveBack(first);
    Explosion* emp = make(ExplosionSize::Small, kEmp);
    EXPECT_NE(emp, first);
    EXPECT_TRUE(emp->isEmp());
    giveBack(emp);
    Explosion* plain = make(ExplosionSize::Small);
    EXPECT_EQ(plain, first);
    EXPECT_EQ(make(ExplosionSize::Small, kEmp), emp);
    EXPECT_EQ(Explosion::getTotalCount(), 5u);

    // A medium EMP blast goes back to the medium pool.
    Explosion* mediumEmp = make(ExplosionSize::Medium, kEmp);
    giveBack(mediumEmp);
    EXPECT_EQ(make(ExplosionSize::Medium), mediumEmp);
}

TEST_F(ExplosionTest, ASmallBurstIsFortySpecksThatFadeInUnderASecond) {
    TestMixer mixer;
    Explosion* explosion = make(ExplosionSize::Small);
    EXPECT_EQ(TestMixer::playingChannels(), 1);
    ASSERT_EQ(explosion->getParticleCount(), 40u);
    for (ExplosionParticle* particle : particlesOf(explosion)) {
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(*particle->getCoord(), kHere);
        EXPECT_FLOAT_EQ(particle->getAlpha(), 0.5f);
        EXPECT_EQ(particle->getLength(), particle->getWidth());
        EXPECT_GE(particle->getLength(), 1);
        EXPECT_LE(particle->getLength(), 10);
        const double speed = std::hypot(particle->getVelocityX(), particle->getVelocityY());
        EXPECT_GE(speed, 1 - 1e-9);
        EXPECT_LE(speed, 50 + 1e-9);
    }

    // 0.5 fading by 0.5 a second is gone after 0.98 s; specks never grow
    // and no second burst comes.
    const std::vector<size_t> census = runToEnd(explosion);
    EXPECT_EQ(census.size(), 99u);
    for (size_t count : census) {
        EXPECT_EQ(count, 40u);
    }
    for (ExplosionParticle* particle : particlesOf(explosion)) {
        EXPECT_LE(particle->getLength(), 10);
    }
}

TEST_F(ExplosionTest, ALargeBurstSendsASecondOfSmallerPuffsAsTheFirstFades) {
    Explosion* explosion = make(ExplosionSize::Large);
    std::vector<ExplosionParticle*> first = particlesOf(explosion);
    ASSERT_EQ(first.size(), 40u);
    for (size_t index = 0; index < first.size(); ++index) {
        const double side = first[index]->getLength();
        if (index < 20) {
            EXPECT_GE(side, 1);
            EXPECT_LE(side, 10);
        } else {
            EXPECT_GE(side, 150);
            EXPECT_LE(side, 169);
        }
        const double speed = std::hypot(first[index]->getVelocityX(), first[index]->getVelocityY());
        EXPECT_LE(speed, 130 + 1e-9);
    }

    // Fading by 0.75 a second, the first particle falls below 0.2 after
    // 0.4 s: 40 new particles join in that frame and are stepped with it.
    // Every particle of a large blast swells by 150 a second.
    std::vector<double> firstSides;
    for (ExplosionParticle* particle : first) {
        firstSides.push_back(particle->getLength());
    }
    for (int frame = 0; frame < 40; ++frame) {
        explosion->update(0.01);
        ASSERT_EQ(explosion->getParticleCount(), 40u) << frame;
    }
    explosion->update(0.01);
    std::vector<ExplosionParticle*> both = particlesOf(explosion);
    ASSERT_EQ(both.size(), 80u);
    for (size_t index = 0; index < 40; ++index) {
        EXPECT_NEAR(both[index]->getLength(), firstSides[index] + 150 * 0.41, 1e-6);
    }
    for (size_t index = 40; index < 80; ++index) {
        const double side = both[index]->getLength() - 150 * 0.01;  // grown in the frame
        EXPECT_GE(side, index < 60 ? 1 : 100 - 1e-9);
        EXPECT_LE(side, index < 60 ? 10 : 119 + 1e-9);
        EXPECT_NEAR(both[index]->getAlpha(), 0.5 - 0.75 * 0.01, 1e-6);
    }

    const std::vector<size_t> census = runToEnd(explosion);
    for (size_t count : census) {
        EXPECT_EQ(count, 80u);
    }
    EXPECT_TRUE(explosion->isFinished());
}

TEST_F(ExplosionTest, TheParticlesDriftAlongThePlayersHeadingOrTheShotsFlight) {
    // Each particle flies at 1 to 50 units a second around the drift.
    const auto expectDrift = [](Explosion* explosion, double driftX, double driftY) {
        for (ExplosionParticle* particle : particlesOf(explosion)) {
            const double own =
                std::hypot(particle->getVelocityX() - driftX, particle->getVelocityY() - driftY);
            EXPECT_GE(own, 1 - 1e-9);
            EXPECT_LE(own, 50 + 1e-9);
        }
    };
    player->setHeading(90);
    Explosion* plain = Explosion::create(player.get(), kHere, 200, ExplosionSize::Small, kPlain);
    held.push_back(plain);
    expectDrift(plain, 0, 200);

    // A shot flying along +x that has since turned to 180 degrees: a plain
    // shot drifts its blast along its flight, a homing one along its nose.
    Projectile shot(player.get(), sector.get(), "bullet1.png", 2500, 2500, 8, 8,
                    Projectile::kEarthSide, Projectile::kPlayerShot);
    shot.setHeading(0);
    shot.setHoming(true);
    shot.setHeading(180);
    Explosion* homing =
        Explosion::createFromShot(player.get(), &shot, kHere, 200, ExplosionSize::Small);
    held.push_back(homing);
    expectDrift(homing, -200, 0);
    shot.setHoming(false);
    Explosion* straight =
        Explosion::createFromShot(player.get(), &shot, kHere, 200, ExplosionSize::Small);
    held.push_back(straight);
    expectDrift(straight, 200, 0);
}

TEST_F(ExplosionTest, AReusedExplosionReplaysBothBurstsFromTheNewPlaceWithoutNewParticles) {
    TestMixer mixer;
    Explosion* explosion = make(ExplosionSize::Large);
    runToEnd(explosion);
    const std::vector<ExplosionParticle*> made = particlesOf(explosion);
    ASSERT_EQ(made.size(), 80u);
    std::vector<double> startSides;
    for (ExplosionParticle* particle : made) {
        startSides.push_back(particle->getLength());
    }
    giveBack(explosion);

    TestMixer::silence();
    const ShpCoord there(2700, 2400, -10);
    ASSERT_EQ(make(ExplosionSize::Large, kPlain, there), explosion);
    EXPECT_EQ(TestMixer::playingChannels(), 1);
    EXPECT_FALSE(explosion->isFinished());
    EXPECT_EQ(explosion->getPosition(), there);
    std::vector<ExplosionParticle*> replayed = particlesOf(explosion);
    ASSERT_EQ(replayed.size(), 40u);
    for (size_t index = 0; index < replayed.size(); ++index) {
        EXPECT_EQ(replayed[index], made[index]);
        EXPECT_EQ(*replayed[index]->getCoord(), there);
        EXPECT_FLOAT_EQ(replayed[index]->getAlpha(), 0.5f);
    }

    // The second burst comes back from where it was parked, as it was made.
    runToEnd(explosion);
    replayed = particlesOf(explosion);
    ASSERT_EQ(replayed.size(), 80u);
    EXPECT_EQ(std::set<ExplosionParticle*>(replayed.begin(), replayed.end()),
              std::set<ExplosionParticle*>(made.begin(), made.end()));
    EXPECT_EQ(Explosion::getTotalCount(), 1u);
}

TEST_F(ExplosionTest, AReusedExplosionOutOfSightIsOnlyHeardAndGoesBackAfterOnePass) {
    Explosion* explosion = make(ExplosionSize::Medium);
    runToEnd(explosion);
    giveBack(explosion);

    // 800 to the side of the player: the sound plays, nothing shows, and
    // the next pass leaves it finished without a second burst.
    const ShpCoord farAway(3300, 2500, -10);
    ASSERT_EQ(make(ExplosionSize::Medium, kPlain, farAway), explosion);
    EXPECT_TRUE(explosion->isFinished());
    explosion->update(0.01);
    EXPECT_TRUE(explosion->isFinished());
    EXPECT_EQ(explosion->getParticleCount(), 40u);
    lookAt(3300, 2500);
    explosion->draw();
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), 0);

    // A new one in the same place plays out in full.
    Explosion* fresh = make(ExplosionSize::Medium, kPlain, farAway);
    EXPECT_NE(fresh, explosion);
    fresh->update(0.01);
    EXPECT_FALSE(fresh->isFinished());
    fresh->draw();
    EXPECT_GT(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), 0);
}

TEST_F(ExplosionTest, AReusedExplosionIsDrawnNearThePlayerOfTheGameNowInPlay) {
    // The first game's ship stands across the play area's edge from the
    // blast; the next game's ship right beside it.
    Player firstGame(nullptr, Difficulty::Normal);
    firstGame.setPosition(100, 2500, -10);
    const ShpCoord blast(4950, 2500, -10);
    Explosion* explosion = Explosion::create(&firstGame, blast, 0, ExplosionSize::Small, kPlain);
    held.push_back(explosion);
    runToEnd(explosion);
    giveBack(explosion);

    player->setPosition(4900, 2500, -10);
    ASSERT_EQ(make(ExplosionSize::Small, kPlain, blast), explosion);
    lookAt(4900, 2500);
    explosion->draw();
    EXPECT_GT(TestWindow::countLitPixels(screenX(4950) - 15, screenY(2500) - 15, 30, 30), 0);
}

// The summed brightness of a window rectangle.
long brightness(int x, int y, int width, int height) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 3));
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    long sum = 0;
    for (unsigned char value : pixels) {
        sum += value;
    }
    return sum;
}

TEST_F(ExplosionTest, AnExplosionFadesOverItsLife) {
    // Once the specks have spread (0.2 s), each look is dimmer than the one
    // before.
    Explosion* explosion = make(ExplosionSize::Small);
    for (int frame = 0; frame < 20; ++frame) {
        explosion->update(0.01);
    }
    std::vector<long> seen;
    for (int step = 0; step < 4; ++step) {
        TestWindow::clear();
        lookAt(2500, 2500);
        explosion->draw();
        seen.push_back(brightness(300, 200, 200, 200));
        for (int frame = 0; frame < 20; ++frame) {
            explosion->update(0.01);
        }
    }
    EXPECT_GT(seen.front(), 0);
    for (size_t step = 1; step < seen.size(); ++step) {
        EXPECT_LT(seen[step], seen[step - 1]) << step;
    }
    runToEnd(explosion);
    TestWindow::clear();
    explosion->draw();
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), 0);
}

TEST_F(ExplosionTest, ADeletedSectorGivesItsExplosionsBackAndTheNextSectorReusesThem) {
    std::set<Explosion*> running;
    {
        Sector first(nullptr, nullptr, player.get(), Difficulty::Normal, 3);
        for (ExplosionSize size :
             {ExplosionSize::Small, ExplosionSize::Medium, ExplosionSize::Large}) {
            Explosion* explosion = Explosion::create(player.get(), kHere, 0, size, kPlain);
            first.getExplosions().push_back(explosion);
            running.insert(explosion);
        }
    }
    EXPECT_EQ(Explosion::getTotalCount(), 3u);
    Sector next(nullptr, nullptr, player.get(), Difficulty::Normal, 3);
    for (ExplosionSize size : {ExplosionSize::Large, ExplosionSize::Small, ExplosionSize::Medium}) {
        Explosion* explosion = Explosion::create(player.get(), kHere, 0, size, kPlain);
        EXPECT_EQ(running.count(explosion), 1u);
        EXPECT_EQ(explosion->getSize(), size);
        next.getExplosions().push_back(explosion);
    }
    EXPECT_EQ(Explosion::getTotalCount(), 3u);
}

TEST_F(ExplosionTest, FreedPoolsRefuseRequestsUntilTheyAreMadeAgain) {
    make(ExplosionSize::Small);
    for (Explosion*& explosion : held) {
        Explosion::release(&explosion);
    }
    Explosion::freePools();
    EXPECT_FALSE(Explosion::hasPools());
    EXPECT_EQ(Explosion::getTotalCount(), 0u);
    {
        LogCapture log;
        EXPECT_EQ(Explosion::create(player.get(), kHere, 0, ExplosionSize::Small, kPlain), nullptr);
        EXPECT_TRUE(log.contains("explosion pools"));
    }
    Explosion::initPools();
    EXPECT_TRUE(Explosion::hasPools());
    EXPECT_NE(make(ExplosionSize::Small), nullptr);
    EXPECT_EQ(Explosion::getTotalCount(), 1u);
}

}  // namespace
