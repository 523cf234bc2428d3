// Construction of the big alien ships and structures: their numbers by
// difficulty, size and box, age, start speed and pictures.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
#include "RosterTest.h"

namespace {

// What construction leaves, read through the probe.
struct Built {
    ShipType type;
    int points;
    int hull;
    double turnRateDegPerS;
    double maxSpeed;
    double speed;
    int fireIntervalMs;
    double length;
    double width;
    int ageMs;
    unsigned int frames;
    unsigned int frame;
};

template <class ShipClass>
Built readBack(const Probe<ShipClass>& ship) {
    EXPECT_EQ(ship.getGraphicCoord(), ShpCoord(1200, 3400, -10));
    EXPECT_FALSE(ship.isEarthShip());
    EXPECT_FALSE(ship.isFiring());
    EXPECT_EQ(ship.getHeading(), 0);
    // The box is the size: the ship is hit and touched within it.
    EXPECT_EQ(ship.getRight() - ship.getLeft(), ship.getLength());
    EXPECT_EQ(ship.getTop() - ship.getBottom(), ship.getWidth());
    return {ship.getType(),
            ship.getPoints(),
            ship.getHull(),
            ship.getTurnRate(),
            ship.getMaxSpeed(),
            ship.getSpeed(),
            ship.getFireInterval(),
            ship.getLength(),
            ship.getWidth(),
            ship.getAge(),
            ship.getGraphicTexture()->getFrameCount(),
            ship.getGraphicTexture()->getCurrentFrame()};
}

template <class ShipClass, class... Extra>
std::function<Built(Player*, Sector*)> builder(Extra... extra) {
    return [=](Player* owner, Sector* area) {
        const Probe<ShipClass> ship(owner, area, extra..., 1200.0, 3400.0);
        return readBack(ship);
    };
}

class RosterConstructionTest : public RosterTest {};

TEST_F(RosterConstructionTest, EachClassIsBuiltWithItsNumbersForTheDifficulty) {
    const struct {
        const char* what;
        std::function<Built(Player*, Sector*)> build;
        ShipType type;
        int points;
        int hull;
        double turnRateDegPerS;
        double maxSpeed[3];  // easy, normal, hard
        double speed;
        int fireIntervalMs[3];
        double length;
        double width;
        int ageMs;
        unsigned int frames;
        unsigned int frame;
    } rows[] = {
        // clang-format off
        {"capital ship 1", builder<AlienCapitalShip1>(), ShipType::AlienCapitalShip1,
         2000, 600, 10, {50, 100, 100}, 100, {300, 300, 300}, 400, 300, 0, 28, 0},
        {"capital ship 2", builder<AlienCapitalShip2>(), ShipType::AlienCapitalShip2,
         1000, 200, 10, {50, 100, 100}, 100, {500, 500, 500}, 400, 254, 0, 22, 0},
        {"capital ship 3", builder<AlienCapitalShip3>(), ShipType::AlienCapitalShip3,
         3000, 900, 10, {50, 100, 100}, 100, {300, 300, 300}, 400, 300, 0, 29, 0},
        {"freighter", builder<AlienFreighter>(), ShipType::AlienFreighter,
         300, 40, 50, {50, 100, 100}, 100, {1000, 1000, 1000}, 110, 100, 1000, 11, 0},
        {"base", builder<AlienBase>(), ShipType::AlienBase,
         200, 6, 0, {0, 0, 0}, 0, {1000, 1000, 750}, 68, 78, 1000, 1, 0},
        {"com tower", builder<AlienComTower>(), ShipType::AlienComTower,
         1000, 300, 0, {0, 0, 0}, 0, {500, 500, 350}, 200, 200, 1000, 1, 0},
        {"station, damaged look", builder<AlienSpaceStation>(0), ShipType::AlienSpaceStation,
         500, 200, 0, {0, 0, 0}, 0, {1000, 1000, 750}, 200, 200, 1000, 13, 0},
        {"station, plain look", builder<AlienSpaceStation>(1), ShipType::AlienSpaceStation,
         500, 200, 0, {0, 0, 0}, 0, {1000, 1000, 750}, 200, 200, 1000, 13, 12},
        {"construction bay 1", builder<AlienConstructionBay1>(), ShipType::AlienConstructionBay1,
         500, 200, 50, {100, 100, 100}, 0, {1000, 1000, 1000}, 200, 160, 1000, 1, 0},
        {"construction bay 2", builder<AlienConstructionBay2>(), ShipType::AlienConstructionBay2,
         750, 300, 50, {100, 100, 100}, 0, {1000, 1000, 1000}, 400, 300, 1000, 1, 0},
        {"geothermal plant", builder<AlienGeothermalPlant>(), ShipType::AlienGeothermalPlant,
         5000, 400, 50, {100, 100, 100}, 0, {1000, 1000, 1000}, 200, 200, 1000, 1, 0},
        // clang-format on
    };
    for (int difficulty = 0; difficulty <= 2; ++difficulty) {
        Player owner(nullptr, difficulty);
        for (const auto& row : rows) {
            SCOPED_TRACE(testing::Message() << row.what << " on difficulty " << difficulty);
            const Built built = row.build(&owner, sector.get());
            EXPECT_EQ(built.type, row.type);
            EXPECT_EQ(built.points, row.points);
            EXPECT_EQ(built.hull, row.hull);
            EXPECT_EQ(built.turnRateDegPerS, row.turnRateDegPerS);
            EXPECT_EQ(built.maxSpeed, row.maxSpeed[difficulty]);
            EXPECT_EQ(built.speed, row.speed);
            EXPECT_EQ(built.fireIntervalMs, row.fireIntervalMs[difficulty]);
            EXPECT_EQ(built.length, row.length);
            EXPECT_EQ(built.width, row.width);
            EXPECT_EQ(built.ageMs, row.ageMs);
            EXPECT_EQ(built.frames, row.frames);
            EXPECT_EQ(built.frame, row.frame);
        }
    }
}

}  // namespace
