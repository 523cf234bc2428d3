// Asteroids: drifting and orbiting motion, the hit and touch tests of the
// round and flat rocks and of bases, breaking up, and drawing across the
// play area's edge.

#include "Game/PlayArea/Asteroid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>

#include "Game/PlayAreaCore/Projectile.h"
#include "support/LogCapture.h"
#include "support/PlayAreaTest.h"

namespace {

using AsteroidPtr = std::unique_ptr<Asteroid>;

// Adds to the play-area fixture helpers that make a rock of a wanted kind, a shot, a placed player
// ship, and that free the raw pieces breakUp hands back.
class AsteroidTest : public PlayAreaTest {
protected:
    // A drifting rock of the kind, drawn from the random kinds.
    AsteroidPtr drifting(int kind, int size, int x, int y) {
        // createDrifting picks the kind itself, so rocks are made and dropped until one of the
        // wanted kind comes out. Each rejected rock is freed when its unique_ptr leaves the loop
        // body. A kind createDrifting never yields would loop forever.
        for (;;) {
            AsteroidPtr rock(
                Asteroid::createDrifting(sector.get(), player.get(), x, y, size, nullptr));
            if (rock->getKind() == kind) {
                return rock;
            }
        }
    }
    // The shot is 8 by 8, from the earth side, and a player shot unless told otherwise. The caller
    // owns it, and it is never put in the sector's projectile list, so frames do not move or
    // remove it.
    std::unique_ptr<Projectile> shotAt(double x, double y, bool playerShot = true) {
        return std::make_unique<Projectile>(player.get(), sector.get(), "bullet1.png", x, y, 8, 8,
                                            Projectile::kEarthSide, playerShot);
    }
    // The player's ship at (x, y) facing +x, its hull points placed.
    void placePlayer(double x, double y) {
        player->setHeading(0);
        player->setPosition(x, y, -10);
        // A zero-time update places the hull points for the new position and heading without
        // moving the ship. The touch tests below read those points, so this call has to follow
        // setPosition.
        player->update(0, 0);
    }
    // Straight distance with no wrap, so callers pass a coordinate already near (x, y), for
    // example one brought there by the wrap's offset.
    static double distance(const ShpCoord& a, double x, double y) {
        return std::hypot(a.getX() - x, a.getY() - y);
    }
    // breakUp hands back raw pointers the caller owns. Clearing after the deletes lets the same
    // list be filled again, as the orbiting half of
    // WholeUnitsForDriftingPiecesAndOrbitsForOrbitingOnes does.
    static void freeAll(std::list<Asteroid*>& rocks) {
        for (Asteroid* rock : rocks) {
            delete rock;
        }
        rocks.clear();
    }
};

TEST_F(AsteroidTest, DriftingRocksFlyStraightAtTheirSpeedSpinAndWrap) {
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal}) {
        player->setDifficulty(difficulty);
        for (int count = 0; count < 30; ++count) {
            AsteroidPtr rock(Asteroid::createDrifting(sector.get(), player.get(), 4990, 20,
                                                      Asteroid::kMedium, nullptr));
            // Speeds fall in [25, 75) on Easy and [50, 150) on Normal, so the upper bound is three
            // times the slowest.
            const double slowest = difficulty == Difficulty::Easy ? 25 : 50;
            EXPECT_GE(rock->getSpeed(), slowest);
            EXPECT_LT(rock->getSpeed(), slowest * 3);
            EXPECT_GE(rock->getHeading(), 0);
            EXPECT_LT(rock->getHeading(), 360);
            EXPECT_GE(std::fabs(rock->getSpinSpeed()), 10);
            EXPECT_LE(std::fabs(rock->getSpinSpeed()), 59);
            EXPECT_EQ(rock->getHits(), 1);
            // A drifting rock is one hit from breaking and lies at depth -1000.
            EXPECT_EQ(rock->getZ(), -1000);

            // Starting at x 4990, about half the headings carry the rock past 5000 in the half
            // second. For example, heading 0 at speed 50 gives 4990 + 25 = 5015, which the wrap
            // turns into 15. Comparing against the wrapped point tests both the straight step and
            // the wrap.
            rock->update(0.5);
            // Headings are in degrees, so they are turned into radians for cos and sin.
            const double angle = rock->getHeading() * M_PI / 180;
            ShpCoord expected;
            sector->getWrap().point(ShpCoord(4990 + std::cos(angle) * rock->getSpeed() * 0.5,
                                             20 + std::sin(angle) * rock->getSpeed() * 0.5, -1000),
                                    expected);
            EXPECT_NEAR(rock->getX(), expected.getX(), 1e-6);
            EXPECT_NEAR(rock->getY(), expected.getY(), 1e-6);
        }
    }
}

TEST_F(AsteroidTest, AFlatRockTurnsItsPictureAtItsSpin) {
    AsteroidPtr rock = drifting(3, Asteroid::kLarge, 1000, 1000);
    const ShpCoord before = rock->getCoord();
    // At speed 0 only the spin acts, and two seconds of spin leave the coordinate unchanged: the
    // turn is in the picture, not the position.
    rock->setSpeed(0);
    rock->update(2);
    EXPECT_EQ(rock->getCoord(), before);
    // The lopsided rock's circles turn with its picture: seen through a
    // shot that hits only the front circle before the turn.
    AsteroidPtr lopsided = drifting(Asteroid::kLopsidedKind, Asteroid::kMedium, 1000, 1000);
    lopsided->setSpeed(0);
    // The shot at (1004, 1024) is 17 from the front circle's centre (1004, 1007), inside its
    // radius of 18. The second shot mirrors it through the rock's centre, to (996, 976). That
    // point is 13.45 from the rear circle's centre (987, 986), outside its radius of 11, so before
    // the turn it misses.
    std::unique_ptr<Projectile> shot = shotAt(1000 + 4, 1000 + 7 + 17);
    std::unique_ptr<Projectile> turned = shotAt(1000 - 4, 1000 - 7 - 17);
    ASSERT_TRUE(lopsided->isHitBy(shot.get()));
    ASSERT_FALSE(lopsided->isHitBy(turned.get()));
    // 180 degrees over the spin's size in degrees per second. fabs is taken because the spin may
    // run either way. For example, a spin of -30 gives 6 s.
    const double halfTurnS = 180 / std::fabs(lopsided->getSpinSpeed());
    // After half a turn the front circle sits at (996, 993), 17 from the second shot. The rear
    // circle moves to (1013, 1014), 13.45 from the first shot, so the two results swap.
    lopsided->update(halfTurnS);
    EXPECT_FALSE(lopsided->isHitBy(shot.get()));
    EXPECT_TRUE(lopsided->isHitBy(turned.get()));
}

TEST_F(AsteroidTest, OrbitingRocksCircleTheCentreWithinTheirBounds) {
    for (int count = 0; count < 20; ++count) {
        AsteroidPtr rock(
            Asteroid::createOrbiting(sector.get(), player.get(), Asteroid::kSmall, 0, 0));
        ASSERT_TRUE(rock->isOrbiting());
        EXPECT_GE(rock->getOrbitRadius(), 800);
        EXPECT_LT(rock->getOrbitRadius(), 2500);
        // With 0, 0 given, the rock is expected on a circle of radius 800 up to 2500 about (2500,
        // 2500), and the straight speed stays 0.
        EXPECT_NEAR(distance(rock->getCoord(), 2500, 2500), rock->getOrbitRadius(), 1e-6);
        EXPECT_EQ(rock->getSpeed(), 0);

        // A minute and a half of 16 ms frames: the radius swings between 800
        // and 2500, passing a bound by at most one frame's step (under 0.5).
        double lowest = rock->getOrbitRadius();
        double highest = rock->getOrbitRadius();
        double previousAngle = std::atan2(rock->getY() - 2500, rock->getX() - 2500);
        // 5600 frames of 0.016 s give 89.6 s.
        for (int frame = 0; frame < 5600; ++frame) {
            rock->update(0.016);
            lowest = std::min(lowest, rock->getOrbitRadius());
            highest = std::max(highest, rock->getOrbitRadius());
            ShpCoord nearCentre;
            // The rock may have wrapped away from the centre. offset gives its image nearest
            // (2500, 2500), so the plain distance and atan2 below measure the true orbit.
            sector->getWrap().offset(ShpCoord(2500, 2500, 0), rock->getCoord(), nearCentre);
            ASSERT_NEAR(distance(nearCentre, 2500, 2500), rock->getOrbitRadius(), 1e-6);
            const double angle = std::atan2(nearCentre.getY() - 2500, nearCentre.getX() - 2500);
            // The step is folded into [0, 180] so that crossing ±180 counts as small. For example,
            // 179° to -179° gives a raw 358, which becomes 2.
            double step = std::fabs(angle - previousAngle) * 180 / M_PI;
            step = std::min(step, 360 - step);
            // The angular speed must stay between 1.5 and 5.1 degrees a second. At 16 ms that is
            // 0.024 to 0.0816 degrees a frame, with 1e-9 of slack for rounding.
            ASSERT_GE(step, 1.5 * 0.016 - 1e-9);
            ASSERT_LE(step, 5.1 * 0.016 + 1e-9);
            previousAngle = angle;
        }
        // The radius may pass a bound by at most one frame's change, taken here as 0.5.
        EXPECT_GE(lowest, 800 - 0.5);
        EXPECT_LE(highest, 2500 + 0.5);
    }
}

TEST_F(AsteroidTest, AnOrbitPlacedByItsPointAndOneInsideTheInnerBoundTurnsOutward) {
    const struct {
        double x, y, radius, angleDeg;
    } placed[] = {{3500, 2500, 1000, 0},
                  {2500, 3400, 900, 90},
                  {2500, 1600, 900, 270},
                  {1500, 1500, std::hypot(1000, 1000), 225}};
    for (const auto& place : placed) {
        AsteroidPtr rock(Asteroid::createOrbiting(sector.get(), player.get(), Asteroid::kMedium,
                                                  place.x, place.y));
        EXPECT_NEAR(rock->getOrbitRadius(), place.radius, 1e-9);
        EXPECT_NEAR(rock->getX(), place.x, 1e-9);
        EXPECT_NEAR(rock->getY(), place.y, 1e-9);
    }
    for (int count = 0; count < 10; ++count) {
        AsteroidPtr rock(
            Asteroid::createOrbiting(sector.get(), player.get(), Asteroid::kMedium, 2900, 2500));
        // The first update starts the motion, and only after it is the radius taken as the
        // baseline.
        rock->update(0.1);
        double radius = rock->getOrbitRadius();
        for (int frame = 0; frame < 10; ++frame) {
            rock->update(0.1);
            EXPECT_GE(rock->getOrbitRadius(), radius);
            radius = rock->getOrbitRadius();
        }
    }
}

// The collision radius of each kind and size, and of the base.
struct RadiusCase {
    int kind;
    int size;
    double radius;
};
// Sample kinds and sizes with the collision radius getCollisionRadius is expected to give for
// each.
const RadiusCase kRadii[] = {{0, 0, 14}, {0, 1, 23}, {0, 2, 40}, {1, 0, 17}, {1, 2, 30},
                             {2, 1, 24}, {3, 0, 12}, {3, 2, 22}, {4, 1, 17}, {5, 2, 22}};

TEST_F(AsteroidTest, ShotsHitInsideTheCircleOnlyAndAcrossTheEdge) {
    for (const RadiusCase& rock : kRadii) {
        SCOPED_TRACE(testing::Message() << "kind " << rock.kind << " size " << rock.size);
        AsteroidPtr asteroid = drifting(rock.kind, rock.size, 4990, 2500);
        EXPECT_EQ(asteroid->getCollisionRadius(), rock.radius);
        const double r = rock.radius;
        const struct {
            double dx, dy;
        } shots[] = {{r - 0.5, 0}, {0, -(r - 0.5)},    {r, 0},
                     {r + 0.5, 0}, {0.8 * r, 0.8 * r}, {0.6 * r, 0.6 * r}};
        // A point exactly at r misses, so a hit needs a distance strictly below the radius.
        const bool expected[] = {true, true, false, false, false, true};
        for (size_t index = 0; index < std::size(shots); ++index) {
            // The rock straddles the right edge: x past 5000 is shot at from
            // the left side.
            double x = 4990 + shots[index].dx;
            // The rock at 4990 crosses 5000. A shot point past 5000 is moved to its place on the
            // left: with r 40 and dx 39.5, 5029.5 becomes 29.5.
            x = x > 5000 ? x - 5000 : x;
            std::unique_ptr<Projectile> shot = shotAt(x, 2500 + shots[index].dy);
            EXPECT_EQ(asteroid->isHitBy(shot.get()), expected[index]) << index;
        }
    }
}

TEST_F(AsteroidTest, TheLopsidedRockIsHitOnlyInItsTwoCircles) {
    // Unturned, its front circle (radius 18 at size 1) lies 4 ahead and 7
    // left of its centre and its rear circle (radius 11) 13 behind and 14
    // right.
    AsteroidPtr rock = drifting(Asteroid::kLopsidedKind, Asteroid::kMedium, 1000, 1000);
    // The whole lopsided rock reports 25, yet a hit is decided by its two circles alone.
    EXPECT_EQ(rock->getCollisionRadius(), 25);
    const struct {
        double x, y;
        bool hit;
    } shots[] = {{1004 + 17.5, 1007, true},
                 {1004 + 18.5, 1007, false},
                 {987 - 10.5, 986, true},
                 {987 - 11.5, 986, false},
                 {1000 + 24.5, 1000 - 20, false}};
    for (const auto& case_ : shots) {
        std::unique_ptr<Projectile> shot = shotAt(case_.x, case_.y);
        EXPECT_EQ(rock->isHitBy(shot.get()), case_.hit) << case_.x << ", " << case_.y;
    }
}

TEST_F(AsteroidTest, ThePlayerTouchesWithHullPointsInsideTheCircleUnlessBlinking) {
    AsteroidPtr rock = drifting(Asteroid::kRoundKind, Asteroid::kLarge, 4990, 2500);
    // Facing +x its tail is 20 behind its centre.
    placePlayer(4990 - 40 - 19, 2500);  // tail 39 from the rock's centre
    EXPECT_TRUE(rock->collides(player.get()));
    placePlayer(4990 - 40 - 21, 2500);  // the whole box outside the square
    EXPECT_FALSE(rock->collides(player.get()));
    // Box corner inside the square, no hull point inside the circle.
    placePlayer(4990 - 50, 2500 + 50);
    EXPECT_FALSE(rock->collides(player.get()));
    // From across the right edge.
    placePlayer(4990 + 59 - 5000, 2500);  // nose 39 from the rock's image
    EXPECT_TRUE(rock->collides(player.get()));
    // Losing armour starts the blinking. While it lasts, collides reports no touch even with the
    // same placement.
    player->changeArmor(-1);
    ASSERT_TRUE(player->isBlinking());
    EXPECT_FALSE(rock->collides(player.get()));
}

TEST_F(AsteroidTest, OtherShipsTouchEveryRockButABase) {
    for (int kind : {Asteroid::kRoundKind, 2, Asteroid::kLopsidedKind}) {
        SCOPED_TRACE(kind);
        AsteroidPtr rock = drifting(kind, Asteroid::kLarge, 3000, 3000);
        // The test ship's tail is 20 behind its centre; it faces +x.
        TestShip* ship = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 3000, 3000);
        EXPECT_TRUE(rock->collidesWith(ship));
        // The ship at (3100, 3000) is 100 from the rock's centre, and the test expects that to be
        // out of reach for every kind tried.
        ship->placeAt(3100, 3000);
        EXPECT_FALSE(rock->collidesWith(ship));
    }
    AsteroidPtr base(Asteroid::createBase(sector.get(), player.get(), 3000, 3000));
    TestShip* ship = addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 3000, 3000);
    // A base ignores other ships but still collides with the player at the same spot.
    EXPECT_FALSE(base->collidesWith(ship));
    placePlayer(3000, 3000);
    EXPECT_TRUE(base->collides(player.get()));
}

TEST_F(AsteroidTest, ALargeRockBreaksIntoFourSmallerOnesThrownAroundTheShot) {
    AsteroidPtr large(Asteroid::createDrifting(sector.get(), player.get(), 1000, 2000,
                                               Asteroid::kLarge, nullptr));
    // The rock stands still, so the pieces' speeds come from the break-up alone.
    large->setSpeed(0);
    std::unique_ptr<Projectile> shot = shotAt(0, 0);
    // The shot's heading is the middle of the fan the pieces fly in: here [-60, 120).
    shot->setHeading(30);
    std::list<Asteroid*> pieces;
    large->breakUp(shot.get(), pieces);
    ASSERT_EQ(pieces.size(), 4u);
    // The pieces come in order at ±15 from (1000, 2000): upper left, upper right, lower left,
    // lower right.
    const double places[][2] = {{985, 2015}, {1015, 2015}, {985, 1985}, {1015, 1985}};
    int index = 0;
    for (Asteroid* piece : pieces) {
        EXPECT_EQ(piece->getSize(), Asteroid::kMedium);
        EXPECT_FALSE(piece->isOrbiting());
        EXPECT_EQ(piece->getX(), places[index][0]);
        EXPECT_EQ(piece->getY(), places[index][1]);
        EXPECT_GE(piece->getHeading(), 30 - 90);
        EXPECT_LT(piece->getHeading(), 30 + 90);
        EXPECT_GE(piece->getSpeed(), 50);
        EXPECT_LT(piece->getSpeed(), 150);
        ++index;
    }

    // A medium rock's pieces lie 7 away; hit by a ship they fly anywhere;
    // the smallest leaves nothing.
    std::list<Asteroid*> smallest;
    // A medium piece at (985, 2015) breaks into small ones 7 away, the first at (978, 2022).
    // nullptr stands for a break with no shot.
    pieces.front()->breakUp(nullptr, smallest);
    ASSERT_EQ(smallest.size(), 4u);
    EXPECT_EQ(smallest.front()->getSize(), Asteroid::kSmall);
    EXPECT_EQ(smallest.front()->getX(), 985 - 7);
    EXPECT_EQ(smallest.front()->getY(), 2015 + 7);
    bool beyondTheFan = false;
    // Ten break-ups with no shot must between them give at least one heading of 120 or more,
    // outside the fan a 30° shot would allow.
    for (int count = 0; count < 10; ++count) {
        std::list<Asteroid*> more;
        pieces.back()->breakUp(nullptr, more);
        for (Asteroid* piece : more) {
            beyondTheFan = beyondTheFan || piece->getHeading() >= 120;
        }
        freeAll(more);
    }
    EXPECT_TRUE(beyondTheFan);
    std::list<Asteroid*> nothing;
    smallest.front()->breakUp(shot.get(), nothing);
    EXPECT_TRUE(nothing.empty());
    // The pieces here come from breakUp and are not owned by any unique_ptr, so they are freed by
    // hand. large is freed by its own pointer.
    freeAll(smallest);
    freeAll(pieces);
}

TEST_F(AsteroidTest, WholeUnitsForDriftingPiecesAndOrbitsForOrbitingOnes) {
    AsteroidPtr drifting(Asteroid::createDrifting(sector.get(), player.get(), 1000, 2000,
                                                  Asteroid::kMedium, nullptr));
    drifting->setSpeed(0.5);
    // 0.5 a second for 1.5 s moves the rock 0.75 units, leaving a fractional coordinate.
    drifting->update(1.5);  // off whole units
    std::list<Asteroid*> pieces;
    drifting->breakUp(nullptr, pieces);
    // Drifting pieces are placed from the truncated centre. For example, x 1000.6 gives 1000 - 7 =
    // 993 for the first piece.
    const double x = std::trunc(drifting->getX()) - 7;
    for (Asteroid* piece : pieces) {
        EXPECT_EQ(piece->getX() - std::trunc(piece->getX()), 0);
    }
    EXPECT_EQ(pieces.front()->getX(), x);
    freeAll(pieces);

    AsteroidPtr orbiting(
        Asteroid::createOrbiting(sector.get(), player.get(), Asteroid::kLarge, 3600.5, 2500));
    orbiting->breakUp(nullptr, pieces);
    ASSERT_EQ(pieces.size(), 4u);
    EXPECT_EQ(pieces.front()->getSize(), Asteroid::kMedium);
    for (Asteroid* piece : pieces) {
        EXPECT_TRUE(piece->isOrbiting());
        EXPECT_NEAR(distance(piece->getCoord(), 2500, 2500), piece->getOrbitRadius(), 1e-9);
    }
    EXPECT_NEAR(pieces.front()->getX(), 3600.5 - 15, 1e-9);
    EXPECT_NEAR(pieces.front()->getY(), 2500 + 15, 1e-9);
    freeAll(pieces);
}

TEST_F(AsteroidTest, ABaseStandsStillTakesTwentyHitsAndBreaksIntoDriftingRocks) {
    AsteroidPtr base(Asteroid::createBase(sector.get(), player.get(), 1200.0, 1300.0));
    EXPECT_TRUE(base->isBase());
    EXPECT_EQ(base->getKind(), Asteroid::kBaseKind);
    EXPECT_EQ(base->getSize(), Asteroid::kLarge);
    EXPECT_EQ(base->getHits(), 20);
    EXPECT_EQ(base->getCollisionRadius(), 35);
    // Three seconds of update leave a base exactly where it was made, at depth -1000.
    base->update(3);
    EXPECT_EQ(base->getCoord(), ShpCoord(1200, 1300, -1000));
    // From 20 hits, -19 leaves 1, the same count a drifting rock starts with.
    base->changeHits(-19);
    EXPECT_EQ(base->getHits(), 1);
    std::list<Asteroid*> pieces;
    base->breakUp(nullptr, pieces);
    ASSERT_EQ(pieces.size(), 4u);
    for (Asteroid* piece : pieces) {
        EXPECT_EQ(piece->getSize(), Asteroid::kMedium);
        EXPECT_FALSE(piece->isBase());
        EXPECT_FALSE(piece->isOrbiting());
    }
    freeAll(pieces);
}

TEST_F(AsteroidTest, ASizeOutsideTheThreeIsLoggedAndTakenAsTheNearest) {
    LogCapture log;
    AsteroidPtr tooLarge(
        Asteroid::createDrifting(sector.get(), player.get(), 100, 100, 3, nullptr));
    AsteroidPtr tooSmall(Asteroid::createOrbiting(sector.get(), player.get(), -1, 0, 0));
    // Sizes outside the range are clamped to the nearest one: 3 becomes kLarge and -1 becomes
    // kSmall. Each clamp logs one message containing "Asteroid size".
    EXPECT_EQ(tooLarge->getSize(), Asteroid::kLarge);
    EXPECT_EQ(tooSmall->getSize(), Asteroid::kSmall);
    EXPECT_EQ(log.count("Asteroid size"), 2);
}

TEST_F(AsteroidTest, ARockAcrossTheEdgeIsDrawnBesideTheShip) {
    AsteroidPtr rock = drifting(Asteroid::kRoundKind, Asteroid::kLarge, 10, 2500);
    placePlayer(4950, 2500);
    lookAt(4950, 2500);
    EXPECT_TRUE(rock->isInView());
    rock->draw();
    // The ship at 4950 looks at the rock's image at 5010, not at its stored x of 10.
    const int x = screenX(5010);
    EXPECT_GT(TestWindow::countLitPixels(x - 30, screenY(2500) - 30, 60, 60), 2000);
    // Nothing is lit more than 45 from the image on either side, so the rock is drawn only once,
    // beside the ship.
    EXPECT_EQ(TestWindow::countLitPixels(x + 45, 0, TestWindow::kWidth, TestWindow::kHeight), 0);
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, x - 45, TestWindow::kHeight), 0);
    // Drawing through the wrap does not move the rock.
    EXPECT_EQ(rock->getX(), 10);
}

}  // namespace
