// The player's weapons: guns by fire level and kind, spray, missiles,
// starburst and the EMP, with their timers.

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "support/PlayAreaTest.h"

namespace {

// A shot as the tests see it: where it starts, its heading, size and damage.
struct Shot {
    double x, y;
    double heading;
    double length, width;
    int damage;
    bool homing;
};

class PlayerWeaponsTest : public PlayAreaTest {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        player->update(0, 0);  // hull points around (2500, 2500), heading 0
    }

    // One fire call; the new shots, which go to the sector.
    std::vector<Shot> fire() {
        std::list<Projectile*>& projectiles = sector->getProjectiles();
        const size_t before = projectiles.size();
        player->fire(sector.get(), projectiles);
        std::vector<Shot> shots;
        auto shot = projectiles.begin();
        std::advance(shot, before);
        for (; shot != projectiles.end(); ++shot) {
            const Projectile& made = **shot;
            EXPECT_TRUE(made.isFriendly());
            EXPECT_TRUE(made.isPlayerShot());
            EXPECT_DOUBLE_EQ(made.getSpeed(), player->getSpeed() + 500);
            shots.push_back({made.getX(), made.getY(), made.getHeading(), made.getLength(),
                             made.getWidth(), made.getDamage(), made.getHoming()});
        }
        return shots;
    }
};

const double kNoseX = 2520;
const double kWingX = 2480;
const double kLeftWingY = 2515;
const double kRightWingY = 2485;

struct VolleyCase {
    const char* what;
    int fireLevel;
    bool plasmaCannon, atomic, spray;
    std::vector<Shot> shots;
};

TEST_F(PlayerWeaponsTest, VolleyTableByFireLevelGunKindAndSpray) {
    const VolleyCase cases[] = {
        {"level 1", 1, false, false, false, {{kNoseX, 2500, 0, 8, 8, 1, false}}},
        {"level 2",
         2,
         false,
         false,
         false,
         {{kWingX, kLeftWingY, 0, 8, 8, 1, false}, {kWingX, kRightWingY, 0, 8, 8, 1, false}}},
        {"level 3",
         3,
         false,
         false,
         false,
         {{kNoseX, 2500, 0, 8, 8, 1, false},
          {kWingX, kLeftWingY, 0, 8, 8, 1, false},
          {kWingX, kRightWingY, 0, 8, 8, 1, false}}},
        {"plasma cannon", 1, true, false, false, {{kNoseX, 2500, 0, 16, 16, 3, false}}},
        {"atomic gun", 1, false, true, false, {{kNoseX, 2500, 0, 32, 32, 5, false}}},
        {"atomic before plasma", 1, true, true, false, {{kNoseX, 2500, 0, 32, 32, 5, false}}},
        {"spray",
         1,
         false,
         false,
         true,
         {{kNoseX, 2500, 0, 8, 8, 1, false},
          {kWingX, kLeftWingY, 8, 8, 8, 1, false},
          {kWingX, kRightWingY, 352, 8, 8, 1, false}}},
    };
    for (const VolleyCase& c : cases) {
        SCOPED_TRACE(c.what);
        player->reset();
        player->update(0, 0);
        player->addFireLevel(c.fireLevel - 1);
        player->setPlasmaCannon(c.plasmaCannon);
        player->setAtomic(c.atomic);
        player->setSpray(c.spray);
        player->setSpeed(100);
        player->onKeyDown(' ');
        const std::vector<Shot> shots = fire();
        ASSERT_EQ(shots.size(), c.shots.size());
        for (size_t index = 0; index < shots.size(); ++index) {
            SCOPED_TRACE(index);
            EXPECT_NEAR(shots[index].x, c.shots[index].x, 1e-9);
            EXPECT_NEAR(shots[index].y, c.shots[index].y, 1e-9);
            EXPECT_DOUBLE_EQ(shots[index].heading, c.shots[index].heading);
            EXPECT_EQ(shots[index].length, c.shots[index].length);
            EXPECT_EQ(shots[index].width, c.shots[index].width);
            EXPECT_EQ(shots[index].damage, c.shots[index].damage);
        }
        player->onKeyUp(' ');
    }
}

TEST_F(PlayerWeaponsTest, SprayAnglesWrapAroundTheCircle) {
    const struct {
        double heading, left, right;
    } cases[] = {{355, 3, 347}, {8, 16, 360}, {7, 15, 359}, {100, 108, 92}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        player->setSpray(true);
        player->setHeading(c.heading);
        player->onKeyDown(' ');
        const std::vector<Shot> shots = fire();
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_DOUBLE_EQ(shots[1].heading, c.left);
        EXPECT_DOUBLE_EQ(shots[2].heading, c.right);
        player->onKeyUp(' ');
    }
}

TEST_F(PlayerWeaponsTest, GunsFireAtOnceThenEvery400MsWhileHeld) {
    EXPECT_TRUE(fire().empty());  // not firing
    player->onKeyDown(' ');
    EXPECT_EQ(fire().size(), 1u);
    EXPECT_TRUE(fire().empty());
    player->update(399, 0.399);
    EXPECT_TRUE(fire().empty());
    player->update(1, 0.001);
    EXPECT_EQ(fire().size(), 1u);
    player->update(450, 0.45);
    EXPECT_EQ(fire().size(), 1u);  // the timer starts again from 0, not from 50
    player->update(399, 0.399);
    EXPECT_TRUE(fire().empty());

    player->onKeyUp(' ');
    player->update(1000, 1.0);  // the gun timer stands while the control is up
    player->onKeyDown(' ');
    EXPECT_EQ(fire().size(), 1u);
}

TEST_F(PlayerWeaponsTest, MissilesLeaveTheNoseEverySecondAndTakeTheNoseGunsPlace) {
    player->setHeatseeking(true);
    player->update(1000, 1.0);  // the missile timer runs without the fire control
    player->onKeyDown(' ');
    std::vector<Shot> shots = fire();
    ASSERT_EQ(shots.size(), 1u);  // exactly 1000: no missile yet; the gun shot
    EXPECT_EQ(shots[0].length, 8);

    player->update(1, 0.001);
    shots = fire();
    ASSERT_EQ(shots.size(), 1u);  // the missile; the nose gun is not due
    EXPECT_EQ(shots[0].length, 16);
    EXPECT_EQ(shots[0].width, 8);
    EXPECT_EQ(shots[0].damage, 1);
    EXPECT_TRUE(shots[0].homing);

    // Both missiles together, when the guns are due too: the nose gun
    // gives way at level 1; the wing guns of level 2 still fire.
    player->setConcussion(true);
    player->update(1001, 1.001);
    shots = fire();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_TRUE(shots[0].homing);
    EXPECT_EQ(shots[1].length, 16);
    EXPECT_EQ(shots[1].width, 16);
    EXPECT_EQ(shots[1].damage, 10);
    EXPECT_FALSE(shots[1].homing);
    EXPECT_NEAR(shots[1].x, kNoseX, 1e-9);

    player->addFireLevel(1);
    player->setHeatseeking(false);
    player->update(1001, 1.001);
    shots = fire();
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].damage, 10);
    EXPECT_NEAR(shots[1].x, kWingX, 1e-9);
    EXPECT_NEAR(shots[2].x, kWingX, 1e-9);
}

TEST_F(PlayerWeaponsTest, AStarburstLaunches36ShotsAndNothingElse) {
    player->setStarburst(true);
    player->setPlasmaCannon(true);
    player->setHeading(5);
    player->onKeyDown(' ');
    EXPECT_EQ(fire().size(), 1u);  // the timer stands at 3000: not yet
    player->update(1, 0.001);
    const std::vector<Shot> shots = fire();
    ASSERT_EQ(shots.size(), 36u);
    for (size_t index = 0; index < shots.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_NEAR(shots[index].heading, std::fmod(5 + 10.0 * index, 360), 1e-9);
        EXPECT_EQ(shots[index].length, 16);
        EXPECT_EQ(shots[index].damage, 3);
        EXPECT_NEAR(shots[index].x, 2500, 1e-9);
    }
    player->update(3000, 3.0);
    EXPECT_EQ(fire().size(), 1u);  // exactly 3000 later: the guns only
    player->update(1, 0.001);
    EXPECT_EQ(fire().size(), 36u);
}

TEST_F(PlayerWeaponsTest, TheEmpRingGrowsOnceAndTheGunsFireMeanwhile) {
    player->setEmp(true);
    EXPECT_FALSE(player->isEmpActive());
    EXPECT_EQ(player->getEmpRadius(), 1.0);
    player->onKeyDown(' ');
    EXPECT_TRUE(fire().empty());  // the first call only starts the EMP
    EXPECT_TRUE(player->isEmpActive());
    EXPECT_EQ(player->getEmpRadius(), 10);
    EXPECT_EQ(fire().size(), 1u);  // the guns, while the ring grows

    for (int frame = 1; frame <= 9; ++frame) {
        player->update(100, 0.1);
        EXPECT_NEAR(player->getEmpRadius(), (20 + 50 * frame) / 2.0, 1e-9);
    }
    player->update(100, 0.1);  // 520 would pass 512: the EMP is spent
    EXPECT_FALSE(player->isEmpActive());
    EXPECT_FALSE(player->hasEmp());
    EXPECT_EQ(player->getEmpRadius(), 1.0);
    player->update(400, 0.4);
    EXPECT_EQ(fire().size(), 1u);  // no second EMP

    // An EMP under way ends with a restart, weapon and all.
    player->setEmp(true);
    EXPECT_TRUE(fire().empty());
    EXPECT_TRUE(player->isEmpActive());
    player->restart();
    EXPECT_FALSE(player->isEmpActive());
    EXPECT_FALSE(player->hasEmp());
}

}  // namespace
