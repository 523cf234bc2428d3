// The carriers: the mother ship's batches of fighters, the station's and
// the command ship's pairs of escorts, the command ship's top speeds, its
// conduct, heavy volleys and hit circles, damage pictures and smoke.

#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <memory>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "Game/Ships/AlienMotherShip.h"
#include "Game/Ships/EarthCommandShip.h"
#include "Game/Ships/EarthStation.h"
#include "support/PlayAreaTest.h"

namespace {

// One frame given two ways, 100 ms and 0.1 s, because update takes both; they must agree or timers
// and movement drift apart.
const int kFrameMs = 100;
const double kFrameS = 0.1;

class CarrierTest : public PlayAreaTest {
protected:
    // Builds a carrier of any kind and pushes it onto the sector's ship list, so it is counted
    // among the ships in play like any other; extra arguments pass straight to the constructor
    // after the position.
    template <typename Carrier, typename... Flags>
    Carrier* carrier(double x, double y, Flags... flags) {
        auto* made = new Carrier(player.get(), sector.get(), x, y, flags...);
        sector->getShips().push_back(made);
        return made;
    }

    // An 8 by 8 ship shot at the given point; earthSide picks which side fired it, so one helper
    // tests both friendly and enemy fire.
    std::unique_ptr<Projectile> shotAt(double x, double y, bool earthSide) {
        return std::make_unique<Projectile>(player.get(), sector.get(), "bullet1.png", x, y, 8, 8,
                                            earthSide, Projectile::kShipShot);
    }

    // Frames until the carrier is ready, at most limit of them.
    template <typename Carrier>
    int framesUntilReady(Carrier* ship, int limit = 100) {
        // Counting starts at 1 and each pass runs one whole frame, so the result is the frame on
        // which readiness first shows; -1 means it never came within limit.
        for (int frame = 1; frame <= limit; ++frame) {
            ship->update(kFrameMs, kFrameS);
            if (ship->isReadyToLaunch()) {
                return frame;
            }
        }
        return -1;
    }

    // Shots come back from fire as raw pointers, so they are deleted here and the list emptied for
    // reuse.
    static void freeAll(std::list<Projectile*>& shots) {
        for (Projectile* shot : shots) {
            delete shot;
        }
        shots.clear();
    }
};

TEST_F(CarrierTest, AMotherShipAloneLaunchesABatchOfSixFightersOneASecond) {
    AlienMotherShip* mother = carrier<AlienMotherShip>(1000, 1000);
    mother->setHeading(270);
    // Launching comes on in the first frame; the time counts from the next.
    EXPECT_EQ(framesUntilReady(mother), 11);
    // Draws the same first value the mother ship will draw, then reseeds so its own draw sees that
    // value again; kinds is ordered to match the remainder.
    std::srand(3);
    const int firstKind = std::rand() % 3;
    std::srand(3);
    const ShipType kinds[] = {ShipType::AlienScoutShip, ShipType::AlienBomberShip,
                              ShipType::AlienFighterShip};
    for (int launch = 1; launch <= 6; ++launch) {
        SCOPED_TRACE(launch);
        ASSERT_TRUE(mother->isReadyToLaunch());
        std::unique_ptr<Ship> fighter(mother->launchShip());
        if (launch == 1) {
            EXPECT_EQ(fighter->getType(), kinds[firstKind]);
        }
        // The launch heading is the carrier's plus 180 and is not wrapped to below 360.
        EXPECT_EQ(fighter->getHeading(), 450);  // 270 + 180, as given
        EXPECT_EQ(fighter->getSpeed(), 100);
        EXPECT_EQ(fighter->getGraphicCoord(), mother->getGraphicCoord());
        EXPECT_FALSE(mother->isReadyToLaunch());
        // No wait is checked after the sixth fighter, since the batch ends there.
        if (launch < 6) {
            EXPECT_EQ(framesUntilReady(mother), 10);
        }
    }
    EXPECT_FALSE(mother->getHangar().isLaunching());
    // With no other alien about, one frame is enough to start a fresh batch.
    mother->update(kFrameMs, kFrameS);  // still alone: a new batch at once
    EXPECT_TRUE(mother->getHangar().isLaunching());
}

TEST_F(CarrierTest, AmongFightersAMotherShipLaunchesWhenHitAndAStunHoldsItsTimer) {
    // Three aliens far away keep the mother ship from counting as alone, so only the hit below
    // starts launching.
    for (int count = 0; count < 3; ++count) {
        addShip(ShipType::AlienAce1, Ship::kAlienSide, 4000, 4000);
    }
    AlienMotherShip* mother = carrier<AlienMotherShip>(1000, 1000);
    mother->update(kFrameMs, kFrameS);
    EXPECT_FALSE(mother->getHangar().isLaunching());
    // Hull 60 less 2 gives 58, which falls in the damage band shown by frame 1 and already smokes.
    mother->changeHull(-2);
    mother->update(kFrameMs, kFrameS);
    EXPECT_TRUE(mother->getHangar().isLaunching());
    EXPECT_TRUE(mother->isSmoking());
    EXPECT_EQ(mother->getGraphicTexture()->getCurrentFrame(), 1u);  // hull 58

    for (int frame = 0; frame < 5; ++frame) {
        mother->update(kFrameMs, kFrameS);
    }
    // Five frames of 100 ms after launching began give 500 ms on the timer.
    EXPECT_EQ(mother->getHangar().getLaunchTimer(), 500);
    // While stunned the timer does not advance, but the ship already loses speed in that frame.
    mother->stun();
    mother->update(kFrameMs, kFrameS);
    EXPECT_EQ(mother->getHangar().getLaunchTimer(), 500);
    EXPECT_LT(mother->getSpeed(), 100);
}

TEST_F(CarrierTest, AnEasyMotherShipKeepsItsStartSpeedAndComesBackOnlyToItsTopSpeed) {
    player->setDifficulty(Difficulty::Easy);
    AlienMotherShip* mother = carrier<AlienMotherShip>(1000, 1000);
    mother->update(kFrameMs, kFrameS);
    EXPECT_EQ(mother->getSpeed(), 100);
    // Example: 1000 plus speed 100 times 0.1 s gives 1010 along heading 0.
    EXPECT_NEAR(mother->getGraphicCoord().getX(), 1010, 1e-9);  // heading 0, never turning
    mother->stun();
    // 81 frames of 0.1 s cover the slowdown and the end of the stun; the next ten frames bring the
    // ship back up to 50, the easy top speed, and no further.
    for (int frame = 0; frame < 81; ++frame) {
        mother->update(kFrameMs, kFrameS);  // slowed to a stop, then the stun ends
    }
    EXPECT_FALSE(mother->isStunned());
    for (int frame = 0; frame < 10; ++frame) {
        mother->update(kFrameMs, kFrameS);
    }
    EXPECT_EQ(mother->getSpeed(), 50);
}

TEST_F(CarrierTest, DamagePicturesFollowTheHullTables) {
    // Both ships get the same hull on each row so one table checks both damage pictures; for
    // instance 59 down to 55 gives mother frame 1 and command frame 9, 54 gives 2 and 10.
    const struct {
        int hull;
        unsigned int motherFrame;
        unsigned int commandFrame;
    } cases[] = {{100, 0, 0},  {97, 0, 1},  {59, 1, 9},  {55, 1, 9},  {54, 2, 10}, {50, 2, 10},
                 {10, 10, 18}, {9, 11, 19}, {5, 11, 19}, {4, 12, 19}, {3, 12, 19}, {0, 12, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hull);
        AlienMotherShip* mother = carrier<AlienMotherShip>(1000, 1000);
        auto* command = carrier<EarthCommandShip>(3000, 1000, false, false);
        mother->setHull(c.hull);
        command->setHull(c.hull);
        mother->update(kFrameMs, kFrameS);
        command->update(kFrameMs, kFrameS);
        EXPECT_EQ(mother->getGraphicTexture()->getCurrentFrame(), c.motherFrame);
        EXPECT_EQ(command->getGraphicTexture()->getCurrentFrame(), c.commandFrame);
        // Unlike the station, the command ship smokes on any loss of hull.
        EXPECT_EQ(command->isSmoking(), c.hull < 100);
    }
}

// Heading 0 at (2500, 2500): the mother ship's circles are r55 at 5 behind
// and r30 at 63 ahead; the command ship's r80 at 20 behind and r40 at 60
// ahead; the station's r100 at its centre.
TEST_F(CarrierTest, BigShipsAreHitOnTheirCirclesOnly) {
    // Traced on the circles: -59.9 lies inside the mother ship's rear circle, which reaches -60;
    // 92 lies inside the front one, which reaches 93; (0, 60) is 60.2 from the rear centre. The
    // command ship's rear circle reaches -100, and the edge itself counts as a miss; the station's
    // (70, 71) is about 99.7 from its centre.
    const struct {
        ShipType type;
        double dx, dy;
        bool hit;
    } cases[] = {
        {ShipType::AlienMotherShip, -59.9, 0, true},  {ShipType::AlienMotherShip, 92, 0, true},
        {ShipType::AlienMotherShip, 0, 60, false},    {ShipType::AlienMotherShip, 90, 70, false},
        {ShipType::EarthCommandShip, -60, 0, true},   {ShipType::EarthCommandShip, 75, 10, true},
        {ShipType::EarthCommandShip, 90, 70, false},  {ShipType::EarthCommandShip, -99, 0, true},
        {ShipType::EarthCommandShip, -100, 0, false}, {ShipType::EarthStation, 99, 0, true},
        {ShipType::EarthStation, 70, 71, true},       {ShipType::EarthStation, 90, 90, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.dx << "," << c.dy);
        std::unique_ptr<Ship> ship;
        if (c.type == ShipType::AlienMotherShip) {
            ship = std::make_unique<AlienMotherShip>(player.get(), sector.get(), 2500, 2500);
        } else if (c.type == ShipType::EarthCommandShip) {
            ship = std::make_unique<EarthCommandShip>(player.get(), sector.get(), 2500, 2500, false,
                                                      false);
        } else {
            ship = std::make_unique<EarthStation>(player.get(), sector.get(), 2500, 2500);
        }
        // Speed 0 and a zero-length update set the circles in place without moving the ship away
        // from the tested points.
        ship->setSpeed(0);
        ship->update(0, 0);
        const bool otherSide = !ship->isEarthShip();
        // Only a shot from the opposite side may hit; the next line checks that a shot from the
        // ship's own side at the same point never does.
        EXPECT_EQ(ship->isHitBy(shotAt(2500 + c.dx, 2500 + c.dy, otherSide).get()), c.hit);
        EXPECT_FALSE(ship->isHitBy(shotAt(2500 + c.dx, 2500 + c.dy, !otherSide).get()));
    }
}

TEST_F(CarrierTest, AStationLaunchesAPairOfEscortsWhenNoneAreLeft) {
    EarthStation* station = carrier<EarthStation>(2500, 2500);
    // While any Earth ship is in play the station does not start launching, so no readiness comes
    // within 30 frames.
    TestShip* escort = addShip(ShipType::EarthShip, Ship::kEarthSide, 4000, 4000);
    EXPECT_EQ(framesUntilReady(station, 30), -1);  // an escort is about
    sector->getShips().remove(escort);
    delete escort;

    EXPECT_EQ(framesUntilReady(station), 11);
    const double heading = station->getHeading();
    std::unique_ptr<Ship> first(station->launchEscort());
    EXPECT_EQ(first->getType(), ShipType::EarthShip);
    // Each escort leaves on the station's heading plus 45.
    EXPECT_EQ(first->getHeading(), heading + 45);
    EXPECT_EQ(first->getSpeed(), 100);
    // The first escort in the play area does not stop the pair.
    addShip(ShipType::EarthShip, Ship::kEarthSide, 4000, 4000);
    EXPECT_EQ(framesUntilReady(station), 10);
    std::unique_ptr<Ship> second(station->launchEscort());
    // The station turns during the ten frames between launches, so the two escorts leave on
    // different headings.
    EXPECT_NE(second->getHeading(), first->getHeading());  // the station spins between
    EXPECT_FALSE(station->getHangar().isLaunching());
    EXPECT_EQ(framesUntilReady(station, 30), -1);

    station->setHeading(350);
    // 350 plus 45 gives 395, again left unwrapped.
    EXPECT_EQ(std::unique_ptr<Ship>(station->launchEscort())->getHeading(), 395);
}

TEST_F(CarrierTest, AStationSmokesOnlyBelowThirtyAndSpinsInPlace) {
    EarthStation* station = carrier<EarthStation>(2500, 2500);
    // Hull 30 does not smoke, while 29 does.
    station->setHull(30);
    station->update(kFrameMs, kFrameS);
    EXPECT_FALSE(station->isSmoking());
    station->setHull(29);
    station->update(kFrameMs, kFrameS);
    EXPECT_TRUE(station->isSmoking());
    // Two frames of 0.1 s at 10 degrees a second give 2 degrees, while the position stays fixed.
    EXPECT_NEAR(station->getHeading(), 2, 1e-9);  // 10 degrees per second
    EXPECT_EQ(station->getGraphicCoord(), ShpCoord(2500, 2500, -10));
    std::list<ShpCoord> guns;
    station->getGunPositions(guns);
    EXPECT_TRUE(guns.empty());
}

TEST_F(CarrierTest, CommandShipsTakeTopSpeedsFromTheOffsetThatRunsOn) {
    // The speed offset is shared by every command ship and moves on with each one built, so
    // temporaries are built until it comes round to 0.
    while (EarthCommandShip::getSpeedOffset() != 0) {
        EarthCommandShip(player.get(), sector.get(), 0, 0, false, false);
    }
    for (int ship = 0; ship < 11; ++ship) {
        EarthCommandShip made(player.get(), sector.get(), 0, 0, false, false);
        // Ten ships step from 150 by 2 each; the eleventh is back to 150.
        EXPECT_EQ(made.getMaxSpeed(), 150 + 2 * (ship % 10)) << ship;
    }
    EarthCommandShip(player.get(), sector.get(), 0, 0, false, false);
    EarthCommandShip(player.get(), sector.get(), 0, 0, false, false);
    player->setDifficulty(Difficulty::Easy);
    EarthCommandShip easy(player.get(), sector.get(), 0, 0, false, false);
    // After the two extra ships above, the easy ship gets 75 plus 6 and leaves the shared offset
    // at 7.
    EXPECT_EQ(easy.getMaxSpeed(), 81);  // 75 + 6
    EXPECT_EQ(EarthCommandShip::getSpeedOffset(), 7);
}

TEST_F(CarrierTest, ACommandShipLaunchesOnlyWhenToldTo) {
    // The last flag decides whether the ship launches at all; the one before it decides whether it
    // attacks.
    auto* quiet = carrier<EarthCommandShip>(1000, 1000, false, false);
    EXPECT_EQ(framesUntilReady(quiet, 30), -1);
    auto* launcher = carrier<EarthCommandShip>(3000, 3000, false, true);
    EXPECT_EQ(framesUntilReady(launcher), 11);
    std::unique_ptr<Ship> escort(launcher->launchEscort());
    EXPECT_EQ(escort->getType(), ShipType::EarthShip);
    EXPECT_EQ(escort->getHeading(), 45);
}

// An alien capital-sized target due east of the command ship, the distance
// away; 60 degrees per second turn 6 in a frame.
TEST_F(CarrierTest, AnAttackingCommandShipKeeps400FromItsLargeTarget) {
    const struct {
        bool attacks;
        double distance;
        double headingAfter, speedAfter;
    } cases[] = {{true, 400, 16, 50}, {true, 401, 4, 70}, {false, 401, 10, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attacks << " " << c.distance);
        addShip(ShipType::AlienMotherShip, Ship::kAlienSide, 2000 + c.distance, 2000);
        auto* command = carrier<EarthCommandShip>(2000, 2000, c.attacks, false);
        command->setHeading(10);
        command->setSpeed(50);
        command->update(kFrameMs, kFrameS);
        EXPECT_NEAR(command->getHeading(), c.headingAfter, 1e-9);
        EXPECT_DOUBLE_EQ(command->getSpeed(), c.speedAfter);
        // Deleting every ship, the command ship included, makes each case start in an empty
        // sector.
        for (Ship* ship : sector->getShips()) {
            delete ship;
        }
        sector->getShips().clear();
    }
}

// A command ship that does not attack stays put and shoots at the nearest
// alien within 600 by 400, wherever it points.
TEST_F(CarrierTest, ACommandShipFiresHeavyShotsTowardTheNearestAlien) {
    auto* command = carrier<EarthCommandShip>(2500, 2500, false, false);
    // 390 straight up lies inside the 400 limit; heading 90 below shows that direction.
    addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 2500, 2890);  // due north
    for (int frame = 0; frame < 5; ++frame) {
        command->update(kFrameMs, kFrameS);
        ASSERT_FALSE(command->isFiring());
    }
    // Five quiet frames make 500 ms, and the sixth frame brings the first firing request.
    command->update(kFrameMs, kFrameS);  // 600 ms
    ASSERT_TRUE(command->isFiring());
    EXPECT_EQ(command->getGraphicCoord(), ShpCoord(2500, 2500, -10));
    std::list<Projectile*> shots;
    command->fire(shots);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots.front()->getHeading(), 90);
    EXPECT_EQ(shots.front()->getDamage(), 5);
    EXPECT_EQ(shots.front()->getSpeed(), 300);
    EXPECT_EQ(shots.front()->getX(), 2500);
    // Firing clears the request, so one request yields one volley.
    EXPECT_FALSE(command->isFiring());
    freeAll(shots);

    // Outside the window no shot is asked for.
    auto* far = carrier<EarthCommandShip>(1000, 1000, false, false);
    // An alien exactly 400 away is not within the window, so ten frames bring no request.
    addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 1000, 1400);
    for (int frame = 0; frame < 10; ++frame) {
        far->update(kFrameMs, kFrameS);
    }
    EXPECT_FALSE(far->isFiring());
}

TEST_F(CarrierTest, OffScreenACommandShipOnlySoundsItsFirstTwoRequestsThenAlwaysFires) {
    auto* command = carrier<EarthCommandShip>(500, 500, false, false);  // far off screen
    std::list<Projectile*> shots;
    // Far off screen the first two requests clear without a shot; from the third, each request
    // yields exactly one.
    const size_t expected[] = {0, 0, 1, 1, 1};
    for (size_t request : expected) {
        command->setFiring(true);
        command->fire(shots);
        EXPECT_EQ(shots.size(), request);
        EXPECT_FALSE(command->isFiring());
        freeAll(shots);
    }
}

}  // namespace
