// The grid that narrows collisions and target searches, against the
// all-pairs tests it stands in for: on many random play areas, with boxes
// on the seams, in the corners, larger than a cell and outside the play
// area, every box the all-pairs test takes is offered, once and in order;
// and the ship phase's target searches find what a search of every ship
// finds, ties included.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "Game/PlayArea/NearestSearch.h"
#include "Game/PlayArea/PlayAreaGrid.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "support/PlayAreaTest.h"

namespace {

// The gap along one axis across the seam when that is shorter, as the
// play area's hit tests measure it.
double wrappedGap(double a, double b, double size) {
    const double gap = std::fabs(a - b);
    return std::min(gap, size - gap);
}

struct Box {
    int id;
    double x;
    double y;
    double halfX;
    double halfY;
};

// Random boxes and points of a play area, a good share of them on its
// edges and corners or just outside.
class Scatter {
public:
    Scatter(unsigned seed, int width, int height) : random(seed), width(width), height(height) {}

    double along(int size) {
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
            case 0:
                return 0;
            case 1:
                return size;
            case 2:
                return std::uniform_real_distribution<double>(0, 2)(random);
            case 3:
                return size - std::uniform_real_distribution<double>(0, 2)(random);
            case 4:
                return std::uniform_real_distribution<double>(-300, size + 300)(random);
            default:
                return std::uniform_real_distribution<double>(0, size)(random);
        }
    }
    double half() {
        switch (std::uniform_int_distribution<int>(0, 5)(random)) {
            case 0:
                return 0;
            case 1:
                return std::uniform_real_distribution<double>(300, 1500)(random);
            default:
                return std::uniform_real_distribution<double>(0, 120)(random);
        }
    }
    Box box(int id) { return {id, along(width), along(height), half(), half()}; }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

private:
    std::mt19937 random;
    int width;
    int height;
};

// The boxes the all-pairs test takes for a query, in id order.
std::vector<int> allPairs(const std::vector<Box>& boxes, const Box& query, int width, int height) {
    std::vector<int> taken;
    for (const Box& box : boxes) {
        const bool reaches = wrappedGap(query.x, box.x, width) <= query.halfX + box.halfX &&
                             wrappedGap(query.y, box.y, height) <= query.halfY + box.halfY;
        if (reaches) {
            taken.push_back(box.id);
        }
    }
    return taken;
}

class PlayAreaGridTest : public ::testing::Test {
protected:
    // Every query's offer holds what the all-pairs test takes, in strictly
    // increasing order and only boxes still entered; returns how many were
    // offered over all queries.
    static std::size_t checkQueries(const PlayAreaGrid& grid, const std::vector<Box>& boxes,
                                    Scatter& scatter, int width, int height) {
        std::size_t offered = 0;
        for (int q = 0; q < 300; ++q) {
            Box query = scatter.box(-1);
            if (q % 3 == 0) {
                query.halfX = query.halfY = 0;  // a shot's point
            }
            const std::vector<int>& near = grid.near(query.x, query.y, query.halfX, query.halfY);
            EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
            EXPECT_EQ(std::adjacent_find(near.begin(), near.end()), near.end());
            for (int id : near) {
                EXPECT_TRUE(grid.contains(id));
            }
            for (int id : allPairs(boxes, query, width, height)) {
                EXPECT_TRUE(std::binary_search(near.begin(), near.end(), id))
                    << "box " << id << " missed by the query at " << query.x << ", " << query.y;
            }
            offered += near.size();
        }
        return offered;
    }
};

struct ExtentCase {
    int width;
    int height;
};

TEST_F(PlayAreaGridTest, EveryBoxTheAllPairsTestTakesIsOfferedOnceInOrder) {
    const ExtentCase cases[] = {{5000, 5000}, {10000, 10000}, {4321, 2999}, {300, 300}, {1, 1}};
    for (const ExtentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " by " << c.height);
        for (unsigned seed = 1; seed <= 8; ++seed) {
            Scatter scatter(seed, c.width, c.height);
            PlayAreaGrid grid;
            grid.clear(WorldWrap(c.width, c.height));
            std::vector<Box> boxes;
            for (int id = 0; id < 400; ++id) {
                boxes.push_back(scatter.box(id));
                grid.add(id, boxes.back().x, boxes.back().y, boxes.back().halfX,
                         boxes.back().halfY);
            }
            checkQueries(grid, boxes, scatter, c.width, c.height);
        }
    }
}

TEST_F(PlayAreaGridTest, BoxesTakenOutOrMovedAreOfferedOnlyWhereTheyNowAre) {
    Scatter scatter(11, 5000, 5000);
    PlayAreaGrid grid;
    grid.clear(WorldWrap(5000, 5000));
    std::vector<Box> boxes;
    for (int id = 0; id < 500; ++id) {
        boxes.push_back(scatter.box(id));
        grid.add(id, boxes.back().x, boxes.back().y, boxes.back().halfX, boxes.back().halfY);
    }
    for (int change = 0; change < 200; ++change) {
        const int at = scatter.pick(static_cast<int>(boxes.size()));
        const int id = boxes[at].id;
        if (change % 2 == 0) {
            grid.remove(id);
            boxes.erase(boxes.begin() + at);
            EXPECT_FALSE(grid.contains(id));
        } else {
            boxes[at] = scatter.box(id);
            grid.move(id, boxes[at].x, boxes[at].y, boxes[at].halfX, boxes[at].halfY);
        }
    }
    checkQueries(grid, boxes, scatter, 5000, 5000);
}

// The grid is filled again every frame, its cells crowded past their first
// few ids and the play area sometimes resized between frames: each frame
// offers that frame's boxes alone.
TEST_F(PlayAreaGridTest, EachFrameAfterAClearOffersOnlyItsOwnBoxes) {
    const struct Frame {
        int size;
        int boxes;
    } frames[] = {{1000, 400}, {1000, 120}, {300, 400}, {300, 100}, {2000, 60}, {300, 250}};
    Scatter scatter(23, 300, 300);
    PlayAreaGrid grid;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(testing::Message() << frame.boxes << " boxes in " << frame.size);
        Scatter place(scatter.pick(1000), frame.size, frame.size);
        grid.clear(WorldWrap(frame.size, frame.size));
        std::vector<Box> boxes;
        for (int id = 0; id < frame.boxes; ++id) {
            boxes.push_back(place.box(id));
            grid.add(id, boxes.back().x, boxes.back().y, boxes.back().halfX, boxes.back().halfY);
        }
        checkQueries(grid, boxes, place, frame.size, frame.size);
    }
}

TEST_F(PlayAreaGridTest, AQueryOffersOnlyTheBoxesNearItInABigPlayArea) {
    PlayAreaGrid grid;
    grid.clear(WorldWrap(10000, 10000));
    for (int id = 0; id < 1600; ++id) {  // small boxes, one every 250 units
        grid.add(id, 125 + 250 * (id % 40), 125 + 250 * (id / 40), 10, 10);
    }
    // A point and its cell's neighbours at most, across the corner.
    EXPECT_LE(grid.near(0, 0, 0, 0).size(), 4u);
    EXPECT_LE(grid.near(5000, 5000, 100, 100).size(), 9u);
    // Boxes that stand nowhere in the play area are offered everywhere.
    grid.add(1600, std::numeric_limits<double>::quiet_NaN(), 0, 0, 0);
    grid.add(1601, -40, 5000, 0, 0);
    const std::vector<int>& near = grid.near(5000, 5000, 0, 0);
    EXPECT_TRUE(std::binary_search(near.begin(), near.end(), 1600));
    EXPECT_TRUE(std::binary_search(near.begin(), near.end(), 1601));
    // A query from nowhere in the play area is offered everything.
    EXPECT_EQ(grid.near(-1, 20000, 0, 0).size(), 1602u);
}

// A ship that jumps to a new place of the play area every frame, seams and
// corners included; one with so many frames to live is destroyed in its
// last, and leaves the play in the middle of the ship phase.
class JumpingShip : public TestShip {
public:
    JumpingShip(Player* player, Sector* sector, bool earthSide, Scatter& scatter, int framesToLive)
        : TestShip(player, sector, earthSide ? ShipType::EarthShip : ShipType::AlienScoutShip,
                   earthSide, 0, 0),
          scatter(scatter),
          framesToLive(framesToLive) {
        jump();
    }

    void update(int ms, double seconds) override {
        TestShip::update(ms, seconds);
        jump();
        if (--framesToLive == 0) {
            setHull(0);
        }
    }

private:
    void jump() {
        const Box place = scatter.box(0);
        placeAt(std::clamp(place.x, 0.0, 5000.0), std::clamp(place.y, 0.0, 5000.0));
    }

    Scatter& scatter;
    int framesToLive;
};

// A ship that, in the middle of the ship phase (the ships before it have
// moved, those after it not yet), asks for every ship's nearest hostile and
// compares it with a search of every ship.
class TargetProbe : public TestShip {
public:
    TargetProbe(Player* player, Sector* sector, double x, double y)
        : TestShip(player, sector, ShipType::AlienScoutShip, kAlienSide, x, y),
          player(player),
          sector(sector) {
        // In play a ship asks only for itself; this one asks for the others,
        // so it stands still to keep its own place the one the grid holds.
        setSpeed(0);
    }

    void update(int ms, double seconds) override {
        TestShip::update(ms, seconds);
        for (const Ship* asker : sector->getShips()) {
            double distance = 0;
            const Sprite* found = sector->findNearestHostile(asker, distance);
            double expectedDistance = 0;
            EXPECT_EQ(found, everyShipSearch(asker, expectedDistance));
            EXPECT_EQ(distance, expectedDistance);
        }
        ++frames;
    }

    int frames = 0;

private:
    const Sprite* everyShipSearch(const Ship* asker, double& distance) const {
        NearestSearch<Sprite> search(sector->getWrap(), asker->getGraphicCoord());
        for (Ship* ship : sector->getShips()) {
            if (ship->isEarthShip() != asker->isEarthShip()) {
                search.consider(ship);
            }
        }
        if (!asker->isEarthShip()) {
            search.consider(player);
        }
        return search.result(distance);
    }

    Player* player;
    Sector* sector;
};

class ShipPhaseTargetTest : public PlayAreaTest {};

TEST_F(ShipPhaseTargetTest, NearestHostileMatchesASearchOfEveryShipMidPhase) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Scatter scatter(seed, 5000, 5000);
        const int kForever = -1;
        for (int i = 0; i < 120; ++i) {
            const int framesToLive = i % 4 == 0 ? 1 + i % 5 : kForever;
            sector->getShips().push_back(
                new JumpingShip(player.get(), sector.get(), i % 3 == 0, scatter, framesToLive));
        }
        // Twins on one spot, so that ties are decided by the list's order.
        addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 2500, 2000);
        addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 2500, 2000);
        auto* probe = new TargetProbe(player.get(), sector.get(), 100, 100);
        auto middle = std::next(sector->getShips().begin(), 60);
        sector->getShips().insert(middle, probe);
        for (int f = 0; f < 5; ++f) {
            frame(16);
        }
        EXPECT_EQ(probe->frames, 5);
        EXPECT_LT(sector->getShips().size(), 123u);  // some left on the way
        for (Ship* ship : sector->getShips()) {
            delete ship;
        }
        sector->getShips().clear();
    }
}

}  // namespace
