// Power-ups left by destroyed asteroids and ships, and scattered on a
// retry: the chance, the pool of kinds, and the circle they are laid on.

#include "Game/PlayArea/DropPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/SectorMap.h"
#include "support/PlayAreaTest.h"

namespace {

using K = PowerupKind;

// The fire upgrades a chapter drops: only the first (the first chapter's
// rule), or every one up to the top level.
const bool kFirstFireUpgradeOnly = true;
// The rule flag passed as makeDropPool's second argument; false lets a fire upgrade be offered at
// each level below the top. In the fire-upgrade cases, a level 2 ship still gets one and a level 3
// ship gets none.
const bool kEveryFireUpgrade = false;

// Builds on PlayAreaTest's sector and player. Tests either call makeDropPool directly with a
// chosen chapter, rule, score multiplier, floating powerups and ship, or drive the sector's
// dropPowerup and scatterPowerups through seeded rand().
class DropTest : public PlayAreaTest {
protected:
    // The first seed whose first rand() % 100 is the value.
    static unsigned seedDrawing(int value) {
        // Each try reseeds and spends one draw, so the global generator is left one draw past the
        // returned seed. Callers therefore call srand with the result again before the code under
        // test draws.
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            if (std::rand() % 100 == value) {
                return seed;
            }
        }
    }
    // Reads every input from the fixture sector, so a test can predict the kind the sector itself
    // picks.
    std::vector<K> pool() const {
        return makeDropPool(sector->getChapter(), sector->isFirstFireUpgradeOnly(),
                            sector->getScoreMultiplier(), sector->getPowerups(), *player);
    }
};

// The drop chance is the first rand() % 100, and a draw equal to the threshold still drops. For
// example, a ship on Normal drops nothing on a draw of 31 but drops one powerup on 30. An asteroid
// on Normal drops on 5 or below.
TEST_F(DropTest, DrawAtTheThresholdStillDropsOneAboveDropsNothing) {
    struct Case {
        Difficulty difficulty;
        bool fromAsteroid;
        int threshold;
    };
    const Case cases[] = {{Difficulty::Normal, true, 5},
                          {Difficulty::Easy, false, 40},
                          {Difficulty::Normal, false, 30},
                          {Difficulty::Hard, false, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        // A new sector per case starts with no powerups, so the miss and then the hit leave
        // exactly one.
        Sector dropping(nullptr, nullptr, player.get(), c.difficulty, 3);
        // The first draw is one above the threshold, so nothing may appear.
        std::srand(seedDrawing(c.threshold + 1));
        dropping.dropPowerup(ShpCoord(10, 20, 0), c.fromAsteroid);
        EXPECT_TRUE(dropping.getPowerups().empty());
        std::srand(seedDrawing(c.threshold));
        dropping.dropPowerup(ShpCoord(10, 20, 0), c.fromAsteroid);
        ASSERT_EQ(dropping.getPowerups().size(), 1u);
        const Powerup* dropped = dropping.getPowerups().front();
        // The powerup keeps the given x and y but lies at z -20 rather than 0, and the sector map
        // can find its icon.
        EXPECT_EQ(dropped->getGraphicCoord(), ShpCoord(10, 20, -20));
        EXPECT_NE(dropping.getSectorMap().findIcon(dropped), nullptr);
    }
}

// A level 1 ship in chapter 1 at multiplier 1, with nothing floating, gets the base of four
// Repair, two Shield and a Bonus50. The 2x multiplier and the one fire upgrade the first-only rule
// allows are added to that base.
TEST_F(DropTest, FirstChapterPoolForANewShip) {
    ASSERT_EQ(player->getFireLevel(), 1);
    EXPECT_EQ(makeDropPool(1, kFirstFireUpgradeOnly, 1, {}, *player),
              (std::vector<K>{K::Repair, K::Repair, K::Repair, K::Repair, K::Shield, K::Shield,
                              K::Bonus50, K::Multiplier2, K::DoubleFire}));
}

// A floating 2x keeps Multiplier2 out of the pool, and a floating DoubleFire keeps the first-only
// fire upgrade out. At multiplier 2 the next step, Multiplier3, is offered unless a 3x already
// floats. At multiplier 3 no multiplier is offered.
TEST_F(DropTest, FloatingMultipliersAndDoubleFireAreNotDroppedAgain) {
    Powerup twice(player.get(), K::Multiplier2, 0, 0);
    Powerup thrice(player.get(), K::Multiplier3, 0, 0);
    Powerup fire(player.get(), K::DoubleFire, 0, 0);
    const std::vector<K> base = {K::Repair, K::Repair, K::Repair, K::Repair,
                                 K::Shield, K::Shield, K::Bonus50};
    EXPECT_EQ(makeDropPool(1, kFirstFireUpgradeOnly, 1, {&twice, &fire}, *player), base);
    std::vector<K> withThree = base;
    withThree.push_back(K::Multiplier3);
    // The score multiplier is 2 and a 2x floats, so Multiplier3 is appended after the base.
    EXPECT_EQ(makeDropPool(1, kFirstFireUpgradeOnly, 2, {&twice, &fire}, *player), withThree);
    EXPECT_EQ(makeDropPool(1, kFirstFireUpgradeOnly, 2, {&thrice, &fire}, *player), base);
    EXPECT_EQ(makeDropPool(1, kFirstFireUpgradeOnly, 3, {&fire}, *player), base);
}

TEST_F(DropTest, FireUpgradeIsOfferedByTheChaptersRuleAndTheShipsFireLevel) {
    struct Case {
        const char* what;
        bool firstOnly;
        int fireLevel;
        bool oneFloating;
        int offered;
    };
    const Case cases[] = {
        {"first only, to a new ship", kFirstFireUpgradeOnly, 1, false, 1},
        {"first only, while one floats", kFirstFireUpgradeOnly, 1, true, 0},
        {"first only, once it is taken", kFirstFireUpgradeOnly, 2, false, 0},
        {"every one, while one floats", kEveryFireUpgrade, 1, true, 1},
        {"every one, to the second level", kEveryFireUpgrade, 2, false, 1},
        {"every one, none past the top level", kEveryFireUpgrade, 3, false, 0},
    };
    // Each case builds its own ship, so its fire level starts at 1 before addFireLevel.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player ship(nullptr, Difficulty::Normal);
        // The level is added to 1, so a case level of 3 adds 2; the assert confirms the starting
        // point.
        ship.addFireLevel(c.fireLevel - 1);
        ASSERT_EQ(ship.getFireLevel(), c.fireLevel);
        Powerup fire(&ship, K::DoubleFire, 0, 0);
        std::list<Powerup*> floating;
        if (c.oneFloating) {
            floating.push_back(&fire);
        }
        // The first chapter has the first-only rule, the second every one.
        const int chapter = c.firstOnly ? 1 : 2;
        const std::vector<K> kinds = makeDropPool(chapter, c.firstOnly, 1, floating, ship);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), K::DoubleFire), c.offered);
    }
}

// Chapter 2 adds nothing. From chapter 3 Spray, Repair and Armor follow; from 5, two Heatseeking
// and a Repair; from 6, Emp, Repair and Shield. Each group is appended in that order after the
// base of a new ship.
TEST_F(DropTest, PoolGrowsWithTheChapter) {
    struct Case {
        int chapter;
        std::vector<K> added;  // after the base, the 2x and the double fire
    };
    const Case cases[] = {
        {2, {}},
        {3, {K::Spray, K::Repair, K::Armor}},
        {5, {K::Spray, K::Repair, K::Armor, K::Heatseeking, K::Heatseeking, K::Repair}},
        {6,
         {K::Spray, K::Repair, K::Armor, K::Heatseeking, K::Heatseeking, K::Repair, K::Emp,
          K::Repair, K::Shield}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        std::vector<K> expected = {K::Repair, K::Repair,  K::Repair,      K::Repair,    K::Shield,
                                   K::Shield, K::Bonus50, K::Multiplier2, K::DoubleFire};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(makeDropPool(c.chapter, kEveryFireUpgrade, 1, {}, *player), expected);
    }
}

// Armour is offered only while the ship's maximum armour is below the chapter's cap. The cap is 0
// up to chapter 2, 6 for chapters 3 to 5 and 7 for 6 to 9, then one more every five chapters up to
// 13 from chapter 35. For example, chapter 10 offers armour at a maximum of 7 but not at 8.
TEST_F(DropTest, ArmourDropsStopAtTheChaptersCap) {
    struct Case {
        int chapter;
        int cap;
    };
    const Case cases[] = {{1, 0},   {2, 0},   {3, 6},   {5, 6},   {6, 7},   {9, 7},
                          {10, 8},  {14, 8},  {15, 9},  {19, 9},  {20, 10}, {24, 10},
                          {25, 11}, {29, 11}, {30, 12}, {34, 12}, {35, 13}, {48, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapter);
        // Capacities 5 to 14 lie on both sides of every cap in the table.
        for (int capacity = 5; capacity <= 14; ++capacity) {
            player->setMaxArmor(capacity);
            const std::vector<K> kinds = makeDropPool(c.chapter, kEveryFireUpgrade, 1, {}, *player);
            const bool hasArmor = std::find(kinds.begin(), kinds.end(), K::Armor) != kinds.end();
            EXPECT_EQ(hasArmor, capacity < c.cap) << capacity;
        }
    }
}

// A ship holding every weapon, at fire level 3 with maximum armour 13 and multiplier 3, is drawn
// for in chapter 40. It gets no weapon, fire, armour or multiplier kinds, only the repeated
// Repair, Shield, bonus groups and the Emp.
TEST_F(DropTest, FullyArmedShipLateInTheCampaignDrawsRepairsShieldsBonusesAndEmp) {
    // These are pointers to each weapon setter, each called with true on the fixture's player.
    for (auto give : {&Player::setAtomic, &Player::setPlasmaCannon, &Player::setHeatseeking,
                      &Player::setConcussion, &Player::setSpray, &Player::setStarburst}) {
        (player.get()->*give)(true);
    }
    player->addFireLevel(2);
    player->setMaxArmor(13);
    const std::vector<K> kinds = makeDropPool(40, kEveryFireUpgrade, 3, {}, *player);
    EXPECT_EQ(kinds, (std::vector<K>{K::Repair,   K::Repair,   K::Repair,   K::Repair, K::Shield,
                                     K::Shield,   K::Bonus50,  K::Emp,      K::Repair, K::Shield,
                                     K::Repair,   K::Bonus50,  K::Bonus100, K::Repair, K::Shield,
                                     K::Bonus50,  K::Bonus100, K::Bonus250, K::Repair, K::Bonus50,
                                     K::Bonus100, K::Bonus250, K::Bonus500}));
}

TEST_F(DropTest, DroppedKindIsDrawnFromThePool) {
    // Draw 0 passes every threshold, so a drop is certain; the second draw indexes the pool.
    // Reseeding replays the same two draws for dropPowerup.
    std::srand(seedDrawing(0));
    const int chance = std::rand() % 100;
    const std::vector<K> kinds = pool();
    const K expected = kinds[std::rand() % kinds.size()];
    ASSERT_EQ(chance, 0);
    std::srand(seedDrawing(0));
    sector->dropPowerup(ShpCoord(0, 0, 0), false);
    ASSERT_EQ(sector->getPowerups().size(), 1u);
    EXPECT_EQ(sector->getPowerups().front()->getKind(), expected);
}

// An empty list lays nothing, and a lone kind lies on the centre itself at z -20.
TEST_F(DropTest, ScatteredKindsLieOnACircleOfFortyUnits) {
    sector->scatterPowerups({}, 1000, 1000);
    EXPECT_TRUE(sector->getPowerups().empty());

    sector->scatterPowerups({K::Armor}, 1000, 1000);
    ASSERT_EQ(sector->getPowerups().size(), 1u);
    EXPECT_EQ(sector->getPowerups().front()->getGraphicCoord(), ShpCoord(1000, 1000, -20));

    // A new sector keeps the earlier lone Armor out of the list being checked.
    auto fresh =
        std::make_unique<Sector>(nullptr, nullptr, player.get(), Difficulty::Normal, kChapter);
    fresh->scatterPowerups({K::Armor, K::Spray, K::Atomic, K::DoubleFire}, 1000, 1000);
    // The list's order is the order the kinds were given, so they can be matched by index.
    const std::vector<Powerup*> laid(fresh->getPowerups().begin(), fresh->getPowerups().end());
    ASSERT_EQ(laid.size(), 4u);
    // Four kinds sit a quarter turn apart on a radius of 40, starting on +x and turning toward +y.
    const double expected[4][2] = {{1040, 1000}, {1000, 1040}, {960, 1000}, {1000, 960}};
    const K kinds[] = {K::Armor, K::Spray, K::Atomic, K::DoubleFire};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(laid[i]->getKind(), kinds[i]);
        // The tolerance allows for rounding in the computed positions.
        EXPECT_NEAR(laid[i]->getX(), expected[i][0], 1e-9);
        EXPECT_NEAR(laid[i]->getY(), expected[i][1], 1e-9);
        EXPECT_NE(fresh->getSectorMap().findIcon(laid[i]), nullptr);
    }
}

}  // namespace
