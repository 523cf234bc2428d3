// Reinforcement waves: which aliens hold them back, the wave timer, where
// their ships enter and how they join the ship list and the minimap.

#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <vector>

#include "Base/Gph/GphBillboard.h"
#include "Game/PlayArea/ObjectiveArrow.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/Ships/AlienCentipede.h"
#include "Game/Ships/AlienMillipede.h"
#include "support/PlayAreaTest.h"

namespace {

// One frame's time in milliseconds; the wave timer advances by this much whenever it is not held
// back.
const int kFrameMs = 16;

class WaveTest : public PlayAreaTest {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        // Waves are tested under the destroy-enemies objective.
        sector->setObjectiveKind(ObjectiveKind::DestroyEnemies);
    }

    // A ship waiting in a wave; its place is the play area's to choose.
    TestShip* addToWave(int wave, ShipType type, bool earthSide = Ship::kAlienSide) {
        // The ship starts at 0, 0 and goes straight into the sector's wave list under its wave
        // number, not into the ship list.
        auto* ship = new TestShip(player.get(), sector.get(), type, earthSide, 0, 0);
        sector->getWaves()[wave].push_back(ship);
        return ship;
    }

    // The first seed from which rand() % 4 gives the sides in turn.
    static unsigned seedForSides(const std::vector<int>& sides) {
        // Tries seeds from 1 upward until successive rand() % 4 draws give the requested sides.
        // The tests rely on a wave drawing one side per ship, in list order.
        for (unsigned seed = 1;; ++seed) {
            std::srand(seed);
            bool matches = true;
            for (int side : sides) {
                matches = matches && std::rand() % 4 == side;
            }
            if (matches) {
                return seed;
            }
        }
    }
};

TEST_F(WaveTest, OnlyFightingAliensHoldBackTheNextWave) {
    struct Case {
        ShipType type;
        bool earthSide;
        bool holdsBack;
    };
    const Case cases[] = {
        {ShipType::AlienScoutShip, Ship::kAlienSide, true},
        {ShipType::AlienSpaceStation, Ship::kAlienSide, true},
        {ShipType::AlienCapitalShip2, Ship::kAlienSide, true},
        {ShipType::AlienComTower, Ship::kAlienSide, true},
        {ShipType::AlienGeothermalPlant, Ship::kAlienSide, true},
        {ShipType::AlienFreighter, Ship::kAlienSide, false},
        {ShipType::AlienBase, Ship::kAlienSide, false},
        {ShipType::AlienSatellite2, Ship::kAlienSide, false},
        {ShipType::DisabledShip, Ship::kAlienSide, false},
        {ShipType::EarthCommandShip, Ship::kEarthSide, false},
    };
    // Two fighting scouts are always present. Each case adds a third alien and shows whether it
    // counts, since three fighting aliens hold the timer and two do not.
    addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 100, 100);
    addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 100, 200);
    // An interval of 1000 is far longer than the ten frames of the loop, so no wave enters while
    // the timer is watched.
    sector->setWaveInterval(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Another ace is added each time, so a wave is always pending.
        addToWave(1, ShipType::AlienAce1);
        TestShip* third = addShip(c.type, c.earthSide, 100, 300);
        const int timer = sector->getWaveTimer();
        frame(kFrameMs);
        EXPECT_EQ(sector->getWaveTimer(), c.holdsBack ? timer : timer + kFrameMs);
        // The third ship leaves again, and the next case starts from the two scouts.
        sector->getShips().remove(third);
        delete third;
    }
}

TEST_F(WaveTest, TimerStandsStillWhileHeldBackAndResumesFromItsValue) {
    TestShip* held[3];
    for (int i = 0; i < 3; ++i) {
        held[i] = addShip(ShipType::AlienFighterShip, Ship::kAlienSide, 100, 100 + 100 * i);
    }
    addToWave(1, ShipType::AlienAce2);
    sector->setWaveInterval(100);
    // Only two fighters remain, so the first two frames advance the timer to 32.
    sector->getShips().remove(held[2]);
    delete held[2];
    frame(kFrameMs);
    frame(kFrameMs);
    EXPECT_EQ(sector->getWaveTimer(), 32);
    // A bomber brings the count back to three, which holds the timer at 32 until the bomber is
    // removed.
    TestShip* bomber = addShip(ShipType::AlienBomberShip, Ship::kAlienSide, 0, 0);
    frame(kFrameMs);
    EXPECT_EQ(sector->getWaveTimer(), 32);
    sector->getShips().remove(bomber);  // the bomber leaves again
    delete bomber;
    frame(kFrameMs);
    EXPECT_EQ(sector->getWaveTimer(), 48);
}

TEST_F(WaveTest, WaveEntersOnTheFirstFrameTheTimerHasReachedTheIntervalAndTheTimerRestarts) {
    sector->setWaveInterval(40);
    TestShip* first = addToWave(1, ShipType::AlienScoutShip);
    TestShip* second = addToWave(2, ShipType::AlienScoutShip);
    // The timer is checked against the interval before the frame's time is added: 32 is below 40,
    // so 48 is reached without an entry.
    frame(kFrameMs);  // 16
    frame(kFrameMs);  // 32
    frame(kFrameMs);  // 48
    EXPECT_EQ(sector->getShips().size(), 0u);
    frame(kFrameMs);  // 48 is not below 40: the lowest wave enters
    ASSERT_EQ(sector->getShips().size(), 1u);
    EXPECT_EQ(sector->getShips().front(), first);
    EXPECT_EQ(sector->getWaveTimer(), 0);
    // The waves are kept by number; after wave 1 enters, only wave 2 is left, and it now comes
    // first.
    EXPECT_EQ(sector->getWaves().size(), 1u);
    EXPECT_EQ(sector->getWaves().begin()->second.front(), second);
}

TEST_F(WaveTest, ShipsEnterHalfThePlayAreaAwayFiveHundredApartAlongTheirSide) {
    // An interval of 0 lets the wave enter on the first update.
    sector->setWaveInterval(0);
    std::vector<TestShip*> wave;
    for (int i = 0; i < 5; ++i) {
        wave.push_back(addToWave(1, ShipType::AlienScoutShip));
    }
    // Right, left, above, below, right.
    std::srand(seedForSides({2, 1, 3, 0, 2}));
    sector->update(kFrameMs, kFrameMs / 1000.0);
    const ShpCoord expected[] = {ShpCoord(5000, 0, -10), ShpCoord(0, 500, -10),
                                 ShpCoord(0, 5000, -10), ShpCoord(500, 0, -10),
                                 ShpCoord(5000, 1000, -10)};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wave[i]->getGraphicCoord(), expected[i]);
    }
}

TEST_F(WaveTest, ShipsEnterInsideTheSmallestPlayAreaHoweverManyThereAre) {
    sector.reset();
    sector = std::make_unique<Sector>(nullptr, &ends, player.get(), Difficulty::Normal, 1);
    // A 3000 by 3000 area with the player near its right edge, so every entry point must be
    // wrapped back inside.
    sector->setPlayAreaSize(3000);
    sector->setObjectiveKind(ObjectiveKind::DestroyEnemies);
    player->setPosition(2900, 100, -10);
    std::vector<TestShip*> wave;
    for (int i = 0; i < 9; ++i) {
        wave.push_back(addToWave(1, ShipType::AlienScoutShip));
    }
    // All nine ships take side 2, on the right.
    std::srand(seedForSides({2, 2, 2, 2, 2, 2, 2, 2, 2}));
    sector->update(kFrameMs, kFrameMs / 1000.0);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const ShpCoord& place = wave[i]->getGraphicCoord();
        EXPECT_DOUBLE_EQ(place.getX(), 1400);  // 2900 + 1500 - 3000
        // The ships are 500 apart along the side. Past the top edge the value is wrapped: i = 7
        // gives 3500, which becomes 500. At i = 6 the edge value 3000 is kept.
        EXPECT_DOUBLE_EQ(place.getY(), 500 * i <= 3000 ? 500 * i : 500 * i - 3000);
    }
}

TEST_F(WaveTest, MotherShipsGoToTheFrontOthersToTheBackAllOnTheMinimap) {
    // Placed by the test as though the sector's builder had put it there, before any wave enters.
    TestShip* veteran = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 100, 100);
    TestShip* mother = addToWave(1, ShipType::AlienMotherShip);
    TestShip* ace = addToWave(1, ShipType::AlienAce3);
    TestShip* jovian = addToWave(1, ShipType::JovianShip, Ship::kEarthSide);
    TestShip* ally = addToWave(1, ShipType::EarthShip, Ship::kEarthSide);
    frame(kFrameMs);
    const std::vector<Ship*> order(sector->getShips().begin(), sector->getShips().end());
    // The mother ship goes in front of the ship already present; the other wave ships follow it in
    // their wave order.
    EXPECT_EQ(order, (std::vector<Ship*>{mother, veteran, ace, jovian, ally}));
    const SectorMap& map = sector->getSectorMap();
    // Each of the four wave ships gets an icon, and the mother ship's icon has length 5.
    EXPECT_EQ(map.getIconCount(), 4u);
    EXPECT_EQ(map.findIcon(veteran), nullptr);  // the builder's, not marked here
    EXPECT_DOUBLE_EQ(map.findIcon(mother)->getLength(), 5);
    EXPECT_NE(map.findIcon(jovian), nullptr);
    EXPECT_NE(map.findIcon(ally), nullptr);
    EXPECT_TRUE(sector->getWaves().empty());
}

TEST_F(WaveTest, CentipedesEnterAcrossTheMiddleWithTheirChains) {
    player->setPosition(1000, 4000, -10);
    std::list<Ship*>& wave = sector->getWaves()[1];
    for (int i = 0; i < 2; ++i) {
        // Each centipede is pushed as one ship; when it enters it brings its chain, 21 ships for
        // each.
        wave.push_back(new AlienCentipede(player.get(), sector.get(), 0, 0, nullptr, nullptr));
    }
    frame(kFrameMs);
    const std::vector<Ship*> ships(sector->getShips().begin(), sector->getShips().end());
    // Two heads with 20 segments each give 42 ships, and every one gets a minimap icon.
    ASSERT_EQ(ships.size(), 42u);
    EXPECT_EQ(sector->getSectorMap().getIconCount(), 42u);
    // Half the play area above the player, brought back inside it.
    EXPECT_EQ(ships[0]->getGraphicCoord(), ShpCoord(2500, 1500, -10));
    EXPECT_EQ(ships[21]->getGraphicCoord(), ShpCoord(4999, 1500, -10));
    // Segments next to each head and at the end of each chain are centipede-type ships but are not
    // heads.
    for (int i : {1, 20, 22, 41}) {
        EXPECT_EQ(ships[i]->getType(), ShipType::AlienCentipede);
        EXPECT_FALSE(dynamic_cast<SegmentedShip*>(ships[i])->isHead());
    }
}

TEST_F(WaveTest, MillipedeEntersWithFortySegmentsInsideTheSmallestPlayArea) {
    sector.reset();
    sector = std::make_unique<Sector>(nullptr, &ends, player.get(), Difficulty::Normal, 1);
    sector->setPlayAreaSize(3000);
    sector->setObjectiveKind(ObjectiveKind::DestroyEnemies);
    player->setPosition(1500, 2000, -10);
    // One millipede with 40 segments gives 41 ships.
    sector->getWaves()[1].push_back(
        new AlienMillipede(player.get(), sector.get(), 0, 0, nullptr, nullptr));
    frame(kFrameMs);
    ASSERT_EQ(sector->getShips().size(), 41u);
    // 2000 + 1500 lies past the top edge: brought back to 500.
    EXPECT_EQ(sector->getShips().front()->getGraphicCoord(), ShpCoord(2500, 500, -10));
}

TEST_F(WaveTest, PendingWaveKeepsTheEnemiesObjectiveOpenUntilItHasBeenBeaten) {
    sector->setWaveInterval(100);
    TestShip* reinforcement = addToWave(1, ShipType::AlienScoutShip);
    // The arrow is shown before the first frame.
    ASSERT_TRUE(player->isArrowShown());
    // Seven frames bring the timer to 112; the seventh starts from 96, which is below 100, so the
    // wave waits for the eighth.
    for (int count = 0; count < 7; ++count) {
        frame(kFrameMs);
    }
    // With no enemy present but a wave still pending, the win timer does not start.
    EXPECT_EQ(sector->getWinTimer(), 0);
    EXPECT_FALSE(sector->getArrow().isShown());  // nothing to point at yet
    frame(kFrameMs);
    ASSERT_EQ(sector->getShips().front(), reinforcement);
    // The reinforcement is removed from the ship list and the minimap before it is deleted, so
    // nothing still refers to it.
    sector->getShips().clear();
    sector->getSectorMap().removeShip(reinforcement);
    delete reinforcement;
    frame(kFrameMs);
    // With no enemies left and no wave pending, the win timer advances by one frame.
    EXPECT_EQ(sector->getWinTimer(), kFrameMs);
}

}  // namespace
