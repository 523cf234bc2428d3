/*
 * Checks how ChapterScore turns a chapter's counters into bonuses, a total and a medal. It also
 * checks how ScoreWindow shows one result as eight labelled rows, reports it on a press and lays
 * it out when drawn. As these cases use them, the counters hold points, shots, hits, armour, full
 * armour, shield and a last count that sets safety. Accuracy is hits over shots times 5000, while
 * health and shield are each taken over full armour times 1000.
 */
#include "Game/Campaign/ScoreWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Ui/UiTextAlignment.h"
#include "Base/Ui/UiTextBox.h"
#include "CampaignTestBench.h"
#include "Game/Campaign/ChapterScore.h"
#include "Game/Campaign/GameFont.h"

namespace {

// Counters of a chapter won with full armour, no shield and no hit taken,
// every shot a hit: bonuses 5000 + 1000 + 0 + 1000.
ChapterScore::Counters flawless() {
    return {2500, 10, 10, 5, 5, 0, 0};
}

// Holds one row of expected ratios and bonuses; the total is checked as their sum.
struct BonusCase {
    const char* what;
    ChapterScore::Counters counters;
    double accuracyRatio;
    int accuracy;
    double healthRatio;
    int health;
    double shieldRatio;
    int shield;
    int safety;
};

TEST(ChapterScoreTest, BonusesFollowTheCounters) {
    // Bonuses keep only the whole part, so 57 of 100 gives 2849. Safety falls as the last count
    // grows: 0 gives 1000, 1 gives 500, 2 gives 100, and 3 or more give 0. Ratios are not capped,
    // so 6 hits from 4 shots give 7500.
    const BonusCase cases[] = {
        {"no shot fired", {0, 0, 0, 5, 5, 0, 0}, 0.0, 0, 1.0, 1000, 0.0, 0, 1000},
        {"57 of 100 just below 2850",
         {0, 100, 57, 5, 5, 0, 0},
         0.57,
         2849,
         1.0,
         1000,
         0.0,
         0,
         1000},
        {"7 of 10", {0, 10, 7, 5, 5, 0, 1}, 0.7, 3500, 1.0, 1000, 0.0, 0, 500},
        {"armour 3 of 5", {0, 4, 1, 3, 5, 0, 2}, 0.25, 1250, 0.6, 600, 0.0, 0, 100},
        {"shield 4 of 8", {0, 4, 2, 8, 8, 4, 3}, 0.5, 2500, 1.0, 1000, 0.5, 500, 0},
        {"more hits than shots", {0, 4, 6, 0, 5, 5, 40}, 1.5, 7500, 0.0, 0, 1.0, 1000, 0},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ChapterScore score(c.counters);
        EXPECT_DOUBLE_EQ(score.accuracyRatio, c.accuracyRatio);
        EXPECT_EQ(score.accuracyBonus, c.accuracy);
        EXPECT_DOUBLE_EQ(score.healthRatio, c.healthRatio);
        EXPECT_EQ(score.healthBonus, c.health);
        EXPECT_DOUBLE_EQ(score.shieldRatio, c.shieldRatio);
        EXPECT_EQ(score.shieldBonus, c.shield);
        EXPECT_EQ(score.safetyBonus, c.safety);
        EXPECT_EQ(score.total, c.accuracy + c.health + c.shield + c.safety);
    }
}

TEST(ChapterScoreTest, TheTotalAddsThePointsAndTheMedalWeighsOnlyTheBonuses) {
    ChapterScore::Counters counters = flawless();
    counters.points = 0;
    const ChapterScore plain(counters);
    counters.points = 987654;
    const ChapterScore rich(counters);
    // The bonuses come to 5000 + 1000 + 0 + 1000, with the points added on top.
    EXPECT_EQ(plain.total, 7000);
    EXPECT_EQ(rich.total, 987654 + 7000);
    // The points do not move the medal.
    EXPECT_EQ(rich.medal, plain.medal);
}

struct MedalCase {
    int medalValue;  // (1000 + bonuses) / 4
    ChapterScore::Counters counters;
    MedalKind medal;
};

TEST(ChapterScoreTest, TheMedalFollowsTheMeanOfTheBonusesAndABaseOf1000) {
    // Gold starts at a value of 1000 and silver at 750; the value divides as ints, so 2997 in
    // bonuses gives 999. Accuracy bonuses 2272 and 1521 come from 5 of 11 and 7 of 23 with the
    // fraction dropped.
    const MedalCase cases[] = {
        {1000, {0, 1, 0, 5, 5, 5, 0}, MedalKind::Gold},    // 0 + 1000 + 1000 + 1000
        {999, {0, 11, 5, 0, 8, 5, 2}, MedalKind::Silver},  // 2272 + 0 + 625 + 100
        {750, {0, 1, 0, 0, 5, 5, 0}, MedalKind::Silver},   // 0 + 0 + 1000 + 1000
        {749, {0, 23, 7, 0, 8, 3, 2}, MedalKind::Bronze},  // 1521 + 0 + 375 + 100
        {250, {0, 0, 0, 0, 5, 0, 9}, MedalKind::Bronze},   // nothing at all
    };
    for (const MedalCase& c : cases) {
        const ChapterScore score(c.counters);
        EXPECT_EQ((1000 + score.total) / 4, c.medalValue);
        EXPECT_EQ(score.medal, c.medal) << c.medalValue;
    }
}

class ScoreWindowTest : public CampaignDrawingTest {
protected:
    void SetUp() override {
        CampaignDrawingTest::SetUp();
        panel = std::make_unique<ScoreWindow>(app(), &flow);
        // The panel starts hidden so the tests can see that setResults alone does not show it; the
        // drawing test finds it visible after setPosition.
        panel->hide();
    }
    void setResults(const ChapterScore::Counters& c, int multiplier = 1) {
        panel->setResults(c, multiplier);
    }
    std::vector<std::string> labels() const {
        std::vector<std::string> texts;
        for (int row = 0; row < ScoreWindow::kRowCount; ++row) {
            texts.push_back(panel->getLabel(row));
        }
        return texts;
    }
    std::vector<std::string> values() const {
        std::vector<std::string> texts;
        for (int row = 0; row < ScoreWindow::kRowCount; ++row) {
            texts.push_back(panel->getValue(row));
        }
        return texts;
    }

    std::unique_ptr<ScoreWindow> panel;
};

TEST_F(ScoreWindowTest, WritesEveryRowOfTheResults) {
    // Multiplier 3 leaves the points row and the total as the counters give them.
    setResults({1234, 100, 57, 3, 5, 0, 1}, 3);
    EXPECT_EQ(labels(),
              (std::vector<std::string>{
                  "Points scored:", "Accuracy bonus (0.570):", "Health bonus (0.600):",
                  "Shield bonus (0.000):", "Safety bonus:", "---------------------------------",
                  "Chapter total:", "Medal earned:"}));
    // 2849 + 600 + 0 + 500 = 3949 in bonuses, a medal value of 1237.
    EXPECT_EQ(values(),
              (std::vector<std::string>{"1234", "2849", "600", "0", "500", "", "5183", "Gold"}));
    EXPECT_EQ(panel->getChapterTotal(), 5183);
    EXPECT_EQ(panel->getMedal(), MedalKind::Gold);
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(ScoreWindowTest, NewResultsReplaceTheLastOnes) {
    setResults(flawless());
    // No shots, armour 1 of 5 and 7 hits taken give 0 + 200 + 0 + 0, a medal value of 300 and
    // bronze; the accuracy label falls back to 0.000.
    setResults({40, 0, 0, 1, 5, 0, 7});
    EXPECT_EQ(values(),
              (std::vector<std::string>{"40", "0", "200", "0", "0", "", "240", "Bronze"}));
    EXPECT_EQ(panel->getLabel(1), "Accuracy bonus (0.000):");
    EXPECT_EQ(panel->getChapterTotal(), 240);
    EXPECT_EQ(panel->getMedal(), MedalKind::Bronze);
}

TEST_F(ScoreWindowTest, ADoubleScorePickUpNeverLowersTheMedal) {
    // Bonuses of 1200 + 1000 + 0 + 1000 earn gold and bonuses of
    // 0 + 1000 + 0 + 1000 silver, whatever multiplier raised the points.
    const ChapterScore::Counters gold = {5000, 100, 24, 5, 5, 0, 0};
    const ChapterScore::Counters silver = {5000, 0, 0, 5, 5, 0, 0};
    for (const int multiplier : {1, 2, 3}) {
        SCOPED_TRACE(multiplier);
        setResults(gold, multiplier);
        EXPECT_EQ(panel->getMedal(), MedalKind::Gold);
        EXPECT_EQ(panel->getValue(7), "Gold");
        setResults(silver, multiplier);
        EXPECT_EQ(panel->getMedal(), MedalKind::Silver);
        EXPECT_EQ(panel->getValue(7), "Silver");
    }
}

TEST_F(ScoreWindowTest, ReportsTheResultOnTheFirstPressAndHidesNothing) {
    setResults(flawless());
    panel->setPosition(2500, 2500);
    // The total 2500 + 7000, then the medal code, 3 for gold.
    const std::string expected = "scored 9500 3";
    // Releases, pointer moves, the left press, the other buttons' releases and time passing report
    // nothing.
    panel->onKeyUp('x');
    panel->onSpecialKeyUp(SpecialKey::LEFT);
    panel->onJoyUp(JoystickInput::BUTTON1);
    panel->onMouseMove(2500, 2500);
    panel->onLeftDown(2500, 2500);
    panel->onMiddleUp(2500, 2500);
    panel->onRightUp(2500, 2500);
    panel->update(5000);
    EXPECT_TRUE(flow.calls.empty());

    // Each of the four presses reports once, and the panel stays shown.
    panel->onKeyDown('q');
    panel->onSpecialKeyDown(SpecialKey::CTRL);
    panel->onJoyDown(JoystickInput::DOWN);
    panel->onLeftUp(0, 0);
    EXPECT_EQ(flow.calls, std::vector<std::string>(4, expected));
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(ScoreWindowTest, DrawsTheLabelsLeftAndTheNumbersRightOfEachRow) {
    setResults({7, 0, 0, 5, 5, 0, 5});
    panel->setPosition(400, 300);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getX(), 400);
    EXPECT_EQ(panel->getY(), 300);
    panel->draw();
    // The area is 512 by 256 and centred on the panel's position: 144 + 256 = 400 and 172 + 128 =
    // 300.
    const std::vector<Rgb> seen = readArea(144, 172, 512, 256);

    // The same panel without results, with every row written by text boxes
    // of its own: labels at the left and numbers at the right of one strip,
    // 340 long, centred 60 right of the panel's centre and 94, 70, 46 ...
    // above it.
    ScoreWindow empty(app(), &flow);
    empty.setPosition(400, 300);
    TestWindow::clear();
    empty.draw();
    // The background picture is drawn with its left edge at 144, so screen x 200 shows its texel
    // 56.
    EXPECT_TRUE(
        sameColour(TestWindow::readPixel(400 - 200, 300), texelOf("jaxjetley.png", 56, 128)));
    EXPECT_GT(countChanged(readArea(144, 172, 512, 256), seen), 500);
    GameFont font;
    for (int row = 0; row < ScoreWindow::kRowCount; ++row) {
        for (const auto& [text, alignment] :
             {std::pair{panel->getLabel(row), UiTextAlignment::Left},
              std::pair{panel->getValue(row), UiTextAlignment::Right}}) {
            UiTextBox box(app(), 99, "", "", 460, 394 - 24 * row, -10, 340, 24, &font, text,
                          alignment, true);
            box.draw();
        }
    }
    // Every pixel matching shows that the panel draws exactly these boxes over its background.
    EXPECT_EQ(countChanged(readArea(144, 172, 512, 256), seen), 0);
}

}  // namespace
