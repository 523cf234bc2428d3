// The play area's shell: its size, the start of every chapter, what it
// deletes, and the target queries ships and missiles ask.

#include "Game/PlayArea/Sector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphRect.h"
#include "Base/Ui/UiTextBox.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayArea/Starfield.h"
#include "Game/PlayArea/StatusPanel.h"
#include "Game/PlayArea/TileMap.h"
#include "Game/PlayArea/Web.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "support/PlayAreaTest.h"
#include "support/TestMixer.h"

namespace {

// This is the distance the queries report when nothing qualifies. It is the square root of the
// squared-distance bound probed in TheSearchBoundIsKeptAsItIs.
const double kNothingFound = std::sqrt(25000001.0);

// The fixture is used as it stands: the tests here work on the shared sector and player, or on
// sectors they build themselves.
class SectorTest : public PlayAreaTest {};

// The chapter's own size comes from its plan (the chapters' tests pin it);
// the play area itself starts at the standard size, whatever the chapter.
TEST_F(SectorTest, StartsAtTheStandardSizeAndTakesTheSizeItIsGiven) {
    const int kWidestChapter = 12;
    // Each size gets a new Sector. Building it brings the shared player's wrap back to 5000 and
    // the player back to (2500, 2500), even after the previous pass resized both.
    for (int size : {3000, 5000, 7500, 10000}) {
        SCOPED_TRACE(size);
        Sector built(nullptr, nullptr, player.get(), Difficulty::Normal, kWidestChapter);
        EXPECT_EQ(built.getChapter(), kWidestChapter);
        EXPECT_EQ(built.getWidth(), 5000);
        EXPECT_EQ(player->getWrap().getWidth(), 5000);
        EXPECT_EQ(player->getGraphicCoord(), ShpCoord(2500, 2500, -10));
        EXPECT_FALSE(built.isBossFight());
        EXPECT_FALSE(built.isNearlyWonWithOneRescueLeft());
        EXPECT_FALSE(built.doesLastBaseLeaveItem());
        EXPECT_FALSE(built.isFirstFireUpgradeOnly());
        EXPECT_FALSE(built.getSectorMap().showsDriftingRocksAsEnemies());

        // setPlayAreaSize updates the area's size and halves, its wrap, the player's wrap, the
        // player's position and the camera together.
        built.setPlayAreaSize(size);
        EXPECT_EQ(built.getWidth(), size);
        EXPECT_EQ(built.getHeight(), size);
        EXPECT_EQ(built.getHalfWidth(), size / 2);
        EXPECT_EQ(built.getHalfHeight(), size / 2);
        // The area's wrap follows its size and goes to the player flying in it.
        for (const WorldWrap* wrap : {&built.getWrap(), &player->getWrap()}) {
            EXPECT_EQ(wrap->getWidth(), size);
            EXPECT_EQ(wrap->getHeight(), size);
            EXPECT_EQ(wrap->getHalfWidth(), size / 2);
            EXPECT_EQ(wrap->getHalfHeight(), size / 2);
        }
        // Every chapter starts with the player at its centre and the camera on him.
        EXPECT_EQ(player->getGraphicCoord(), ShpCoord(size / 2, size / 2, -10));
        EXPECT_EQ(*window->getCamera()->getPosition(), ShpCoord(size / 2, size / 2, 0));
        // Resizing leaves the defaults alone: the objective stays DestroyAsteroids and the score
        // multiplier stays 1.
        EXPECT_EQ(built.getObjectiveKind(), ObjectiveKind::DestroyAsteroids);
        EXPECT_EQ(built.getScoreMultiplier(), 1);
        EXPECT_TRUE(built.getShips().empty());
    }
}

// resize takes a width and a height of its own, so the area need not be square.
TEST_F(SectorTest, AHandBuiltSceneMayPlayOverAnAreaOfItsOwnSize) {
    sector->resize(8000, 6000);
    EXPECT_EQ(sector->getWidth(), 8000);
    EXPECT_EQ(sector->getHeight(), 6000);
    EXPECT_EQ(sector->getHalfWidth(), 4000);
    EXPECT_EQ(sector->getHalfHeight(), 3000);
    // As with setPlayAreaSize, the player's wrap is changed along with the area's.
    for (const WorldWrap* wrap : {&sector->getWrap(), &player->getWrap()}) {
        EXPECT_EQ(wrap->getWidth(), 8000);
        EXPECT_EQ(wrap->getHeight(), 6000);
    }
    // A ship 500 units to the right across the seam, on the minimap scaled
    // to 100 map units for 8000 (the old map: 351; the old wrap: 309.75).
    player->setPosition(7900, 3000, -10);
    TestShip* ship = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 400, 3000);
    sector->getSectorMap().addEnemy(ship);
    sector->getSectorMap().update();
    const GphBillboard* icon = sector->getSectorMap().findIcon(ship);
    ASSERT_NE(icon, nullptr);
    // Worked example: dx = 400 - 7900 = -7500 wraps to +500 in 8000 units. At 100 / 8000 that is
    // 6.25, and 341 + 6.25 = 347.25. At the old map scale it would be 341 + 10 = 351. With the old
    // wrap of 5000, dx would become -2500, giving 341 - 31.25 = 309.75.
    EXPECT_NEAR(icon->getOffsetX(), 347.25, 1e-9);
    EXPECT_NEAR(icon->getOffsetY(), 241, 1e-9);
}

// A ship that counts its deletions.
class CountedShip : public TestShip {
public:
    // The counter belongs to the test and must outlive every CountedShip that points at it.
    CountedShip(Player* player, Sector* sector, int* deletions)
        : TestShip(player, sector, ShipType::AlienScoutShip, kAlienSide, 100, 100),
          deletions(deletions) {}
    ~CountedShip() override { ++*deletions; }

private:
    int* deletions;
};

// Four ships are counted: one in the ship list and three spread over waves 2 and 1. The projectile
// is not a CountedShip and adds nothing. The player's armor is read after the sector is gone, to
// show he is still there.
TEST_F(SectorTest, DeletesItsShipsWavesAndProjectilesButNotThePlayer) {
    int deletions = 0;
    {
        // The inner scope ends the sector's life before the counts are checked.
        Sector built(nullptr, nullptr, player.get(), Difficulty::Normal, 3);
        built.getShips().push_back(new CountedShip(player.get(), &built, &deletions));
        built.getWaves()[2].push_back(new CountedShip(player.get(), &built, &deletions));
        built.getWaves()[1].push_back(new CountedShip(player.get(), &built, &deletions));
        built.getWaves()[1].push_back(new CountedShip(player.get(), &built, &deletions));
        built.getProjectiles().push_back(new Projectile(player.get(), &built, "laser1.png", 0, 0, 8,
                                                        8, Projectile::kAlienSide,
                                                        Projectile::kShipShot));
    }
    EXPECT_EQ(deletions, 4);
    EXPECT_EQ(player->getArmor(), 5);  // still alive and well
}

// Scenery that counts its deletions.
template <typename Piece>
class Counted : public Piece {
public:
    // The arguments are passed on by value to the scenery's own constructor, and the counter is
    // kept beside them.
    template <typename... Args>
    explicit Counted(int* deletions, Args... args) : Piece(args...), deletions(deletions) {}
    ~Counted() override { ++*deletions; }

private:
    int* deletions;
};

// Six deletions are counted: the cloud, the crystal, the web, both comets and the wormhole. The
// first comet is deleted by the second setComet, the rest when the sector goes.
TEST_F(SectorTest, DeletesItsSceneryAndWhatASetterReplaces) {
    int deletions = 0;
    {
        Sector built(nullptr, nullptr, player.get(), Difficulty::Normal, 3);
        const Player* ship = player.get();
        built.getClouds().push_back(new Counted<Cloud>(&deletions, ship, 10.0, 10.0, 25.0));
        built.getCrystals().push_back(new Counted<Crystal>(&deletions, ship, 0, 10.0, 10.0));
        built.getWebs().push_back(new Counted<Web>(&deletions, ship, 10.0, 10.0));
        built.setComet(new Counted<Comet>(&deletions, ship, 10, 10));
        built.setComet(new Counted<Comet>(&deletions, ship, 20, 20));
        // The count is already 1 at this point, so setComet deleted the comet it replaced.
        EXPECT_EQ(deletions, 1);
        built.setWormhole(new Counted<Wormhole>(&deletions, player.get(), 10, 10, nullptr));
        // What cannot count is left to the leak checker.
        built.getPlanets().push_back(
            new Planet(ship, 10, 10, 50, 270, 1, 0, 0, 0, 1, "moon_cartoony.png"));
        built.getAsteroids().push_back(Asteroid::createBase(&built, ship, 100.0, 100.0));
        built.setTileMap(new TileMap(window, ship, 2, 2));
        built.setStarfield(new Starfield(&built, window, ship));
        built.setLight(new GphLight());
        built.setBackdrop(new GphRect(GphObjectType::Rect));
        // The second backdrop replaces the first. Neither can count, so the count of six is left
        // unchanged.
        built.setBackdrop(new GphRect(GphObjectType::Rect));
    }
    EXPECT_EQ(deletions, 6);
}

// The player is at (2500, 2500). An earth asker alone finds nothing, since the player is on its
// own side and no alien is present.
TEST_F(SectorTest, HostileSearchByTheSideOfTheAsker) {
    TestShip* earthAsker = addShip(ShipType::EarthShip, Ship::kEarthSide, 1000, 1000);
    double distance = 0;
    EXPECT_EQ(sector->findNearestHostile(earthAsker, distance), nullptr);
    EXPECT_DOUBLE_EQ(distance, kNothingFound);
    // The asker is taken off the list but not deleted. It goes back on the list further down, and
    // the sector deletes it then.
    sector->getShips().remove(earthAsker);

    // An alien asker finds the player wherever he is.
    TestShip* alienAsker = addShip(ShipType::AlienFighterShip, Ship::kAlienSide, 100, 100);
    EXPECT_EQ(sector->findNearestHostile(alienAsker, distance), player.get());
    // From (100, 100) to the player at (2500, 2500) is hypot(2400, 2400), about 3394.
    EXPECT_DOUBLE_EQ(distance, std::hypot(2400, 2400));

    // A nearer earth ship is preferred; with aliens targeting only the
    // player, the player is the answer however far he is.
    TestShip* escort = addShip(ShipType::EarthShip, Ship::kEarthSide, 100, 400);
    EXPECT_EQ(sector->findNearestHostile(alienAsker, distance), escort);
    EXPECT_DOUBLE_EQ(distance, 300);
    sector->setAliensTargetPlayerOnly(true);
    EXPECT_EQ(sector->findNearestHostile(alienAsker, distance), player.get());
    EXPECT_DOUBLE_EQ(distance, std::hypot(2400, 2400));
    // An earth asker is not affected.
    sector->getShips().push_back(earthAsker);
    EXPECT_EQ(sector->findNearestHostile(earthAsker, distance), alienAsker);
    EXPECT_DOUBLE_EQ(distance, std::hypot(900, 900));
}

// Each flag is the expected outcome of one query for the candidate: hostile, large, homing and
// disabled.
struct FilterCase {
    const char* what;
    ShipType type;
    bool active;
    ObjectiveKind objective;
    bool hostile, large, homing, disabled;
};

// Each candidate alone near an earth asker at (1000, 1000).
TEST_F(SectorTest, QueryFiltersByTypeActivityAndObjective) {
    const FilterCase cases[] = {
        {"fighter", ShipType::AlienFighterShip, true, ObjectiveKind::DestroyEnemies, true, false,
         true, false},
        {"disabled ship", ShipType::DisabledShip, true, ObjectiveKind::DestroyEnemies, false, false,
         false, true},
        {"freighter while boarding", ShipType::AlienFreighter, true, ObjectiveKind::BoardFreighter,
         false, false, false, false},
        {"freighter while sparing freighters", ShipType::AlienFreighter, true,
         ObjectiveKind::DestroyEnemiesSpareFreighters, true, false, true, false},
        {"active space station", ShipType::AlienSpaceStation, true, ObjectiveKind::DestroyEnemies,
         true, true, true, false},
        {"inactive space station", ShipType::AlienSpaceStation, false,
         ObjectiveKind::DestroyEnemies, false, false, true, false},
        {"mother ship", ShipType::AlienMotherShip, true, ObjectiveKind::DestroyEnemies, true, true,
         true, false},
        {"capital ship", ShipType::AlienCapitalShip3, true, ObjectiveKind::DestroyEnemies, true,
         true, true, false},
        {"com tower", ShipType::AlienComTower, true, ObjectiveKind::DestroyEnemies, true, true,
         true, false},
        {"assault ship is not large", ShipType::AlienAssaultShip, true,
         ObjectiveKind::DestroyEnemies, true, false, true, false},
    };
    // Every case sets its objective and adds a fresh asker and a candidate 100 to its right. It
    // then deletes and clears all ships, so no case sees another's.
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        sector->setObjectiveKind(c.objective);
        TestShip* asker = addShip(ShipType::EarthShip, Ship::kEarthSide, 1000, 1000);
        TestShip* candidate = addShip(c.type, Ship::kAlienSide, 1100, 1000);
        candidate->setActive(c.active);
        double distance = 0;
        EXPECT_EQ(sector->findNearestHostile(asker, distance), c.hostile ? candidate : nullptr);
        EXPECT_EQ(sector->findNearestLargeTarget(asker, distance), c.large ? candidate : nullptr);
        EXPECT_EQ(sector->findNearestLargeShip(asker, distance), c.large ? candidate : nullptr);
        // The homing search is asked for by the player. Per the table, activity does not count
        // here, since an inactive station is still homed on, but the boarding objective does,
        // since the freighter is then skipped.
        EXPECT_EQ(sector->findHomingTarget(player.get(), distance), c.homing ? candidate : nullptr);
        EXPECT_EQ(sector->findNearestDisabledShip(asker, distance),
                  c.disabled ? candidate : nullptr);
        for (Ship* ship : sector->getShips()) {
            delete ship;
        }
        sector->getShips().clear();
    }
}

// The alien bomber is 200 from the player and 500 from the station. findNearestLargeTarget counts
// the player as a target; findNearestLargeShip does not.
TEST_F(SectorTest, LargeTargetsAndTheirPlayerRule) {
    TestShip* alien = addShip(ShipType::AlienBomberShip, Ship::kAlienSide, 2500, 2300);
    TestShip* station = addShip(ShipType::EarthStation, Ship::kEarthSide, 2500, 1800);
    double distance = 0;
    // The player (200 away) is nearer than the station (500 away).
    EXPECT_EQ(sector->findNearestLargeTarget(alien, distance), player.get());
    EXPECT_DOUBLE_EQ(distance, 200);
    EXPECT_EQ(sector->findNearestLargeShip(alien, distance), station);
    EXPECT_DOUBLE_EQ(distance, 500);
    sector->setAliensTargetPlayerOnly(true);  // not consulted here
    EXPECT_EQ(sector->findNearestLargeShip(alien, distance), station);
    // An earth ship is never given the player, nor ships of its own side.
    TestShip* earth = addShip(ShipType::EarthShip, Ship::kEarthSide, 2500, 2400);
    // The earth asker gets nothing: the player is not offered to it, the station is on its own
    // side, and the alien bomber is not large.
    EXPECT_EQ(sector->findNearestLargeTarget(earth, distance), nullptr);
}

// The asker is at 4950. Through the seam, the ship at 50 is 50 + 5000 - 4950 = 100 away, which
// beats the ship at 4800, 150 away inside the area.
TEST_F(SectorTest, DistancesUseTheNearestImageAndTiesGoToTheEarlierShip) {
    TestShip* asker = addShip(ShipType::EarthShip, Ship::kEarthSide, 4950, 2500);
    TestShip* inside = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 4800, 2500);    // 150
    TestShip* acrossSeam = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 50, 2500);  // 100
    double distance = 0;
    EXPECT_EQ(sector->findNearestHostile(asker, distance), acrossSeam);
    EXPECT_DOUBLE_EQ(distance, 100);

    // The ship is removed from the list, so the test must delete it itself.
    sector->getShips().remove(acrossSeam);
    delete acrossSeam;
    // This ship stands 150 away, the same distance as the one at 4800, which is earlier in the
    // list and so wins the tie.
    TestShip* tie = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 4950, 2650);  // 150
    EXPECT_EQ(sector->findNearestHostile(asker, distance), inside);
    // Moving the earlier ship to the back of the list puts the tie-breaker ship first, so the
    // answer changes while the distance stays 150.
    sector->getShips().remove(inside);
    sector->getShips().push_back(inside);
    EXPECT_EQ(sector->findNearestHostile(asker, distance), tie);
    EXPECT_DOUBLE_EQ(distance, 150);
}

// In the widest play area a ship can lie beyond the search bound.
TEST_F(SectorTest, TheSearchBoundIsKeptAsItIs) {
    // The sector is sized to 10000, so a point 5000 away is still inside the wrap's half width and
    // keeps its full distance.
    Sector widest(nullptr, nullptr, player.get(), Difficulty::Normal, 12);
    widest.setPlayAreaSize(10000);  // as the chapter's plan sizes it
    // Ships go straight into this sector's list, and the sector deletes them when it goes.
    auto add = [&](ShipType type, bool side, double x, double y) {
        auto* ship = new TestShip(player.get(), &widest, type, side, x, y);
        widest.getShips().push_back(ship);
        return ship;
    };
    TestShip* asker = add(ShipType::EarthShip, Ship::kEarthSide, 0, 0);
    // Worked example: the squared distance is 5000 x 5000 + 1 = 25000001, which is not accepted.
    // At 25000000 exactly, the ship is found at 5000.
    TestShip* farAway = add(ShipType::DisabledShip, Ship::kAlienSide, 5000, 1);  // 25000001
    double distance = 0;
    EXPECT_EQ(widest.findNearestDisabledShip(asker, distance), nullptr);
    EXPECT_DOUBLE_EQ(distance, kNothingFound);
    farAway->placeAt(5000, 0);  // 25000000: found
    EXPECT_EQ(widest.findNearestDisabledShip(asker, distance), farAway);
    EXPECT_DOUBLE_EQ(distance, 5000);
}

TEST_F(SectorTest, CountsFightersAndEscortsOfEitherSide) {
    const ShipType fighters[] = {ShipType::AlienScoutShip,  ShipType::AlienFighterShip,
                                 ShipType::AlienBomberShip, ShipType::AlienAce1,
                                 ShipType::AlienAce2,       ShipType::AlienAce3};
    for (ShipType type : fighters) {
        addShip(type, Ship::kAlienSide, 0, 0);
    }
    addShip(ShipType::AlienScoutShip, Ship::kEarthSide, 0, 0);
    addShip(ShipType::SmallSpider, Ship::kAlienSide, 0, 0);
    addShip(ShipType::AlienAssaultShip, Ship::kAlienSide, 0, 0);
    addShip(ShipType::EarthShip, Ship::kEarthSide, 0, 0);
    addShip(ShipType::JovianShip, Ship::kEarthSide, 0, 0);
    addShip(ShipType::JovianShip, Ship::kAlienSide, 0, 0);
    addShip(ShipType::JovianBaseShip, Ship::kEarthSide, 0, 0);
    // There are seven alien fighters: the six fighter types and, by type, the earth-side scout.
    // The three escorts come from the earth and jovian ships; the test counts them on either side.
    EXPECT_EQ(sector->countAlienFighters(), 7);
    EXPECT_EQ(sector->countEscortShips(), 3);
}

}  // namespace

// ---- The screen's calls and the battle status ----

namespace {

// The helpers are public so the case lambdas in NearlyWonByTheKindOfObjective, which take a
// SectorStatusTest&, can call them.
class SectorStatusTest : public PlayAreaTest {
public:
    using PlayAreaTest::addShip;
    // One scout is queued in the given wave. The sector deletes it with its waves.
    void addWave(int number) {
        sector->getWaves()[number].push_back(new TestShip(
            player.get(), sector.get(), ShipType::AlienScoutShip, Ship::kAlienSide, 0, 0));
    }
    void addCrystals(int count) {
        for (int i = 0; i < count; ++i) {
            sector->getCrystals().push_back(new Crystal(player.get(), 0, 100, 100));
        }
    }
    void addDisabledShips(int count) {
        for (int i = 0; i < count; ++i) {
            addShip(ShipType::DisabledShip, Ship::kEarthSide, 1, 1);
        }
    }
    void nearlyWinWithOneRescueLeft() { sector->setNearlyWonWithOneRescueLeft(true); }

protected:
    // The fields mirror getBattleStatus's out-parameters. The zero defaults matter, because the
    // small count is added to rather than set.
    struct Status {
        int small = 0;
        int large = 0;
        int waves = 0;
        bool boss = false;
        bool nearlyWon = false;
    };
    Status status() const {
        Status result;
        sector->getBattleStatus(result.small, result.large, result.waves, result.boss,
                                result.nearlyWon);
        return result;
    }
};

// The Bonus250 power-up sits on the player and is collected in one frame. That makes the chapter
// points 250 while the score stays 1000.
TEST_F(SectorStatusTest, RefreshShowsTheGivenScoreOrTheChapterPoints) {
    player->setScore(1000);
    sector->scatterPowerups({PowerupKind::Bonus250}, kCentre, kCentre);
    frame(16);
    ASSERT_EQ(sector->getChapterPoints(), 250);
    // By these checks, 0 shows the score alone, -1 adds the chapter points (1000 + 250), and any
    // other value is added to the score (1000 + 777).
    sector->refreshScore(0);
    EXPECT_EQ(sector->getStatusPanel().getScoreText().getText(), "1000");
    sector->refreshScore(-1);
    EXPECT_EQ(sector->getStatusPanel().getScoreText().getText(), "1250");
    sector->refreshScore(777);
    EXPECT_EQ(sector->getStatusPanel().getScoreText().getText(), "1777");
}

// An armor of 1 sets off the alarm. Pausing holds exactly one mixer channel, and resuming lets it
// go with the alarm still marked as sounding.
TEST_F(SectorStatusTest, PauseHoldsOnlyTheAlarm) {
    TestMixer mixer;
    Sector sounding(nullptr, &ends, player.get(), Difficulty::Normal, kChapter);
    player->setArmor(1);
    sounding.update(16, 0.016);
    ASSERT_TRUE(sounding.getStatusPanel().isAlarmSounding());
    sounding.pause();
    EXPECT_EQ(TestMixer::pausedChannels(), 1);
    sounding.resume();
    EXPECT_EQ(TestMixer::pausedChannels(), 0);
    EXPECT_TRUE(sounding.getStatusPanel().isAlarmSounding());
    // The alarm is silenced so it does not carry over into later tests.
    TestMixer::silence();
}

TEST_F(SectorStatusTest, CountsAliensWavesAndBossesForTheMusic) {
    for (ShipType type : {ShipType::AlienScoutShip, ShipType::AlienAce2, ShipType::AlienAssaultShip,
                          ShipType::SmallSpider}) {
        addShip(type, Ship::kAlienSide, 100, 100);
    }
    for (ShipType type :
         {ShipType::AlienMotherShip, ShipType::Spider, ShipType::AlienCapitalShip1}) {
        addShip(type, Ship::kAlienSide, 100, 100);
    }
    // The base is not among the small or large counts.
    addShip(ShipType::AlienBase, Ship::kAlienSide, 100, 100);  // counted apart
    addWave(3);
    addWave(5);
    Status counted;
    counted.small = 10;  // added to what the caller passes
    sector->getBattleStatus(counted.small, counted.large, counted.waves, counted.boss,
                            counted.nearlyWon);
    // Worked example: 10 passed in plus the four small aliens (scout, ace, assault ship, small
    // spider) gives 14. The mother ship, the spider and the capital ship make 3 large, and waves 3
    // and 5 make 2.
    EXPECT_EQ(counted.small, 14);
    EXPECT_EQ(counted.large, 3);
    EXPECT_EQ(counted.waves, 2);
    EXPECT_FALSE(counted.boss);  // a chapter without a boss fight
    // A boss is reported only for a sector marked as a boss fight that holds the capital ship.
    Sector bossChapter(nullptr, nullptr, player.get(), Difficulty::Normal, 24);
    bossChapter.setBossFight(true);
    bossChapter.getShips().push_back(new TestShip(
        player.get(), &bossChapter, ShipType::AlienCapitalShip1, Ship::kAlienSide, 0, 0));
    Status boss;
    bossChapter.getBattleStatus(boss.small, boss.large, boss.waves, boss.boss, boss.nearlyWon);
    EXPECT_TRUE(boss.boss);
}

TEST_F(SectorStatusTest, NearlyWonByTheKindOfObjective) {
    struct Case {
        const char* what;
        ObjectiveKind kind;
        std::function<void(SectorStatusTest&)> setUp;
        bool nearlyWon;
    };
    // The cases mark these borders: at most four small enemies with no wave waiting, at most two
    // crystals, and a single rescue only where the flag is set. Reaching a planet is never nearly
    // won, and no rocks left is.
    const Case cases[] = {
        {"enemies: four small left", ObjectiveKind::DestroyEnemies,
         [](SectorStatusTest& t) {
             for (int i = 0; i < 4; ++i) {
                 t.addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 100, 100);
             }
         },
         true},
        {"enemies: five small left", ObjectiveKind::DestroyEnemies,
         [](SectorStatusTest& t) {
             for (int i = 0; i < 5; ++i) {
                 t.addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 100, 100);
             }
         },
         false},
        {"enemies: a wave waits", ObjectiveKind::DestroyEnemies,
         [](SectorStatusTest& t) { t.addWave(1); }, false},
        {"enemies: a large one left", ObjectiveKind::DefendCommandShip,
         [](SectorStatusTest& t) { t.addShip(ShipType::Spider, Ship::kAlienSide, 100, 100); },
         false},
        {"crystals: two left", ObjectiveKind::CollectCrystals,
         [](SectorStatusTest& t) { t.addCrystals(2); }, true},
        {"crystals: three left", ObjectiveKind::CollectCrystals,
         [](SectorStatusTest& t) { t.addCrystals(3); }, false},
        {"satellites: two left", ObjectiveKind::CaptureSatellites,
         [](SectorStatusTest& t) {
             t.addShip(ShipType::AlienSatellite2, Ship::kAlienSide, 100, 100);
             t.addShip(ShipType::AlienSatellite2, Ship::kAlienSide, 100, 100);
         },
         true},
        {"rescue: one left, never by default", ObjectiveKind::RescueDisabledShips,
         [](SectorStatusTest& t) { t.addDisabledShips(1); }, false},
        {"rescue: one left where that is nearly won", ObjectiveKind::RescueDisabledShips,
         [](SectorStatusTest& t) {
             t.nearlyWinWithOneRescueLeft();
             t.addDisabledShips(1);
         },
         true},
        {"rescue: two left where one is nearly won", ObjectiveKind::RescueDisabledShips,
         [](SectorStatusTest& t) {
             t.nearlyWinWithOneRescueLeft();
             t.addDisabledShips(2);
         },
         false},
        {"planet: never", ObjectiveKind::ReachPlanet, [](SectorStatusTest&) {}, false},
        {"rocks: none left", ObjectiveKind::DestroyAsteroids, [](SectorStatusTest&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new sector, and the assignment deletes the one before. The fixture's
        // setup therefore never leaks into a case.
        sector =
            std::make_unique<Sector>(nullptr, nullptr, player.get(), Difficulty::Normal, kChapter);
        sector->setObjectiveKind(c.kind);
        c.setUp(*this);
        EXPECT_EQ(status().nearlyWon, c.nearlyWon);
    }
}

TEST_F(SectorStatusTest, ChapterOutsideTheCampaignHasNothingToWin) {
    for (int chapter : {0, 49, -3}) {
        SCOPED_TRACE(chapter);
        // The recorder is declared before the sector, so it outlives the sector that calls it.
        ChapterEndRecorder heard;
        Sector outside(nullptr, &heard, player.get(), Difficulty::Normal, chapter);
        for (int count = 0; count < 200; ++count) {
            outside.update(16, 0.016);
        }
        EXPECT_TRUE(heard.calls.empty());
        // After 200 frames of 16 ms, no call was made and the win countdown never started.
        EXPECT_EQ(outside.getWinTimer(), 0);
    }
}

}  // namespace
