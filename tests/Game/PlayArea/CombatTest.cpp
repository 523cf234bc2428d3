// The combat rules of the frame: rams by type and side, which shots pass
// through what, the EMP's reach, kills and their points, and the item the
// last base leaves where its chapter says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "support/PlayAreaTest.h"

namespace {

const int kFrameMs = 16;

// Sets up a sector with the player at the centre and an alien left far off, plus helpers for
// touching ships, still shots and the ship list.
class CombatTest : public PlayAreaTest {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        // An alien far away keeps the chapter from being won.
        addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 500, 500);
        sector->setObjectiveKind(ObjectiveKind::DestroyEnemies);
        player->update(0, 0);  // the ship's hull points
    }

    // A ship right on the player, old enough to touch him.
    TestShip* addTouching(ShipType type, bool earthSide) {
        TestShip* ship = addShip(type, earthSide, kCentre, kCentre);
        // The touch tests are expected to ignore ships younger than this age.
        ship->setAge(600);
        return ship;
    }

    // A shot standing still at a point, fired by the player or by a side.
    Projectile* addShot(double x, double y, bool earthSide, bool playerShot, int damage = 1) {
        // The shot goes straight into the sector's projectile list, so the next frame sees it.
        // Cases that run again delete whatever the list still holds.
        auto* shot = new Projectile(player.get(), sector.get(), "bullet1.png", x, y, 8, 8,
                                    earthSide, playerShot);
        shot->setDamage(damage);
        // A lifetime of 1500 keeps the still shot alive through the frames it is checked in.
        shot->setLifetime(1500);
        sector->getProjectiles().push_back(shot);
        return shot;
    }
    // A destroyed ship is taken out of the sector's list, so membership tells whether a ship was
    // killed.
    bool isInPlay(const Ship* ship) const {
        const std::list<Ship*>& ships = sector->getShips();
        return std::find(ships.begin(), ships.end(), ship) != ships.end();
    }
};

TEST_F(CombatTest, RamsByTypeAndSide) {
    struct Case {
        ShipType type;
        bool earthSide;
        int armorLost;
        // Hull lost, measured from TestShip::kHull. A value of kHull or more means the ram
        // destroys the ship.
        int hullLost;
    };
    const Case cases[] = {
        {ShipType::AlienScoutShip, Ship::kAlienSide, 1, 1},
        {ShipType::AlienAce3, Ship::kAlienSide, 1, 1},
        {ShipType::AlienSatellite1, Ship::kAlienSide, 1, 1},
        {ShipType::AlienComTower, Ship::kAlienSide, 1, 1},
        {ShipType::AlienMine, Ship::kAlienSide, 2, 5},  // 10, stopped at 0
        {ShipType::AlienSatellite2, Ship::kAlienSide, 0, 0},
        {ShipType::AlienFreighter, Ship::kAlienSide, 0, 0},
        {ShipType::AlienSpaceStation, Ship::kAlienSide, 0, 0},
        {ShipType::DisabledShip, Ship::kAlienSide, 0, 0},
        {ShipType::EarthShip, Ship::kEarthSide, 0, 0},
        {ShipType::AlienScoutShip, Ship::kEarthSide, 0, 0},
        // Never touch the player at all.
        {ShipType::AlienMotherShip, Ship::kAlienSide, 0, 0},
        {ShipType::AlienBase, Ship::kAlienSide, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Each case starts from the player's full armour of 5, put back at the centre.
        player->reset();
        player->setPosition(kCentre, kCentre, -10);
        const int timesHit = sector->getTimesHit();
        TestShip* ship = addTouching(c.type, c.earthSide);
        frame(kFrameMs);
        EXPECT_EQ(player->getArmor(), 5 - c.armorLost);
        // timesHit counts rams that cost armour, and only those.
        EXPECT_EQ(sector->getTimesHit(), timesHit + (c.armorLost > 0 ? 1 : 0));
        // A ship that survives is removed and deleted here, so the next case starts with only the
        // far alien from SetUp.
        if (c.hullLost < TestShip::kHull) {
            ASSERT_TRUE(isInPlay(ship));
            EXPECT_EQ(ship->getHull(), TestShip::kHull - c.hullLost);
            // The rammer backs off after a ram exactly when the ram cost the player armour.
            EXPECT_EQ(ship->getCollisionCooldown() > 0, c.armorLost > 0);
            sector->getShips().remove(ship);
            delete ship;
        } else {
            EXPECT_FALSE(isInPlay(ship));
        }
    }
}

TEST_F(CombatTest, RammedMineDiesAndScoresWithTheMultiplier) {
    // The multiplier is scattered on the player, and the first frame collects it before the mine
    // is added.
    sector->scatterPowerups({PowerupKind::Multiplier3}, kCentre, kCentre);
    frame(kFrameMs);
    ASSERT_EQ(sector->getScoreMultiplier(), 3);
    TestShip* mine = addTouching(ShipType::AlienMine, Ship::kAlienSide);
    frame(kFrameMs);
    EXPECT_FALSE(isInPlay(mine));
    // A mine costs 2 armour (5 to 3) and dies. Its points are tripled, and the ram counts as one
    // hit taken.
    EXPECT_EQ(sector->getChapterPoints(), 3 * TestShip::kPoints);
    EXPECT_EQ(player->getArmor(), 3);
    EXPECT_EQ(sector->getTimesHit(), 1);
}

TEST_F(CombatTest, BlinkingPlayerIsNotHurtButTheRammerStillBacksOff) {
    player->changeArmor(-1);
    ASSERT_TRUE(player->isBlinking());
    TestShip* ship = addTouching(ShipType::AlienFighterShip, Ship::kAlienSide);
    frame(kFrameMs);
    // changeArmor(-1) left the player at 4. The ram while blinking takes nothing from either side,
    // yet still sets the cooldown.
    EXPECT_EQ(player->getArmor(), 4);
    EXPECT_EQ(ship->getHull(), TestShip::kHull);
    EXPECT_EQ(sector->getTimesHit(), 0);
    EXPECT_GT(ship->getCollisionCooldown(), 0);
}

TEST_F(CombatTest, BoardingTheLastShipWhenItIsAFreighterWinsAtOnce) {
    sector->setObjectiveKind(ObjectiveKind::BoardFreighter);
    TestShip* freighter = addTouching(ShipType::AlienFreighter, Ship::kAlienSide);
    // While the alien from SetUp is left, the freighter is not the last ship, so no win countdown
    // starts.
    frame(kFrameMs);  // another ship is left
    EXPECT_EQ(sector->getWinTimer(), 0);
    // The front of the list is the alien added in SetUp.
    Ship* other = sector->getShips().front();
    sector->getShips().remove(other);
    delete other;
    // With the freighter now the last ship, the chapter is won in this frame, and the freighter
    // stays in the list.
    frame(kFrameMs);  // boarded before the win step of the same frame
    EXPECT_TRUE(isInPlay(freighter));
    ASSERT_EQ(ends.calls.size(), 1u);
    EXPECT_EQ(ends.calls[0].end, ChapterEndRecorder::End::Won);
}

TEST_F(CombatTest, ShotsPassThroughShipsTheObjectiveSpares) {
    struct Case {
        ShipType type;
        ObjectiveKind kind;
        bool hit;
    };
    // A freighter is spared when it is to be boarded or spared. A station is spared while it is to
    // be docked with. A disabled ship is spared under every objective tried. Other ships are
    // always hit.
    const Case cases[] = {
        {ShipType::AlienFreighter, ObjectiveKind::BoardFreighter, false},
        {ShipType::AlienFreighter, ObjectiveKind::DestroyEnemiesSpareFreighters, false},
        {ShipType::AlienFreighter, ObjectiveKind::DestroyEnemies, true},
        {ShipType::AlienSpaceStation, ObjectiveKind::DestroyAsteroidBasesThenDock, false},
        {ShipType::AlienSpaceStation, ObjectiveKind::ProtectSpaceStation, true},
        {ShipType::DisabledShip, ObjectiveKind::DestroyEnemies, false},
        {ShipType::DisabledShip, ObjectiveKind::RescueDisabledShips, false},
        {ShipType::AlienScoutShip, ObjectiveKind::BoardFreighter, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        sector->setObjectiveKind(c.kind);
        TestShip* target = addShip(c.type, Ship::kAlienSide, 2700, 2600);
        target->setHull(10);
        Projectile* shot = addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
        frame(kFrameMs);
        const std::list<Projectile*>& shots = sector->getProjectiles();
        // A hit uses the shot up, while a spared ship lets it stay in the list.
        EXPECT_EQ(std::find(shots.begin(), shots.end(), shot) == shots.end(), c.hit);
        EXPECT_EQ(target->getHull(), c.hit ? 9 : 10);
        sector->getShips().remove(target);
        delete target;
        // The shots left over are freed and the list emptied, so no stray shot reaches the next
        // case.
        for (Projectile* left : shots) {
            delete left;
        }
        sector->getProjectiles().clear();
    }
}

TEST_F(CombatTest, ShotsHitOnlyTheOtherSideAndThePlayerOnlyAlienOnes) {
    TestShip* alien = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 2700, 2600);
    TestShip* earth = addShip(ShipType::EarthShip, Ship::kEarthSide, 2700, 2600);
    alien->setHull(10);
    earth->setHull(10);
    addShot(2700, 2600, Projectile::kAlienSide, Projectile::kShipShot);
    addShot(2700, 2600, Projectile::kEarthSide, Projectile::kShipShot);
    // An earth-side ship shot on the player passes through. The alien shot of damage 2 takes
    // armour from 5 to 3.
    addShot(kCentre, kCentre, Projectile::kEarthSide, Projectile::kShipShot);
    addShot(kCentre, kCentre, Projectile::kAlienSide, Projectile::kShipShot, 2);
    frame(kFrameMs);
    EXPECT_EQ(alien->getHull(), 9);
    EXPECT_EQ(earth->getHull(), 9);
    EXPECT_EQ(player->getArmor(), 3);
    // Shot damage does not count as a time hit; timesHit counts rams only.
    EXPECT_EQ(sector->getTimesHit(), 0);             // shots do not count
    EXPECT_EQ(sector->getHits(), 0);                 // none was the player's
    // The earth-side shot on the player is left; the other three were used up on their targets.
    EXPECT_EQ(sector->getProjectiles().size(), 1u);  // the friendly one on the player
}

TEST_F(CombatTest, KillsScoreOnlyForThePlayersShotsTimesTheMultiplier) {
    sector->scatterPowerups({PowerupKind::Multiplier2}, kCentre, kCentre);
    frame(kFrameMs);
    TestShip* byPlayer = addShip(ShipType::AlienAce1, Ship::kAlienSide, 2700, 2600);
    TestShip* byWingman = addShip(ShipType::AlienAce2, Ship::kAlienSide, 2300, 2600);
    TestShip* friendLost = addShip(ShipType::EarthShip, Ship::kEarthSide, 2500, 2700);
    for (TestShip* ship : {byPlayer, byWingman, friendLost}) {
        ship->setHull(1);
    }
    // The enemy and the ally get map icons so that their removal on death shows in the icon count.
    sector->getSectorMap().addEnemy(byPlayer);
    sector->getSectorMap().addAlly(friendLost);
    addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
    addShot(2300, 2600, Projectile::kEarthSide, Projectile::kShipShot);
    addShot(2500, 2700, Projectile::kAlienSide, Projectile::kShipShot);
    frame(kFrameMs);
    EXPECT_FALSE(isInPlay(byPlayer));
    EXPECT_FALSE(isInPlay(byWingman));
    EXPECT_FALSE(isInPlay(friendLost));
    // Three kills, but only the player's shot scores: 2 × kPoints under the Multiplier2.
    EXPECT_EQ(sector->getChapterPoints(), 2 * TestShip::kPoints);
    EXPECT_EQ(sector->getHits(), 1);
    // Only a power-up the kill may have dropped is left on the map.
    const std::list<Powerup*>& powerups = sector->getPowerups();
    const auto floating = std::count_if(powerups.begin(), powerups.end(),
                                        [](const Powerup* p) { return !p->isCollected(); });
    // All three ship icons are gone. What is left are the icons of the power-ups still floating,
    // including any the kill dropped.
    EXPECT_EQ(sector->getSectorMap().getIconCount(), static_cast<size_t>(floating));
}

TEST_F(CombatTest, WreckScoresOnceStaysInPlayAndUsesUpLaterShots) {
    TestShip* capital = addShip(ShipType::AlienCapitalShip1, Ship::kAlienSide, 2700, 2600);
    capital->setHull(1);
    addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
    frame(kFrameMs);
    ASSERT_TRUE(isInPlay(capital));
    // A capital ship at hull 0 stays in play as a wreck, and its points are scored once.
    EXPECT_EQ(capital->getHull(), 0);
    EXPECT_EQ(sector->getChapterPoints(), TestShip::kPoints);
    Projectile* later = addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
    frame(kFrameMs);
    const std::list<Projectile*>& shots = sector->getProjectiles();
    // The wreck still takes shots. The later one is used up, and it counts as a hit (2 in all)
    // without scoring again.
    EXPECT_EQ(std::find(shots.begin(), shots.end(), later), shots.end());
    EXPECT_EQ(sector->getChapterPoints(), TestShip::kPoints);
    EXPECT_EQ(sector->getHits(), 2);
}

TEST_F(CombatTest, LastBaseLeavesThePlasmaCannonItemWhereTheChapterSaysAndNothingElse) {
    for (bool leavesItem : {true, false}) {
        SCOPED_TRACE(leavesItem);
        // The old sector is destroyed before a new one is made for each round, so the bases and
        // items of the last round do not carry over.
        sector.reset();
        sector =
            std::make_unique<Sector>(nullptr, &ends, player.get(), Difficulty::Normal, kChapter);
        sector->setObjectiveKind(ObjectiveKind::DestroyBasesCollectItem);
        sector->setLastBaseLeavesItem(leavesItem);
        TestShip* first = addShip(ShipType::AlienBase, Ship::kAlienSide, 2700, 2600);
        TestShip* last = addShip(ShipType::AlienBase, Ship::kAlienSide, 2300, 2600);
        first->setHull(1);
        last->setHull(1);
        addShot(2700, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
        frame(kFrameMs);
        ASSERT_FALSE(isInPlay(first));
        // Killing the first base leaves no objective item, because another base is left.
        EXPECT_EQ(sector->getObjectiveItem(), nullptr);
        const size_t before = sector->getPowerups().size();
        addShot(2300, 2600, Projectile::kEarthSide, Projectile::kPlayerShot);
        frame(kFrameMs);
        ASSERT_FALSE(isInPlay(last));
        Powerup* item = sector->getObjectiveItem();
        if (leavesItem) {
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getKind(), PowerupKind::PlasmaCannon);
            EXPECT_TRUE(item->isPersistent());
            // The item lies where the last base died, at depth -20, and is added last to the
            // power-ups with an icon on the map.
            EXPECT_EQ(item->getGraphicCoord(), ShpCoord(2300, 2600, -20));
            EXPECT_EQ(sector->getPowerups().size(), before + 1);
            EXPECT_EQ(sector->getPowerups().back(), item);
            EXPECT_NE(sector->getSectorMap().findIcon(item), nullptr);
        } else {
            EXPECT_EQ(item, nullptr);
        }
    }
}

TEST_F(CombatTest, ShipKilledByAShotBlastsBySizeOfShip) {
    struct Case {
        ShipType type;
        bool earthSide;
        int explosions;
        ExplosionSize size;
    };
    const Case cases[] = {
        {ShipType::AlienScoutShip, Ship::kAlienSide, 1, ExplosionSize::Small},
        {ShipType::AlienMine, Ship::kAlienSide, 1, ExplosionSize::Small},
        {ShipType::AlienAssaultShip, Ship::kAlienSide, 1, ExplosionSize::Medium},
        {ShipType::AlienFreighter, Ship::kAlienSide, 1, ExplosionSize::Medium},
        {ShipType::AlienBase, Ship::kAlienSide, 1, ExplosionSize::Medium},
        {ShipType::AlienComTower, Ship::kAlienSide, 1, ExplosionSize::Medium},
        {ShipType::EarthStation, Ship::kEarthSide, 1, ExplosionSize::Medium},
        {ShipType::JovianShip, Ship::kEarthSide, 1, ExplosionSize::Small},
        {ShipType::AlienCapitalShip2, Ship::kAlienSide, 0, ExplosionSize::Large},
        {ShipType::AlienGeothermalPlant, Ship::kAlienSide, 0, ExplosionSize::Large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TestShip* target = addShip(c.type, c.earthSide, 2700, 2600);
        target->setHull(1);
        // The shot comes from the other side of the target, so it is sure to hit.
        addShot(2700, 2600, !c.earthSide, Projectile::kShipShot);
        const size_t before = sector->getExplosions().size();
        frame(kFrameMs);
        ASSERT_EQ(sector->getExplosions().size(), before + c.explosions);
        if (c.explosions > 0) {
            EXPECT_EQ(sector->getExplosions().back()->getSize(), c.size);
            // The blast sits at the ship's place at depth -10.
            EXPECT_EQ(sector->getExplosions().back()->getPosition(), ShpCoord(2700, 2600, -10));
        } else {
            // No blast is made, and the wreck stays in the list, so the test removes and frees it.
            sector->getShips().remove(target);  // the wreck, made by no class that burns out
            delete target;
        }
    }
}

TEST_F(CombatTest, RamsThatDestroyBlastAtTheShipAndThePlayer) {
    // Two armour is exactly what a mine's ram takes, so the player is destroyed.
    player->setArmor(2);
    TestShip* mine = addTouching(ShipType::AlienMine, Ship::kAlienSide);
    frame(kFrameMs);
    ASSERT_TRUE(player->isDestroyed());
    ASSERT_FALSE(isInPlay(mine));
    // The player's blast, then the mine's.
    ASSERT_EQ(sector->getExplosions().size(), 2u);
    EXPECT_EQ(sector->getExplosions().front()->getSize(), ExplosionSize::Small);
    // The explosions list holds the player's small blast first and the mine's medium blast after
    // it.
    EXPECT_EQ(sector->getExplosions().back()->getSize(), ExplosionSize::Medium);
}

class EmpTest : public CombatTest {
protected:
    // Sets the EMP off and runs the player into the next frame, so that the
    // ring has a radius when the play area looks at it.
    double startEmp() {
        // Arming the EMP and pressing fire starts it within one frame. Releasing the key and
        // updating the player once more gives the ring a radius above zero.
        player->setEmp(true);
        player->onKeyDown(' ');
        frame(kFrameMs);
        player->onKeyUp(' ');
        player->update(kFrameMs, kFrameMs / 1000.0);
        EXPECT_TRUE(player->isEmpActive());
        return player->getEmpRadius();
    }
    // Runs only the sector's update, without the extra player update that startEmp does.
    void playAreaFrame() { sector->update(kFrameMs, kFrameMs / 1000.0); }
};

TEST_F(EmpTest, StunsAlienShipsStrictlyInsideItsRing) {
    const double radius = startEmp();
    ASSERT_GT(radius, 1);
    TestShip* onRing =
        addShip(ShipType::AlienScoutShip, Ship::kAlienSide, kCentre + radius, kCentre);
    TestShip* inside =
        addShip(ShipType::AlienScoutShip, Ship::kAlienSide, kCentre, kCentre - radius + 0.5);
    TestShip* diagonal = addShip(ShipType::AlienScoutShip, Ship::kAlienSide,
                                 kCentre + radius * 0.75, kCentre + radius * 0.75);
    TestShip* earth = addShip(ShipType::EarthShip, Ship::kEarthSide, kCentre + 1, kCentre);
    TestShip* centipede = addShip(ShipType::AlienCentipede, Ship::kAlienSide, kCentre + 1, kCentre);
    TestShip* plant =
        addShip(ShipType::AlienGeothermalPlant, Ship::kAlienSide, kCentre, kCentre + 1);
    TestShip* capital =
        addShip(ShipType::AlienCapitalShip1, Ship::kAlienSide, kCentre, kCentre + 1);
    playAreaFrame();
    EXPECT_FALSE(onRing->isStunned());
    EXPECT_TRUE(inside->isStunned());
    EXPECT_FALSE(diagonal->isStunned());  // in the square, outside the circle
    EXPECT_FALSE(earth->isStunned());
    EXPECT_FALSE(centipede->isStunned());
    EXPECT_FALSE(plant->isStunned());
    // Of the ships tried, earth ships, the centipede and the geothermal plant are never stunned,
    // while a capital ship is.
    EXPECT_TRUE(capital->isStunned());
    // One blast of the EMP's look on each ship it stunned; none again.
    EXPECT_EQ(sector->getExplosions().size(), 2u);
    for (const Explosion* blast : sector->getExplosions()) {
        EXPECT_TRUE(blast->isEmp());
        EXPECT_EQ(blast->getSize(), ExplosionSize::Small);
    }
    // A second frame must not add blasts for ships already stunned.
    playAreaFrame();
    EXPECT_EQ(sector->getExplosions().size(), 2u);
}

}  // namespace
