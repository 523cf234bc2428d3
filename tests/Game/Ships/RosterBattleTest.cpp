// The big alien ships and structures in a hand-built sector, fighting earth
// gunners under the test window, and a sector holding one of each running
// for ten minutes of play. The frame is driven by BattleLoop, a stand-in for
// the play area's own.

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "BattleLoop.h"
#include "Game/Ships/AlienBase.h"
#include "Game/Ships/AlienCapitalShip1.h"
#include "Game/Ships/AlienCapitalShip2.h"
#include "Game/Ships/AlienCapitalShip3.h"
#include "Game/Ships/AlienComTower.h"
#include "Game/Ships/AlienConstructionBay1.h"
#include "Game/Ships/AlienConstructionBay2.h"
#include "Game/Ships/AlienFreighter.h"
#include "Game/Ships/AlienGeothermalPlant.h"
#include "Game/Ships/AlienSpaceStation.h"
#include "RosterShips.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

const int kFrameMs = 16;
// Gunners are never destroyed.
const int kGunnerHull = 1000000;

// The bytes the program holds on the heap now.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

template <class ShipClass, class... Extra>
Maker<Ship> maker(Extra... extra) {
    return makerOf<Ship, ShipClass>(extra...);
}

struct ClassRow {
    const char* what;
    Maker<Ship> make;
    // Its heading when the battle starts.
    double headingDeg;
    // Its heading follows its target.
    bool aims;
    bool fires;
    bool smokes;
    bool showsDamage;
    int blasts;
};

const std::vector<ClassRow>& everyClass() {
    static const std::vector<ClassRow> kRows = {
        {"capital ship 1", maker<AlienCapitalShip1>(), 90, true, true, true, true, 6},
        {"capital ship 2", maker<AlienCapitalShip2>(), 180, false, true, true, true, 6},
        {"capital ship 3", maker<AlienCapitalShip3>(), 90, true, true, true, true, 6},
        {"freighter", maker<AlienFreighter>(), 180, false, false, true, true, 0},
        {"base", maker<AlienBase>(), 0, true, true, false, false, 0},
        {"com tower", maker<AlienComTower>(), 0, true, true, false, false, 0},
        {"station, damaged look", maker<AlienSpaceStation>(AlienSpaceStation::kDamagedLook), 0,
         true, true, true, true, 0},
        {"station, plain look", maker<AlienSpaceStation>(AlienSpaceStation::kPlainLook), 0, true,
         true, true, false, 0},
        {"construction bay 1", maker<AlienConstructionBay1>(), 180, false, false, true, false, 4},
        {"construction bay 2", maker<AlienConstructionBay2>(), 180, false, false, true, false, 4},
        {"geothermal plant", maker<AlienGeothermalPlant>(), 0, false, false, true, false, 4},
    };
    return kRows;
}

class RosterBattleTest : public RosterTest {
protected:
    // An earth gunner at a point, in the sector.
    Ship* addGunner(double x, double y) {
        Ship* gunner = addShip(ShipType::EarthShip, Ship::kEarthSide, x, y);
        gunner->setHull(kGunnerHull);
        return gunner;
    }

    Ship* addAlien(const Maker<Ship>& make, double x, double y) {
        Ship* ship = make(player.get(), sector.get(), x, y);
        sector->getShips().push_back(ship);
        return ship;
    }

    // The screen rectangle of a ship seen from the player.
    int litPixelsOf(const Ship& ship) const {
        return TestWindow::countLitPixels(screenX(ship.getLeft()), screenY(ship.getBottom()),
                                          static_cast<int>(ship.getLength()),
                                          static_cast<int>(ship.getWidth()));
    }
};

// Each class against three gunners, nearer to it than the player, whose
// shots take a tenth of its hull: it aims and fires (where it has guns), is
// hit, shows its damage and smokes, and is destroyed, a wreck after its
// blasts. Half-way through, the view shows it and its smoke.
TEST_F(RosterBattleTest, EveryClassFightsAndFallsInAHandBuiltSector) {
    for (const ClassRow& row : everyClass()) {
        SCOPED_TRACE(row.what);
        sector = std::make_unique<Sector>(nullptr, nullptr, player.get(), Difficulty::Normal, kChapter);
        const double x = kCentre + 250;
        const double y = kCentre + 100;
        Ship* alien = addAlien(row.make, x, y);
        alien->setHeading(row.headingDeg);
        const double startHeading = alien->getHeading();
        const unsigned int startFrame = shownFrame(*alien);
        const std::vector<Ship*> gunners = {addGunner(x - 170, y), addGunner(x, y + 200),
                                            addGunner(x + 200, y - 150)};
        BattleLoop loop(*sector, *player, std::max(1, alien->getMaxHull() / 10));

        // Until two seconds after it went: its last shots fly on.
        bool seenHalfWay = false;
        int afterMs = 0;
        for (int clockMs = 0; clockMs < 30000 && afterMs < 2000; clockMs += kFrameMs) {
            loop.frame(kFrameMs);
            if (loop.getRemoved() > 0) {
                afterMs += kFrameMs;  // the alien is gone
                continue;
            }
            if (seenHalfWay || alien->getHull() > alien->getMaxHull() / 2 ||
                alien->getHull() <= 0) {
                continue;
            }
            seenHalfWay = true;
            EXPECT_EQ(alien->getHeading() != startHeading, row.aims);
            EXPECT_EQ(shownFrame(*alien) != startFrame, row.showsDamage);
            TestWindow::clear();
            lookAt(player->getX(), player->getY());
            loop.draw();
            EXPECT_GT(litPixelsOf(*alien), 1000);
            TestWindow::clear();
            lookAt(player->getX(), player->getY());
            alien->drawExtra();
            const int smokePixels =
                TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight);
            EXPECT_EQ(smokePixels > 0, row.smokes);
        }
        EXPECT_TRUE(seenHalfWay);
        EXPECT_EQ(loop.getRemoved(), 1);
        EXPECT_EQ(loop.getBlasts(), row.blasts);
        EXPECT_GT(loop.getEarthShots(), 0);
        EXPECT_EQ(loop.getAlienShots() > 0, row.fires);
        EXPECT_EQ(sector->getShips().size(), gunners.size());
    }
}

// One of each class around the player and three gunners, ten minutes of
// 16 ms frames: the ships fight on (their hull is topped up when it runs
// low), their smoke and shots come and go, and the heap does not grow.
// Drawing is left to the battle above: the software GL driver's own caches
// would blur the measure. Then every alien ship is destroyed and all of them
// leave the sector.
TEST_F(RosterBattleTest, OneOfEachRunsTenMinutesWithFlatMemory) {
    const double places[][2] = {{-600, 300}, {0, 400},     {600, 300}, {-700, 0},
                                {700, 0},    {-600, -300}, {0, -450},  {600, -300},
                                {-300, 150}, {300, -150},  {300, 150}};
    std::vector<Ship*> aliens;
    size_t place = 0;
    for (const ClassRow& row : everyClass()) {
        aliens.push_back(
            addAlien(row.make, kCentre + places[place][0], kCentre + places[place][1]));
        aliens.back()->setHeading(row.headingDeg);
        ++place;
    }
    addGunner(kCentre - 150, kCentre);
    addGunner(kCentre + 150, kCentre);
    addGunner(kCentre, kCentre + 150);
    BattleLoop loop(*sector, *player, 5);

    const int framesPerMinute = 60000 / kFrameMs;
    size_t heapAfterFirstMinute = 0;
    size_t mostShots = 0;
    for (int frame = 1; frame <= 10 * framesPerMinute; ++frame) {
        loop.frame(kFrameMs);
        for (Ship* alien : aliens) {
            if (alien->getHull() < alien->getMaxHull() / 4) {
                alien->setHull(alien->getMaxHull());
            }
        }
        mostShots = std::max(mostShots, sector->getProjectiles().size());
        if (frame == framesPerMinute) {
            heapAfterFirstMinute = heapInUse();
        }
    }
    const size_t heapAtTheEnd = heapInUse();
    EXPECT_EQ(loop.getRemoved(), 0);
    EXPECT_GT(loop.getAlienShots(), 1000);
    EXPECT_GT(loop.getEarthShots(), 1000);
    EXPECT_LT(mostShots, 200u);
    EXPECT_LT(heapAtTheEnd, heapAfterFirstMinute + 256 * 1024)
        << "after one minute " << heapAfterFirstMinute << ", after ten " << heapAtTheEnd;

    TestWindow::clear();
    lookAt(player->getX(), player->getY());
    loop.draw();
    EXPECT_GT(TestWindow::countLitPixels(0, 0, TestWindow::kWidth, TestWindow::kHeight), 10000);

    for (Ship* alien : aliens) {
        alien->setHull(0);
    }
    for (int frame = 0; frame < 200; ++frame) {
        loop.frame(kFrameMs);
    }
    EXPECT_EQ(loop.getRemoved(), static_cast<int>(aliens.size()));
    EXPECT_EQ(loop.getBlasts(), 3 * 6 + 3 * 4);
    EXPECT_EQ(sector->getShips().size(), 3u);
}

}  // namespace
