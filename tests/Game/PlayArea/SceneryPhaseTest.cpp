// The frame's phases over the scenery: rocks against the player, ships and
// shots, crystals picked up, explosions run and handed back.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Base/Gph/GphObject.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "support/PlayAreaTest.h"

namespace {

// Every frame() call advances play by 16 ms. The loss test counts on this: 123 frames make 1968
// ms, the next frame 1984 ms and the one after 2000 ms.
const int kFrameMs = 16;

class SceneryPhaseTest : public PlayAreaTest {
protected:
    // The rock from SetUp is also the one left standing when the score test clears pieces down to
    // a single rock.
    void SetUp() override {
        PlayAreaTest::SetUp();
        // Far away: keeps the chapter of rocks from being won.
        addRock(Asteroid::createDrifting(sector.get(), player.get(), 100, 100, Asteroid::kLarge,
                                         nullptr))
            ->setSpeed(0);
        // The objective is set after the far rock is already in play.
        sector->setObjectiveKind(ObjectiveKind::DestroyAsteroids);
    }

    // A rock goes into both the rock list and the sector map. Removing one by hand must undo both,
    // as the clearing loop in the score test does.
    Asteroid* addRock(Asteroid* rock) {
        sector->getAsteroids().push_back(rock);
        sector->getSectorMap().addAsteroid(rock);
        return rock;
    }
    // A still rock of the size, of the round kind when asked.
    Asteroid* addStillRock(double x, double y, int size, bool round = false) {
        for (;;) {
            Asteroid* rock =
                Asteroid::createDrifting(sector.get(), player.get(), static_cast<int>(x),
                                         static_cast<int>(y), size, nullptr);
            if (!round || rock->getKind() == Asteroid::kRoundKind) {
                rock->setSpeed(0);
                return addRock(rock);
            }
            delete rock;
        }
    }
    // A shot does one point of damage and lives 1500 ms, so it outlasts any single frame here.
    Projectile* addShot(double x, double y, bool earthSide, bool playerShot) {
        auto* shot = new Projectile(player.get(), sector.get(), "bullet1.png", x, y, 8, 8,
                                    earthSide, playerShot);
        shot->setDamage(1);
        shot->setLifetime(1500);
        sector->getProjectiles().push_back(shot);
        return shot;
    }
    // This only compares addresses and never dereferences the rock, so it works after the rock has
    // left the list.
    bool isInPlay(const Asteroid* rock) const {
        const std::list<Asteroid*>& rocks = sector->getAsteroids();
        return std::find(rocks.begin(), rocks.end(), rock) != rocks.end();
    }
    bool isInPlay(const Projectile* shot) const {
        const std::list<Projectile*>& shots = sector->getProjectiles();
        return std::find(shots.begin(), shots.end(), shot) != shots.end();
    }
};

TEST_F(SceneryPhaseTest, PlayerBreakingTheLastHitOfABaseAndNothingAfterItMoves) {
    // The player picks up the multiplier in the first frame, so the base's 10 points count double
    // later: 2 * 10.
    sector->scatterPowerups({PowerupKind::Multiplier2}, kCentre, kCentre);
    frame(kFrameMs);
    Asteroid* base = addRock(Asteroid::createBase(sector.get(), player.get(), kCentre, kCentre));
    // Bases take 20 hits, as the wear test shows (20 to 19). Taking away 19 leaves the base one
    // hit from breaking.
    base->changeHits(-19);
    Asteroid* after = addStillRock(1000, 4000, Asteroid::kSmall);
    // A moving rock would shift if it were updated, so an unchanged coordinate shows that this
    // rock's update was skipped.
    after->setSpeed(100);
    const ShpCoord afterBefore = after->getCoord();
    const size_t rocks = sector->getAsteroids().size();
    frame(kFrameMs);
    EXPECT_EQ(sector->getTimesHit(), 1);
    EXPECT_EQ(player->getArmor(), 4);
    EXPECT_TRUE(player->isBlinking());
    EXPECT_FALSE(isInPlay(base));
    // The base leaves play and four pieces take its place.
    EXPECT_EQ(sector->getAsteroids().size(), rocks - 1 + 4);
    EXPECT_EQ(sector->getChapterPoints(), 2 * 10);
    EXPECT_EQ(after->getCoord(), afterBefore);  // not updated in this frame
    ASSERT_FALSE(sector->getExplosions().empty());
    const Explosion* blast = sector->getExplosions().back();
    EXPECT_EQ(blast->getSize(), ExplosionSize::Medium);
    // The blast sits at the player, not at the base.
    EXPECT_EQ(blast->getPosition(), player->getGraphicCoord());
    // The pieces are on the map, the base is not.
    EXPECT_NE(sector->getSectorMap().findIcon(sector->getAsteroids().back()), nullptr);
}

TEST_F(SceneryPhaseTest, BlinkingPlayerPassesThroughRocks) {
    player->changeArmor(-1);
    ASSERT_TRUE(player->isBlinking());
    // The player starts at 5 armor, and changeArmor(-1) has just made it 4. Staying at 4 here
    // shows that the rock did no harm.
    Asteroid* rock = addStillRock(kCentre, kCentre, Asteroid::kMedium);
    frame(kFrameMs);
    EXPECT_TRUE(isInPlay(rock));
    EXPECT_EQ(player->getArmor(), 4);
    EXPECT_EQ(sector->getTimesHit(), 0);
}

TEST_F(SceneryPhaseTest, PlayersShotsScoreByRockSizeAndMarkEveryHit) {
    struct Case {
        int size;
        int points;
        size_t pieces;
    };
    // Smaller rocks score more. Small rocks break into nothing, while medium and large rocks break
    // into four pieces each.
    const Case cases[] = {
        {Asteroid::kSmall, 50, 0}, {Asteroid::kMedium, 25, 4}, {Asteroid::kLarge, 10, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const int points = sector->getChapterPoints();
        const int hits = sector->getHits();
        Asteroid* rock = addStillRock(2700, 2600, c.size);
        const size_t rocks = sector->getAsteroids().size();
        addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
        frame(kFrameMs);
        EXPECT_FALSE(isInPlay(rock));
        EXPECT_EQ(sector->getAsteroids().size(), rocks - 1 + c.pieces);
        EXPECT_EQ(sector->getChapterPoints(), points + c.points);
        EXPECT_EQ(sector->getHits(), hits + 1);
        // Clear the pieces away for the next case.
        while (sector->getAsteroids().size() > 1) {
            Asteroid* piece = sector->getAsteroids().back();
            sector->getSectorMap().removeAsteroid(piece);
            sector->getAsteroids().pop_back();
            delete piece;
        }
    }
}

TEST_F(SceneryPhaseTest, ShotThatOnlyWearsABaseDownMakesASmallBlastOnIt) {
    Asteroid* base = addRock(Asteroid::createBase(sector.get(), player.get(), 2700, 2600));
    Projectile* shot = addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
    frame(kFrameMs);
    EXPECT_TRUE(isInPlay(base));
    EXPECT_FALSE(isInPlay(shot));
    // One hit from a player shot takes the base from 20 to 19 without breaking it or scoring any
    // points.
    EXPECT_EQ(base->getHits(), 19);
    EXPECT_EQ(sector->getHits(), 1);
    EXPECT_EQ(sector->getChapterPoints(), 0);
    ASSERT_EQ(sector->getExplosions().size(), 1u);
    EXPECT_EQ(sector->getExplosions().front()->getSize(), ExplosionSize::Small);
    EXPECT_EQ(sector->getExplosions().front()->getPosition(), base->getCoord());
}

TEST_F(SceneryPhaseTest, AlienShotsOutOfViewPassThroughRocksFriendlyOnesScoreNothing) {
    Asteroid* farRock = addStillRock(4000, 4000, Asteroid::kSmall);
    Asteroid* nearRock = addStillRock(2300, 2400, Asteroid::kSmall);
    Asteroid* friendRock = addStillRock(2700, 2400, Asteroid::kSmall);
    // The player stands near the centre, so a shot at 4000,4000 lies out of view.
    Projectile* unseen = addShot(4000, 4000, Projectile::kAlienSide, Projectile::kShipShot);
    addShot(2300, 2400, Projectile::kAlienSide, Projectile::kShipShot);
    addShot(2700, 2400, Projectile::kEarthSide, Projectile::kShipShot);
    frame(kFrameMs);
    EXPECT_TRUE(isInPlay(farRock));
    EXPECT_TRUE(isInPlay(unseen));
    EXPECT_FALSE(isInPlay(nearRock));
    // A ship's shot from the Earth side still breaks the rock, but only player shots add hits or
    // points.
    EXPECT_FALSE(isInPlay(friendRock));
    EXPECT_EQ(sector->getChapterPoints(), 0);
    EXPECT_EQ(sector->getHits(), 0);
}

TEST_F(SceneryPhaseTest, ShipsBreakTheFirstRockTheyTouchUnlessTheyNeverTouchRocks) {
    // The fighter breaks its rock and loses one hull point. The mother ship and its rock are both
    // left untouched.
    TestShip* fighter = addShip(ShipType::AlienFighterShip, Ship::kAlienSide, 1000, 1000);
    TestShip* mother = addShip(ShipType::AlienMotherShip, Ship::kAlienSide, 4000, 1000);
    Asteroid* underFighter = addStillRock(1000, 1000, Asteroid::kSmall, true);
    Asteroid* underMother = addStillRock(4000, 1000, Asteroid::kSmall, true);
    frame(kFrameMs);
    EXPECT_FALSE(isInPlay(underFighter));
    EXPECT_EQ(fighter->getHull(), TestShip::kHull - 1);
    EXPECT_TRUE(isInPlay(underMother));
    EXPECT_EQ(mother->getHull(), TestShip::kHull);
    EXPECT_EQ(sector->getChapterPoints(), 0);
}

TEST_F(SceneryPhaseTest, CrystalTouchedIsCollectedOnceFadesAndGoes) {
    auto* crystal = new Crystal(player.get(), Crystal::kData, kCentre, kCentre);
    sector->getCrystals().push_back(crystal);
    sector->getSectorMap().addPowerup(crystal);
    frame(kFrameMs);
    ASSERT_TRUE(crystal->isCollected());
    EXPECT_EQ(sector->getSectorMap().findIcon(crystal), nullptr);
    // Its update ran a second time in the frame it was collected.
    EXPECT_NEAR(crystal->getLength(), 40 + 50 * 0.016, 1e-9);
    // 40 frames make 640 ms, which is longer than the roughly 0.6 s fade of a collected pick-up.
    for (int count = 0; count < 40; ++count) {
        frame(kFrameMs);
    }
    EXPECT_TRUE(sector->getCrystals().empty());
}

TEST_F(SceneryPhaseTest, ExplosionsRunUntilTheLossAndGoBackToTheirPoolsWhenFinished) {
    Asteroid* base = addRock(Asteroid::createBase(sector.get(), player.get(), 2700, 2600));
    addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
    frame(kFrameMs);
    ASSERT_EQ(sector->getExplosions().size(), 1u);
    Explosion* blast = sector->getExplosions().front();
    // At most 100 frames, or 1.6 s, are allowed for the blast to finish.
    for (int count = 0; count < 100 && !sector->getExplosions().empty(); ++count) {
        frame(kFrameMs);
    }
    EXPECT_TRUE(sector->getExplosions().empty());
    // Given back: the next small blast is the same one.
    addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
    frame(kFrameMs);
    ASSERT_EQ(sector->getExplosions().size(), 1u);
    // The finished blast went back to its pool, so the next small blast is the very same object.
    // The base, now worn to 18 hits, is still in play.
    EXPECT_EQ(sector->getExplosions().front(), blast);
    EXPECT_TRUE(isInPlay(base));
}

TEST_F(SceneryPhaseTest, ExplosionsFreezeOnTheFrameThePlayerIsLost) {
    // Taking all five armor away loses the player, and the lose timer then counts up 16 ms each
    // frame.
    player->changeArmor(-5);
    for (int count = 0; count < 123; ++count) {
        frame(kFrameMs);
    }
    ASSERT_EQ(sector->getLoseTimer(), 123 * kFrameMs);
    addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
    Asteroid* base = addRock(Asteroid::createBase(sector.get(), player.get(), 2700, 2600));
    frame(kFrameMs);  // 1984: the blast of the hit runs
    Explosion* blast = sector->getExplosions().back();
    ASSERT_EQ(blast->getPosition(), base->getCoord());
    const ShpCoord particle = *blast->getParticles().front()->getCoord();
    frame(kFrameMs);  // 2000: lost, and the explosions stand still
    // The frame at 2000 ms is the one that ends play. The blast particle has not moved since 1984
    // ms.
    ASSERT_EQ(ends.calls.size(), 1u);
    EXPECT_EQ(*blast->getParticles().front()->getCoord(), particle);
}

TEST_F(SceneryPhaseTest, DeletedPlayAreaGivesItsRunningExplosionsBack) {
    addRock(Asteroid::createBase(sector.get(), player.get(), 2700, 2600));
    addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
    frame(kFrameMs);
    ASSERT_EQ(sector->getExplosions().size(), 1u);
    const Explosion* running = sector->getExplosions().front();
    const size_t made = Explosion::getTotalCount();
    // Destroying the play area gives its running blast back to the pool. The next create returns
    // that same blast without making a new one, so the total count stays the same.
    sector.reset();
    Explosion* next =
        Explosion::create(player.get(), ShpCoord(0, 0, 0), 0, ExplosionSize::Small, false);
    EXPECT_EQ(next, running);
    EXPECT_EQ(Explosion::getTotalCount(), made);
    // The blast is handed back so the pool is whole again when TearDown frees it.
    Explosion::release(&next);
}

}  // namespace
