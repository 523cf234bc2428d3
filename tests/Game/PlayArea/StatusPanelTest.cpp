// The status panel: its bars, its red alert and alarm, the score it shows,
// and the score font.

#include "Game/PlayArea/StatusPanel.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "Base/Ui/UiTextBox.h"
#include "Game/PlayArea/ScoreFont.h"
#include "Game/PlayAreaCore/Player.h"
#include "support/DrawingTest.h"
#include "support/TestMixer.h"
#include "support/TestWindow.h"

namespace {

// Each test gets a Player with its shield at 0 and a panel that reads that player; TearDown
// releases the panel first, since it holds a plain pointer to the player.
class StatusPanelTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        player = std::make_unique<Player>(nullptr, Difficulty::Normal);
        player->setShield(0);
        panel = std::make_unique<StatusPanel>(nullptr, player.get());
    }
    void TearDown() override {
        panel.reset();
        player.reset();
    }

    std::unique_ptr<Player> player;
    std::unique_ptr<StatusPanel> panel;
};

TEST_F(StatusPanelTest, ShieldBarGrowsFromTheFrameFootByPicturePixels) {
    struct Case {
        int shield;
        double height;
    };
    // 128 picture pixels per full capacity of 5, 100 units per 128 pixels.
    const Case cases[] = {{5, 100}, {4, 79}, {1, 19}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shield);
        player->setShield(c.shield);
        panel->update(0);
        EXPECT_DOUBLE_EQ(panel->getShieldBarHeight(), c.height);
    }
}

TEST_F(StatusPanelTest, DamageBarScalesWithTheArmourCapacityOnceItChanges) {
    struct Case {
        std::vector<int> capacities;
        int armor;
        double height;
    };
    // 16 pixels per missing point at first, then 75 / capacity; 26 always.
    const Case cases[] = {
        {{}, 0, 82},      // 5 x 16 + 26 = 106 pixels
        {{}, 4, 32},      // 16 + 26 = 42
        {{6, 5}, 0, 78},  // 5 x 15 + 26 = 101
        {{10}, 5, 49},    // 37 (from 37.5) + 26 = 63
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armor);
        // A new panel for each case, so a capacity change made in one case cannot switch a later
        // case to the 75 / capacity rule.
        StatusPanel fresh(nullptr, player.get());
        // Each capacity change goes through its own update, so {6, 5} counts as a change even
        // though the capacity ends at 5 again.
        for (int capacity : c.capacities) {
            player->setMaxArmor(capacity);
            fresh.update(0);
        }
        player->setArmor(c.armor);
        fresh.update(0);
        EXPECT_DOUBLE_EQ(fresh.getDamageBarHeight(), c.height);
        // Restores the capacity of 5 that the next case expects.
        player->setMaxArmor(5);
    }
}

TEST_F(StatusPanelTest, BarsKeepTheirSizeWhileTheyAreNotShown) {
    player->setShield(5);
    panel->update(0);
    player->setShield(0);
    panel->update(0);
    // Shield 0 hides the bar, but its height stays at the 100 it had from shield 5.
    EXPECT_DOUBLE_EQ(panel->getShieldBarHeight(), 100);
}

TEST_F(StatusPanelTest, RedAlertAndAlarmFollowShieldAndArmour) {
    TestMixer mixer;
    ASSERT_TRUE(mixer.isOpen());
    StatusPanel sounding(nullptr, player.get());
    // With an open mixer the panel owns an alarm from the start; stopAlarm is what removes it
    // later.
    ASSERT_TRUE(sounding.hasAlarm());

    player->setArmor(2);
    sounding.update(0);
    // Armour 2 with no shield is still above the alert; armour 1 is the first level that starts
    // both the red alert and the alarm's single channel.
    EXPECT_FALSE(sounding.isRedAlert());
    EXPECT_FALSE(sounding.isAlarmSounding());

    player->setArmor(1);
    sounding.update(0);
    EXPECT_TRUE(sounding.isRedAlert());
    EXPECT_TRUE(sounding.isAlarmSounding());
    EXPECT_EQ(TestMixer::playingChannels(), 1);

    // A shield picked up ends the alert at once.
    player->setShield(5);
    sounding.update(0);
    EXPECT_FALSE(sounding.isRedAlert());
    EXPECT_FALSE(sounding.isAlarmSounding());
    EXPECT_EQ(TestMixer::playingChannels(), 0);

    // Paused and resumed with the game.
    player->setShield(0);
    sounding.update(0);
    // Pausing and resuming leave isAlarmSounding true throughout.
    sounding.pauseAlarm();
    EXPECT_TRUE(sounding.isAlarmSounding());
    sounding.resumeAlarm();
    EXPECT_TRUE(sounding.isAlarmSounding());

    // Stopped for good before the chapter ends.
    sounding.stopAlarm();
    EXPECT_FALSE(sounding.hasAlarm());
    EXPECT_EQ(TestMixer::playingChannels(), 0);
    // Armour 1 and shield 0 still hold the red alert, but the panel has no alarm left to sound.
    sounding.update(0);
    EXPECT_TRUE(sounding.isRedAlert());
    EXPECT_FALSE(sounding.isAlarmSounding());
}

TEST_F(StatusPanelTest, SilentAlarmIsNeitherPausedNorResumedNorStopped) {
    TestMixer mixer;
    StatusPanel quiet(nullptr, player.get());
    quiet.pauseAlarm();
    player->setArmor(1);
    // Armour 1 is set but no update has run yet, so the alarm has not started and resume has
    // nothing to resume.
    quiet.resumeAlarm();  // nothing was paused: still silent
    EXPECT_FALSE(quiet.isAlarmSounding());
    quiet.stopAlarm();  // nothing sounds: the alarm stays for later
    EXPECT_TRUE(quiet.hasAlarm());
    quiet.update(0);
    EXPECT_TRUE(quiet.isAlarmSounding());
    // Stops the channel the last update started, so no channel is left playing after the test.
    TestMixer::silence();
}

TEST_F(StatusPanelTest, ScoreIsThePlayersPlusTheOffsetInPlainDigits) {
    struct Case {
        int score;
        int offset;
        const char* text;
    };
    const Case cases[] = {
        {1200, 34, "1234"},
        {0, 0, "0"},
        {10, -15, "-5"},
        {1000000, 0, "1000000"},
        // A saved score may be the largest an int holds: the sum stops there.
        {INT_MAX, 0, "2147483647"},
        {INT_MAX, 5000, "2147483647"},
        {INT_MAX - 10, 34, "2147483647"},
    };
    for (const Case& c : cases) {
        player->setScore(c.score);
        panel->setScore(c.offset);
        panel->update(0);
        EXPECT_EQ(panel->getScoreText().getText(), c.text);
    }
}

// The frame's square on the screen.
std::vector<TestWindow::Pixel> frameSquare() {
    // A 100 by 100 block starting at (10, 453), the frame's square.
    return TestWindow::readPixels(10, 453, 100, 100);
}

// How much redder than green the pixels are.
long redness(const std::vector<TestWindow::Pixel>& pixels) {
    // A long sum, which goes negative when green outweighs red.
    long sum = 0;
    for (const TestWindow::Pixel& pixel : pixels) {
        sum += pixel.red - pixel.green;
    }
    return sum;
}

int countChanged(const std::vector<TestWindow::Pixel>& before,
                 const std::vector<TestWindow::Pixel>& after) {
    int changed = 0;
    // Only indices present in both vectors are compared.
    for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
        changed += before[i].red != after[i].red || before[i].green != after[i].green ||
                   before[i].blue != after[i].blue;
    }
    return changed;
}

TEST_F(StatusPanelTest, RedFrameAndShieldBarAreDrawn) {
    player->setArmor(5);
    panel->update(0);
    panel->draw();
    const std::vector<TestWindow::Pixel> plain = frameSquare();
    EXPECT_GT(TestWindow::countLitPixels(10, 453, 100, 100), 0);

    TestWindow::clear();
    player->setArmor(1);
    panel->update(0);
    panel->draw();
    // Armour 1 switches on the red alert, and the frame must come out more than 1000 redder in
    // total than the plain frame drawn at armour 5.
    EXPECT_GT(redness(frameSquare()), redness(plain) + 1000);

    // The shield bar fills its slot.
    TestWindow::clear();
    player->setArmor(5);
    player->setShield(5);
    panel->update(0);
    panel->draw();
    // The shield bar must change over 500 of the square's 10000 pixels compared with the frame
    // drawn without it.
    EXPECT_GT(countChanged(plain, frameSquare()), 500);
}

// ---- The score font ----

TEST(ScoreFontTest, DigitsPointAndCommaHaveTheirCells) {
    struct Case {
        char c;
        int x;
        int width;
    };
    // Every glyph sits in one strip, on row 0 and 17 pixels tall; x is its left edge in that
    // strip.
    const Case cases[] = {{'0', 0, 10},   {'1', 17, 4},  {'2', 28, 9},  {'3', 42, 9},
                          {'4', 56, 9},   {'5', 70, 9},  {'6', 83, 10}, {'7', 97, 9},
                          {'8', 111, 10}, {'9', 125, 9}, {'.', 152, 5}, {',', 160, 5}};
    ScoreFont font;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        int x = -1;
        int y = -1;
        int w = -1;
        int h = -1;
        // A return of 0 marks success.
        EXPECT_EQ(font.getGlyphRect(c.c, &x, &y, &w, &h), 0);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, 0);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, 17);
    }
}

TEST(ScoreFontTest, AnyOtherCharacterKeepsAnEmptyCellOfFullHeight) {
    ScoreFont font;
    for (char c : {'-', ' ', 'A', '\0'}) {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        EXPECT_EQ(font.getGlyphRect(c, &x, &y, &w, &h), 0);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 17);
    }
    // glyphWidth agrees that '-' has no cell.
    EXPECT_EQ(font.glyphWidth('-'), 0u);
}

}  // namespace
