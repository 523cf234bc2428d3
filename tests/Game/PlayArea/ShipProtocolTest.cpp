// The play area's exchanges with particular ship classes: wrecks burning
// out, carriers launching, disabled ships towed and docked.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/AlienCapitalShip1.h"
#include "Game/Ships/AlienConstructionBay1.h"
#include "Game/Ships/AlienMillipede.h"
#include "Game/Ships/AlienMotherShip.h"
#include "Game/Ships/AlienSatellite2.h"
#include "Game/Ships/DisabledShip.h"
#include "Game/Ships/EarthCommandShip.h"
#include "Game/Ships/EarthStation.h"
#include "Game/Ships/JovianBaseShip.h"
#include "Game/Ships/SegmentedShip.h"
#include "Game/Ships/SmallSpider.h"
#include "Game/Ships/Spider.h"
#include "support/PlayAreaTest.h"

namespace {

// Frame step in milliseconds; the burn-out bounds below divide 250 ms gaps by it, so 5 * 250 / 16
// = 78 and 6 * 250 / 16 = 93 frames.
const int kFrameMs = 16;

// Every test here starts with the DestroyEnemies objective; TowTest calls this SetUp first and
// then replaces the objective.
class ShipProtocolTest : public PlayAreaTest {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        sector->setObjectiveKind(ObjectiveKind::DestroyEnemies);
    }

    // Builds Kind from the player, the sector, the position and any extra constructor arguments,
    // and appends it to the back of the ship list; it adds no sector map icon, so tests that need
    // one call addEnemy or addAlly themselves.
    template <typename Kind, typename... Extra>
    Kind* place(double x, double y, Extra... extra) {
        auto* ship = new Kind(player.get(), sector.get(), x, y, extra...);
        sector->getShips().push_back(ship);
        return ship;
    }
    // Linear search of the ship list by pointer, used after a kill to tell whether the ship has
    // been removed yet.
    bool isInPlay(const Ship* ship) const {
        const std::list<Ship*>& ships = sector->getShips();
        return std::find(ships.begin(), ships.end(), ship) != ships.end();
    }
    // The explosions started since the count given.
    std::vector<const Explosion*> newExplosions(size_t before) const {
        // The start is clamped to the list size, so if blasts were removed during the frame the
        // advance never runs past end; with before 5 and only 3 blasts left it starts at 3 and
        // returns nothing.
        auto at = sector->getExplosions().begin();
        std::advance(at, std::min(before, sector->getExplosions().size()));
        return std::vector<const Explosion*>(at, sector->getExplosions().end());
    }
    // Counts the blasts in the given slice whose size matches.
    static int countOfSize(const std::vector<const Explosion*>& blasts, ExplosionSize size) {
        return static_cast<int>(
            std::count_if(blasts.begin(), blasts.end(),
                          [size](const Explosion* e) { return e->getSize() == size; }));
    }
    // Puts an 8 by 8 Earth-side player shot with the given damage at (x, y) in the projectile
    // list, so the next frame resolves its hit there.
    void shoot(double x, double y, int damage) {
        auto* shot = new Projectile(player.get(), sector.get(), "bullet1.png", x, y, 8, 8,
                                    Projectile::kEarthSide, Projectile::kPlayerShot);
        shot->setDamage(damage);
        shot->setLifetime(1000);
        sector->getProjectiles().push_back(shot);
    }
};

// Hull 1 and a 1-damage shot kill the capital ship in the first frame; it stays listed with hull
// 0, is scored and loses its icon at once, and its blasts come only in later frames.
TEST_F(ShipProtocolTest, CapitalShipKilledByAShotBurnsOutInSixBlastsThenTwoLargeOnes) {
    auto* capital = place<AlienCapitalShip1>(2700, 2500);
    sector->getSectorMap().addEnemy(capital);
    capital->setHull(1);
    capital->setActive(false);  // it holds its fire
    shoot(2700, 2500, 1);
    frame(kFrameMs);
    ASSERT_TRUE(isInPlay(capital));
    EXPECT_EQ(capital->getHull(), 0);
    EXPECT_EQ(sector->getChapterPoints(), AlienCapitalShip1::kPoints);
    EXPECT_EQ(sector->getSectorMap().findIcon(capital), nullptr);
    EXPECT_TRUE(sector->getExplosions().empty());  // no blast in the frame of the kill
    int mediumBlasts = 0;
    int largeBlasts = 0;
    int frames = 0;
    // The 200-frame cap stops the loop if the wreck is never removed.
    while (isInPlay(capital) && frames < 200) {
        // Taken before each frame, so newExplosions returns only that frame's blasts.
        const size_t before = sector->getExplosions().size();
        frame(kFrameMs);
        ++frames;
        for (const Explosion* blast : newExplosions(before)) {
            const ShpCoord& point = blast->getPosition();
            // Each blast lands within 200 units of where the wreck was placed.
            EXPECT_LT(std::hypot(point.getX() - 2700, point.getY() - 2500), 200);
        }
        mediumBlasts += countOfSize(newExplosions(before), ExplosionSize::Medium);
        largeBlasts += countOfSize(newExplosions(before), ExplosionSize::Large);
        // Large blasts appear only in the frame the ship leaves the list, so a nonzero large count
        // must match its removal.
        EXPECT_EQ(largeBlasts > 0, !isInPlay(capital));
    }
    EXPECT_FALSE(isInPlay(capital));
    // Six medium blasts during the burn, then two large ones at the end.
    EXPECT_EQ(mediumBlasts, 6);
    EXPECT_EQ(largeBlasts, 2);
    EXPECT_EQ(sector->getChapterPoints(), AlienCapitalShip1::kPoints);  // scored once
    // The first blast at once, the others 250 ms apart.
    EXPECT_GE(frames, 5 * 250 / kFrameMs);
    // At 16 ms per frame the burn must take between 78 and 93 frames.
    EXPECT_LE(frames, 6 * 250 / kFrameMs);
}

// The bay gets no map icon and is not made inactive; only its medium blasts are counted until it
// leaves the list.
TEST_F(ShipProtocolTest, StructureBurnsOutInFourBlasts) {
    auto* bay = place<AlienConstructionBay1>(2300, 2500);
    bay->setHull(1);
    shoot(2300, 2500, 1);
    frame(kFrameMs);
    int blasts = 0;
    for (int count = 0; count < 200 && isInPlay(bay); ++count) {
        const size_t before = sector->getExplosions().size();
        frame(kFrameMs);
        blasts += countOfSize(newExplosions(before), ExplosionSize::Medium);
    }
    EXPECT_FALSE(isInPlay(bay));
    EXPECT_EQ(blasts, 4);
}

// Three carriers of different sides each launch one ship within 100 frames.
TEST_F(ShipProtocolTest, LaunchedShipsGoToTheFrontWithTheirIcons) {
    const Ship* mother = place<AlienMotherShip>(1000, 1000);
    const Ship* station = place<EarthStation>(4000, 1000);
    // The two trailing booleans are passed straight to the JovianBaseShip constructor.
    const Ship* jovianBase = place<JovianBaseShip>(1000, 4000, true, true);
    // Launching runs by itself: no fighters or escorts are about.
    std::vector<Ship*> launched;
    for (int count = 0; count < 100 && launched.size() < 3; ++count) {
        // A copy rather than a reference, so ships added during the frame can be found by
        // comparing against it.
        const std::list<Ship*> before = sector->getShips();
        frame(kFrameMs);
        size_t newInFrame = 0;
        for (Ship* ship : sector->getShips()) {
            if (std::find(before.begin(), before.end(), ship) != before.end()) {
                continue;
            }
            // At the front, and not stepped before the next frame.
            EXPECT_LT(std::distance(
                          sector->getShips().begin(),
                          std::find(sector->getShips().begin(), sector->getShips().end(), ship)),
                      3);
            // Age 0 and speed 100 show the new ship was not stepped in the frame that launched it.
            EXPECT_EQ(ship->getAge(), 0);
            EXPECT_DOUBLE_EQ(ship->getSpeed(), 100);
            EXPECT_NE(sector->getSectorMap().findIcon(ship), nullptr);
            // The expected carrier is chosen by type: Earth ships come from the station, Jovian
            // ships from the base, and any other from the mother ship.
            const Ship* carrier = ship->getType() == ShipType::EarthShip    ? station
                                  : ship->getType() == ShipType::JovianShip ? jovianBase
                                                                            : mother;
            EXPECT_EQ(ship->isEarthShip(), carrier->isEarthShip());
            EXPECT_DOUBLE_EQ(ship->getX(), carrier->getX());
            launched.push_back(ship);
            ++newInFrame;
        }
        // Walks the first newInFrame entries of the list and checks each is one of this frame's
        // new ships, so the new ships fill the front exactly.
        auto front = sector->getShips().begin();
        for (size_t i = 0; i < newInFrame; ++i, ++front) {
            EXPECT_EQ(std::count(launched.end() - newInFrame, launched.end(), *front), 1);
        }
    }
    EXPECT_EQ(launched.size(), 3u);
}

// Two satellites, one at the centre and one a further kCentre to the right; after one frame only
// the centre one is captured.
TEST_F(ShipProtocolTest, CapturedSatelliteLeavesWithoutABlastOrPoints) {
    sector->setObjectiveKind(ObjectiveKind::CaptureSatellites);
    auto* captured = place<AlienSatellite2>(kCentre, kCentre);
    auto* other = place<AlienSatellite2>(kCentre + kCentre, kCentre);
    sector->getSectorMap().addEnemy(captured);
    sector->getSectorMap().addEnemy(other);
    frame(kFrameMs);
    ASSERT_TRUE(captured->isCaptured());
    EXPECT_FALSE(other->isCaptured());
    int frames = 0;
    while (isInPlay(captured) && frames < 200) {
        frame(kFrameMs);
        ++frames;
    }
    EXPECT_FALSE(isInPlay(captured));
    EXPECT_GT(frames, 30);  // it swelled and faded first
    EXPECT_TRUE(sector->getExplosions().empty());
    EXPECT_EQ(sector->getChapterPoints(), 0);
    // Only the uncaptured satellite's icon remains.
    EXPECT_EQ(sector->getSectorMap().getIconCount(), 1u);
    EXPECT_EQ(sector->getWinTimer(), 0);  // one is still out there
}

// The spider dies in the first frame and its young are listed after the ships that were already
// there.
TEST_F(ShipProtocolTest, SpiderShotDownLeavesThirtySmallSpidersAfterTheOtherShips) {
    auto* spider = place<Spider>(2700, 2500);
    spider->setActive(false);
    // Placed after the spider, so once the spider is removed this ship must be first in the list.
    auto* other = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 500, 500);
    spider->setHull(1);
    shoot(2700, 2500, 1);
    frame(kFrameMs);
    ASSERT_FALSE(isInPlay(spider));
    const std::vector<Ship*> ships(sector->getShips().begin(), sector->getShips().end());
    // One scout plus thirty small spiders.
    ASSERT_EQ(ships.size(), 31u);
    EXPECT_EQ(ships.front(), other);
    for (size_t i = 1; i < ships.size(); ++i) {
        EXPECT_EQ(ships[i]->getType(), ShipType::SmallSpider);
        // Where the spider was when it went (it had just begun to move).
        EXPECT_EQ(ships[i]->getGraphicCoord(), ships[1]->getGraphicCoord());
        EXPECT_NEAR(ships[i]->getX(), 2700, 1);
        EXPECT_NEAR(ships[i]->getY(), 2500, 1);
        EXPECT_EQ(ships[i]->getAge(), SmallSpider::kStartAgeMs);  // not stepped yet
        EXPECT_NE(sector->getSectorMap().findIcon(ships[i]), nullptr);
    }
    EXPECT_EQ(sector->getChapterPoints(), Spider::kPoints);
}

TEST_F(ShipProtocolTest, ChainSplitsWhereAMemberIsShotDown) {
    // The two trailing null pointers are passed to the AlienMillipede constructor.
    auto* head = place<AlienMillipede>(1000, 1000, nullptr, nullptr);
    std::list<Ship*> segments;
    // Fills a separate list with four members, which are then spliced onto the end of the ship
    // list.
    head->spawnSegments(4, segments);
    const std::vector<Ship*> members(segments.begin(), segments.end());
    sector->getShips().splice(sector->getShips().end(), segments);
    // Only the third cast is checked for null before use.
    auto* second = dynamic_cast<SegmentedShip*>(members[1]);
    auto* third = dynamic_cast<SegmentedShip*>(members[2]);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(third->getLeader(), second);
    second->setHull(1);
    auto* shot =
        new Projectile(player.get(), sector.get(), "bullet1.png", second->getX(), second->getY(), 8,
                       8, Projectile::kEarthSide, Projectile::kShipShot);
    shot->setDamage(1);
    shot->setLifetime(1000);
    sector->getProjectiles().push_back(shot);
    frame(kFrameMs);
    ASSERT_FALSE(isInPlay(second));
    EXPECT_TRUE(third->isHead());
    // After the split the head keeps a single segment, and the third member now leads its own
    // chain.
    EXPECT_EQ(head->getSegments().size(), 1u);
    // Thirty more frames with no checks; they pass only if stepping the chains after the removal
    // neither fails nor crashes.
    for (int count = 0; count < 30; ++count) {
        frame(kFrameMs);  // nothing follows the member that went
    }
}

// The same fixture with the RescueDisabledShips objective, set after the base SetUp so it replaces
// DestroyEnemies.
class TowTest : public ShipProtocolTest {
protected:
    void SetUp() override {
        ShipProtocolTest::SetUp();
        sector->setObjectiveKind(ObjectiveKind::RescueDisabledShips);
    }
};

// Two disabled Earth ships 10 units apart; after one frame only the first is in tow.
TEST_F(TowTest, TouchEngagesOneTowAtATimeAndACarrierTakesItIn) {
    auto* first = place<DisabledShip>(kCentre, kCentre, Ship::kEarthSide, false);
    auto* second = place<DisabledShip>(kCentre + 10, kCentre, Ship::kEarthSide, false);
    sector->getSectorMap().addAlly(first);
    sector->getSectorMap().addAlly(second);
    frame(kFrameMs);
    EXPECT_TRUE(first->isInTow());
    EXPECT_FALSE(second->isInTow());

    // A carrier that the towed ship touches receives it.
    auto* carrier = place<EarthCommandShip>(kCentre, kCentre + 60, false, false);
    // Inactive, so the carrier only receives the towed ship.
    carrier->setActive(false);
    // Up to 10 frames for the towed ship to reach the carrier 60 units below, then up to 200 more
    // for it to dock and leave the list.
    for (int count = 0; count < 10 && !first->hasCarrier(); ++count) {
        frame(kFrameMs);
    }
    ASSERT_TRUE(first->hasCarrier());
    for (int count = 0; count < 200 && isInPlay(first); ++count) {
        frame(kFrameMs);
    }
    EXPECT_FALSE(isInPlay(first));  // docked and gone, without points
    EXPECT_EQ(sector->getChapterPoints(), 0);
    // Only the second disabled ship's icon remains.
    EXPECT_EQ(sector->getSectorMap().getIconCount(), 1u);
}

TEST_F(TowTest, ShipFlyingToACarrierThatIsDestroyedForgetsIt) {
    // The tow and the docking are set up by direct calls rather than by touch, with the carrier
    // 150 units away.
    auto* towed = place<DisabledShip>(kCentre, kCentre, Ship::kEarthSide, false);
    auto* carrier = place<EarthCommandShip>(kCentre + 150, kCentre, false, false);
    carrier->setActive(false);
    towed->engageTractorBeam();
    towed->dockWith(carrier);
    ASSERT_TRUE(towed->hasCarrier());
    carrier->setHull(1);
    // An alien-side shot on the carrier, whose hull is 1, destroys it in the next frame.
    auto* shot = new Projectile(player.get(), sector.get(), "laser1.png", kCentre + 150, kCentre, 8,
                                8, Projectile::kAlienSide, Projectile::kShipShot);
    shot->setDamage(1);
    shot->setLifetime(1000);
    sector->getProjectiles().push_back(shot);
    frame(kFrameMs);
    ASSERT_FALSE(isInPlay(carrier));
    EXPECT_FALSE(towed->hasCarrier());
    // Twenty frames after the loss; the towed ship stays in play and undocked.
    for (int count = 0; count < 20; ++count) {
        frame(kFrameMs);  // the frames after touch nothing of the carrier
    }
    EXPECT_TRUE(isInPlay(towed));
    EXPECT_FALSE(towed->isDocked());
}

}  // namespace
