// Whole chapters built by hand and played frame by frame as the in-game
// screen runs them, with real key events through the application's event
// pump: a field of rocks flown at, shot clear and won; a player shot down
// by alien aces and lost.

#include <GL/gl.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "Base/Gph/GphLight.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/Ships/AlienAce1.h"
#include "support/CockpitTest.h"

namespace {

using End = ChapterEndRecorder::End;

const int kFrameMs = 20;

class ChapterPlayTest : public CockpitTest {
protected:
    // One frame as the in-game screen runs it: input, the ship, the play
    // area, the picture.
    void playFrame() {
        app->processEvents();
        TestWindow::clear();
        frame(kFrameMs);  // the camera follows the ship
        sector->draw();
    }
};

TEST_F(ChapterPlayTest, RockFieldIsFlownAtShotClearAndWonTwoSecondsOfCountdownLater) {
    sector->setObjectiveKind(ObjectiveKind::DestroyAsteroids);
    // A sun far off to light the rocks, as every chapter in space has.
    const float position[] = {0, 0, 0, 1};
    const float specular[] = {1, 1, 1, 1};
    const ShpCoord sun(100000, 25000, 100000);
    sector->setLight(
        new GphLight(&sun, GL_LIGHT0, position, nullptr, nullptr, specular, nullptr, -1, -1));
    // Three still rocks in a row to the right; the ship starts facing left.
    for (int x : {150, 250, 350}) {
        Asteroid* rock =
            Asteroid::createDrifting(sector.get(), player.get(), static_cast<int>(kCentre) + x,
                                     static_cast<int>(kCentre), 0, nullptr);
        rock->setSpeed(0);
        sector->getAsteroids().push_back(rock);
        sector->getSectorMap().addAsteroid(rock);
    }
    player->setHeading(180);
    playFrame();
    for (int x : {150, 250, 350}) {
        EXPECT_GT(TestWindow::countLitPixels(400 + x - 5, 295, 10, 10), 0) << x;
    }

    // Half a turn to the left, a touch of thrust, then fire at will.
    press(SDLK_LEFT);
    for (int count = 0; count < 50; ++count) {
        playFrame();
    }
    release(SDLK_LEFT);
    press(SDLK_UP);
    for (int count = 0; count < 5; ++count) {
        playFrame();
    }
    release(SDLK_UP);
    press(SDLK_SPACE);
    int clearedOn = 0;
    int wonOn = 0;
    int countdownBeforeWin = 0;
    for (int count = 1; count <= 500 && wonOn == 0; ++count) {
        countdownBeforeWin = sector->getWinTimer();
        playFrame();
        if (clearedOn == 0 && sector->getAsteroids().empty()) {
            clearedOn = count;
            release(SDLK_SPACE);
            EXPECT_EQ(sector->getWinTimer(), kFrameMs);
        }
        if (!ends.calls.empty()) {
            wonOn = count;
        }
    }
    ASSERT_GT(clearedOn, 0);
    ASSERT_EQ(ends.calls.size(), 1u);
    EXPECT_EQ(ends.calls[0].end, End::Won);
    // The countdown runs twice the frame's time while the field stays clear,
    // and is won on the frame that takes it past 2000 ms.
    EXPECT_EQ(wonOn - clearedOn, 51);
    EXPECT_EQ(countdownBeforeWin, 2020);
    const std::array<int, 8>& results = ends.calls[0].results;
    EXPECT_EQ(results[0], 3 * 50);  // three small rocks
    EXPECT_EQ(results[1], 1);
    EXPECT_GE(results[2], 3);  // shots fired
    EXPECT_EQ(results[3], 3);  // hits
    EXPECT_EQ(results[4], 5);  // armour untouched
    EXPECT_EQ(results[7], 0);
    EXPECT_FALSE(ends.calls[0].alarmSounding);
}

TEST_F(ChapterPlayTest, PlayerShotDownByAcesIsReportedLostTwoSecondsLater) {
    sector->setObjectiveKind(ObjectiveKind::DestroyEnemies);
    player->setArmor(1);
    for (const auto& [dx, dy] : std::vector<std::pair<int, int>>{{300, 0}, {-300, 0}, {0, 250}}) {
        auto* ace = new AlienAce1(player.get(), sector.get(), kCentre + dx, kCentre + dy);
        sector->getShips().push_back(ace);
        sector->getSectorMap().addEnemy(ace);
    }
    int destroyedOn = 0;
    int lostOn = 0;
    for (int count = 1; count <= 3000 && lostOn == 0; ++count) {
        playFrame();
        if (destroyedOn == 0 && player->isDestroyed()) {
            destroyedOn = count;
        }
        if (!ends.calls.empty()) {
            lostOn = count;
        }
    }
    ASSERT_GT(destroyedOn, 0);
    ASSERT_EQ(ends.calls.size(), 1u);
    EXPECT_EQ(ends.calls[0].end, End::PlayerLost);
    // The frame that destroyed him counts: 2000 ms in 20 ms frames.
    EXPECT_EQ(lostOn - destroyedOn, 99);
    EXPECT_FALSE(ends.calls[0].alarmSounding);
}

}  // namespace
