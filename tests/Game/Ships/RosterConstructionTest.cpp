// Every class of the roster as built on each difficulty: its numbers, size,
// side, age, pictures and shot sound.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/Ships/EarthCommandShip.h"
#include "Game/Ships/Ship.h"
#include "RosterShips.h"
#include "support/PlayAreaTest.h"

namespace {

struct Built {
    ShipType type;
    Difficulty difficulty;
    int points;
    // Checked against both getHull() and getMaxHull(), so every class must come out of its
    // constructor at full hull; a mother ship, for example, must report 60 for both on every
    // difficulty.
    int hull;
    double turnRate;
    // The top speed without any offset; the test adds EarthCommandShip::getSpeedOffset() for
    // command ships only, so an Easy command ship is expected at 75 plus that offset and every
    // other class at the table value as it stands.
    double maxSpeed;
    // The speed straight after construction, with no update run; it is 0 in most rows, and only
    // the mother ship, freighter, capital ships, small spider and segmented ships start moving.
    double speed;
    int fireIntervalMs;
    double length;
    double width;
    bool earthSide;
    // The age getAge() reports on a new ship, in milliseconds; the rows hold 0, 200 or 1000
    // depending on class.
    int ageMs;
    // Compared with the texture's getFrameCount(); a class with a frame count of 1 in this table
    // has a single still picture.
    unsigned int frames;
    // Compared with getCurrentFrame(); it is 0 in every row, so each class must start on its first
    // frame.
    unsigned int frame;
    // Compared with EXPECT_EQ against getShotSoundFile(); each row points at one of the four names
    // declared below rather than spelling the file out.
    const char* shotSound;
};

// Which name a row uses follows the table, not the side alone: Jovian ships and the disabled ship
// use kEarthCannon, and the alien base switches from kAlienLaser on Easy to kAlienCannon on Normal
// and Hard.
const char* const kAlienLaser = "alien_laser.ogg";
const char* const kAlienCannon = "alien_cannon.ogg";
const char* const kEarthLaser = "earth_laser.ogg";
const char* const kEarthCannon = "earth_cannon.ogg";

// A command ship's top speed is also raised by the class's offset, read
// before it is built.
const Built kBuilt[] = {
    {ShipType::EarthCommandShip, Difficulty::Easy, 0, 100, 60, 75, 0, 500, 200, 160, true, 0, 20, 0,
     kEarthCannon},
    {ShipType::EarthCommandShip, Difficulty::Normal, 0, 100, 60, 150, 0, 500, 200, 160, true, 0, 20,
     0, kEarthCannon},
    {ShipType::EarthCommandShip, Difficulty::Hard, 0, 100, 60, 150, 0, 500, 200, 160, true, 0, 20,
     0, kEarthCannon},
    {ShipType::EarthStation, Difficulty::Easy, 0, 100, 10, 0, 0, 1000, 200, 200, true, 0, 1, 0,
     kEarthCannon},
    {ShipType::EarthStation, Difficulty::Normal, 0, 100, 10, 0, 0, 1000, 200, 200, true, 0, 1, 0,
     kEarthCannon},
    {ShipType::EarthStation, Difficulty::Hard, 0, 100, 10, 0, 0, 1000, 200, 200, true, 0, 1, 0,
     kEarthCannon},
    // The mother ship starts at 100 whatever its top speed.
    {ShipType::AlienMotherShip, Difficulty::Easy, 500, 60, 20, 50, 100, 1000, 200, 160, false, 0,
     13, 0, kAlienCannon},
    {ShipType::AlienMotherShip, Difficulty::Normal, 500, 60, 20, 100, 100, 1000, 200, 160, false, 0,
     13, 0, kAlienCannon},
    {ShipType::AlienMotherShip, Difficulty::Hard, 500, 60, 20, 100, 100, 1000, 200, 160, false, 0,
     13, 0, kAlienCannon},
    {ShipType::DisabledShip, Difficulty::Easy, 100, 5, 15, 1000, 0, 1000, 40, 30, true, 1000, 1, 0,
     kEarthCannon},
    {ShipType::DisabledShip, Difficulty::Normal, 100, 5, 15, 1000, 0, 1000, 40, 30, true, 1000, 1,
     0, kEarthCannon},
    {ShipType::DisabledShip, Difficulty::Hard, 100, 5, 15, 1000, 0, 1000, 40, 30, true, 1000, 1, 0,
     kEarthCannon},
    {ShipType::JovianBaseShip, Difficulty::Easy, 0, 100, 60, 75, 0, 500, 128, 128, true, 0, 19, 0,
     kEarthCannon},
    {ShipType::JovianBaseShip, Difficulty::Normal, 0, 100, 60, 150, 0, 500, 128, 128, true, 0, 19,
     0, kEarthCannon},
    {ShipType::JovianBaseShip, Difficulty::Hard, 0, 100, 60, 150, 0, 500, 128, 128, true, 0, 19, 0,
     kEarthCannon},
    {ShipType::EarthShip, Difficulty::Easy, 0, 5, 180, 150, 0, 1000, 40, 30, true, 0, 1, 0,
     kEarthLaser},
    {ShipType::EarthShip, Difficulty::Normal, 0, 5, 180, 300, 0, 1000, 40, 30, true, 0, 1, 0,
     kEarthLaser},
    {ShipType::EarthShip, Difficulty::Hard, 0, 5, 180, 300, 0, 1000, 40, 30, true, 0, 1, 0,
     kEarthLaser},
    {ShipType::JovianShip, Difficulty::Easy, 0, 5, 180, 150, 0, 1000, 32, 32, true, 0, 1, 0,
     kEarthCannon},
    {ShipType::JovianShip, Difficulty::Normal, 0, 5, 180, 300, 0, 1000, 32, 32, true, 0, 1, 0,
     kEarthCannon},
    {ShipType::JovianShip, Difficulty::Hard, 0, 5, 180, 300, 0, 1000, 32, 32, true, 0, 1, 0,
     kEarthCannon},
    {ShipType::AlienScoutShip, Difficulty::Easy, 100, 1, 80, 150, 0, 1000, 40, 30, false, 0, 1, 0,
     kAlienLaser},
    {ShipType::AlienScoutShip, Difficulty::Normal, 100, 1, 80, 250, 0, 1000, 40, 30, false, 0, 1, 0,
     kAlienLaser},
    {ShipType::AlienScoutShip, Difficulty::Hard, 100, 1, 80, 250, 0, 750, 40, 30, false, 0, 1, 0,
     kAlienLaser},
    {ShipType::AlienFighterShip, Difficulty::Easy, 100, 1, 95, 147, 0, 1000, 40, 50, false, 0, 1, 0,
     kAlienLaser},
    {ShipType::AlienFighterShip, Difficulty::Normal, 100, 1, 95, 245, 0, 1000, 40, 50, false, 0, 1,
     0, kAlienLaser},
    {ShipType::AlienFighterShip, Difficulty::Hard, 100, 1, 95, 245, 0, 750, 40, 50, false, 0, 1, 0,
     kAlienLaser},
    {ShipType::AlienBomberShip, Difficulty::Easy, 100, 1, 110, 144, 0, 1000, 40, 30, false, 0, 1, 0,
     kAlienLaser},
    {ShipType::AlienBomberShip, Difficulty::Normal, 100, 1, 110, 240, 0, 1000, 40, 30, false, 0, 1,
     0, kAlienLaser},
    {ShipType::AlienBomberShip, Difficulty::Hard, 100, 1, 110, 240, 0, 750, 40, 30, false, 0, 1, 0,
     kAlienLaser},
    {ShipType::AlienAce1, Difficulty::Easy, 200, 3, 110, 150, 0, 500, 60, 45, false, 0, 2, 0,
     kAlienLaser},
    {ShipType::AlienAce1, Difficulty::Normal, 200, 3, 110, 300, 0, 500, 60, 45, false, 0, 2, 0,
     kAlienLaser},
    {ShipType::AlienAce1, Difficulty::Hard, 200, 3, 110, 300, 0, 400, 60, 45, false, 0, 2, 0,
     kAlienLaser},
    {ShipType::AlienAce2, Difficulty::Easy, 200, 3, 130, 140, 0, 500, 60, 45, false, 0, 2, 0,
     kAlienLaser},
    {ShipType::AlienAce2, Difficulty::Normal, 200, 3, 130, 280, 0, 500, 60, 45, false, 0, 2, 0,
     kAlienLaser},
    {ShipType::AlienAce2, Difficulty::Hard, 200, 3, 130, 280, 0, 400, 60, 45, false, 0, 2, 0,
     kAlienLaser},
    {ShipType::AlienAce3, Difficulty::Easy, 200, 3, 120, 145, 0, 500, 75, 75, false, 0, 2, 0,
     kAlienLaser},
    {ShipType::AlienAce3, Difficulty::Normal, 200, 3, 120, 290, 0, 500, 75, 75, false, 0, 2, 0,
     kAlienLaser},
    {ShipType::AlienAce3, Difficulty::Hard, 200, 3, 120, 290, 0, 400, 75, 75, false, 0, 2, 0,
     kAlienLaser},
    // A small spider starts at 300 whatever its top speed.
    {ShipType::SmallSpider, Difficulty::Easy, 200, 1, 100, 150, 300, 500, 20, 20, false, 200, 1, 0,
     kAlienLaser},
    {ShipType::SmallSpider, Difficulty::Normal, 200, 1, 100, 300, 300, 500, 20, 20, false, 200, 1,
     0, kAlienLaser},
    {ShipType::SmallSpider, Difficulty::Hard, 200, 1, 100, 300, 300, 350, 20, 20, false, 200, 1, 0,
     kAlienLaser},
    // The freighter, the capital ships and the mother ship start at 100
    // whatever their top speed.
    {ShipType::AlienFreighter, Difficulty::Easy, 300, 40, 50, 50, 100, 1000, 110, 100, false, 1000,
     11, 0, kAlienCannon},
    {ShipType::AlienFreighter, Difficulty::Normal, 300, 40, 50, 100, 100, 1000, 110, 100, false,
     1000, 11, 0, kAlienCannon},
    {ShipType::AlienFreighter, Difficulty::Hard, 300, 40, 50, 100, 100, 1000, 110, 100, false, 1000,
     11, 0, kAlienCannon},
    {ShipType::AlienCapitalShip2, Difficulty::Easy, 1000, 200, 10, 50, 100, 500, 400, 254, false, 0,
     22, 0, kAlienCannon},
    {ShipType::AlienCapitalShip2, Difficulty::Normal, 1000, 200, 10, 100, 100, 500, 400, 254, false,
     0, 22, 0, kAlienCannon},
    {ShipType::AlienCapitalShip2, Difficulty::Hard, 1000, 200, 10, 100, 100, 500, 400, 254, false,
     0, 22, 0, kAlienCannon},
    {ShipType::AlienCapitalShip1, Difficulty::Easy, 2000, 600, 10, 50, 100, 300, 400, 300, false, 0,
     28, 0, kAlienCannon},
    {ShipType::AlienCapitalShip1, Difficulty::Normal, 2000, 600, 10, 100, 100, 300, 400, 300, false,
     0, 28, 0, kAlienCannon},
    {ShipType::AlienCapitalShip1, Difficulty::Hard, 2000, 600, 10, 100, 100, 300, 400, 300, false,
     0, 28, 0, kAlienCannon},
    {ShipType::AlienCapitalShip3, Difficulty::Easy, 3000, 900, 10, 50, 100, 300, 400, 300, false, 0,
     29, 0, kAlienCannon},
    {ShipType::AlienCapitalShip3, Difficulty::Normal, 3000, 900, 10, 100, 100, 300, 400, 300, false,
     0, 29, 0, kAlienCannon},
    {ShipType::AlienCapitalShip3, Difficulty::Hard, 3000, 900, 10, 100, 100, 300, 400, 300, false,
     0, 29, 0, kAlienCannon},
    // The station as chapters place it most, in its first look.
    {ShipType::AlienSpaceStation, Difficulty::Easy, 500, 200, 0, 0, 0, 1000, 200, 200, false, 1000,
     13, 0, kAlienCannon},
    {ShipType::AlienSpaceStation, Difficulty::Normal, 500, 200, 0, 0, 0, 1000, 200, 200, false,
     1000, 13, 0, kAlienCannon},
    {ShipType::AlienSpaceStation, Difficulty::Hard, 500, 200, 0, 0, 0, 750, 200, 200, false, 1000,
     13, 0, kAlienCannon},
    // A base fires light lasers on easy only.
    {ShipType::AlienBase, Difficulty::Easy, 200, 6, 0, 0, 0, 1000, 68, 78, false, 1000, 1, 0,
     kAlienLaser},
    {ShipType::AlienBase, Difficulty::Normal, 200, 6, 0, 0, 0, 1000, 68, 78, false, 1000, 1, 0,
     kAlienCannon},
    {ShipType::AlienBase, Difficulty::Hard, 200, 6, 0, 0, 0, 750, 68, 78, false, 1000, 1, 0,
     kAlienCannon},
    {ShipType::AlienConstructionBay1, Difficulty::Easy, 500, 200, 50, 100, 0, 1000, 200, 160, false,
     1000, 1, 0, kAlienCannon},
    {ShipType::AlienConstructionBay1, Difficulty::Normal, 500, 200, 50, 100, 0, 1000, 200, 160,
     false, 1000, 1, 0, kAlienCannon},
    {ShipType::AlienConstructionBay1, Difficulty::Hard, 500, 200, 50, 100, 0, 1000, 200, 160, false,
     1000, 1, 0, kAlienCannon},
    {ShipType::AlienConstructionBay2, Difficulty::Easy, 750, 300, 50, 100, 0, 1000, 400, 300, false,
     1000, 1, 0, kAlienCannon},
    {ShipType::AlienConstructionBay2, Difficulty::Normal, 750, 300, 50, 100, 0, 1000, 400, 300,
     false, 1000, 1, 0, kAlienCannon},
    {ShipType::AlienConstructionBay2, Difficulty::Hard, 750, 300, 50, 100, 0, 1000, 400, 300, false,
     1000, 1, 0, kAlienCannon},
    {ShipType::AlienComTower, Difficulty::Easy, 1000, 300, 0, 0, 0, 500, 200, 200, false, 1000, 1,
     0, kAlienCannon},
    {ShipType::AlienComTower, Difficulty::Normal, 1000, 300, 0, 0, 0, 500, 200, 200, false, 1000, 1,
     0, kAlienCannon},
    {ShipType::AlienComTower, Difficulty::Hard, 1000, 300, 0, 0, 0, 350, 200, 200, false, 1000, 1,
     0, kAlienCannon},
    {ShipType::AlienGeothermalPlant, Difficulty::Easy, 5000, 400, 50, 100, 0, 1000, 200, 200, false,
     1000, 1, 0, kAlienCannon},
    {ShipType::AlienGeothermalPlant, Difficulty::Normal, 5000, 400, 50, 100, 0, 1000, 200, 200,
     false, 1000, 1, 0, kAlienCannon},
    {ShipType::AlienGeothermalPlant, Difficulty::Hard, 5000, 400, 50, 100, 0, 1000, 200, 200, false,
     1000, 1, 0, kAlienCannon},
    {ShipType::AlienAssaultShip, Difficulty::Easy, 500, 20, 80, 125, 0, 350, 120, 105, false, 0, 11,
     0, kAlienLaser},
    {ShipType::AlienAssaultShip, Difficulty::Normal, 500, 20, 80, 250, 0, 350, 120, 105, false, 0,
     11, 0, kAlienLaser},
    {ShipType::AlienAssaultShip, Difficulty::Hard, 500, 20, 80, 250, 0, 350, 120, 105, false, 0, 11,
     0, kAlienLaser},
    {ShipType::AlienMine, Difficulty::Easy, 100, 3, 80, 75, 0, 1000, 40, 40, false, 1000, 1, 0,
     kAlienCannon},
    {ShipType::AlienMine, Difficulty::Normal, 100, 3, 80, 150, 0, 1000, 40, 40, false, 1000, 1, 0,
     kAlienCannon},
    {ShipType::AlienMine, Difficulty::Hard, 100, 3, 80, 150, 0, 1000, 40, 40, false, 1000, 1, 0,
     kAlienCannon},
    // A segmented ship built as a head sets out at its top speed.
    {ShipType::AlienCentipede, Difficulty::Easy, 200, 20, 80, 125, 125, 500, 60, 50, false, 1000,
     16, 0, kAlienCannon},
    {ShipType::AlienCentipede, Difficulty::Normal, 200, 20, 80, 250, 250, 500, 60, 50, false, 1000,
     16, 0, kAlienCannon},
    {ShipType::AlienCentipede, Difficulty::Hard, 200, 20, 80, 250, 250, 350, 60, 50, false, 1000,
     16, 0, kAlienCannon},
    {ShipType::AlienMillipede, Difficulty::Easy, 200, 20, 80, 125, 125, 500, 36, 30, false, 1000, 2,
     0, kAlienCannon},
    {ShipType::AlienMillipede, Difficulty::Normal, 200, 20, 80, 250, 250, 500, 36, 30, false, 1000,
     2, 0, kAlienCannon},
    {ShipType::AlienMillipede, Difficulty::Hard, 200, 20, 80, 250, 250, 350, 36, 30, false, 1000, 2,
     0, kAlienCannon},
    {ShipType::Spider, Difficulty::Easy, 500, 200, 100, 100, 0, 250, 130, 100, false, 1000, 22, 0,
     kAlienCannon},
    {ShipType::Spider, Difficulty::Normal, 500, 200, 100, 200, 0, 250, 130, 100, false, 1000, 22, 0,
     kAlienCannon},
    {ShipType::Spider, Difficulty::Hard, 500, 200, 100, 200, 0, 250, 130, 100, false, 1000, 22, 0,
     kAlienCannon},
    {ShipType::AlienSatellite1, Difficulty::Easy, 100, 1, 180, 0, 0, 1000, 40, 40, false, 0, 1, 0,
     kAlienLaser},
    {ShipType::AlienSatellite1, Difficulty::Normal, 100, 1, 180, 0, 0, 1000, 40, 40, false, 0, 1, 0,
     kAlienLaser},
    {ShipType::AlienSatellite1, Difficulty::Hard, 100, 1, 180, 0, 0, 1000, 40, 40, false, 0, 1, 0,
     kAlienLaser},
    {ShipType::AlienSatellite2, Difficulty::Easy, 100, 1, 10, 0, 0, 1000, 40, 40, false, 1000, 1, 0,
     kAlienCannon},
    {ShipType::AlienSatellite2, Difficulty::Normal, 100, 1, 10, 0, 0, 1000, 40, 40, false, 1000, 1,
     0, kAlienCannon},
    {ShipType::AlienSatellite2, Difficulty::Hard, 100, 1, 10, 0, 0, 750, 40, 40, false, 1000, 1, 0,
     kAlienCannon},
};

// PlayAreaTest supplies the player and sector smart pointers that every construction here passes
// in; the empty subclass only gives these tests their own suite.
class RosterConstructionTest : public PlayAreaTest {};

// Runs one body over every row, so a class that appears three times is checked once per
// difficulty; rows of one class differ only in the difficulty set on the player, so each
// constructor must read it from the player it is given.
TEST_F(RosterConstructionTest, EachClassIsBuiltWithItsNumbersOnEachDifficulty) {
    for (const Built& row : kBuilt) {
        // Without this trace a failing EXPECT inside the loop would not say which row failed; the
        // type is printed as its enum number and the difficulty through difficultyNumber().
        SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(row.type) << " difficulty "
                                        << difficultyNumber(row.difficulty));
        // Must come before the build, because the values are checked straight after construction
        // with no update; set afterwards, the ship would carry the previous row's difficulty.
        player->setDifficulty(row.difficulty);
        // Read before the ship is built, as the table comment requires; for every other class the
        // offset is 0, so a Normal Jovian base ship is compared with exactly 150.
        const double offset =
            row.type == ShipType::EarthCommandShip ? EarthCommandShip::getSpeedOffset() : 0;
        // The unique_ptr owns the ship, which is never added to the sector, so each row's ship is
        // deleted at the end of its own iteration; the position 1200, 3400 is checked later
        // through the graphic coordinate.
        std::unique_ptr<Ship> ship(
            makeRosterShip(row.type, player.get(), sector.get(), 1200, 3400));
        // makeRosterShip returns null for a type it has no case for; ASSERT ends the test there,
        // since every later line dereferences the ship.
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->getType(), row.type);
        EXPECT_EQ(ship->getPoints(), row.points);
        EXPECT_EQ(ship->getHull(), row.hull);
        EXPECT_EQ(ship->getMaxHull(), row.hull);
        // EXPECT_EQ on doubles compares exactly; the table holds whole numbers, so a constructor
        // that reaches its value by arithmetic must land on it exactly.
        EXPECT_EQ(ship->getTurnRate(), row.turnRate);
        // The offset is added on the expected side only, so a command ship that leaves it out
        // fails here by the offset's amount.
        EXPECT_EQ(ship->getMaxSpeed(), row.maxSpeed + offset);
        EXPECT_EQ(ship->getSpeed(), row.speed);
        EXPECT_EQ(ship->getFireInterval(), row.fireIntervalMs);
        EXPECT_EQ(ship->getLength(), row.length);
        EXPECT_EQ(ship->getWidth(), row.width);
        EXPECT_EQ(ship->isEarthShip(), row.earthSide);
        EXPECT_EQ(ship->getAge(), row.ageMs);
        // The graphic coordinate must carry the build position unchanged, with a z of -10 as
        // expectPointsAt also requires.
        EXPECT_EQ(ship->getGraphicCoord(), ShpCoord(1200, 3400, -10));
        EXPECT_EQ(ship->getAnchor(), SpriteAnchor::Center);
        // ASSERT rather than EXPECT because the next two lines call through the texture pointer.
        ASSERT_NE(ship->getGraphicTexture(), nullptr);
        EXPECT_EQ(ship->getGraphicTexture()->getFrameCount(), row.frames);
        EXPECT_EQ(ship->getGraphicTexture()->getCurrentFrame(), row.frame);
        EXPECT_EQ(ship->getShotSoundFile(), row.shotSound);
        // A new ship of any class must not be firing yet and must already be active, whatever its
        // age.
        EXPECT_FALSE(ship->isFiring());
        EXPECT_TRUE(ship->isActive());
    }
}

// Small spiders scatter: each takes a whole-degree heading from rand().
TEST_F(RosterConstructionTest, SmallSpidersScatterOnRandomWholeDegreeHeadings) {
    // Seeding with 7 and drawing twice gives the headings the next two small spiders must take,
    // provided each constructor draws exactly one rand() value and nothing in between calls
    // rand(); % 360 keeps them in 0 to 359.
    std::srand(7);
    const int first = std::rand() % 360;
    const int second = std::rand() % 360;
    // Reseeding replays the same sequence, so the first spider gets the first draw and the second
    // spider the second.
    std::srand(7);
    std::unique_ptr<Ship> one(
        makeRosterShip(ShipType::SmallSpider, player.get(), sector.get(), 0, 0));
    std::unique_ptr<Ship> two(
        makeRosterShip(ShipType::SmallSpider, player.get(), sector.get(), 0, 0));
    // getHeading() is compared with an int, so exact equality also proves the heading is a whole
    // number of degrees.
    EXPECT_EQ(one->getHeading(), first);
    EXPECT_EQ(two->getHeading(), second);
}

}  // namespace
