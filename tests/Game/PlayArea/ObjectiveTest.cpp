// The objective check over every kind of objective: when the chapter fails,
// when the objective is met and how, and where the arrow points meanwhile.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Base/Gph/GphRect.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Comet.h"
#include "Game/PlayArea/Crystal.h"
#include "Game/PlayArea/ObjectiveArrow.h"
#include "Game/PlayArea/Planet.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayArea/Wormhole.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/AlienSatellite2.h"
#include "Game/Ships/DisabledShip.h"
#include "support/PlayAreaTest.h"

namespace {

using K = ObjectiveKind;

// Each row gets exactly one frame of this length, so a Countdown row expects the win timer to
// equal this value after that frame.
const int kFrameMs = 16;
// Out of view on every side of the player.
const double kFar = 1000;
// Marks rows where no arrow may be shown; the check uses std::isnan because NaN compares unequal
// to everything, itself included.
const double kHidden = std::numeric_limits<double>::quiet_NaN();

// What one frame leaves behind: Open keeps the timer at zero, ends nothing and keeps the kind;
// Countdown starts the timer; AtOnce sets it to Sector::kImmediateWinMs; Failed records one Failed
// chapter end; BecomesDestroyEnemies swaps the kind.
enum class Outcome { Open, Countdown, AtOnce, Failed, BecomesDestroyEnemies };

// Every helper places its object at an offset from kCentre, except planet, which takes absolute
// coordinates.
class ObjectiveTest : public PlayAreaTest {
public:
    // Alien side unless told otherwise; it returns the ship so a row can tweak it, as the docking
    // rows do with setAge.
    TestShip* ship(ShipType type, double dx, double dy, bool earthSide = Ship::kAlienSide) {
        return addShip(type, earthSide, kCentre + dx, kCentre + dy);
    }
    // Built earth side and pushed straight onto the sector's ship list, beside the ordinary ships.
    DisabledShip* disabledShip(double dx, double dy) {
        auto* disabled = new DisabledShip(player.get(), sector.get(), kCentre + dx, kCentre + dy,
                                          Ship::kEarthSide, false);
        sector->getShips().push_back(disabled);
        return disabled;
    }
    // Speed is zeroed for both kinds so the asteroid stays at the placed offset through the frame
    // and the expected bearing stays exact; the drifting kind gets its coordinates truncated to
    // int.
    void rock(double dx, double dy, bool base = false) {
        Asteroid* asteroid =
            base ? Asteroid::createBase(sector.get(), player.get(), kCentre + dx, kCentre + dy)
                 : Asteroid::createDrifting(sector.get(), player.get(),
                                            static_cast<int>(kCentre + dx),
                                            static_cast<int>(kCentre + dy), 0, nullptr);
        asteroid->setSpeed(0);
        sector->getAsteroids().push_back(asteroid);
    }
    // Absolute position, so rows can place the planet across the seam; radius decides how near
    // counts as over it.
    void planet(double x, double y, int radius) {
        sector->getPlanets().push_back(new Planet(player.get(), static_cast<int>(x),
                                                  static_cast<int>(y), radius, 0, 0, 0, 1, 0, 0,
                                                  "earth.png"));
    }
    void comet(double dx, double dy) {
        sector->setComet(new Comet(player.get(), static_cast<int>(kCentre + dx),
                                   static_cast<int>(kCentre + dy)));
    }
    void wormhole(double dx, double dy) {
        sector->setWormhole(new Wormhole(player.get(), static_cast<int>(kCentre + dx),
                                         static_cast<int>(kCentre + dy), nullptr));
    }
    void crystal(double dx, double dy) {
        sector->getCrystals().push_back(
            new Crystal(player.get(), Crystal::kDilithium, kCentre + dx, kCentre + dy));
    }
    void satellite(double dx, double dy) {
        sector->getShips().push_back(
            new AlienSatellite2(player.get(), sector.get(), kCentre + dx, kCentre + dy));
    }
    // Queues an alien scout in wave slot 1 rather than in play; the very long interval keeps it
    // waiting through the row's single frame.
    void pendingWave() {
        sector->getWaves()[1].push_back(new TestShip(
            player.get(), sector.get(), ShipType::AlienScoutShip, Ship::kAlienSide, 0, 0));
        sector->setWaveInterval(1000000);
    }
    // The base has one hull point and an earth-side shot of damage 1 sits on it, so the frame's
    // shot can bring the base down; addEnemy also registers it on the sector map.
    void item(double dx, double dy) {
        // Left by the last base where the chapter says so: here a base shot
        // down by hand.
        TestShip* base = ship(ShipType::AlienBase, dx, dy);
        base->setHull(1);
        sector->getSectorMap().addEnemy(base);
        auto* shot =
            new Projectile(player.get(), sector.get(), "bullet1.png", kCentre + dx, kCentre + dy, 8,
                           8, Projectile::kEarthSide, Projectile::kShipShot);
        shot->setDamage(1);
        shot->setLifetime(100);
        sector->getProjectiles().push_back(shot);
    }
    // Places the player itself, keeping z at -10, for rows that need it away from kCentre.
    void putPlayerAt(double x, double y) { player->setPosition(x, y, -10); }
    void lastBaseLeavesItem() { sector->setLastBaseLeavesItem(true); }
};

// One case of the table: setUp builds the scene after startAfresh and before the objective kind is
// set.
struct Row {
    std::string what;
    ObjectiveKind kind;
    std::function<void(ObjectiveTest&)> setUp;
    Outcome outcome;
    // Bearing in degrees from the player, measured so that 90 points toward +y: an alien at offset
    // (0, kFar) gives 90 and an arrow at player + (0, 280).
    double arrowBearing;  // kHidden: no arrow
};

TEST_F(ObjectiveTest, EveryKindFailsIsMetAndPointsTheArrowAsItShould) {
    using T = ObjectiveTest;
    // Each row pairs an objective kind with a scene; kFar puts targets out of view, so the arrow
    // points at them.
    const Row rows[] = {
        {"rocks: none left", K::DestroyAsteroids, [](T&) {}, Outcome::Countdown, kHidden},
        {"rocks: one to the right", K::DestroyAsteroids, [](T& t) { t.rock(kFar, 0); },
         Outcome::Open, 0},
        {"rocks: one in view", K::DestroyAsteroids, [](T& t) { t.rock(100, 0); }, Outcome::Open,
         kHidden},
        {"enemies: only an earth ship", K::DestroyEnemies,
         [](T& t) { t.ship(ShipType::EarthShip, kFar, 0, Ship::kEarthSide); }, Outcome::Countdown,
         kHidden},
        {"enemies: an alien above", K::DestroyEnemies,
         [](T& t) { t.ship(ShipType::AlienAce1, 0, kFar); }, Outcome::Open, 90},
        {"enemies: a wave waits", K::DestroyEnemies, [](T& t) { t.pendingWave(); }, Outcome::Open,
         kHidden},
        {"rescue: no carrier left", K::RescueDisabledShips, [](T& t) { t.disabledShip(kFar, 0); },
         Outcome::Failed, kHidden},
        {"rescue: all taken in", K::RescueDisabledShips,
         [](T& t) { t.ship(ShipType::JovianBaseShip, kFar, 0, Ship::kEarthSide); }, Outcome::AtOnce,
         kHidden},
        {"rescue: a ship below", K::RescueDisabledShips,
         [](T& t) {
             // Both the carrier (180) and a disabled ship (270) are far off; the expected 270 puts
             // the arrow on the ship still to rescue.
             t.ship(ShipType::EarthCommandShip, -kFar, 0, Ship::kEarthSide);
             t.disabledShip(0, -kFar);
         },
         Outcome::Open, 270},
        {"rescue: one in tow goes to the carrier", K::RescueDisabledShipsAlt,
         [](T& t) {
             t.ship(ShipType::EarthCommandShip, -kFar, 0, Ship::kEarthSide);
             // The ship below is in tow, so the arrow goes to the carrier (180) rather than to the
             // free ship above.
             t.disabledShip(0, -kFar)->engageTractorBeam();
             t.disabledShip(0, kFar);
         },
         Outcome::Open, 180},
        {"comet: none", K::TouchCometAfterEnemies, [](T&) {}, Outcome::Open, kHidden},
        {"comet: touched with no ship left", K::TouchCometAfterEnemies, [](T& t) { t.comet(0, 0); },
         Outcome::AtOnce, kHidden},
        {"comet: touched with a ship left", K::TouchCometAfterEnemies,
         [](T& t) {
             t.comet(0, 0);
             // The comet is under the player but an alien remains, so the objective stays open and
             // the arrow points at the alien (270).
             t.ship(ShipType::AlienScoutShip, 0, -kFar);
         },
         Outcome::Open, 270},
        {"comet: far off, no alien", K::TouchCometAfterEnemies, [](T& t) { t.comet(kFar, 0); },
         Outcome::Open, 0},
        {"freighter: the last ship", K::BoardFreighter,
         [](T& t) { t.ship(ShipType::AlienFreighter, kFar, 0); }, Outcome::Open, 0},
        {"freighter: escorts first", K::BoardFreighter,
         [](T& t) {
             t.ship(ShipType::AlienFreighter, kFar, 0);
             // With an escort still flying, the arrow points at the ace (180), not at the
             // freighter (0).
             t.ship(ShipType::AlienAce2, -kFar, 0);
         },
         Outcome::Open, 180},
        {"planet: over it", K::ReachPlanet, [](T& t) { t.planet(kCentre + 100, kCentre, 300); },
         Outcome::Countdown, kHidden},
        {"planet: over its image across the seam", K::ReachPlanet,
         [](T& t) {
             // The plain gap of 4800 would miss a radius of 300; only the gap measured across the
             // seam puts the player over the planet.
             t.putPlayerAt(100, kCentre);
             t.planet(4900, kCentre, 300);
         },
         Outcome::Countdown, kHidden},
        {"planet: far off", K::ReachPlanet, [](T& t) { t.planet(kCentre, kCentre + 1500, 100); },
         Outcome::Open, 90},
        {"satellites: none left", K::CaptureSatellites, [](T&) {}, Outcome::AtOnce, kHidden},
        {"satellites: the nearest not captured", K::CaptureSatellites,
         [](T& t) {
             t.satellite(0, 0);  // touched: captured in this frame
             // The far satellite above is the only one not captured, so the arrow points at it
             // (90).
             t.satellite(0, kFar);
         },
         Outcome::Open, 90},
        {"bases: none left", K::DestroyBasesCollectItem, [](T&) {}, Outcome::Countdown, kHidden},
        {"bases: one left", K::DestroyBasesCollectItem,
         [](T& t) { t.ship(ShipType::AlienBase, kFar, 0); }, Outcome::Open, 0},
        {"bases: the item waits", K::DestroyBasesCollectItem,
         [](T& t) {
             t.lastBaseLeavesItem();
             // The item lies where the shot-down base stood, and the arrow points there (180)
             // while it waits.
             t.item(-kFar, 0);
         },
         Outcome::Open, 180},
        {"wormhole: entered with no station", K::DestroyStationThenEnterWormhole,
         [](T& t) { t.wormhole(0, 0); }, Outcome::AtOnce, kHidden},
        {"wormhole: a station left", K::DestroyStationThenEnterWormhole,
         [](T& t) {
             t.wormhole(0, 0);
             // The player is on the wormhole, but the station above must go first, so the arrow
             // points at it (90).
             t.ship(ShipType::AlienSpaceStation, 0, kFar);
         },
         Outcome::Open, 90},
        {"wormhole: far off", K::DestroyStationThenEnterWormhole,
         [](T& t) { t.wormhole(-kFar, 0); }, Outcome::Open, 180},
        {"defend: carrier lost", K::DefendCommandShip, [](T&) {}, Outcome::Failed, kHidden},
        {"defend: no alien left", K::DefendCommandShip,
         [](T& t) { t.ship(ShipType::EarthCommandShip, -kFar, 0, Ship::kEarthSide); },
         Outcome::Countdown, 180},
        {"rescue then fight: carrier lost", K::RescueThenDestroyEnemies,
         [](T& t) { t.disabledShip(kFar, 0); }, Outcome::Failed, kHidden},
        {"rescue then fight: all taken in", K::RescueThenDestroyEnemies,
         [](T& t) { t.ship(ShipType::EarthCommandShip, -kFar, 0, Ship::kEarthSide); },
         Outcome::BecomesDestroyEnemies, kHidden},
        {"rescue then fight: to the carrier", K::RescueThenDestroyEnemies,
         [](T& t) {
             // The carrier is above and a disabled ship to the right; the expected 90 puts this
             // kind's arrow on the carrier.
             t.ship(ShipType::EarthCommandShip, 0, kFar, Ship::kEarthSide);
             t.disabledShip(kFar, 0);
         },
         Outcome::Open, 90},
        {"dock: a base left", K::DestroyAsteroidBasesThenDock,
         [](T& t) {
             t.rock(kFar, 0, true);
             // The asteroid base on the right keeps docking open and draws the arrow (0), even
             // though the station is touched.
             t.ship(ShipType::AlienSpaceStation, 0, 0)->setAge(600);
         },
         Outcome::Open, 0},
        {"dock: station touched", K::DestroyAsteroidBasesThenDock,
         [](T& t) {
             // A plain asteroid is not a base, so touching the aged station wins at once.
             t.rock(-kFar, 0);
             t.ship(ShipType::AlienSpaceStation, 0, 0)->setAge(600);
         },
         Outcome::AtOnce, kHidden},
        {"crystals: none left", K::CollectCrystals, [](T&) {}, Outcome::AtOnce, kHidden},
        {"crystals: one below", K::CollectCrystals, [](T& t) { t.crystal(0, -kFar); },
         Outcome::Open, 270},
        {"spare freighters: only they left", K::DestroyEnemiesSpareFreighters,
         [](T& t) { t.ship(ShipType::AlienFreighter, kFar, 0); }, Outcome::Countdown, kHidden},
        {"spare freighters: an ace left", K::DestroyEnemiesSpareFreighters,
         [](T& t) {
             t.ship(ShipType::AlienFreighter, kFar, 0);
             // Freighters are spared, so only the ace decides the bearing (90).
             t.ship(ShipType::AlienAce3, 0, kFar);
         },
         Outcome::Open, 90},
        {"protect station: lost", K::ProtectSpaceStation, [](T&) {}, Outcome::Failed, kHidden},
        {"protect station: alone", K::ProtectSpaceStation,
         [](T& t) {
             t.ship(ShipType::AlienSpaceStation, kFar, 0);
             // Unlike DestroyEnemies, a waiting wave does not hold back this kind's countdown.
             t.pendingWave();
         },
         Outcome::Countdown, kHidden},
        {"protect station: an earth ship too", K::ProtectSpaceStation,
         [](T& t) {
             t.ship(ShipType::AlienSpaceStation, kFar, 0);
             // An earth ship alongside keeps the objective open and shows no arrow.
             t.ship(ShipType::EarthShip, 0, kFar, Ship::kEarthSide);
         },
         Outcome::Open, kHidden},
        {"spare station: waves still waiting", K::DestroyEnemiesSpareStation,
         [](T& t) {
             t.ship(ShipType::AlienSpaceStation, kFar, 0);
             t.pendingWave();
         },
         Outcome::Countdown, kHidden},
        {"spare station: a fighter left", K::DestroyEnemiesSpareStation,
         [](T& t) {
             t.ship(ShipType::AlienSpaceStation, kFar, 0);
             // The fighter, not the spared station, draws the arrow (180).
             t.ship(ShipType::AlienFighterShip, -kFar, 0);
         },
         Outcome::Open, 180},
        {"towers: none left", K::DestroyComTowersAndPlants, [](T&) {}, Outcome::Countdown, kHidden},
        {"towers: an earth-side one left", K::DestroyComTowersAndPlants,
         [](T& t) { t.ship(ShipType::AlienComTower, 0, kFar, Ship::kEarthSide); }, Outcome::Open,
         90},
        {"towers: a plant left", K::DestroyComTowersAndPlants,
         [](T& t) { t.ship(ShipType::AlienGeothermalPlant, -kFar, 0); }, Outcome::Open, 180},
        {"no such kind", static_cast<K>(18), [](T&) {}, Outcome::Open, kHidden},
        {"no kind at all", static_cast<K>(-1), [](T&) {}, Outcome::Open, kHidden},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from a fresh play area, so no row's objects or recorded chapter ends
        // carry over.
        startAfresh();
        row.setUp(*this);
        // The kind is set after setUp, so the frame's check sees the finished scene.
        sector->setObjectiveKind(row.kind);
        frame(kFrameMs);

        const int winTimer = sector->getWinTimer();
        switch (row.outcome) {
            case Outcome::Open:
                EXPECT_EQ(winTimer, 0);
                EXPECT_TRUE(ends.calls.empty());
                EXPECT_EQ(sector->getObjectiveKind(), row.kind);
                break;
            case Outcome::Countdown:
                EXPECT_EQ(winTimer, kFrameMs);
                EXPECT_TRUE(ends.calls.empty());
                break;
            case Outcome::AtOnce:
                EXPECT_EQ(winTimer, Sector::kImmediateWinMs);
                EXPECT_TRUE(ends.calls.empty());
                break;
            case Outcome::Failed:
                EXPECT_EQ(winTimer, 0);
                // ASSERT rather than EXPECT, so that calls[0] below is only read when exactly one
                // end was recorded.
                ASSERT_EQ(ends.calls.size(), 1u);
                EXPECT_EQ(ends.calls[0].end, ChapterEndRecorder::End::Failed);
                break;
            case Outcome::BecomesDestroyEnemies:
                // No chapter end is checked here; only the swapped kind and the still-zero timer
                // are.
                EXPECT_EQ(sector->getObjectiveKind(), K::DestroyEnemies);
                EXPECT_EQ(winTimer, 0);
                break;
        }
        const ObjectiveArrow& arrow = sector->getArrow();
        if (std::isnan(row.arrowBearing)) {
            EXPECT_FALSE(arrow.isShown());
        } else {
            ASSERT_TRUE(arrow.isShown());
            // The bearing is in degrees, so it is turned into radians for the trigonometry.
            const double radians = row.arrowBearing * M_PI / 180;
            const ShpCoord& at = *arrow.getGraphic().getCoord();
            // The arrow sits 280 units from the player along the bearing: at 270 it lands at
            // player y - 280.
            EXPECT_NEAR(at.getX(), player->getX() + 280 * std::cos(radians), 1e-6);
            EXPECT_NEAR(at.getY(), player->getY() + 280 * std::sin(radians), 1e-6);
            // The graphic is turned to the bearing itself, in degrees.
            EXPECT_NEAR(arrow.getGraphic().getOrientAngle(), row.arrowBearing, 1e-9);
        }
    }
}

TEST_F(ObjectiveTest, ArrowStepsOnlyWhileThePlayerHasItSwitchedOnExceptForThePlanet) {
    sector->setObjectiveKind(K::DestroyEnemies);
    ship(ShipType::AlienScoutShip, kFar, 0);
    // Press and release of 'A' toggles the arrow; the assertion confirms this leaves it switched
    // off.
    player->onKeyDown('A');  // the arrow switch
    player->onKeyUp('A');
    ASSERT_FALSE(player->isArrowShown());
    // With the arrow switched off, an ordinary objective does not place the arrow at all.
    frame(kFrameMs);
    EXPECT_FALSE(sector->getArrow().isShown());

    sector->setObjectiveKind(K::ReachPlanet);
    // The planet lies 1500 below the centre, out of view.
    planet(kCentre, kCentre - 1500, 100);
    frame(kFrameMs);
    // The planet objective places the arrow even while the switch is off.
    EXPECT_TRUE(sector->getArrow().isShown());
    // Placed, but not drawn while switched off.
    sector->draw();
    const ShpCoord& at = *sector->getArrow().getGraphic().getCoord();
    // A 20 by 20 square around the arrow's screen position must stay dark after drawing.
    EXPECT_EQ(TestWindow::countLitPixels(static_cast<int>(screenX(at.getX())) - 10,
                                         static_cast<int>(screenY(at.getY())) - 10, 20, 20),
              0);
}

TEST_F(ObjectiveTest, MetOrFailedFrameLeavesTheArrowWhereItWas) {
    sector->setObjectiveKind(K::DestroyEnemies);
    TestShip* alien = ship(ShipType::AlienScoutShip, 0, kFar);
    frame(kFrameMs);
    ASSERT_TRUE(sector->getArrow().isShown());
    // The alien is taken off the list before it is deleted, so the next frame never reaches a
    // freed ship.
    sector->getShips().remove(alien);
    delete alien;
    frame(kFrameMs);
    // Meeting the objective starts the countdown, yet the arrow keeps the place it had from the
    // frame before.
    EXPECT_GT(sector->getWinTimer(), 0);
    EXPECT_TRUE(sector->getArrow().isShown());

    // With no asteroid base left, docking chapters do not touch the arrow.
    sector->setObjectiveKind(K::DestroyAsteroidBasesThenDock);
    // The scene has no asteroid base, and the arrow is still shown after this frame.
    frame(kFrameMs);
    EXPECT_TRUE(sector->getArrow().isShown());
}

}  // namespace
