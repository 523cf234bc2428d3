// The player's ship: controls, motion, damage, lifecycle.

#include "Game/PlayAreaCore/Player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Snd/SndListener.h"
#include "Base/Snd/SndManager.h"
#include "Base/UserPaths.h"
#include "Game/PlayAreaCore/Projectile.h"
#include "support/PlayAreaTest.h"
#include "support/TestMixer.h"

namespace {

// kFrameSeconds and kFrameMs are one 0.1 s frame given in both units that update takes. Per-frame
// figures below (18 degrees, +20, -17.5, -35) are for this length.
const double kFrameSeconds = 0.1;
const int kFrameMs = 100;

class PlayerTest : public PlayAreaTest {
protected:
    void frame() { player->update(kFrameMs, kFrameSeconds); }

    // An 8 by 8 alien-side ship shot centred at (x, y), used to probe the player's hit box.
    std::unique_ptr<Projectile> alienShot(double x, double y) {
        return std::make_unique<Projectile>(player.get(), sector.get(), "laser1.png", x, y, 8, 8,
                                            Projectile::kAlienSide, Projectile::kShipShot);
    }
};

// What one frame after the input shows: the heading turned (18 degrees a
// frame), the speed (100 at the start: thrust +20, drift -17.5, brake -35),
// the fire control and the arrow switch.
struct InputCase {
    // The case name, shown through SCOPED_TRACE when an expectation fails.
    const char* what;
    std::function<void(Player&)> input;
    // The heading after one frame. Turning right from 0 wraps to 342, not -18.
    double heading;
    double speed;
    bool firing;
    bool arrowShown;
};

// Each case gets a new ship moving at 100, applies its input and runs one 0.1 s frame. Drift alone
// gives 82.5, thrust gives 120 and the brake gives 65. An unchanged 100 shows that the update did
// nothing to the speed.
TEST_F(PlayerTest, InputTableSetsAndClearsTheHeldControls) {
    const InputCase cases[] = {
        {"nothing: drift", [](Player&) {}, 0, 82.5, false, true},
        {"left key code", [](Player& p) { p.onSpecialKeyDown(SpecialKey::LEFT); }, 18, 82.5, false,
         true},
        {"right key code", [](Player& p) { p.onSpecialKeyDown(SpecialKey::RIGHT); }, 342, 82.5,
         false, true},
        {"thrust key code", [](Player& p) { p.onSpecialKeyDown(SpecialKey::UP); }, 0, 120, false,
         true},
        {"brake key code", [](Player& p) { p.onSpecialKeyDown(SpecialKey::DOWN); }, 0, 65, false,
         true},
        {"brake released releases the brake",
         [](Player& p) {
             p.onSpecialKeyDown(SpecialKey::DOWN);
             // Releasing the brake must clear it, or the speed would be 65.
             p.onSpecialKeyUp(SpecialKey::DOWN);
         },
         0, 82.5, false, true},
        {"thrust released",
         [](Player& p) {
             p.onSpecialKeyDown(SpecialKey::UP);
             p.onSpecialKeyUp(SpecialKey::UP);
         },
         0, 82.5, false, true},
        {"right while left is held turns right",
         [](Player& p) {
             p.onSpecialKeyDown(SpecialKey::LEFT);
             // The later turn key wins while both are held.
             p.onSpecialKeyDown(SpecialKey::RIGHT);
         },
         342, 82.5, false, true},
        {"right released leaves no turn",
         [](Player& p) {
             p.onSpecialKeyDown(SpecialKey::LEFT);
             p.onSpecialKeyDown(SpecialKey::RIGHT);
             // Releasing right while left is still held stops turning altogether, with a heading
             // of 0. The ship does not fall back to the held left turn.
             p.onSpecialKeyUp(SpecialKey::RIGHT);
         },
         0, 82.5, false, true},
        {"space fires", [](Player& p) { p.onKeyDown(' '); }, 0, 82.5, true, true},
        {"space released",
         [](Player& p) {
             p.onKeyDown(' ');
             p.onKeyUp(' ');
         },
         0, 82.5, false, true},
        {"joystick button 1 fires", [](Player& p) { p.onJoyDown(JoystickInput::BUTTON1); }, 0, 82.5,
         true, true},
        {"joystick left turns", [](Player& p) { p.onJoyDown(JoystickInput::LEFT); }, 18, 82.5,
         false, true},
        {"lower-case a toggles the arrow", [](Player& p) { p.onKeyDown('a'); }, 0, 82.5, false,
         false},
        {"upper-case A toggles it back",
         [](Player& p) {
             p.onKeyDown('a');
             // Either case of the letter toggles the arrow, so two presses restore it.
             p.onKeyDown('A');
         },
         0, 82.5, false, true},
        {"a binding stored in lower case never matches",
         [](Player& p) {
             // With Thrust bound to lower-case 'w', neither 'w' nor 'W' thrusts; the speed still
             // drifts to 82.5.
             p.setBinding(ControlAction::Thrust, {'w', -1, -1});
             p.onKeyDown('w');
             p.onKeyDown('W');
         },
         0, 82.5, false, true},
        {"the first of two bindings wins",
         [](Player& p) {
             p.setBinding(ControlAction::TurnLeft, {'X', -1, -1});
             p.setBinding(ControlAction::Thrust, {'X', -1, -1});
             // With 'X' bound to two actions, pressing 'x' turns left by 18 and does not thrust,
             // so only the first binding acts.
             p.onKeyDown('x');
         },
         18, 82.5, false, true},
        {"no key and no code match nothing",
         [](Player& p) {
             p.onKeyDown(0);
             p.onSpecialKeyDown(-1);
             // A key of 0 and codes of -1 match no binding, even though unused binding slots hold
             // -1.
             p.onJoyDown(-1);
         },
         0, 82.5, false, true},
        {"a destroyed ship ignores input",
         [](Player& p) {
             // While destroyed, keys are ignored and the speed stays at exactly 100. The frame
             // applies no drift, and 'A' leaves the arrow shown.
             p.setDestroyed(true);
             p.onSpecialKeyDown(SpecialKey::UP);
             p.onKeyDown(' ');
             p.onKeyDown('A');
         },
         0, 100, false, true},
        {"destruction releases the controls",
         [](Player& p) {
             p.onSpecialKeyDown(SpecialKey::UP);
             p.onKeyDown(' ');
             p.setDestroyed(true);
             // Being destroyed and then restored leaves thrust and fire released, so the frame
             // only drifts.
             p.setDestroyed(false);
         },
         0, 82.5, false, true},
        {"releaseControls releases the brake too",
         [](Player& p) {
             p.onSpecialKeyDown(SpecialKey::DOWN);
             p.onSpecialKeyDown(SpecialKey::LEFT);
             // releaseControls clears the held brake and turn together.
             p.releaseControls();
         },
         0, 82.5, false, true},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.what);
        Player ship(nullptr, Difficulty::Normal);
        ship.setSpeed(100);
        c.input(ship);
        ship.update(kFrameMs, kFrameSeconds);
        EXPECT_NEAR(ship.getHeading(), c.heading, 1e-9);
        EXPECT_NEAR(ship.getSpeed(), c.speed, 1e-9);
        EXPECT_EQ(ship.isFiring(), c.firing);
        EXPECT_EQ(ship.isArrowShown(), c.arrowShown);
    }
}

// From rest, +20 a frame reaches 400 on the 20th frame and the thrust count stops at 20. Drifting
// down, -17.5 a frame needs 23 steps to reach 0 (400/17.5 ≈ 22.9). Each of those steps lowers the
// count by one, leaving -3.
TEST_F(PlayerTest, ThrustStopsAtTopSpeedAndCountsOnlyRealSteps) {
    player->onSpecialKeyDown(SpecialKey::UP);
    for (int count = 0; count < 25; ++count) {
        frame();
    }
    EXPECT_DOUBLE_EQ(player->getSpeed(), 400);
    EXPECT_EQ(player->getThrustCount(), 20);  // at the top speed thrust counts no more
    player->onSpecialKeyUp(SpecialKey::UP);
    for (int count = 0; count < 30; ++count) {
        frame();
    }
    EXPECT_DOUBLE_EQ(player->getSpeed(), 0);
    EXPECT_EQ(player->getThrustCount(), 20 - 23);  // 23 drift steps to a stop, none after

    Player easy(nullptr, Difficulty::Easy);
    easy.onSpecialKeyDown(SpecialKey::UP);
    for (int count = 0; count < 25; ++count) {
        easy.update(kFrameMs, kFrameSeconds);
    }
    // Easy caps the top speed at 200 instead of 400.
    EXPECT_DOUBLE_EQ(easy.getSpeed(), 200);
}

// A turn of 0.001 s is 0.18 degrees. A left turn wraps by 360 only when the result passes 360, and
// a right turn only when it drops below 0. So 400 set directly survives a right turn (382), and
// the left turn back to 400 wraps to 40.
TEST_F(PlayerTest, TurningWrapsOnlyWhenTurningThroughTheFullCircle) {
    player->setHeading(359.9);
    player->turnLeft(0.001);
    EXPECT_NEAR(player->getHeading(), 0.08, 1e-9);
    player->turnRight(0.001);
    EXPECT_NEAR(player->getHeading(), 359.9, 1e-9);

    player->setHeading(400);
    EXPECT_EQ(player->getHeading(), 400);
    player->turnRight(kFrameSeconds);
    EXPECT_NEAR(player->getHeading(), 382, 1e-9);
    player->turnLeft(kFrameSeconds);
    EXPECT_NEAR(player->getHeading(), 40, 1e-9);
}

// At 400 a second, 0.05 s is 20 units. x wraps modulo 5000, so 5015 becomes 15. The sound listener
// must follow the wrapped position.
TEST_F(PlayerTest, FlightWrapsAcrossTheEdgeAndCarriesTheListenerAndHullPoints) {
    player->setPosition(4995, 10, -10);
    player->setHeading(90);
    player->setSpeed(400);
    player->onSpecialKeyDown(SpecialKey::UP);
    // Thrust is held at the top speed, so the speed stays 400 through the step.
    player->update(50, 0.05);  // 20 up, 0 across
    EXPECT_NEAR(player->getX(), 4995, 1e-9);
    EXPECT_NEAR(player->getY(), 30, 1e-9);

    player->setHeading(0);
    player->update(50, 0.05);  // 20 right: 5015 -> 15
    EXPECT_NEAR(player->getX(), 15, 1e-9);
    EXPECT_EQ(player->getGraphicCoord(), ShpCoord(player->getX(), player->getY(), -10));
    EXPECT_EQ(SndManager::getListener()->getPosition(), player->getGraphicCoord());

    player->setHeading(90);
    // A zero-length update rebuilds the hull points for the new heading without moving the ship.
    player->update(0, 0);
    const std::vector<ShpCoord>& points = player->getCollisionPoints();
    ASSERT_EQ(points.size(), 5u);
    const double x = player->getX();
    const double y = player->getY();
    // The order is centre, nose, tail, then the two wing roots. Facing +y, these sit 20 ahead, 20
    // behind, and 15 to each side of the tail.
    const ShpCoord expected[] = {{x, y, -10},
                                 {x, y + 20, -10},
                                 {x, y - 20, -10},
                                 {x - 15, y - 20, -10},
                                 {x + 15, y - 20, -10}};
    auto point = points.begin();
    for (const ShpCoord& wanted : expected) {
        EXPECT_NEAR(point->getX(), wanted.getX(), 1e-9);
        EXPECT_NEAR(point->getY(), wanted.getY(), 1e-9);
        EXPECT_EQ(point->getZ(), -10);
        ++point;
    }
    ShpCoord tail;
    player->getTailPoint(tail);
    EXPECT_NEAR(tail.getY(), y - 20, 1e-9);
}

// At top speed (thrust held) a frame of 1/1600 s is 0.25 units.
TEST_F(PlayerTest, WholeUnitMotionStepsByWholeUnitsAndCarriesTheRest) {
    // 400 units a second for 1/1600 s is 0.25 units a frame.
    const double quarterUnitSeconds = 1.0 / 1600;
    struct Direction {
        double heading;
        int step;
        std::vector<int> framesThatStep;
    };
    // Facing +x, the shown x leads the exact one: 2500.25 shows as 2501 on frame 1, and the next
    // step comes on frame 5. Facing -x, it trails and first steps on frame 5.
    const Direction directions[] = {{0, 1, {1, 5, 9, 13}}, {180, -1, {5, 9, 13}}};
    for (const Direction& direction : directions) {
        SCOPED_TRACE(direction.heading);
        Player ship(nullptr, Difficulty::Normal);
        ship.setWholePixelMotion(true);
        ship.setHeading(direction.heading);
        ship.setSpeed(400);
        ship.onSpecialKeyDown(SpecialKey::UP);
        double lastX = ship.getX();
        std::vector<int> stepped;
        for (int frameNumber = 1; frameNumber <= 14; ++frameNumber) {
            ship.update(0, quarterUnitSeconds);
            const double moved = ship.getX() - lastX;
            if (moved != 0) {
                EXPECT_EQ(moved, direction.step);
                stepped.push_back(frameNumber);
            }
            // The position continuous motion would give. The whole-unit position must stay within
            // one unit of it.
            const double exact = 2500 + direction.step * 0.25 * frameNumber;
            EXPECT_LE(std::fabs(ship.getX() - exact), 1.0);
            lastX = ship.getX();
        }
        EXPECT_EQ(stepped, direction.framesThatStep);
    }
}

// A ship's capacity, armour and shield before the change, the change itself, and the expected
// results.
struct ArmorCase {
    const char* what;
    int maxArmor, armor, shield;
    int delta;
    int armorAfter, shieldAfter;
    bool blinking, destroyed;
};

// The shield absorbs damage first and any surplus goes to the armour. For example, shield 1 hit
// for 2 leaves shield 0 and armour 4. Repairs stop at the capacity. In these cases, blinking
// follows any hit while the ship survives and every hit that meets a shield, and a ship reaching
// armour 0 is destroyed.
TEST_F(PlayerTest, ChangeArmorTableTakesTheShieldFirst) {
    const ArmorCase cases[] = {
        {"shield 1 hit for 2", 5, 5, 1, -2, 4, 0, true, false},
        {"shield 3 hit for 1", 5, 5, 3, -1, 5, 2, true, false},
        {"shield 2 hit for 2", 5, 5, 2, -2, 5, 0, true, false},
        {"no shield hit for 1", 5, 5, 0, -1, 4, 0, true, false},
        {"repair at full armour", 5, 5, 0, 1, 5, 0, false, false},
        {"repair below full", 5, 3, 0, 1, 4, 0, false, false},
        {"repair beyond the capacity", 5, 4, 0, 3, 5, 0, false, false},
        {"last armour point", 5, 1, 0, -1, 0, 0, false, true},
        {"more damage than armour", 5, 2, 0, -10, 0, 0, false, true},
        {"through the shield to the end", 5, 1, 1, -7, 0, 0, true, true},
    };
    for (const ArmorCase& c : cases) {
        SCOPED_TRACE(c.what);
        Player ship(nullptr, Difficulty::Normal);
        ship.setMaxArmor(c.maxArmor);
        ship.setArmor(c.armor);
        ship.setShield(c.shield);
        ship.changeArmor(c.delta);
        EXPECT_EQ(ship.getArmor(), c.armorAfter);
        EXPECT_EQ(ship.getShield(), c.shieldAfter);
        EXPECT_EQ(ship.isBlinking(), c.blinking);
        EXPECT_EQ(ship.isDestroyed(), c.destroyed);
    }
}

// The alpha is shield/capacity*0.5+0.2, so 5 of 5 gives 0.7 and 2 of 5 gives 0.4. With capacity 0
// it stays finite and reads 0.7 at shield 3.
TEST_F(PlayerTest, ShieldAlphaFollowsTheShieldShareAndNeverDividesByZero) {
    player->setShield(5);
    EXPECT_DOUBLE_EQ(player->getShieldAlpha(), 0.7);
    player->setShield(2);
    EXPECT_DOUBLE_EQ(player->getShieldAlpha(), 0.4);
    player->setMaxArmor(0);
    player->setShield(3);
    EXPECT_DOUBLE_EQ(player->getShieldAlpha(), 0.7);
    player->changeArmor(-1);
    EXPECT_EQ(player->getShield(), 2);
    EXPECT_TRUE(std::isfinite(player->getShieldAlpha()));
}

// After a hit the ship blinks for 1500 ms in six bands of 250, dim first.
TEST_F(PlayerTest, BlinkingDimsTheShipInAlternateBands) {
    // left is the blink time still to run. update(1500 - left) spends the rest. Dim bands run from
    // 1500 to 1251, 1000 to 751 and 500 to 251. Each exact multiple of 250 already shows full
    // alpha.
    const struct {
        int left;
        float alpha;
    } cases[] = {{1400, 0.2f}, {1251, 0.2f}, {1250, 1.0f}, {1001, 1.0f}, {1000, 0.2f},
                 {751, 0.2f},  {750, 1.0f},  {501, 1.0f},  {500, 0.2f},  {251, 0.2f},
                 {250, 1.0f},  {1, 1.0f},    {0, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        Player ship(nullptr, Difficulty::Normal);
        ship.changeArmor(-1);
        ship.update(1500 - c.left, 0);
        EXPECT_FLOAT_EQ(static_cast<float>(ship.getAlpha()), c.alpha);
        EXPECT_EQ(ship.isBlinking(), c.left > 0);
    }
}

// The box is 40 by 30 around the centre whatever the heading. A hit needs |dx| < 20 and |dy| < 15
// strictly: (2505, 2486) is 14 below and hits, while 2520 and 2515 lie on the edge and miss.
TEST_F(PlayerTest, ShotsHitStrictlyInsideTheUnturnedBox) {
    player->setHeading(90);  // the box does not turn
    const struct {
        double x, y;
        bool hit;
    } cases[] = {{2500, 2500, true},  {2519.9, 2514.9, true}, {2520, 2500, false},
                 {2500, 2515, false}, {2480, 2500, false},    {2505, 2486, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(player->isHitBy(alienShot(c.x, c.y).get()), c.hit);
    }
    Projectile friendly(player.get(), sector.get(), "bullet1.png", 2500, 2500, 8, 8,
                        Projectile::kEarthSide, Projectile::kShipShot);
    EXPECT_FALSE(player->isHitBy(&friendly));

    player->setPosition(4990, 2500, -10);
    // From 4990, the shot at 5 lies 15 ahead through the seam.
    EXPECT_TRUE(player->isHitBy(alienShot(5, 2500).get()));  // across the seam
    player->changeArmor(-1);
    // A blinking ship is not hit even by a shot at its centre.
    EXPECT_FALSE(player->isHitBy(alienShot(4990, 2500).get()));  // blinking
}

// A 32-unit square spans 16 each way. A pickup at 2535 covers 2519..2551, containing the nose at
// 2520. At 2536 it covers 2520..2552, and the nose on the edge does not count.
TEST_F(PlayerTest, PickupsAreTouchedByAnyHullPointInsideTheirSquare) {
    player->update(0, 0);  // the hull points around (2500, 2500), heading 0
    const struct {
        double x, y;
        bool touched;
    } cases[] = {
        {2500, 2500, true},   // the centre
        {2535, 2500, true},   // the nose at 2520 lies inside 2519..2551
        {2536, 2500, false},  // the nose on the edge
        {2480, 2530, true},   // the left wing (2480, 2515)
        {2450, 2500, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Sprite pickup;
        pickup.setSize(32, 32, false);
        pickup.setPosition(c.x, c.y, -20);
        EXPECT_EQ(player->touchesPickup(&pickup), c.touched);
    }
    player->setPosition(4995, 2500, -10);
    player->update(0, 0);
    Sprite acrossTheSeam;
    acrossTheSeam.setSize(32, 32, false);
    acrossTheSeam.setPosition(20, 2500, -20);  // the nose at 5015
    // From 4995 the nose is at 5015, and the wrap brings it to 15, inside the square spanning
    // 4..36 around 20.
    EXPECT_TRUE(player->touchesPickup(&acrossTheSeam));
}

// What reset keeps and what restart keeps.
TEST_F(PlayerTest, ResetStartsANewShipAndRestartKeepsTheUpgrades) {
    // Puts every kept and cleared field away from its start value, then blinks the ship and
    // destroys it.
    const auto prepare = [](Player& ship) {
        ship.setScore(1234);
        ship.setMaxArmor(8);
        ship.setArmor(3);
        ship.setLives(1);
        ship.setShield(2);
        ship.addFireLevel(2);
        ship.setPlasmaCannon(true);
        ship.setAtomic(true);
        ship.setHeatseeking(true);
        ship.setConcussion(true);
        ship.setSpray(true);
        ship.setStarburst(true);
        ship.setEmp(true);
        ship.onKeyDown('A');  // the arrow switched off
        ship.setPosition(100, 200, -10);
        ship.setHeading(45);
        ship.setSpeed(300);
        ship.setWholePixelMotion(true);
        ship.onSpecialKeyDown(SpecialKey::UP);
        ship.update(kFrameMs, kFrameSeconds);
        ship.changeArmor(-1);  // the shield takes it; blinking
        ship.setDestroyed(true);
    };
    // Both reset and restart must re-centre the ship, stop it, clear damage state and the EMP,
    // missiles, spray and starburst, keep the score and the arrow setting, and release the held
    // thrust.
    const auto expectStart = [](Player& ship) {
        EXPECT_EQ(ship.getX(), 2500);
        EXPECT_EQ(ship.getY(), 2500);
        EXPECT_EQ(ship.getHeading(), 0);
        EXPECT_EQ(ship.getSpeed(), 0);
        EXPECT_EQ(ship.getThrustCount(), 0);
        EXPECT_FALSE(ship.isDestroyed());
        EXPECT_FALSE(ship.isBlinking());
        EXPECT_FALSE(ship.isEmpActive());
        EXPECT_FALSE(ship.hasEmp());
        EXPECT_FALSE(ship.hasHeatseeking());
        EXPECT_FALSE(ship.hasConcussion());
        EXPECT_FALSE(ship.hasSpray());
        EXPECT_FALSE(ship.hasStarburst());
        EXPECT_EQ(ship.getScore(), 1234);
        EXPECT_FALSE(ship.isArrowShown());
        EXPECT_EQ(ship.getAlpha(), 1.0);
        // Controls are released: a frame leaves the ship where it is.
        ship.update(kFrameMs, kFrameSeconds);
        EXPECT_EQ(ship.getX(), 2500);
    };

    // reset returns the fighting values of a new Normal ship.
    Player resetShip(nullptr, Difficulty::Normal);
    prepare(resetShip);
    resetShip.reset();
    expectStart(resetShip);
    EXPECT_EQ(resetShip.getMaxArmor(), 5);
    EXPECT_EQ(resetShip.getArmor(), 5);
    EXPECT_EQ(resetShip.getLives(), 3);
    EXPECT_EQ(resetShip.getShield(), 0);
    EXPECT_EQ(resetShip.getFireLevel(), 1);
    EXPECT_FALSE(resetShip.hasPlasmaCannon());
    EXPECT_FALSE(resetShip.hasAtomic());

    // restart keeps the capacity and refills armour to 8. It keeps lives and the shield left after
    // the hit, fire level 1+2, and the plasma cannon and atomic gun.
    Player restartShip(nullptr, Difficulty::Normal);
    prepare(restartShip);
    restartShip.restart();
    expectStart(restartShip);
    EXPECT_EQ(restartShip.getMaxArmor(), 8);
    EXPECT_EQ(restartShip.getArmor(), 8);
    EXPECT_EQ(restartShip.getLives(), 1);
    EXPECT_EQ(restartShip.getShield(), 1);
    EXPECT_EQ(restartShip.getFireLevel(), 3);
    EXPECT_TRUE(restartShip.hasPlasmaCannon());
    EXPECT_TRUE(restartShip.hasAtomic());

    // Easy starts at fire level 2. After adding 5 and restarting it reads 3, and reset returns it
    // to 2.
    Player easy(nullptr, Difficulty::Easy);
    EXPECT_EQ(easy.getFireLevel(), 2);
    easy.addFireLevel(5);
    easy.restart();
    EXPECT_EQ(easy.getFireLevel(), 3);
    easy.reset();
    EXPECT_EQ(easy.getFireLevel(), 2);
}

TEST_F(PlayerTest, DrawsTheShipTheShieldAndTheArmedRingOnlyWhileIntact) {
    // Camera on the player at (2500, 2500): the ship covers 380..420 by 285..315.
    const auto litAround = [](int left, int bottom, int right, int top) {
        return TestWindow::countLitPixels(left, bottom, right - left, top - bottom);
    };
    player->draw();
    const int shipOnly = litAround(370, 275, 430, 325);
    EXPECT_GT(litAround(385, 290, 415, 310), 0);
    // Nothing is lit outside 370..430 by 275..325, so shipOnly is the whole drawing.
    EXPECT_EQ(litAround(0, 0, 800, 600), shipOnly);

    TestWindow::clear();
    lookAt(2500, 2500);
    player->setShield(5);
    player->setEmp(true);
    player->draw();
    // The shield and the armed EMP ring add pixels around the ship.
    EXPECT_GT(litAround(370, 275, 430, 325), shipOnly);  // the shield's rim beyond the ship

    TestWindow::clear();
    lookAt(2500, 2500);
    player->setDestroyed(true);
    player->draw();
    // A destroyed ship draws nothing, and no exhaust has been emitted yet.
    EXPECT_EQ(litAround(0, 0, 800, 600), 0);  // no exhaust yet, nothing else
}

// Without a mixer, a hit and a shot must still work. Through the test mixer, each hit sound takes
// one channel. A missing sample folder must not stop the ship from being made or from firing.
TEST_F(PlayerTest, SoundsPlayOnlyWhenTheyExist) {
    {
        // A closed mixer: nothing plays, nothing breaks.
        player->changeArmor(-1);
        player->onKeyDown(' ');
        std::list<Projectile*> shots;
        player->fire(sector.get(), shots);
        EXPECT_EQ(shots.size(), 1u);
        EXPECT_EQ(TestMixer::playingChannels(), 0);
        for (Projectile* shot : shots) {
            delete shot;
        }
    }
    TestMixer mixer;
    ASSERT_TRUE(mixer.isOpen());
    {
        Player heard(nullptr, Difficulty::Normal);
        heard.changeArmor(-1);
        EXPECT_EQ(TestMixer::playingChannels(), 1);
        TestMixer::silence();
        heard.setShield(2);
        // A second hit restarts the sound instead of adding a channel.
        heard.changeArmor(-1);  // the shield's hit restarts the sound
        EXPECT_EQ(TestMixer::playingChannels(), 1);
    }
    TestMixer::silence();
    // No samples at all: the ship is made without sounds and plays none.
    const std::string baseFolder = UserPaths::getInstance()->getBaseFolder();
    // Samples are looked up under the base folder, so a nonexistent folder leaves the ship without
    // any. The real folder is restored afterwards for later tests.
    UserPaths::getInstance()->setBaseFolder("/nonexistent/");
    {
        Player silent(nullptr, Difficulty::Normal);
        silent.changeArmor(-1);
        silent.onKeyDown(' ');
        silent.setHeatseeking(true);
        silent.update(1001, 1.001);
        std::list<Projectile*> shots;
        silent.fire(sector.get(), shots);
        EXPECT_EQ(shots.size(), 1u);  // the missile; the nose gun waits
        EXPECT_EQ(TestMixer::playingChannels(), 0);
        for (Projectile* shot : shots) {
            delete shot;
        }
    }
    UserPaths::getInstance()->setBaseFolder(baseFolder);
}

}  // namespace
