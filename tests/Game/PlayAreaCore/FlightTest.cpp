// The player's ship flown with real key events through the application's
// event pump: across the seam of a 5000 by 5000 play area, firing every
// weapon, and the frame read back.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "Game/PlayAreaCore/Projectile.h"
#include "support/CockpitTest.h"

namespace {

// The frame length appears twice because update takes both milliseconds and seconds; kFrameMs and
// kFrameSeconds must describe the same 30 ms step, or timers and motion drift apart.
const int kFrameMs = 30;
const double kFrameSeconds = 0.03;

// Uses the application, ship, sector, key helpers and camera supplied by CockpitTest. kinds
// gathers every weapon seen firing across all frames of a run.
class FlightTest : public CockpitTest {
protected:
    // One frame as the play runs it: input, the ship, the camera on the
    // ship, its fire, the shots.
    void frame() {
        // Events are pumped first, so a key pressed or released takes effect on the ship in the
        // same frame.
        app->processEvents();
        player->update(kFrameMs, kFrameSeconds);
        lookAt(player->getX(), player->getY());
        // shots refers to the sector's own list, so fired shots stay in the sector for the drawing
        // checks. before marks where this frame's new shots start, on the assumption that fire
        // only appends.
        std::list<Projectile*>& shots = sector->getProjectiles();
        const size_t before = shots.size();
        // This is read before firing so that an EMP is counted only on the frame it changes from
        // armed to active. An EMP that is already active at the start of the frame is not counted
        // again.
        const bool empArmed = player->hasEmp() && !player->isEmpActive();
        if (player->isFiring()) {
            player->fire(sector.get(), shots);
        }
        if (empArmed && player->isEmpActive()) {
            kinds.insert("emp");
        }
        // Classification must come before the update loop below. Erasing expired shots first would
        // shift the index before and misname old shots.
        classify(shots, before);
        for (auto shot = shots.begin(); shot != shots.end();) {
            // A shot whose update returns -1 is finished. It is deleted and unlinked here, and
            // erase returns the next iterator, so the loop advances only in the else branch.
            if ((*shot)->update(kFrameMs, kFrameSeconds) == -1) {
                delete *shot;
                shot = shots.erase(shot);
            } else {
                ++shot;
            }
        }
    }

    // Names each shot added this frame by the test's own rules. Exactly 36 new shots at once also
    // marks a starburst. Each shot is then checked in a fixed order: homing, damage 10, turned 8
    // degrees off the heading, then damage 5, 3 or 1. A shot 8 degrees off is therefore called
    // spray whatever its damage.
    void classify(const std::list<Projectile*>& shots, size_t before) {
        if (shots.size() - before == 36) {
            kinds.insert("starburst");
        }
        auto shot = shots.begin();
        std::advance(shot, before);
        for (; shot != shots.end(); ++shot) {
            const Projectile& made = **shot;
            // std::remainder folds the difference into -180..180. For a shot at 2 degrees and a
            // ship at 354, the difference -352 becomes 8, which counts as spray.
            const double turn = std::remainder(made.getHeading() - player->getHeading(), 360);
            if (made.getHoming()) {
                kinds.insert("heatseeking");
            } else if (made.getDamage() == 10) {
                kinds.insert("concussion");
            } else if (std::fabs(std::fabs(turn) - 8) < 1e-9) {
                kinds.insert("spray");
            } else if (made.getDamage() == 5) {
                kinds.insert("atomic gun");
            } else if (made.getDamage() == 3) {
                kinds.insert("plasma cannon");
            } else if (made.getDamage() == 1) {
                kinds.insert("gun");
            }
        }
    }

    std::set<std::string> kinds;
};

// The ship starts 680 short of the right edge, holding thrust and fire. Weapons are switched on at
// staggered frames so that each kind gets fired within the 96 frames.
TEST_F(FlightTest, FliesAcrossTheSeamFiringEveryWeaponAndDrawsShipShotsAndExhaust) {
    player->setPosition(4320, 2500, -10);
    addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 300, 2560);  // for the missiles
    player->setEmp(true);
    press(SDLK_UP);
    press(SDLK_SPACE);

    bool crossed = false;
    double lastX = player->getX();
    for (int count = 0; count < 96; ++count) {
        if (count == 35) {
            player->setStarburst(true);
        } else if (count == 40) {
            player->setPlasmaCannon(true);
        } else if (count == 45) {
            player->setSpray(true);
        } else if (count == 50) {
            player->setHeatseeking(true);
            player->setConcussion(true);
        } else if (count == 60) {
            player->setAtomic(true);
        }
        frame();
        ASSERT_TRUE(player->isFiring()) << count;
        // While flying +x, x can only drop at the seam. It must jump from above 4900 to below 100.
        if (player->getX() < lastX) {
            EXPECT_GT(lastX, 4900);
            EXPECT_LT(player->getX(), 100);
            crossed = true;
        }
        lastX = player->getX();
    }
    EXPECT_TRUE(crossed);
    // Thrust held for the whole flight ends at the top speed of 400.
    EXPECT_DOUBLE_EQ(player->getSpeed(), 400);
    const std::set<std::string> everyKind = {"emp",   "gun",       "plasma cannon", "atomic gun",
                                             "spray", "starburst", "heatseeking",   "concussion"};
    EXPECT_EQ(kinds, everyKind);

    release(SDLK_SPACE);
    release(SDLK_UP);
    // The releases reach the ship only when the events are pumped.
    app->processEvents();
    EXPECT_FALSE(player->isFiring());

    // The shots, each where its image nearest the ship lies on the screen.
    TestWindow::clear();
    lookAt(player->getX(), player->getY());
    int shotsSeen = 0;
    for (Projectile* shot : sector->getProjectiles()) {
        shot->draw();
    }
    for (Projectile* shot : sector->getProjectiles()) {
        ShpCoord image;
        // offset gives the image of the shot nearest the player, so a shot across the seam is
        // looked for where it is actually drawn.
        sector->getWrap().offset(player->getGraphicCoord(), shot->getGraphicCoord(), image);
        const int x = screenX(image.getX());
        const int y = screenY(image.getY());
        // Shots within 20 pixels of the window edge are skipped, since their 7 by 7 sample box
        // could fall outside the window.
        if (x < 20 || x > TestWindow::kWidth - 20 || y < 20 || y > TestWindow::kHeight - 20) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "shot at " << x << "," << y);
        EXPECT_GT(TestWindow::countLitPixels(x - 3, y - 3, 7, 7), 0);
        ++shotsSeen;
    }
    EXPECT_GE(shotsSeen, 3);

    // The ship at the centre, its exhaust behind it, nothing ahead.
    TestWindow::clear();
    lookAt(player->getX(), player->getY());
    player->draw();
    EXPECT_GT(TestWindow::countLitPixels(385, 290, 30, 20), 100);
    EXPECT_GT(TestWindow::countLitPixels(150, 270, 228, 60), 0);
    // Flying +x, the ship leaves nothing to the right of its nose.
    EXPECT_EQ(TestWindow::countLitPixels(424, 0, 376, 600), 0);
    // The exhaust left before the crossing is drawn on this side of the seam.
    EXPECT_LT(player->getX(), 200);
    // 400 minus the player's x is the screen column of world x 0. Pixels left of it come from
    // exhaust emitted near x 5000 and drawn on the near side of the seam.
    EXPECT_GT(TestWindow::countLitPixels(0, 270, 400 - static_cast<int>(player->getX()), 60), 0);
}

}  // namespace
