// Where the chapters put things: the grid walks, the random asteroid field,
// orbiting rocks and drifting clouds, and the places, settings and minimap
// icons of chosen ships.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphImage.h"
#include "Base/Gph/GphTexture.h"
#include "ChapterTest.h"
#include "Game/Chapters/ChapterBuilder.h"
#include "Game/Chapters/GridWalk.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Cloud.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/Ships/AlienAssaultShip.h"
#include "Game/Ships/EarthCommandShip.h"
#include "Game/Ships/EscortCarrier.h"
#include "Game/Ships/SegmentedShip.h"

namespace {

using Points = std::vector<std::pair<double, double>>;

// Keeps only the x and y of each planned point, in walk order, so whole walks can be compared with
// EXPECT_EQ.
Points pointsOf(const std::vector<PlanPoint>& walk) {
    Points points;
    for (const PlanPoint& point : walk) {
        points.emplace_back(point.x, point.y);
    }
    return points;
}

// Each case walks the coarse or the fine grid with one point rule and expects the exact points in
// order.
TEST(GridWalkTest, VisitsTheRowsAndKeepsOrMovesThePointsItsRuleSays) {
    // The coarse walk's fixed points. Rows are 1250 apart and points within a row 2500 apart, with
    // alternate rows shifted by 1250. The centre (2500, 2500) is the point the rules act on.
    const Points coarseRow0 = {{0, 0}, {2500, 0}, {1250, 1250}, {3750, 1250}, {0, 2500}};
    const Points coarseTop = {{1250, 3750}, {3750, 3750}};
    // Splices whatever a rule leaves of the centre point between the fixed points, so each case
    // states only what happens to the centre.
    auto coarse = [&](Points middle) {
        Points all = coarseRow0;
        all.insert(all.end(), middle.begin(), middle.end());
        all.insert(all.end(), coarseTop.begin(), coarseTop.end());
        return all;
    };
    // The fine grid has rows 1250 apart and points 1250 apart, with odd rows shifted by 625.
    // (2500, 2500) is missing from the third row.
    const Points fineSkipCentre = {{0, 0},       {1250, 0},    {2500, 0},    {3750, 0},
                                   {625, 1250},  {1875, 1250}, {3125, 1250}, {4375, 1250},
                                   {0, 2500},    {1250, 2500}, {3750, 2500}, {625, 3750},
                                   {1875, 3750}, {3125, 3750}, {4375, 3750}};
    // centreMovedRight and centreMovedLeft move the centre to x 2800 and x 2000. skipCentreLines
    // drops every point with a coordinate of 2500. The lowered variant also pulls the top row from
    // y 3750 to y 3650.
    const struct {
        const char* what;
        GridSteps steps;
        GridPointRule rule;
        Points expected;
    } cases[] = {
        {"satellites beside the start", kCoarseGrid, centreMovedRight, coarse({{2800, 2500}})},
        {"bases beside the start", kCoarseGrid, centreMovedLeft, coarse({{2000, 2500}})},
        {"nothing at the start", kCoarseGrid, skipCentre, coarse({})},
        {"nothing on the centre lines",
         kCoarseGrid,
         skipCentreLines,
         {{0, 0}, {1250, 1250}, {3750, 1250}, {1250, 3750}, {3750, 3750}}},
        {"bases beside the start, the top row lowered",
         kCoarseGrid,
         centreMovedLeftTopRowLowered,
         {{0, 0},
          {2500, 0},
          {1250, 1250},
          {3750, 1250},
          {0, 2500},
          {2000, 2500},
          {1250, 3650},
          {3750, 3650}}},
        {"the fine grid without the start", kFineGrid, skipCentre, fineSkipCentre},
    };
    // SCOPED_TRACE names the failing case, since all cases share one EXPECT.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pointsOf(gridWalk(c.steps, c.rule)), c.expected);
    }
}

// Expects eight rows of eight points, 625 apart. Each row starts at its entry in rowStarts,
// alternating between a small offset and one 313 larger. Row 4 starts at 2, so its fifth point is
// (2502, 2500); that is the only point skipped, which leaves 63.
TEST(GridWalkTest, FinestGridHasEightShiftedRowsOfEightAndSkipsOnlyTheCentrePoint) {
    const Points walked = pointsOf(gridWalk(kFinestGrid, skipCentreSquare));
    ASSERT_EQ(walked.size(), 63u);
    const double rowStarts[] = {0, 313, 1, 314, 2, 315, 3, 316};
    Points expected;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const std::pair<double, double> point = {rowStarts[row] + 625 * column, 625 * row};
            // The skipped point is at x 2502 rather than 2500 because row 4 starts at 2.
            if (point != std::make_pair(2502.0, 2500.0)) {
                expected.push_back(point);
            }
        }
    }
    EXPECT_EQ(walked, expected);
}

// Builds chapters through ChapterTest and gives direct access to single plan steps, minimap icons
// and ships by list position.
class PlacementTest : public ChapterTest {
protected:
    // An empty play area of the chapter's size, and a builder for it.
    void emptyArea(int chapter, Difficulty difficulty = Difficulty::Normal) {
        // Builds with Content::PlayerOnly. The tests that follow expect exact scenery counts after
        // one step, so the step under test must add all of that scenery.
        build(chapter, difficulty, Content::PlayerOnly);
    }
    void buildStep(const PlanStep& step) { ChapterBuilder(*sector).buildStep(step); }

    // The picture of the ship's minimap icon, or "" without one.
    std::string iconOf(const Ship* ship) const {
        // The icon's path is cut to its file name the same way as backdrops, so tests compare
        // names such as "sector_ally.png".
        const GphBillboard* icon = sector->getSectorMap().findIcon(ship);
        if (icon == nullptr) {
            return "";
        }
        const std::string& path =
            icon->getTexture()->getCurrentTexture()->getImage()->getFileName();
        return path.substr(path.find_last_of('/') + 1);
    }

    // Walks the ship list from the front. The index must be below the list's size, since nothing
    // here checks it.
    const Ship* shipAt(size_t index) const {
        auto at = sector->getShips().begin();
        std::advance(at, index);
        return *at;
    }
};

// The lane is the open interval (2000, 3000), so 2000 and 3000 themselves fall outside it.
bool isInFieldLane(double value) {
    return value > 2000 && value < 3000;
}

// Forty seeds of fifty rocks each give enough rocks that every size, both edges of the area and
// points just past the lane all show up.
TEST_F(PlacementTest, AsteroidFieldLeavesTheCrossFreeAndReachesEveryCorner) {
    std::set<int> sizes;
    double lowest = 5000;
    double highest = 0;
    bool besideTheLaneBelow = false;
    bool besideTheLaneAbove = false;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        emptyArea(25);
        // Seeding right before the step makes each run's rocks depend only on the seed.
        std::srand(seed);
        buildStep(AsteroidField{50});
        ASSERT_EQ(sector->getAsteroids().size(), 50u);
        for (const Asteroid* rock : sector->getAsteroids()) {
            EXPECT_FALSE(isInFieldLane(rock->getX())) << rock->getX();
            EXPECT_FALSE(isInFieldLane(rock->getY())) << rock->getY();
            EXPECT_FALSE(rock->isOrbiting());
            EXPECT_NE(sector->getSectorMap().findIcon(rock), nullptr);
            sizes.insert(rock->getSize());
            lowest = std::min({lowest, rock->getX(), rock->getY()});
            highest = std::max({highest, rock->getX(), rock->getY()});
            besideTheLaneBelow = besideTheLaneBelow || (rock->getX() > 1900);
            // A rock with x from 3000 up to 3100 shows that the lane's upper bound is open.
            besideTheLaneAbove =
                besideTheLaneAbove || (rock->getX() >= 3000 && rock->getX() < 3100);
        }
    }
    // Sizes are 0, 1 and 2, and all three must appear across the runs.
    EXPECT_EQ(sizes, (std::set<int>{0, 1, 2}));
    EXPECT_LT(lowest, 100);
    EXPECT_GT(highest, 4900);
    EXPECT_TRUE(besideTheLaneBelow);
    EXPECT_TRUE(besideTheLaneAbove);
}

// Replays the generator by hand: size first, then x, then y, with x and y each redrawn while
// inside the lane. The built rock must match, which pins down the order of the draws.
TEST_F(PlacementTest, AsteroidFieldDrawsSizeThenXThenYRedrawingInsideTheLane) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        emptyArea(25);
        std::srand(seed);
        const int size = std::rand() % 3;
        int x = std::rand() % 5000;
        while (isInFieldLane(x)) {
            x = std::rand() % 5000;
        }
        int y = std::rand() % 5000;
        while (isInFieldLane(y)) {
            y = std::rand() % 5000;
        }
        // Reseeding restarts the sequence, so the single rock uses exactly the draws replayed
        // above.
        std::srand(seed);
        buildStep(AsteroidField{1});
        const Asteroid* rock = sector->getAsteroids().front();
        EXPECT_EQ(rock->getSize(), size);
        EXPECT_EQ(rock->getX(), x);
        EXPECT_EQ(rock->getY(), y);
    }
}

// Checked on the play areas of chapters 4 and 12; the sector's half width and half height give the
// centre.
TEST_F(PlacementTest, OrbitingAsteroidsCircleTheCentreBetween800AndHalfTheWidth) {
    std::set<int> sizes;
    for (int chapter : {4, 12}) {
        SCOPED_TRACE(chapter);
        emptyArea(chapter);
        // Seed 7 is set twice: once to learn the first size drawn, and once so the step draws the
        // same value.
        std::srand(7);
        const int firstSize = std::rand() % 3;
        std::srand(7);
        buildStep(OrbitingAsteroids{200});
        ASSERT_EQ(sector->getAsteroids().size(), 200u);
        EXPECT_EQ(sector->getAsteroids().front()->getSize(), firstSize);
        for (const Asteroid* rock : sector->getAsteroids()) {
            EXPECT_TRUE(rock->isOrbiting());
            const double distance = std::hypot(rock->getX() - sector->getHalfWidth(),
                                               rock->getY() - sector->getHalfHeight());
            // The 1e-6 margins allow for floating rounding at both bounds.
            EXPECT_GE(distance, 800 - 1e-6);
            EXPECT_LE(distance, sector->getHalfWidth() + 1e-6);
            EXPECT_NE(sector->getSectorMap().findIcon(rock), nullptr);
            sizes.insert(rock->getSize());
        }
    }
    EXPECT_EQ(sizes, (std::set<int>{0, 1, 2}));
}

// On each difficulty, replays 30 (x, y) pairs from seed 3 and expects the clouds in the same
// order, with speeds set by their position in the list.
TEST_F(PlacementTest, CloudsTakeXThenYAndDriftTenToASpeedHalvedWhenEasy) {
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal}) {
        SCOPED_TRACE(difficultyNumber(difficulty));
        emptyArea(13, difficulty);
        std::srand(3);
        std::vector<std::pair<double, double>> places;
        for (int i = 0; i < 30; ++i) {
            // x is drawn in its own statement because the order of two rand() calls in one
            // argument list is unspecified; this keeps x first.
            const double x = std::rand() % 5000;
            places.emplace_back(x, std::rand() % 5000);
        }
        std::srand(3);
        buildStep(DriftingClouds{30});
        ASSERT_EQ(sector->getClouds().size(), 30u);
        const double share = difficulty == Difficulty::Easy ? 0.5 : 1.0;
        int i = 0;
        for (const Cloud* cloud : sector->getClouds()) {
            SCOPED_TRACE(i);
            EXPECT_EQ(std::make_pair(cloud->getX(), cloud->getY()), places[i]);
            // Clouds 0 to 9 expect 25, 10 to 19 expect 50 and 20 to 29 expect 75, each times 0.5
            // on Easy. Cloud 15 on Easy expects 50 * 0.5 = 25.
            const double speed = i < 10 ? 25 : i < 20 ? 50 : 75;
            EXPECT_EQ(cloud->getSpeed(), speed * share);
            ++i;
        }
    }
}

// Builds each whole chapter and checks one ship by its list position: type, place at depth -10,
// heading, age and hull.
TEST_F(PlacementTest, ChosenShipsStandWhereTheirTablesSayWithTheirSettings) {
    const struct Case {
        int chapter;
        Difficulty difficulty;
        size_t index;
        ShipType type;
        double x;
        double y;
        double headingDeg;
        int ageMs;  // the row's, or the class's own
        int hull;   // -1: the class's own
    } cases[] = {
        // The command ship stands 250 left of the player.
        {4, Difficulty::Normal, 4, ShipType::EarthCommandShip, 3500, 3750, 0, 0, -1},
        {7, Difficulty::Normal, 0, ShipType::AlienScoutShip, 2700, 3000, 200, 800, -1},
        {7, Difficulty::Normal, 2, ShipType::AlienFighterShip, 3200, 3200, 200, 800, -1},
        // The freighter starts 100 above the player.
        {12, Difficulty::Normal, 0, ShipType::AlienFreighter, 5000, 5100, 0, 1000, -1},
        {12, Difficulty::Normal, 1, ShipType::AlienAssaultShip, 3500, 5000, 0, 1000, 40},
        {14, Difficulty::Normal, 0, ShipType::AlienAssaultShip, 4000, 4500, 0, 1000, 20},
        {14, Difficulty::Normal, 1, ShipType::AlienAssaultShip, 6100, 4500, 0, 1000, 20},
        {14, Difficulty::Normal, 2, ShipType::AlienAssaultShip, 9900, 9900, 0, 1000, 40},
        {16, Difficulty::Normal, 0, ShipType::AlienMotherShip, 3400, 4850, 0, 1000, -1},
        {17, Difficulty::Normal, 3, ShipType::AlienFighterShip, 500, 4900, 0, 800, -1},
        {18, Difficulty::Normal, 9, ShipType::JovianBaseShip, 2750, 2500, 180, 0, -1},
        {20, Difficulty::Normal, 5, ShipType::JovianBaseShip, 2750, 2510, 180, 0, -1},
        {20, Difficulty::Normal, 6, ShipType::AlienMotherShip, 10, 1400, 0, 1000, -1},
        {20, Difficulty::Normal, 7, ShipType::AlienMotherShip, 3510, 1150, 180, 1000, -1},
        {20, Difficulty::Normal, 10, ShipType::AlienMotherShip, 1500, 3650, 180, 1000, -1},
        {27, Difficulty::Normal, 41, ShipType::AlienSatellite2, 0, 0, 0, 1000, -1},
        {27, Difficulty::Normal, 46, ShipType::AlienSatellite2, 2800, 2500, 0, 1000, -1},
        {29, Difficulty::Normal, 5, ShipType::AlienBase, 2000, 2500, 0, 1000, -1},
        {29, Difficulty::Normal, 7, ShipType::AlienBase, 3750, 3650, 0, 1000, -1},
        {31, Difficulty::Normal, 0, ShipType::AlienSpaceStation, 2180, 2500, 0, 1000, -1},
        {32, Difficulty::Normal, 3, ShipType::AlienAssaultShip, 4900, 100, 135, 1000, -1},
        {44, Difficulty::Normal, 9, ShipType::AlienCapitalShip1, 4100, 3900, 70, 1000, -1},
        {44, Difficulty::Normal, 10, ShipType::AlienCapitalShip1, 3800, 4000, 300, 1000, -1},
        {47, Difficulty::Normal, 6, ShipType::AlienBase, 4750, 2600, 0, 1000, 30},
        {48, Difficulty::Normal, 10, ShipType::AlienCapitalShip2, 4600, 2230, 0, 1000, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << c.chapter << " ship " << c.index);
        build(c.chapter, c.difficulty);
        const Ship* ship = shipAt(c.index);
        EXPECT_EQ(ship->getType(), c.type);
        // The expected coordinates all share the depth -10.
        EXPECT_EQ(ship->getGraphicCoord(), ShpCoord(c.x, c.y, -10));
        EXPECT_EQ(ship->getHeading(), c.headingDeg);
        EXPECT_EQ(ship->getAge(), c.ageMs);
        // A negative hull in a case means full hull. Chapter 14's three assault ships expect 20,
        // 20 and 40.
        EXPECT_EQ(ship->getHull(), c.hull < 0 ? ship->getMaxHull() : c.hull);
    }
}

// Checks one-off settings: chapter 12's freighter speed and which of its assault ships guard;
// chapter 17's Jovian base speed, halved on Easy; chapter 28's half-transparent station; and
// chapter 39's inactive station beside an active mother ship.
TEST_F(PlacementTest, SpeedsActivityAlphaAndGuardsAreSetWhereTheTablesAskForThem) {
    build(12, Difficulty::Normal);
    EXPECT_EQ(shipAt(0)->getSpeed(), 50);
    // dynamic_cast to a reference throws std::bad_cast if the ship is of another class, and gtest
    // reports that as a failure, so the cast also checks the type.
    EXPECT_FALSE(dynamic_cast<const AlienAssaultShip&>(*shipAt(1)).isGuarding());
    EXPECT_TRUE(dynamic_cast<const AlienAssaultShip&>(*shipAt(4)).isGuarding());
    EXPECT_TRUE(dynamic_cast<const AlienAssaultShip&>(*shipAt(5)).isGuarding());
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal}) {
        build(17, difficulty);
        const Ship* jovian = shipAt(6);
        EXPECT_EQ(jovian->getSpeed(), difficulty == Difficulty::Easy ? 75 : 150);
        // Speed must equal the maximum on both difficulties, so Easy lowers the maximum itself to
        // 75, not only the starting speed.
        EXPECT_EQ(jovian->getSpeed(), jovian->getMaxSpeed());
    }
    build(28, Difficulty::Normal);
    EXPECT_FLOAT_EQ(shipAt(0)->getAlpha(), 0.5f);
    EXPECT_TRUE(shipAt(0)->isActive());
    build(39, Difficulty::Normal);
    EXPECT_FALSE(shipAt(0)->isActive());
    EXPECT_TRUE(shipAt(1)->isActive());
}

TEST_F(PlacementTest, CarriersAttackAndLaunchAsTheirTablesSay) {
    // Chapter 45: none of the eleven attacks; five launch escorts.
    build(45, Difficulty::Normal);
    std::vector<bool> launches;
    // Chapter 45's first eleven ships are its Command and JovianBase ships, and all must be
    // carriers. The expected launch flags follow their list order.
    for (size_t i = 0; i < 11; ++i) {
        const auto& carrier = dynamic_cast<const EscortCarrier&>(*shipAt(i));
        EXPECT_FALSE(carrier.isAttacking());
        launches.push_back(carrier.launchesEscortShips());
    }
    EXPECT_EQ(launches, (std::vector<bool>{true, true, false, true, false, false, false, false,
                                           false, true, true}));
    // Chapter 4's command ship comes after its four disabled ships and neither attacks nor
    // launches. Chapter 17's Jovian base, at index 6, attacks without launching.
    build(4, Difficulty::Normal);
    const auto& passive = dynamic_cast<const EscortCarrier&>(*shipAt(4));
    EXPECT_FALSE(passive.isAttacking());
    EXPECT_FALSE(passive.launchesEscortShips());
    build(17, Difficulty::Normal);
    const auto& hunter = dynamic_cast<const EscortCarrier&>(*shipAt(6));
    EXPECT_TRUE(hunter.isAttacking());
    EXPECT_FALSE(hunter.launchesEscortShips());
}

TEST_F(PlacementTest, GatesThatBringShipsBringAttackingLaunchingCommandShips) {
    // Chapter 39's gate at (2300, 2400): its first ship comes through at
    // the second step and is whole 6.4 seconds later.
    build(39, Difficulty::Normal);
    // The wormhole is a reference into the sector, and the test drives it by hand; spawnShip's
    // argument is a step in seconds.
    Wormhole& gate = *sector->getWormhole();
    gate.spawnShip(0.25);
    gate.spawnShip(0.25);
    // Sixty-four steps of 0.1 make the 6.4 seconds after the second step.
    for (int frame = 0; frame < 64; ++frame) {
        gate.spawnShip(0.1);
    }
    // unique_ptr deletes the arrived ship when the test ends.
    std::unique_ptr<Ship> arrived(gate.takeArrival());
    const auto* command = dynamic_cast<const EarthCommandShip*>(arrived.get());
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->isAttacking());
    EXPECT_TRUE(command->launchesEscortShips());
    // The ship must arrive at the gate's own position, at the class's standard length and width.
    EXPECT_EQ(command->getGraphicCoord(), ShpCoord(2300, 2400, -10));
    EXPECT_EQ(command->getLength(), EarthCommandShip::kLength);
    EXPECT_EQ(command->getWidth(), EarthCommandShip::kWidth);
}

TEST_F(PlacementTest, ShipsInPlayCarryTheirIconsAndWaveShipsNone) {
    // Each case gives per-chapter counts of ally, Jovian and enemy icons. Chapter 45's 11 allies
    // are its carriers and its 63 enemies are its mines.
    const struct {
        int chapter;
        int allies;
        int jovians;
        int enemies;
    } cases[] = {
        {4, 5, 0, 0},   {8, 1, 0, 8},  {20, 0, 6, 5},   {21, 0, 3, 6}, {23, 0, 3, 9},
        {43, 4, 0, 19}, {44, 4, 3, 4}, {45, 11, 0, 63}, {46, 7, 0, 9}, {47, 3, 0, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        build(c.chapter, Difficulty::Normal);
        int allies = 0;
        int jovians = 0;
        int enemies = 0;
        for (const Ship* ship : sector->getShips()) {
            const std::string icon = iconOf(ship);
            allies += icon == "sector_ally.png";
            jovians += icon == "sector_jovian.png";
            enemies += icon == "sector_enemy.png";
        }
        EXPECT_EQ(allies, c.allies);
        EXPECT_EQ(jovians, c.jovians);
        EXPECT_EQ(enemies, c.enemies);
        // The three counts must add up to the number of ships, so every ship in play carries one
        // of these three icons.
        EXPECT_EQ(static_cast<size_t>(allies + jovians + enemies), sector->getShips().size());
        for (const auto& wave : sector->getWaves()) {
            for (const Ship* ship : wave.second) {
                EXPECT_EQ(iconOf(ship), "");
            }
        }
    }
}

// Chapter 7 has one Centipede head with 20 segments (Centipede*21 in its row), and chapter 27 a
// Millipede head with 40 (Millipede*41). The segments must follow their head directly in the ship
// list, in the head's order, and each must point back to it.
TEST_F(PlacementTest, ChainsPlacedInPlayFollowTheirHeadInListOrder) {
    for (const auto& chain : {std::make_pair(7, 20), std::make_pair(27, 40)}) {
        SCOPED_TRACE(chain.first);
        build(chain.first, Difficulty::Normal);
        auto at = sector->getShips().begin();
        // Skips to the first segmented ship, which is the head; the chapter must contain one, or
        // the walk runs off the list.
        while (!dynamic_cast<SegmentedShip*>(*at)) {
            ++at;
        }
        const auto* head = dynamic_cast<SegmentedShip*>(*at);
        ASSERT_TRUE(head->isHead());
        ASSERT_EQ(head->getSegments().size(), static_cast<size_t>(chain.second));
        for (const SegmentedShip* segment : head->getSegments()) {
            ++at;
            EXPECT_EQ(*at, segment);
            EXPECT_EQ(segment->getHead(), head);
        }
    }
    // Heads waiting in a wave get their segments only when it comes.
    build(36, Difficulty::Normal);
    // Chapter 36's wave 1 holds two Centipede heads, as its row says, and at() throws if that wave
    // is missing.
    for (const Ship* head : sector->getWaves().at(1)) {
        EXPECT_TRUE(dynamic_cast<const SegmentedShip&>(*head).getSegments().empty());
    }
}

}  // namespace
