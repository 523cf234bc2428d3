// Disabled ships: drifting, the tractor beam, the tow behind the player,
// the hand-over to a carrier and docking, a carrier lost on the way, and the
// jovian base ship that fetches them by itself.

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/DisabledShip.h"
#include "Game/Ships/EarthCommandShip.h"
#include "Game/Ships/JovianBaseShip.h"
#include "support/PlayAreaTest.h"

namespace {

const int kFrameMs = 100;
const double kFrameS = 0.1;

class TowTest : public PlayAreaTest {
protected:
    DisabledShip* disabled(double x, double y, bool earthSide = Ship::kEarthSide,
                           bool jovian = false) {
        auto* ship = new DisabledShip(player.get(), sector.get(), x, y, earthSide, jovian);
        sector->getShips().push_back(ship);
        return ship;
    }

    template <typename Carrier>
    Carrier* carrier(double x, double y, bool attacks, bool launches) {
        auto* ship = new Carrier(player.get(), sector.get(), x, y, attacks, launches);
        sector->getShips().push_back(ship);
        return ship;
    }

    // The play area takes a ship out and deletes it.
    void removeShip(Ship* ship) {
        sector->getShips().remove(ship);
        delete ship;
    }
};

TEST_F(TowTest, ADisabledShipDriftsTurningClockwiseAndNothingHitsIt) {
    DisabledShip* ship = disabled(2300, 2300);
    ship->setHeading(90);
    ship->update(kFrameMs, kFrameS);
    EXPECT_NEAR(ship->getHeading(), 88.5, 1e-9);  // 15 degrees per second
    EXPECT_EQ(ship->getGraphicCoord(), ShpCoord(2300, 2300, -10));
    Projectile shot(player.get(), sector.get(), "bullet1.png", 2300, 2300, 8, 8,
                    Projectile::kAlienSide, Projectile::kShipShot);
    EXPECT_FALSE(ship->isHitBy(&shot));
    std::list<ShpCoord> guns;
    ship->getGunPositions(guns);
    EXPECT_TRUE(guns.empty());
    // Its points: centre, nose, tail and beside the tail, along its picture.
    const std::vector<ShpCoord>& points = ship->getCollisionPoints();
    ASSERT_EQ(points.size(), 5u);
    const double angle = 88.5 * M_PI / 180;
    EXPECT_NEAR(std::next(points.begin())->getX(), 2300 + 20 * std::cos(angle), 1e-9);
    EXPECT_NEAR(points.back().getX(), 2300 - 20 * std::cos(angle) + 15 * std::sin(angle), 1e-9);
}

TEST_F(TowTest, TheTractorBeamTowsAnyButAJovianCraft) {
    DisabledShip* earth = disabled(2300, 2300);
    DisabledShip* alien = disabled(2400, 2300, Ship::kAlienSide);
    DisabledShip* jovian = disabled(2600, 2300, Ship::kEarthSide, true);
    earth->engageTractorBeam();
    alien->engageTractorBeam();
    jovian->engageTractorBeam();
    EXPECT_TRUE(earth->isInTow());
    EXPECT_TRUE(alien->isInTow());
    EXPECT_FALSE(jovian->isInTow());
    EXPECT_EQ(jovian->getLength(), 32);
    EXPECT_EQ(jovian->getWidth(), 32);
    EXPECT_EQ(earth->getLength(), 40);
}

// The player at (2500, 2500) heading 0: his tail point is (2480, 2500).
TEST_F(TowTest, InTowItSlidesTowardThePlayersTailAtHisSpeed) {
    player->update(0, 0);
    DisabledShip* ship = disabled(2280, 2500);
    ship->setHeading(30);
    ship->engageTractorBeam();
    ship->update(kFrameMs, kFrameS);  // the player stands still
    EXPECT_EQ(ship->getGraphicCoord(), ShpCoord(2280, 2500, -10));
    player->setSpeed(100);
    ship->update(kFrameMs, kFrameS);
    EXPECT_NEAR(ship->getGraphicCoord().getX(), 2290, 1e-9);
    EXPECT_EQ(ship->getSpeed(), 100);
    EXPECT_EQ(ship->getHeading(), 30);  // it slides; its picture does not turn
    EXPECT_NEAR(std::next(ship->getCollisionPoints().begin())->getX(), 2310, 1e-9);
}

TEST_F(TowTest, HandedToAStillCarrierItClosesAt40AndDocksWithin20) {
    auto* command = carrier<EarthCommandShip>(2500, 2000, false, false);
    DisabledShip* ship = disabled(2500 - 24.5, 2000);
    ship->engageTractorBeam();
    ship->dockWith(command);
    EXPECT_TRUE(ship->hasCarrier());
    ship->update(kFrameMs, kFrameS);  // 4 closer: 20.5 away
    EXPECT_FALSE(ship->isDocked());
    EXPECT_EQ(ship->getSpeed(), 40);
    ship->update(kFrameMs, kFrameS);  // 16.5 away
    EXPECT_TRUE(ship->isDocked());
    EXPECT_FALSE(ship->hasCarrier());
    EXPECT_FALSE(ship->isInTow());
    EXPECT_EQ(ship->getSpeed(), 0);
}

TEST_F(TowTest, DockingWorksAcrossTheSeam) {
    auto* command = carrier<EarthCommandShip>(5, 2000, false, false);
    DisabledShip* ship = disabled(4990, 2000);
    ship->dockWith(command);
    ship->update(kFrameMs, kFrameS);  // 4 closer over the edge: 11 away
    EXPECT_TRUE(ship->isDocked());
}

// Under the sanitizers a followed pointer to the deleted carrier is a
// report; the ship goes back to the player's tail.
TEST_F(TowTest, ACarrierDestroyedOnTheWayIsForgotten) {
    player->update(0, 0);
    player->setSpeed(50);
    auto* command = carrier<EarthCommandShip>(2000, 2500, false, false);
    DisabledShip* ship = disabled(2100, 2500);
    ship->engageTractorBeam();
    ship->dockWith(command);
    ship->update(kFrameMs, kFrameS);
    EXPECT_NEAR(ship->getGraphicCoord().getX(), 2096, 1e-9);
    removeShip(command);
    ship->update(kFrameMs, kFrameS);
    EXPECT_FALSE(ship->hasCarrier());
    EXPECT_TRUE(ship->isInTow());
    EXPECT_NEAR(ship->getGraphicCoord().getX(), 2101, 1e-9);  // toward the tail at 50
    EXPECT_EQ(ship->getSpeed(), 50);

    // Told by the play area as it removes the carrier.
    auto* second = carrier<EarthCommandShip>(2000, 2000, false, false);
    DisabledShip* drifting = disabled(2300, 2300);
    drifting->dockWith(second);
    drifting->forgetCarrier(ship);  // another ship: nothing
    EXPECT_TRUE(drifting->hasCarrier());
    drifting->forgetCarrier(second);
    removeShip(second);
    EXPECT_FALSE(drifting->hasCarrier());
    drifting->update(kFrameMs, kFrameS);  // not in tow: it drifts
    EXPECT_EQ(drifting->getGraphicCoord(), ShpCoord(2300, 2300, -10));
}

TEST_F(TowTest, HandingAShipToAJovianBaseShipStopsItsAttack) {
    auto* base = carrier<JovianBaseShip>(2000, 2000, true, false);
    DisabledShip* ship = disabled(2100, 2000);
    EXPECT_TRUE(base->isAttacking());
    ship->dockWith(base);
    EXPECT_FALSE(base->isAttacking());
}

TEST_F(TowTest, AJovianBaseShipFetchesDisabledShipsThenAttacksAndLaunches) {
    auto* base = carrier<JovianBaseShip>(2000, 2000, false, false);
    DisabledShip* ship = disabled(2000, 2300, Ship::kEarthSide, true);  // due north
    base->update(kFrameMs, kFrameS);
    EXPECT_NEAR(base->getHeading(), 6, 1e-9);  // toward 90 at 60 per second
    EXPECT_EQ(base->getSpeed(), 20);
    base->setPosition(2000, 2285, -10);
    base->update(kFrameMs, kFrameS);  // within 20: taken over
    EXPECT_TRUE(ship->hasCarrier());
    EXPECT_FALSE(base->isAttacking());
    base->update(kFrameMs, kFrameS);  // the ship has a carrier: course kept
    removeShip(ship);
    base->update(kFrameMs, kFrameS);  // none left and one fetched
    EXPECT_TRUE(base->isAttacking());
    EXPECT_TRUE(base->launchesEscortShips());
    base->update(kFrameMs, kFrameS);
    EXPECT_TRUE(base->getHangar().isLaunching());
}

TEST_F(TowTest, ABaseShipThatOnlyReceivedShipsNeverAttacksByItself) {
    auto* base = carrier<JovianBaseShip>(2000, 2000, true, false);
    DisabledShip* ship = disabled(2500, 2500);
    ship->dockWith(base);
    removeShip(ship);
    for (int frame = 0; frame < 5; ++frame) {
        base->update(kFrameMs, kFrameS);
    }
    EXPECT_FALSE(base->isAttacking());
}

// With no alien about, an attacking jovian base ship comes to the player
// and stops within 250 of him; its picture spins whatever its heading.
TEST_F(TowTest, AnAttackingBaseShipWaitsNearThePlayer) {
    auto* base = carrier<JovianBaseShip>(2100, 2500, true, false);
    base->setSpeed(100);
    base->update(kFrameMs, kFrameS);
    EXPECT_EQ(base->getSpeed(), 120);
    EXPECT_EQ(base->getHeading(), 0);
    EXPECT_NEAR(static_cast<GphRect*>(base->getGraphic())->getOrientAngle(), 9, 1e-9);
    base->setPosition(2260, 2500, -10);
    base->update(kFrameMs, kFrameS);
    EXPECT_EQ(base->getSpeed(), 100);  // 240 away: slowing
    EXPECT_NEAR(static_cast<GphRect*>(base->getGraphic())->getOrientAngle(), 18, 1e-9);
}

TEST_F(TowTest, TheJovianBaseShipsDamagePicturesAndHitCircle) {
    const struct {
        int hull;
        unsigned int frame;
    } cases[] = {{100, 0}, {99, 1},  {45, 11}, {44, 12}, {40, 12}, {39, 13}, {34, 13},
                 {33, 14}, {16, 16}, {15, 17}, {10, 17}, {9, 18},  {0, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hull);
        JovianBaseShip base(player.get(), sector.get(), 2500, 2500, false, false);
        base.setHull(c.hull);
        base.update(kFrameMs, kFrameS);
        EXPECT_EQ(base.getGraphicTexture()->getCurrentFrame(), c.frame);
        EXPECT_EQ(base.isSmoking(), c.hull < 100);
    }
    JovianBaseShip base(player.get(), sector.get(), 2500, 2500, false, false);
    Projectile inside(player.get(), sector.get(), "bullet1.png", 2563, 2563, 8, 8,
                      Projectile::kAlienSide, Projectile::kShipShot);
    EXPECT_TRUE(base.isHitBy(&inside));
}

}  // namespace
