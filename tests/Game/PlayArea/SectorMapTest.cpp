// The minimap: where icons stand (across the seam too), how big they are,
// where a new icon first shows, and that an icon never outlives its object.

#include "Game/PlayArea/SectorMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphBillboard.h"
#include "Base/Gph/GphTexture.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Powerup.h"
#include "support/PlayAreaTest.h"

namespace {

// The map's centre on the screen, the player's icon there.
const int kMapCentreX = 400 + 341;
// Each constant is the screen centre plus the player's icon offset (341, 241) that the case table
// below expects. Both read-back tests count their pixel windows from this point.
const int kMapCentreY = 300 + 241;

// Icon tests run on a second map built over the fixture's sector, so the play area's own map and
// its icons are left untouched.
class SectorMapTest : public PlayAreaTest {
protected:
    // The map's own, under the play area's, for icons of its own making.
    SectorMap& ownMap() {
        // The map is built on first use only. setPlayer must come before update, because update
        // places every icon relative to the player.
        if (!map) {
            map = std::make_unique<SectorMap>(sector.get());
            map->setPlayer(player.get());
        }
        return *map;
    }
    // The map was built over sector.get() and holds icons for the fixture's ships. It is destroyed
    // here, while that sector and those ships still exist.
    void TearDown() override {
        map.reset();
        PlayAreaTest::TearDown();
    }

    std::unique_ptr<SectorMap> map;
};

// Worked example for the seam case: the player is at 200 and the ship at 2800, so dx = 2600. That
// is more than half of 5000, so the nearest image lies at 2600 - 5000 = -2400. At 0.02 that is
// -48, and 341 - 48 = 293. In the double-seam case dy = 4900 - 200 = 4700, which becomes -300 and
// gives 241 - 6 = 235.
TEST_F(SectorMapTest, IconsStandAtTheNearestImageOfTheirObjectScaledToTheMap) {
    struct Case {
        const char* what;
        double playerX;
        double playerY;
        double shipX;
        double shipY;
        double offsetX;
        double offsetY;
    };
    // 5000 units wide: 0.02 map units per unit, around (341, 241).
    const Case cases[] = {
        {"1000 to the right", 2500, 2500, 3500, 2500, 361, 241},
        {"2400 to the left across the seam", 200, 2500, 2800, 2500, 293, 241},
        {"across both seams", 4900, 200, 100, 4900, 345, 235},
        {"on the player", 2500, 2500, 2500, 2500, 341, 241},
    };
    // Every case adds a fresh ship to the sector. Its icon is removed at the end of the case, so
    // the map holds one case's icon at a time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->setPosition(c.playerX, c.playerY, -10);
        TestShip* ship = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, c.shipX, c.shipY);
        SectorMap& icons = ownMap();
        icons.addEnemy(ship);
        // addEnemy alone does not place the icon relative to the player; update does.
        icons.update();
        const GphBillboard* icon = icons.findIcon(ship);
        ASSERT_NE(icon, nullptr);
        EXPECT_NEAR(icon->getOffsetX(), c.offsetX, 1e-9);
        EXPECT_NEAR(icon->getOffsetY(), c.offsetY, 1e-9);
        // Only the icon goes here. The ship stays in the sector, which deletes it at teardown.
        icons.removeShip(ship);
    }
}

// The near image of a ship at 2800, seen from 200, is 2400 to the left, which is map column -48.
// The far image would be 2600 to the right, at column +52. Both lie inside the 105 columns read
// back, so the picture shows which one was drawn.
TEST_F(SectorMapTest, IconAcrossTheSeamIsDrawnOnTheNearSide) {
    player->setPosition(200, 2500, -10);
    lookAt(200, 2500);
    SectorMap& icons = ownMap();
    icons.update();
    icons.draw();
    // This first picture holds only the map and the player's icon, so any later difference comes
    // from the added ship's icon.
    const std::vector<TestWindow::Pixel> before =
        TestWindow::readPixels(kMapCentreX - 52, kMapCentreY - 2, 105, 5);

    // The screen is cleared so the second picture is drawn from the same start as the first.
    TestWindow::clear();
    TestShip* ship = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 2800, 2500);
    icons.addEnemy(ship);
    icons.update();
    icons.draw();
    const std::vector<TestWindow::Pixel> after =
        TestWindow::readPixels(kMapCentreX - 52, kMapCentreY - 2, 105, 5);
    ASSERT_EQ(before.size(), after.size());
    // Which columns changed: only those 48 units left of the centre.
    int changedLeft = 0;
    int changedElsewhere = 0;
    for (size_t i = 0; i < after.size(); ++i) {
        // The row is 105 pixels wide, so i % 105 is the column. Subtracting 52 puts column 0 under
        // the map centre, with a range from -52 to 52.
        const int column = static_cast<int>(i % 105) - 52;
        const bool changed = before[i].red != after[i].red || before[i].green != after[i].green ||
                             before[i].blue != after[i].blue;
        // A scout's icon is 3 wide around -48. That covers about -49.5 to -46.5, and the window
        // adds one pixel on each side.
        if (changed && column >= -50 && column <= -46) {
            ++changedLeft;
        } else if (changed) {
            ++changedElsewhere;
        }
    }
    EXPECT_GT(changedLeft, 0);
    EXPECT_EQ(changedElsewhere, 0);
}

// The size depends on which add call is used as well as on the type. For example, JovianBaseShip
// is 3 as an ally and 5 as a jovian, EarthCommandShip is 5 as an ally and 3 as a jovian, and a
// mother ship added as a power-up is 3.
TEST_F(SectorMapTest, IconSizesByKindAndType) {
    struct Case {
        ShipType type;
        bool earthSide;
        char map;  // 'e' enemy, 'a' ally, 'j' jovian, 'p' power-up
        double side;
    };
    const Case cases[] = {
        {ShipType::AlienScoutShip, Ship::kAlienSide, 'e', 3},
        {ShipType::AlienAssaultShip, Ship::kAlienSide, 'e', 4},
        {ShipType::AlienMotherShip, Ship::kAlienSide, 'e', 5},
        {ShipType::AlienFreighter, Ship::kAlienSide, 'e', 5},
        {ShipType::AlienCapitalShip3, Ship::kAlienSide, 'e', 5},
        {ShipType::AlienSpaceStation, Ship::kAlienSide, 'e', 5},
        {ShipType::AlienGeothermalPlant, Ship::kAlienSide, 'e', 5},
        {ShipType::AlienBase, Ship::kAlienSide, 'e', 3},
        {ShipType::EarthShip, Ship::kEarthSide, 'a', 3},
        {ShipType::EarthCommandShip, Ship::kEarthSide, 'a', 5},
        {ShipType::EarthStation, Ship::kEarthSide, 'a', 5},
        {ShipType::JovianBaseShip, Ship::kEarthSide, 'a', 3},
        {ShipType::JovianShip, Ship::kEarthSide, 'j', 3},
        {ShipType::JovianBaseShip, Ship::kEarthSide, 'j', 5},
        {ShipType::EarthCommandShip, Ship::kEarthSide, 'j', 3},
        {ShipType::AlienMotherShip, Ship::kAlienSide, 'p', 3},
    };
    // One map serves every case. Each case adds a new ship at the same point, so findIcon must
    // tell the icons apart by object, not by place.
    SectorMap& icons = ownMap();
    for (const Case& c : cases) {
        // The trace shows the type's number, because ShipType has no printable name.
        SCOPED_TRACE(static_cast<int>(c.type));
        TestShip* ship = addShip(c.type, c.earthSide, 100, 100);
        if (c.map == 'e') {
            icons.addEnemy(ship);
        } else if (c.map == 'a') {
            icons.addAlly(ship);
        } else if (c.map == 'j') {
            icons.addJovian(ship);
        } else {
            icons.addPowerup(ship);
        }
        const GphBillboard* icon = icons.findIcon(ship);
        ASSERT_NE(icon, nullptr);
        // Every icon in the table is square, so length and width are checked against the same
        // side.
        EXPECT_DOUBLE_EQ(icon->getLength(), c.side);
        EXPECT_DOUBLE_EQ(icon->getWidth(), c.side);
    }
}

// Worked example: before any update, a new icon stands at the pickup's absolute place, 290 + 1000
// x 0.02 = 310 and 190 + 3000 x 0.02 = 250.
TEST_F(SectorMapTest, NewIconShowsTheWholePlayAreaUntilTheNextUpdate) {
    player->setPosition(4000, 4000, -10);
    // The pickup lives on the stack, so its icon is removed at the end, before the pickup goes out
    // of scope.
    Powerup pickup(player.get(), PowerupKind::Shield, 1000, 3000);
    SectorMap& icons = ownMap();
    icons.addPowerup(&pickup);
    const GphBillboard* icon = icons.findIcon(&pickup);
    ASSERT_NE(icon, nullptr);
    EXPECT_DOUBLE_EQ(icon->getOffsetX(), 290 + 20);
    EXPECT_DOUBLE_EQ(icon->getOffsetY(), 190 + 60);
    // Relative to the player at (4000, 4000): dx = -3000 wraps to +2000, giving 341 + 40. dy =
    // -1000 gives 241 - 20.
    icons.update();
    // 2000 units to the right across the seam, 1000 below.
    EXPECT_DOUBLE_EQ(icon->getOffsetX(), 341 + 40);
    EXPECT_DOUBLE_EQ(icon->getOffsetY(), 241 - 20);
    icons.removePowerup(&pickup);
}

// The scale is taken when update runs, not when the map is made. A ship 300 to the right in a 3000
// area gives 300 x 100 / 3000 = 10, and 341 + 10 = 351.
TEST_F(SectorMapTest, SmallerPlayAreaSizedAfterItsMapWasMadeIsScaledToFit) {
    Sector small(nullptr, nullptr, player.get(), Difficulty::Normal, kChapter);
    SectorMap icons(&small);
    icons.setPlayer(player.get());
    // Sized after its map was made, as the chapter builder sizes it.
    small.setPlayAreaSize(3000);
    // The ship is a stack object outside the sector's lists. Its icon is removed before the ship
    // is destroyed.
    TestShip ship(player.get(), &small, ShipType::AlienScoutShip, Ship::kAlienSide, 1500 + 300,
                  1500);
    icons.addEnemy(&ship);
    icons.update();
    EXPECT_NEAR(icons.findIcon(&ship)->getOffsetX(), 341 + 10, 1e-9);
    icons.removeShip(&ship);
}

// removeShip finds the icon whichever list it was added to, even where the list does not match the
// ship's side. A ship with no icon leaves the count as it was.
TEST_F(SectorMapTest, RemovingAShipTakesItsIconFromWhicheverMapHoldsIt) {
    SectorMap& icons = ownMap();
    // An earth-side ship shown as jovian, an alien one shown as an ally.
    TestShip* earth = addShip(ShipType::DisabledShip, Ship::kEarthSide, 100, 100);
    TestShip* alien = addShip(ShipType::DisabledShip, Ship::kAlienSide, 200, 200);
    TestShip* unmarked = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 300, 300);
    icons.addJovian(earth);
    icons.addAlly(alien);
    EXPECT_EQ(icons.getIconCount(), 2u);
    icons.removeShip(unmarked);
    EXPECT_EQ(icons.getIconCount(), 2u);
    icons.removeShip(earth);
    icons.removeShip(alien);
    EXPECT_EQ(icons.getIconCount(), 0u);
    EXPECT_EQ(icons.findIcon(earth), nullptr);
}

// After clear, update has no player to place icons around, yet draw still lights the map square
// around the centre.
TEST_F(SectorMapTest, ClearForgetsEveryIconAndThePlayer) {
    SectorMap& icons = ownMap();
    icons.addEnemy(addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 100, 100));
    icons.addAlly(addShip(ShipType::EarthShip, Ship::kEarthSide, 100, 100));
    icons.clear();
    EXPECT_EQ(icons.getIconCount(), 0u);
    icons.update();  // no player any more: nothing is placed
    TestWindow::clear();
    icons.draw();
    // The player's icon is gone, the map itself still shows.
    EXPECT_GT(TestWindow::countLitPixels(kMapCentreX - 50, kMapCentreY - 50, 100, 100), 0);
}

}  // namespace

// ---- Scenery on the map ----

namespace {

// Comparing the image pointers this returns tells whether two icons show the same picture.
class SceneryMapTest : public SectorMapTest {
protected:
    // The picture an icon shows.
    static const GphImage* pictureOf(const GphBillboard* icon) {
        return icon->getTexture()->getCurrentTexture()->getImage();
    }
};

// Each pass builds its own sector and map. A drifting rock shares the enemy picture only when the
// flag is set; an orbiting rock never does, and a base always does. All three rock icons are 2
// long.
TEST_F(SceneryMapTest, DriftingRocksAreEnemiesWhereTheChapterSaysAndBasesAlways) {
    for (bool rocksAsEnemies : {true, false}) {
        SCOPED_TRACE(rocksAsEnemies);
        Sector built(nullptr, nullptr, player.get(), Difficulty::Normal, kChapter);
        SectorMap icons(&built);
        icons.setPlayer(player.get());
        icons.showDriftingRocksAsEnemies(rocksAsEnemies);
        TestShip enemy(player.get(), &built, ShipType::AlienScoutShip, Ship::kAlienSide, 0, 0);
        icons.addEnemy(&enemy);
        // The test owns the asteroids, not the sector, so they are deleted at the end of each
        // pass.
        std::unique_ptr<Asteroid> drifting(
            Asteroid::createDrifting(&built, player.get(), 100, 100, 1, nullptr));
        std::unique_ptr<Asteroid> orbiting(Asteroid::createOrbiting(&built, player.get(), 1, 0, 0));
        std::unique_ptr<Asteroid> base(Asteroid::createBase(&built, player.get(), 200, 200));
        for (const Asteroid* rock : {drifting.get(), orbiting.get(), base.get()}) {
            icons.addAsteroid(rock);
            EXPECT_DOUBLE_EQ(icons.findIcon(rock)->getLength(), 2);
        }
        const GphImage* enemyPicture = pictureOf(icons.findIcon(&enemy));
        EXPECT_EQ(pictureOf(icons.findIcon(drifting.get())) == enemyPicture, rocksAsEnemies);
        EXPECT_NE(pictureOf(icons.findIcon(orbiting.get())), enemyPicture);
        EXPECT_EQ(pictureOf(icons.findIcon(base.get())), enemyPicture);
        // The enemy's icon is removed and the map cleared before the stack objects it points to
        // are destroyed.
        icons.removeShip(&enemy);
        icons.clear();
    }
}

// Worked example: a radius of 150 makes the planet 300 across. At 100 / 3000 = 1/30 that is 10.
// The planet stands 600 to the right, so its icon sits at 341 + 20.
TEST_F(SceneryMapTest, PlanetsAreAsBigAsTheyAreAndTheCometIsMarked) {
    Sector first(nullptr, nullptr, player.get(), Difficulty::Normal, 1);
    first.setPlayAreaSize(3000);  // as the first chapter's plan sizes it
    SectorMap icons(&first);
    icons.setPlayer(player.get());
    Planet planet(player.get(), 1500 + 600, 1500, 150, 0, 0, 0, 1, 0, 0, "earth.png");
    icons.addPlanet(&planet);
    const GphBillboard* icon = icons.findIcon(&planet);
    ASSERT_NE(icon, nullptr);
    EXPECT_NEAR(icon->getLength(), 10, 1e-9);  // 300 across at 1/30
    EXPECT_NEAR(icon->getOffsetX(), 341 + 20, 1e-9);
    // Before update, the comet's icon stands at its absolute place, 290 + 300 / 30 = 300. After
    // update it is relative to the player at the centre, 1500: dx = -1200 gives 341 - 40 = 301.
    // Its icon is 6 long whatever the scale.
    Comet comet(player.get(), 300, 600);
    icons.setComet(&comet);
    ASSERT_NE(icons.getCometIcon(), nullptr);
    EXPECT_DOUBLE_EQ(icons.getCometIcon()->getLength(), 6);
    EXPECT_NEAR(icons.getCometIcon()->getOffsetX(), 290 + 10, 1e-9);
    icons.update();
    EXPECT_NEAR(icons.getCometIcon()->getOffsetX(), 341 - 40, 1e-9);
    icons.clear();
}

// The planet's icon spans map units 28 to 68 to the right of the centre, while the square ends at
// 55. The first window, inside the edge, must be lit; the second, just past it, must stay dark.
TEST_F(SceneryMapTest, IconsAreCutAtTheMapsEdgeButThePlayerAndTheFrameAreNot) {
    lookAt(kCentre, kCentre);
    SectorMap& icons = ownMap();
    // A planet 2400 to the right, 2000 across: 40 map units wide around
    // 48 right of the middle, reaching 13 past the square.
    Planet planet(player.get(), static_cast<int>(kCentre + 2400), static_cast<int>(kCentre), 1000,
                  0, 0, 0, 1, 0, 0, "earth.png");
    icons.addPlanet(&planet);
    icons.update();
    icons.draw();
    // The right edge lies 55 pixels from the pixel just left of the centre.
    const int right = kMapCentreX - 1 + 55;  // the square's right edge on the screen
    EXPECT_GT(TestWindow::countLitPixels(right - 8, kMapCentreY - 5, 6, 10), 0);
    EXPECT_EQ(TestWindow::countLitPixels(right + 2, kMapCentreY - 5, 10, 10), 0);
    // The player's icon in the middle.
    EXPECT_GT(TestWindow::countLitPixels(kMapCentreX - 2, kMapCentreY - 2, 4, 4), 0);
    // The planet is a stack object, so the map is cleared before the planet goes out of scope.
    icons.clear();
}

}  // namespace
