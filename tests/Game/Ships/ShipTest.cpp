// The ship base: hits and collisions, the player's ram gates, the standard
// volley, turning, hull and stun, speeds.

#include "Game/Ships/Ship.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <sstream>

#include "Base/Gph/GphRect.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "support/PlayAreaTest.h"
#include "support/TestMixer.h"

namespace {

class ShipTest : public PlayAreaTest {
protected:
    // The owner defaults to the fixture's player; tests pass their own player to try another
    // difficulty.
    std::unique_ptr<TestShip> ship(ShipType type, bool earthSide, double x, double y,
                                   Player* owner = nullptr) {
        return std::make_unique<TestShip>(owner != nullptr ? owner : player.get(), sector.get(),
                                          type, earthSide, x, y);
    }

    std::unique_ptr<Projectile> shotAt(double x, double y, bool earthSide) {
        // An 8 by 8 ship shot at (x, y) for the given side, to probe hit tests without firing.
        return std::make_unique<Projectile>(player.get(), sector.get(), "bullet1.png", x, y, 8, 8,
                                            earthSide, Projectile::kShipShot);
    }

    // One fire request answered; the shots made.
    std::list<Projectile*> fireOnce(TestShip& firing) {
        std::list<Projectile*> shots;
        // Raises the request that fire answers; the tests then check that answering clears it.
        firing.setFiring(true);
        firing.fire(shots);
        return shots;
    }

    static void freeShots(std::list<Projectile*>& shots) {
        // The shots fire hands back are freed here by the test, and the list is cleared so it can
        // be reused.
        for (Projectile* shot : shots) {
            delete shot;
        }
        shots.clear();
    }
};

// An earth ship 40 by 30 at (2500, 2500): its box is 2480..2520 by 2485..2515.
TEST_F(ShipTest, ShotsHitOnTheEdgeOfTheBoxAndNeverTheirOwnSide) {
    std::unique_ptr<TestShip> target = ship(ShipType::EarthShip, Ship::kEarthSide, 2500, 2500);
    const struct {
        double x, y;
        bool hit;
    } cases[] = {{2500, 2500, true},    {2480, 2500, true},     {2520, 2515, true},
                 {2480, 2485, true},    {2520.01, 2500, false}, {2500, 2484.99, false},
                 {2479.99, 2515, false}};
    // Both edges count as inside: x 2480 and 2520, y 2485 and 2515 hit, while 0.01 beyond any edge
    // misses.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(target->isHitBy(shotAt(c.x, c.y, Projectile::kAlienSide).get()), c.hit);
        // The same points never hit when the shot is on the ship's own side.
        EXPECT_FALSE(target->isHitBy(shotAt(c.x, c.y, Projectile::kEarthSide).get()));
    }
    std::unique_ptr<TestShip> atSeam = ship(ShipType::AlienScoutShip, Ship::kAlienSide, 4990, 10);
    // The shot is 15 away in x and 15 in y, each across the seam (4990 to 5005, 10 to -5), and
    // still hits.
    EXPECT_TRUE(atSeam->isHitBy(shotAt(5, 4995, Projectile::kEarthSide).get()));
    EXPECT_FALSE(atSeam->isHitBy(shotAt(5, 4995, Projectile::kAlienSide).get()));
}

TEST_F(ShipTest, CollisionPointsMustLieStrictlyInsideTheBox) {
    std::unique_ptr<TestShip> target =
        ship(ShipType::AlienBomberShip, Ship::kAlienSide, 2500, 2500);
    std::unique_ptr<TestShip> other = ship(ShipType::EarthShip, Ship::kEarthSide, 0, 0);
    const struct {
        ShpCoord point;
        bool collides;
    } cases[] = {{{2480, 2500, -10}, false},
                 {{2500, 2515, -10}, false},
                 {{2480.5, 2500, -10}, true},
                 {{2519, 2514, -10}, true},
                 {{2600, 2600, -10}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.getX() << "," << c.point.getY());
        // The first point is far from the target, so each case turns on the second: one point
        // strictly inside is enough, while points on the edge such as x 2480 or y 2515 are not.
        other->setCollisionPoints({ShpCoord(0, 0, -10), c.point});
        EXPECT_EQ(target->collidesWith(other.get()), c.collides);
    }
    // Across the seam.
    std::unique_ptr<TestShip> atSeam =
        ship(ShipType::AlienBomberShip, Ship::kAlienSide, 4995, 2500);
    other->setCollisionPoints({ShpCoord(5, 2500, -10)});
    // The point at x 5 is 10 from 4995 across the seam.
    EXPECT_TRUE(atSeam->collidesWith(other.get()));
}

TEST_F(ShipTest, ThePlayerIsTouchedOnlyByGrownShipsOutOfTheirCooldown) {
    player->update(0, 0);  // the player's hull points around (2500, 2500)
    std::unique_ptr<TestShip> rammer = ship(ShipType::AlienScoutShip, Ship::kAlienSide, 2500, 2500);
    // The age must exceed 500: 500 does not touch and 501 does.
    rammer->setAge(500);
    EXPECT_FALSE(rammer->collidesWithPlayer(player.get()));
    rammer->setAge(501);
    EXPECT_TRUE(rammer->collidesWithPlayer(player.get()));

    rammer->startCollisionCooldown();
    // The cooldown starts at 500 and blocks contact until it reaches 0.
    EXPECT_EQ(rammer->getCollisionCooldown(), 500);
    EXPECT_FALSE(rammer->collidesWithPlayer(player.get()));
    // The amount is negative: 500 - 499 leaves 1, still blocking.
    rammer->reduceCollisionCooldown(-499);
    EXPECT_FALSE(rammer->collidesWithPlayer(player.get()));
    rammer->reduceCollisionCooldown(-30);
    // 1 - 30 stops at 0 rather than going below, and a further reduction keeps it there.
    EXPECT_EQ(rammer->getCollisionCooldown(), 0);
    EXPECT_TRUE(rammer->collidesWithPlayer(player.get()));
    rammer->reduceCollisionCooldown(-30);
    EXPECT_EQ(rammer->getCollisionCooldown(), 0);

    rammer->placeAt(2600, 2500);
    EXPECT_FALSE(rammer->collidesWithPlayer(player.get()));  // nose at 2520, box from 2580
    rammer->placeAt(2500, 2500);
    player->setDestroyed(true);
    // A destroyed player is not touched, even by a grown ship on top of it.
    EXPECT_FALSE(rammer->collidesWithPlayer(player.get()));
    player->setDestroyed(false);

    const struct {
        ShipType type;
        bool touches;
    } types[] = {{ShipType::AlienMotherShip, false},
                 {ShipType::AlienAssaultShip, false},
                 {ShipType::Spider, false},
                 {ShipType::AlienCapitalShip2, false},
                 {ShipType::AlienCapitalShip1, false},
                 {ShipType::AlienCapitalShip3, false},
                 {ShipType::AlienBase, false},
                 {ShipType::AlienMine, true},
                 {ShipType::AlienCentipede, true},
                 {ShipType::EarthShip, true}};
    // Each ship is made on the alien side with age 1000, so only its type decides: the large types
    // never touch the player, while the mine, centipede and earth ship do.
    for (const auto& c : types) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::unique_ptr<TestShip> each = ship(c.type, Ship::kAlienSide, 2500, 2500);
        each->setAge(1000);
        EXPECT_EQ(each->collidesWithPlayer(player.get()), c.touches);
    }
}

TEST_F(ShipTest, OnScreenMeansStrictlyWithin800By600OfThePlayer) {
    const struct {
        double x, y;
        bool onScreen;
    } cases[] = {{3299, 2500, true},
                 {3300, 2500, false},
                 {2500, 1901, true},
                 {2500, 1900, false},
                 {1701, 3099, true}};
    // On screen needs less than 800 in x and less than 600 in y from the player at (2500, 2500):
    // 3299 and 1901 pass, 3300 and 1900 fail, and (1701, 3099) passes on both.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(ship(ShipType::AlienScoutShip, Ship::kAlienSide, c.x, c.y)->isOnScreen(),
                  c.onScreen);
    }
    player->setPosition(4900, 2500, -10);
    // From 4900 the ship at 600 is 700 away across the seam, so it is on screen.
    EXPECT_TRUE(ship(ShipType::AlienScoutShip, Ship::kAlienSide, 600, 2500)->isOnScreen());
}

struct ShotCase {
    const char* what;
    ShipType type;
    bool earthSide;
    Difficulty difficulty;
    double size;
    int damage;
};

TEST_F(ShipTest, AVolleyMakesOneShotPerGunOfTheSidesKind) {
    // Heavy shots are 16 wide with damage 2, light ones 8 with damage 1; the earth side fires
    // light ones whatever its type, and the base fires light ones only on easy.
    const ShotCase cases[] = {
        {"earth ship", ShipType::EarthShip, Ship::kEarthSide, Difficulty::Normal, 8, 1},
        {"earth side of any type", ShipType::AlienCentipede, Ship::kEarthSide, Difficulty::Normal,
         8, 1},
        {"alien fighter", ShipType::AlienFighterShip, Ship::kAlienSide, Difficulty::Normal, 8, 1},
        {"centipede", ShipType::AlienCentipede, Ship::kAlienSide, Difficulty::Normal, 16, 2},
        {"millipede", ShipType::AlienMillipede, Ship::kAlienSide, Difficulty::Normal, 16, 2},
        {"space station", ShipType::AlienSpaceStation, Ship::kAlienSide, Difficulty::Normal, 16, 2},
        {"com tower", ShipType::AlienComTower, Ship::kAlienSide, Difficulty::Normal, 16, 2},
        {"base on normal", ShipType::AlienBase, Ship::kAlienSide, Difficulty::Normal, 16, 2},
        {"base on hard", ShipType::AlienBase, Ship::kAlienSide, Difficulty::Hard, 16, 2},
        {"base on easy", ShipType::AlienBase, Ship::kAlienSide, Difficulty::Easy, 8, 1},
        {"spider fires its own way", ShipType::Spider, Ship::kAlienSide, Difficulty::Normal, 8, 1},
    };
    for (const ShotCase& c : cases) {
        SCOPED_TRACE(c.what);
        Player owner(nullptr, c.difficulty);
        std::unique_ptr<TestShip> gunner = ship(c.type, c.earthSide, 2500, 2500, &owner);
        gunner->setHeading(90);
        gunner->setSpeed(50);
        // Two guns at x 2510 and 2490; the volley has one shot per gun, in the order of the gun
        // list, at each gun's x.
        gunner->setGuns({ShpCoord(2510, 2520, -10), ShpCoord(2490, 2520, -10)});
        std::list<Projectile*> shots = fireOnce(*gunner);
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_EQ(shots.front()->getX(), 2510);
        EXPECT_EQ(shots.back()->getX(), 2490);
        for (Projectile* shot : shots) {
            EXPECT_EQ(shot->getLength(), c.size);
            EXPECT_EQ(shot->getWidth(), c.size);
            EXPECT_EQ(shot->getDamage(), c.damage);
            EXPECT_EQ(shot->isFriendly(), c.earthSide);
            EXPECT_FALSE(shot->isPlayerShot());
            EXPECT_FALSE(shot->getHoming());
            EXPECT_EQ(shot->getHeading(), 90);
            // Shots take the ship's heading but a speed of 350 regardless of the ship's own 50.
            EXPECT_EQ(shot->getSpeed(), 350);
        }
        // A ship's shot lives 1500 ms, in view or not.
        EXPECT_EQ(shots.front()->update(1500, 0), 0);
        // update returns 0 while the shot lives and -1 once 1500 ms have passed: one ms more ends
        // it.
        EXPECT_EQ(shots.front()->update(1, 0), -1);
        EXPECT_FALSE(gunner->isFiring());
        // Firing clears the request and restarts the time since the last shot.
        EXPECT_EQ(gunner->getMsSinceShot(), 0);
        freeShots(shots);
    }
}

// Off screen two requests in three are only heard; every one is heard.
TEST_F(ShipTest, OffScreenEveryThirdRequestMakesAVolleyAndEveryOneIsHeard) {
    TestMixer mixer;
    ASSERT_TRUE(mixer.isOpen());
    std::unique_ptr<TestShip> far = ship(ShipType::AlienScoutShip, Ship::kAlienSide, 500, 500);
    std::unique_ptr<TestShip> near = ship(ShipType::AlienScoutShip, Ship::kAlienSide, 2600, 2600);
    // The far ship at (500, 500) is off screen from the player; only its third and sixth requests
    // make a shot.
    const size_t farVolleys[] = {0, 0, 1, 0, 0, 1};
    for (size_t request = 0; request < 6; ++request) {
        SCOPED_TRACE(request);
        TestMixer::silence();
        far->addMsSinceShot(100);
        std::list<Projectile*> shots = fireOnce(*far);
        EXPECT_EQ(shots.size(), farVolleys[request]);
        // One sound plays for every request, with or without shots.
        EXPECT_EQ(TestMixer::playingChannels(), 1);
        EXPECT_FALSE(far->isFiring());
        EXPECT_EQ(far->getMsSinceShot(), 0);
        freeShots(shots);

        TestMixer::silence();
        shots = fireOnce(*near);
        // The near ship, on screen, fires on every request although the test never advances its
        // timer.
        EXPECT_EQ(shots.size(), 1u);
        EXPECT_EQ(TestMixer::playingChannels(), 1);
        freeShots(shots);
    }

    // No gun: no shot and no sound, and the request is answered.
    TestMixer::silence();
    near->setGuns({});
    std::list<Projectile*> shots = fireOnce(*near);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(TestMixer::playingChannels(), 0);
    EXPECT_FALSE(near->isFiring());

    // An inactive ship does not answer at all.
    near->placeAt(2600, 2600);
    near->setActive(false);
    shots = fireOnce(*near);
    EXPECT_TRUE(shots.empty());
    EXPECT_EQ(TestMixer::playingChannels(), 0);
    // The request stays raised because an inactive ship does not answer it.
    EXPECT_TRUE(near->isFiring());
}

TEST_F(ShipTest, TurningKeepsTheHeadingInAFullCircle) {
    std::unique_ptr<TestShip> turning = ship(ShipType::AlienScoutShip, Ship::kAlienSide, 0, 0);
    // The time to turn two degrees at the ship's turn rate, so each turn below moves exactly 2.
    const double twoDegrees = 2 / TestShip::kTurnRateDegPerS;
    turning->setHeading(359);
    // Left adds degrees and wraps: 359 + 2 gives 1; right subtracts, and 1 - 2 wraps back to 359.
    turning->turnLeft(twoDegrees);
    EXPECT_NEAR(turning->getHeading(), 1, 1e-9);
    turning->turnRight(twoDegrees);
    EXPECT_NEAR(turning->getHeading(), 359, 1e-9);
    // The rectangle's orientation follows the heading.
    EXPECT_NEAR(turning->getShipRect()->getOrientAngle(), 359, 1e-9);

    turning->setHeading(400);  // stored as given
    EXPECT_EQ(turning->getHeading(), 400);
    EXPECT_DOUBLE_EQ(turning->getHeadingRadians(), 400 * M_PI / 180);
    turning->turnRight(twoDegrees);
    // A heading set out of range is turned without wrapping: 400 - 2 is 398.
    EXPECT_NEAR(turning->getHeading(), 398, 1e-9);
}

// At 90 degrees per second a frame of 0.1 s turns 9 degrees. Headings are
// compared modulo 360: a bearing within reach across 0 is reached, not
// overshot; a heading beyond a full turn steers like its image in [0, 360).
TEST_F(ShipTest, TurningTowardABearingTakesTheShorterWayAndStopsOnIt) {
    const struct {
        double heading, bearing, after;
    } cases[] = {{0, 90, 9},          {90, 0, 81},     {0, 180, 9},     {180, 0, 189},
                 {85, 90, 90},        {95, 90, 90},    {355, 10, 4},    {5, 350, 356},
                 {45, 45, 45},        {359, 0.5, 0.5}, {0.5, 359, 359}, {359.9, 0.5, 0.5},
                 {0.5, 359.9, 359.9}, {360, 0, 360},   {450, 90, 450},  {355, 3, 3},
                 {354, 2, 2},         {450, 100, 99},  {450, 10, 81},   {-5, 0, 0}};
    std::unique_ptr<TestShip> turning = ship(ShipType::AlienAce2, Ship::kAlienSide, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heading << " toward " << c.bearing);
        turning->setHeading(c.heading);
        // Worked cases: 355 toward 10 is 15 the short way up, so 9 reaches 364, kept as 4; 450
        // toward 100 reads 450 as 90, 10 short, so it ends at 99; 360 toward 0 is already there
        // and stays 360.
        turning->turnToward(c.bearing, 0.1);
        EXPECT_NEAR(turning->getHeading(), c.after, 1e-9);
    }
}

TEST_F(ShipTest, HullAndStunRules) {
    std::unique_ptr<TestShip> hit = ship(ShipType::AlienAce1, Ship::kAlienSide, 0, 0);
    hit->setHull(2);
    hit->stun();
    EXPECT_TRUE(hit->isStunned());
    hit->changeHull(-2);  // exactly 0: the stun stays
    EXPECT_EQ(hit->getHull(), 0);
    EXPECT_TRUE(hit->isStunned());

    hit->setHull(2);
    hit->changeHull(-3);  // below 0: hull 0 and no stun
    EXPECT_EQ(hit->getHull(), 0);
    EXPECT_FALSE(hit->isStunned());
    hit->stun();  // a ship without hull is not stunned
    EXPECT_FALSE(hit->isStunned());
    EXPECT_EQ(hit->getMaxHull(), TestShip::kHull);
    EXPECT_EQ(hit->getPoints(), TestShip::kPoints);

    // A stun lasts 8 seconds of play and slows the ship meanwhile.
    hit->setHull(1);
    hit->stun();
    hit->setSpeed(100);
    // One frame of 0.25 s takes the timer from 8 to 7.75 and halves the speed, 100 to 50.
    EXPECT_TRUE(hit->updateStun(0.25));
    EXPECT_DOUBLE_EQ(hit->getStunTimer(), 7.75);
    EXPECT_DOUBLE_EQ(hit->getSpeed(), 50);
    // Eight seconds of play in all.
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_TRUE(hit->updateStun(0.25));
    }
    // After the 30 frames the timer holds 0.25 s, so the ship is still stunned.
    EXPECT_TRUE(hit->isStunned());
    hit->setSpeed(50);
    EXPECT_TRUE(hit->updateStun(0.25));
    // The frame that uses up the timer returns true and sets it to exactly 0; the next returns
    // false.
    EXPECT_EQ(hit->getStunTimer(), 0);
    EXPECT_DOUBLE_EQ(hit->getSpeed(), 50);  // the last frame does not slow it
    EXPECT_FALSE(hit->updateStun(0.25));
}

TEST_F(ShipTest, SpeedChangesStopAtTheirLimitsAndLeaveSpeedsBeyondThem) {
    std::unique_ptr<TestShip> moving = ship(ShipType::AlienScoutShip, Ship::kAlienSide, 0, 0);
    // Acceleration is 200 a second here: one second from rest gives 200, then the speed stops at
    // the top speed.
    moving->accelerate(1.0);
    EXPECT_EQ(moving->getSpeed(), 200);
    moving->accelerate(1.0);
    EXPECT_EQ(moving->getSpeed(), TestShip::kMaxSpeed);
    moving->accelerate(1.0);
    EXPECT_EQ(moving->getSpeed(), TestShip::kMaxSpeed);
    // A top speed lowered below the current speed does not pull it down: accelerate leaves it as
    // it is.
    moving->setMaxSpeed(100);
    moving->accelerate(1.0);
    EXPECT_EQ(moving->getSpeed(), TestShip::kMaxSpeed);
    moving->decelerate(1.0);
    EXPECT_EQ(moving->getSpeed(), 50);
    moving->decelerate(1.0);
    // Deceleration stops at 0 rather than going negative.
    EXPECT_EQ(moving->getSpeed(), 0);
}

TEST_F(ShipTest, DifficultyChangesTheTopSpeedOrTheFireInterval) {
    const struct {
        Difficulty difficulty;
        double maxSpeed;
        int fireInterval;
    } cases[] = {{Difficulty::Easy, TestShip::kEasyMaxSpeed, TestShip::kFireIntervalMs},
                 {Difficulty::Normal, TestShip::kMaxSpeed, TestShip::kFireIntervalMs},
                 {Difficulty::Hard, TestShip::kMaxSpeed, TestShip::kHardFireIntervalMs}};
    // Easy changes only the top speed, hard only the fire interval, and normal keeps both.
    for (const auto& c : cases) {
        SCOPED_TRACE(difficultyNumber(c.difficulty));
        Player owner(nullptr, c.difficulty);
        std::unique_ptr<TestShip> made =
            ship(ShipType::AlienScoutShip, Ship::kAlienSide, 0, 0, &owner);
        EXPECT_EQ(made->getMaxSpeed(), c.maxSpeed);
        EXPECT_EQ(made->getFireInterval(), c.fireInterval);
    }
}

TEST_F(ShipTest, ShipsAreNeverSaved) {
    std::unique_ptr<TestShip> made = ship(ShipType::AlienScoutShip, Ship::kAlienSide, 0, 0);
    std::istringstream in("1 2 3 4 5 1 </SPRITE>");
    std::ostringstream out;
    // read and write both refuse with -1 and leave the streams and the ship alone: nothing is
    // consumed, nothing written, and x stays 0.
    EXPECT_EQ(made->read(in), -1);
    EXPECT_EQ(made->write(out), -1);
    EXPECT_EQ(in.tellg(), 0);
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(made->getX(), 0);
}

}  // namespace
