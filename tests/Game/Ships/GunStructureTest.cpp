// The static gun structures: aiming without turning the picture, the reach
// of their fire, the tower's gun ports, hit circles, the station's looks.

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <vector>

#include "Base/Gph/GphObject.h"
#include "Game/Ships/AlienBase.h"
#include "Game/Ships/AlienComTower.h"
#include "Game/Ships/AlienSpaceStation.h"
#include "Game/Ships/BearingArc.h"
#include "RosterShips.h"

namespace {

// Every structure here stands at the centre of the sector, built with the fixture's player and
// sector unless a test passes its own owner.
class GunStructureTest : public RosterTest {
protected:
    // Passing another Player lets a case pick the difficulty; the default is the fixture's player.
    std::unique_ptr<Probe<AlienBase>> base(Player* owner = nullptr) {
        return std::make_unique<Probe<AlienBase>>(owner != nullptr ? owner : player.get(),
                                                  sector.get(), kCentre, kCentre);
    }
    std::unique_ptr<AlienComTower> tower() {
        return std::make_unique<AlienComTower>(player.get(), sector.get(), kCentre, kCentre);
    }
    std::unique_ptr<AlienSpaceStation> station(int variant) {
        return std::make_unique<AlienSpaceStation>(player.get(), sector.get(), variant, kCentre,
                                                   kCentre);
    }
};

// An arc holds both its ends, and one whose start is larger than its end wraps through 0: {310,
// 50} holds 310 to 360 and 0 to 50, while {10, 110} holds neither 9.99 nor 350.
TEST_F(GunStructureTest, ArcsHoldBothEndsAndMayPassThroughNorth) {
    const BearingArc ahead = {310, 50};
    const BearingArc left = {10, 110};
    for (double bearing : {310.0, 359.9, 0.0, 50.0}) {
        EXPECT_TRUE(ahead.holds(bearing)) << bearing;
    }
    for (double bearing : {50.1, 180.0, 309.9}) {
        EXPECT_FALSE(ahead.holds(bearing)) << bearing;
    }
    EXPECT_TRUE(left.holds(10));
    EXPECT_TRUE(left.holds(110));
    EXPECT_FALSE(left.holds(9.99));
    EXPECT_FALSE(left.holds(350));
}

// The heading follows the target, the picture stays upright, and the
// volley leaves the centre along the heading.
TEST_F(GunStructureTest, AStructureAimsItsGunsNotItsPicture) {
    // The difficulty picks the lasers: 8 long with damage 1 on easy, 16 with damage 2 otherwise;
    // every speed is 300.
    const struct {
        const char* what;
        Difficulty difficulty;
        double size;
        int damage;
    } cases[] = {{"easy: light lasers", Difficulty::Easy, 8, 1},
                 {"normal: heavy lasers", Difficulty::Normal, 16, 2},
                 {"hard: heavy lasers", Difficulty::Hard, 16, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Player owner(nullptr, c.difficulty);
        // The sector is rebuilt for each case with the local owner; the gun and the sector are
        // reset at the end of the loop body, before the owner whose address they were given goes
        // out of scope.
        sector = std::make_unique<Sector>(nullptr, nullptr, &owner, c.difficulty, kChapter);
        owner.setPosition(kCentre + 300, kCentre + 100, -10);
        owner.update(0, 0);
        std::unique_ptr<Probe<AlienBase>> gun = base(&owner);
        const int interval = gun->getFireInterval();
        // An update of exactly the fire interval turns the heading to atan2(100, 300), about 18.43
        // degrees, but asks for no shot; one more millisecond does.
        gun->update(interval, interval / 1000.0);
        EXPECT_NEAR(gun->getHeading(), std::atan2(100, 300) * 180 / M_PI, 1e-9);
        EXPECT_EQ(gun->getGraphic()->getOrientAngle(), 0);
        EXPECT_FALSE(gun->isFiring());  // the interval must be exceeded
        gun->update(1, 0.001);
        ASSERT_TRUE(gun->isFiring());
        std::list<Projectile*> shots;
        gun->fire(shots);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots.front()->getX(), kCentre);
        EXPECT_EQ(shots.front()->getY(), kCentre);
        EXPECT_EQ(shots.front()->getHeading(), gun->getHeading());
        EXPECT_EQ(shots.front()->getLength(), c.size);
        EXPECT_EQ(shots.front()->getDamage(), c.damage);
        EXPECT_EQ(shots.front()->getSpeed(), 300);
        freeShots(shots);
        gun.reset();
        sector.reset();
    }
}

// Strictly within 400 along x and 300 along y.
TEST_F(GunStructureTest, StructuresFireOnlyAtTargetsInReach) {
    // The window is strict: 399 east fires and 400 does not. The heading follows the target even
    // out of reach, so (1000, -1000) still turns it to 315.
    const struct {
        double dx, dy;
        bool fires;
        double heading;
    } cases[] = {{399, 0, true, 0},     {400, 0, false, 0},       {-399, 0, true, 180},
                 {0, 299, true, 90},    {0, 300, false, 90},      {0, -299, true, 270},
                 {0, -300, false, 270}, {1000, -1000, false, 315}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        std::unique_ptr<Probe<AlienBase>> gun = base();
        placePlayer(kCentre + c.dx, kCentre + c.dy);
        run(*gun, 3, 1000);
        EXPECT_EQ(gun->isFiring(), c.fires);
        EXPECT_NEAR(gun->getHeading(), c.heading, 1e-9);
    }
}

TEST_F(GunStructureTest, TheNearestEnemyShipIsTheTargetBeforeThePlayer) {
    placePlayer(kCentre + 300, kCentre);
    // The earth ship 200 below is nearer than the player 300 east, so the gun turns to 270 rather
    // than 0.
    addShip(ShipType::EarthShip, Ship::kEarthSide, kCentre, kCentre - 200);
    std::unique_ptr<Probe<AlienBase>> gun = base();
    gun->update(16, 0.016);
    EXPECT_EQ(gun->getHeading(), 270);
}

// For 8 seconds of play the structure keeps its heading and asks for no
// shot; its time since the last shot stands still.
TEST_F(GunStructureTest, AStunnedStructureHoldsItsAimAndFire) {
    std::unique_ptr<Probe<AlienBase>> gun = base();
    placePlayer(kCentre + 300, kCentre);
    // 500 ms aimed east sets the time since the last shot to 500 before the stun.
    gun->update(500, 0.5);
    gun->stun();
    placePlayer(kCentre, kCentre + 200);
    // 31 frames of 250 ms make 7750 ms: still stunned, so the move of the player to the north
    // changes neither heading nor shot time.
    run(*gun, 31, 250);
    EXPECT_TRUE(gun->isStunned());
    EXPECT_EQ(gun->getHeading(), 0);
    EXPECT_EQ(gun->getMsSinceShot(), 500);
    EXPECT_FALSE(gun->isFiring());
    gun->update(250, 0.25);  // 8 s
    EXPECT_FALSE(gun->isStunned());
    gun->update(600, 0.6);
    EXPECT_EQ(gun->getHeading(), 90);
    EXPECT_TRUE(gun->isFiring());
}

// Each port covers 50 degrees either side of its direction; both ends
// count, so a bearing in an overlap fires two ports.
TEST_F(GunStructureTest, TheTowerFiresFromThePortsFacingTheTarget) {
    struct Port {
        double x, y;
    };
    // Each port is an offset from the centre, listed in the order getGunPositions gives them; a
    // target at (200, 200), bearing 45, lies in the arcs of both the east and the upper right
    // port.
    const struct {
        double dx, dy;
        std::vector<Port> ports;
    } cases[] = {
        {300, 0, {{60, 0}}},   {200, 200, {{60, 0}, {30, 47}}},    {0, 250, {{30, 47}, {-30, 47}}},
        {-300, 0, {{-60, 0}}}, {0, -250, {{-30, -47}, {30, -47}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        std::unique_ptr<AlienComTower> gun = tower();
        placePlayer(kCentre + c.dx, kCentre + c.dy);
        // 501 ms exceeds the interval, so one update both aims and asks for a volley.
        gun->update(501, 0.501);
        ASSERT_TRUE(gun->isFiring());
        std::list<ShpCoord> guns;
        gun->getGunPositions(guns);
        ASSERT_EQ(guns.size(), c.ports.size());
        auto port = c.ports.begin();
        for (const ShpCoord& point : guns) {
            EXPECT_EQ(point, ShpCoord(kCentre + port->x, kCentre + port->y, -10));
            ++port;
        }
        std::list<Projectile*> shots;
        gun->fire(shots);
        ASSERT_EQ(shots.size(), c.ports.size());
        EXPECT_EQ(shots.front()->getLength(), 16);
        EXPECT_EQ(shots.front()->getDamage(), 2);
        freeShots(shots);

        // Ports are listed only while a volley is asked for, so after fire the list comes back
        // empty.
        gun->update(1, 0.001);  // no request: no port
        guns.clear();
        gun->getGunPositions(guns);
        EXPECT_TRUE(guns.empty());
    }
}

TEST_F(GunStructureTest, TheTowerIsHitNearItsCentreAndNeverTouched) {
    std::unique_ptr<AlienComTower> gun = tower();
    // The hit circle's edge lies between 43.84, the distance of (31, 31), which hits, and 44,
    // which misses.
    const struct {
        double dx, dy;
        bool hits;
    } shots[] = {{43, 0, true}, {44, 0, false}, {31, 31, true}, {32, 31, false}, {0, -43.9, true}};
    for (const auto& s : shots) {
        SCOPED_TRACE(testing::Message() << s.dx << ", " << s.dy);
        EXPECT_EQ(
            gun->isHitBy(shotAt(kCentre + s.dx, kCentre + s.dy, Projectile::kEarthSide).get()),
            s.hits);
    }
    // A shot from the alien side never hits it, and the player touching its centre does not count
    // as a collision.
    EXPECT_FALSE(gun->isHitBy(shotAt(kCentre, kCentre, Projectile::kAlienSide).get()));
    placePlayer(kCentre, kCentre);
    EXPECT_FALSE(gun->collidesWithPlayer(player.get()));
}

// The damaged look shows a picture for the hull left; the plain look keeps
// its one picture. Both smoke from the first loss of hull.
TEST_F(GunStructureTest, TheStationShowsItsDamageInItsFirstLookOnly) {
    // The rows fit one more picture for each 16 hull lost from 200: 199 to 184 show 1, 183 shows
    // 2, 103 shows 7, 39 shows 11, and nothing goes past 11 even at 0.
    const std::vector<std::pair<int, unsigned int>> damaged = {
        {200, 0}, {199, 1}, {184, 1}, {183, 2}, {104, 6}, {103, 7}, {40, 10}, {39, 11}, {0, 11}};
    std::unique_ptr<AlienSpaceStation> first = station(AlienSpaceStation::kDamagedLook);
    std::unique_ptr<AlienSpaceStation> plain = station(AlienSpaceStation::kPlainLook);
    for (const auto& step : damaged) {
        SCOPED_TRACE(step.first);
        first->setHull(step.first);
        plain->setHull(step.first);
        first->update(16, 0.016);
        plain->update(16, 0.016);
        EXPECT_EQ(shownFrame(*first), step.second);
        // The plain look always shows picture 12 whatever its hull.
        EXPECT_EQ(shownFrame(*plain), 12u);
        EXPECT_EQ(first->isSmoking(), step.first < 200);
        EXPECT_EQ(plain->isSmoking(), step.first < 200);
    }
}

// Every point of the 200 by 200 box lies within 190 of the centre.
TEST_F(GunStructureTest, TheStationIsHitAnywhereInItsBoxAndCanBeTouched) {
    // The hit box spans 100 either way of the centre, both corners included, so 101 to the right
    // misses.
    std::unique_ptr<AlienSpaceStation> target = station(AlienSpaceStation::kDamagedLook);
    EXPECT_TRUE(
        target->isHitBy(shotAt(kCentre + 100, kCentre + 100, Projectile::kEarthSide).get()));
    EXPECT_TRUE(
        target->isHitBy(shotAt(kCentre - 100, kCentre - 100, Projectile::kEarthSide).get()));
    EXPECT_FALSE(target->isHitBy(shotAt(kCentre + 101, kCentre, Projectile::kEarthSide).get()));
    placePlayer(kCentre + 50, kCentre);
    EXPECT_TRUE(target->collidesWithPlayer(player.get()));

    std::list<ShpCoord> guns;
    // After 1001 ms it asks to fire, from a single gun at its centre.
    target->update(1001, 1.001);
    target->getGunPositions(guns);
    EXPECT_EQ(guns, std::list<ShpCoord>{ShpCoord(kCentre, kCentre, -10)});
    EXPECT_TRUE(target->isFiring());
}

}  // namespace
