// The play area's frame as a whole: the lose and win countdowns, the one
// call per frame and the alarm before it, what an empty frame still does,
// and the lists changing while they are walked.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Base/Gph/GphRect.h"
#include "Base/Ui/UiTextBox.h"
#include "Game/PlayArea/ObjectiveArrow.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/SectorMap.h"
#include "Game/PlayArea/StatusPanel.h"
#include "support/PlayAreaTest.h"
#include "support/TestMixer.h"

namespace {

using End = ChapterEndRecorder::End;

const int kFrameMs = 16;

class SectorFrameTest : public PlayAreaTest {
protected:
    void SetUp() override {
        PlayAreaTest::SetUp();
        sector->setObjectiveKind(ObjectiveKind::DestroyEnemies);
    }

    // An alien far off that keeps the objective from being met until it
    // is taken away.
    TestShip* addLastAlien() {
        return addShip(ShipType::AlienScoutShip, Ship::kAlienSide, 500, 500);
    }
    void takeAway(Ship* ship) {
        sector->getShips().remove(ship);
        delete ship;
    }

    // Runs frames until the listener is called or the limit is reached;
    // the number of the frame that called, counted from 1, or 0.
    int framesUntilCall(int limit, int ms = kFrameMs) {
        for (int count = 1; count <= limit; ++count) {
            frame(ms);
            if (!ends.calls.empty()) {
                return count;
            }
        }
        return 0;
    }
};

TEST_F(SectorFrameTest, PlayerIsLostOnThe125thFrameCountedFromTheOneThatDestroyedHim) {
    addLastAlien();
    player->changeArmor(-5);
    ASSERT_TRUE(player->isDestroyed());
    EXPECT_EQ(framesUntilCall(200), 125);
    ASSERT_EQ(ends.calls.size(), 1u);
    EXPECT_EQ(ends.calls[0].end, End::PlayerLost);
    EXPECT_EQ(sector->getLoseTimer(), 0);
}

TEST_F(SectorFrameTest, MetObjectiveWinsAfterACountdownRunningAtDoubleSpeed) {
    // Met from the first frame: at the win step of frame k the countdown
    // holds 32 x (k - 1), and the chapter is won once it passes 2000.
    EXPECT_EQ(framesUntilCall(200), 64);
    ASSERT_EQ(ends.calls.size(), 1u);
    EXPECT_EQ(ends.calls[0].end, End::Won);
}

TEST_F(SectorFrameTest, WonChapterReportsItsCounters) {
    player->setMaxArmor(7);
    player->setArmor(6);
    player->setShield(3);
    TestShip* alien = addLastAlien();
    frame(kFrameMs);
    takeAway(alien);
    ASSERT_GT(framesUntilCall(200), 0);
    ASSERT_EQ(ends.calls.size(), 1u);
    EXPECT_EQ(ends.calls[0].results, (std::array<int, 8>{0, 1, 0, 0, 6, 7, 3, 0}));
}

TEST_F(SectorFrameTest, ImmediateWinComesOnTheNextFrameEvenWithoutTime) {
    sector->setObjectiveKind(ObjectiveKind::CaptureSatellites);  // none left: won at once
    frame(kFrameMs);
    EXPECT_EQ(sector->getWinTimer(), Sector::kImmediateWinMs);
    EXPECT_TRUE(ends.calls.empty());
    frame(0);
    ASSERT_EQ(ends.calls.size(), 1u);
    EXPECT_EQ(ends.calls[0].end, End::Won);
}

TEST_F(SectorFrameTest, LoseAndWinCountdownsRaceWithTheLossCheckedFirst) {
    struct Case {
        const char* what;
        int metOnFrame;
        int destroyedOnFrame;
        int callFrame;
        End end;
    };
    const Case cases[] = {
        {"met long before the loss", 1, 1, 64, End::Won},
        {"met too late", 100, 1, 125, End::PlayerLost},
        {"both due on one frame", 62, 1, 125, End::PlayerLost},
        {"win due one frame earlier", 61, 1, 124, End::Won},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startAfresh();
        sector->setObjectiveKind(ObjectiveKind::DestroyEnemies);
        TestShip* alien = addLastAlien();
        int called = 0;
        for (int count = 1; count <= 200 && called == 0; ++count) {
            if (count == c.metOnFrame) {
                takeAway(alien);
            }
            if (count == c.destroyedOnFrame) {
                player->changeArmor(-5);
            }
            frame(kFrameMs);
            if (!ends.calls.empty()) {
                called = count;
            }
        }
        EXPECT_EQ(called, c.callFrame);
        ASSERT_EQ(ends.calls.size(), 1u);  // one call, even on the frame both were due
        EXPECT_EQ(ends.calls[0].end, c.end);
    }
}

TEST_F(SectorFrameTest, AlarmIsStoppedBeforeEveryCall) {
    TestMixer mixer;
    struct Case {
        ObjectiveKind kind;
        bool destroy;
        End end;
    };
    const Case cases[] = {{ObjectiveKind::DestroyEnemies, false, End::Won},
                          {ObjectiveKind::DefendCommandShip, false, End::Failed},
                          {ObjectiveKind::DestroyEnemies, true, End::PlayerLost}};
    for (const Case& c : cases) {
        startAfresh();
        sector->setObjectiveKind(c.kind);
        if (c.destroy) {
            addLastAlien();
            player->changeArmor(-5);
        } else {
            player->setArmor(1);  // red alert: the alarm sounds
        }
        frame(kFrameMs);
        ASSERT_TRUE(sector->getStatusPanel().isAlarmSounding() || !ends.calls.empty());
        ASSERT_GT(framesUntilCall(200), 0);
        EXPECT_EQ(ends.calls[0].end, c.end);
        EXPECT_FALSE(ends.calls[0].alarmSounding);
        EXPECT_FALSE(sector->getStatusPanel().isAlarmSounding());
    }
}

TEST_F(SectorFrameTest, EmptyFrameStillMovesTheCameraShowsTheScoreAndChecksTheObjective) {
    sector->setObjectiveKind(ObjectiveKind::ProtectSpaceStation);  // no station: fails
    player->setPosition(1234, 4321, -10);
    player->setScore(700);
    frame(kFrameMs);
    EXPECT_EQ(*window->getCamera()->getPosition(), ShpCoord(1234, 4321, 0));
    EXPECT_EQ(sector->getStatusPanel().getScoreText().getText(), "700");
    ASSERT_EQ(ends.calls.size(), 1u);
    EXPECT_EQ(ends.calls[0].end, End::Failed);
}

TEST_F(SectorFrameTest, BackdropStaysCentredOnThePlayerBehindEverything) {
    const ShpCoord anywhere(0, 0, -20);
    sector->setBackdrop(new GphRect(800, 600, &anywhere, nullptr, false, GphObjectType::Rect));
    player->setPosition(4000, 100, -10);
    frame(kFrameMs);
    addLastAlien();
    sector->draw();
    // Covers the whole screen around the player, under the minimap.
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, 600, 400), 600 * 400);
}

TEST_F(SectorFrameTest, CollectedPowerupIsVisitedTwiceInItsFrame) {
    addLastAlien();
    auto* powerup = new Powerup(player.get(), PowerupKind::Repair, kCentre, kCentre);
    sector->getPowerups().push_back(powerup);
    player->setArmor(3);
    frame(kFrameMs);
    ASSERT_TRUE(powerup->isCollected());
    EXPECT_EQ(player->getArmor(), 4);
    // Two spins, then one step of growing and fading.
    EXPECT_NEAR(powerup->getGraphic()->getAngle(), 2 * 270 * 0.016, 1e-9);
    EXPECT_NEAR(powerup->getLength(), 32 + 50 * 0.016, 1e-9);
    EXPECT_NEAR(powerup->getAlpha(), 1 - 1.5 * 0.016, 1e-6);
    // Collected once only; it fades out in 0.6 s of play and is then gone.
    for (int count = 0; count < 40; ++count) {
        frame(kFrameMs);
    }
    EXPECT_EQ(player->getArmor(), 4);
    EXPECT_TRUE(sector->getPowerups().empty());
}

// A screen that retires its play area from inside the call, as the in-game
// screen does: a lost player starts the chapter again with a new play area
// at once, and the old one is deleted at the start of the next frame.
class RetiringScreen : public ChapterListener {
public:
    explicit RetiringScreen(Player* player) : player(player) { start(); }
    ~RetiringScreen() override {
        delete retired;
        delete running;
    }

    void frame(int ms) {
        delete retired;
        retired = nullptr;
        if (running != nullptr) {
            player->update(ms, ms / 1000.0);
            running->update(ms, ms / 1000.0);
        }
    }
    void onChapterWon(const ChapterCounters&, int) override { retire(); }
    void onPlayerLost() override {
        retire();
        player->reset();
        start();
        ++restarts;
    }
    void onChapterFailed() override { retire(); }

    Sector* running = nullptr;  // owned
    int restarts = 0;

private:
    void start() {
        running = new Sector(nullptr, this, player, Difficulty::Normal, 2);
        running->setObjectiveKind(ObjectiveKind::DestroyEnemies);
        running->getShips().push_back(
            new TestShip(player, running, ShipType::AlienScoutShip, Ship::kAlienSide, 400, 400));
    }
    void retire() {
        retired = running;
        running = nullptr;
    }

    Player* player;             // not owned
    Sector* retired = nullptr;  // owned
};

TEST_F(SectorFrameTest, PlayAreaRetiredInsideItsCallIsDeletedOnlyAtTheNextFrame) {
    RetiringScreen screen(player.get());
    Sector* first = screen.running;
    player->changeArmor(-5);
    for (int count = 0; count < 130; ++count) {
        screen.frame(kFrameMs);
    }
    EXPECT_EQ(screen.restarts, 1);
    ASSERT_NE(screen.running, nullptr);
    EXPECT_NE(screen.running, first);
    EXPECT_FALSE(player->isDestroyed());
    EXPECT_EQ(player->getWrap().getWidth(), 5000);
}

}  // namespace
