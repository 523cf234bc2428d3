/*
 * Fills and reports the results panel. The constructor adds eight left-aligned label boxes and
 * then eight right-aligned value boxes, one pair per row. setResults works out a ChapterScore from
 * the counters and writes both columns. Every input handler passes the stored total and medal to
 * the campaign flow. The total and medal are kept in fields so that report can send them without
 * the score.
 */
#include "Game/Campaign/ScoreWindow.h"

#include <cstdio>

#include "Base/Ui/UiTextAlignment.h"
#include "Base/Ui/UiTextBox.h"
#include "Game/Campaign/CampaignFlow.h"
#include "Game/Campaign/ChapterScore.h"

namespace {

// Labels take ids 2 to 9 and values take 10 to 17, so the two columns never share an id.
const int kFirstLabelId = 2;
const int kFirstValueId = 10;

// The labels that never change, by row; the rows of the three bonus ratios
// are filled in with each result.
const char* const kFixedLabels[PortraitPanel::kRowCount] = {
    "Points scored:", nullptr,         nullptr,
    nullptr,          "Safety bonus:", "---------------------------------",
    "Chapter total:", "Medal earned:"};
const char* const kAccuracyLabel = "Accuracy bonus (%.3f):";
const char* const kHealthLabel = "Health bonus (%.3f):";
const char* const kShieldLabel = "Shield bonus (%.3f):";

const int kTextLength = 64;

// snprintf cuts any output longer than 63 characters. A ratio of 0.8 in kAccuracyLabel gives
// "Accuracy bonus (0.800):".
std::string formatted(const char* format, double value) {
    char text[kTextLength];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// A medal of None is shown as Bronze, the same as Bronze itself.
const char* medalName(MedalKind medal) {
    switch (medal) {
        case MedalKind::Gold:
            return "Gold";
        case MedalKind::Silver:
            return "Silver";
        case MedalKind::Bronze:
        case MedalKind::None:
            return "Bronze";
    }
    return "Bronze";
}

}  // namespace

ScoreWindow::ScoreWindow(AppBase* owner, CampaignFlow* game) : PortraitPanel(owner), game(game) {
    for (int row = 0; row < kRowCount; ++row) {
        labels[row] = addRowBox(kFirstLabelId + row, row, UiTextAlignment::Left);
    }
    for (int row = 0; row < kRowCount; ++row) {
        values[row] = addRowBox(kFirstValueId + row, row, UiTextAlignment::Right);
    }
}

void ScoreWindow::setResults(const ChapterScore::Counters& counters, int multiplier) {
    (void)multiplier;
    const ChapterScore score(counters);
    chapterTotal = score.total;
    medal = score.medal;
    // Only rows with a fixed label are written here. The three ratio rows get their text just
    // below, and the rule row is given no value.
    for (int row = 0; row < kRowCount; ++row) {
        if (kFixedLabels[row]) {
            labels[row]->setText(kFixedLabels[row]);
        }
    }
    labels[Accuracy]->setText(formatted(kAccuracyLabel, score.accuracyRatio));
    labels[Health]->setText(formatted(kHealthLabel, score.healthRatio));
    labels[Shield]->setText(formatted(kShieldLabel, score.shieldRatio));
    values[Points]->setText(std::to_string(counters.points));
    values[Accuracy]->setText(std::to_string(score.accuracyBonus));
    values[Health]->setText(std::to_string(score.healthBonus));
    values[Shield]->setText(std::to_string(score.shieldBonus));
    values[Safety]->setText(std::to_string(score.safetyBonus));
    values[Total]->setText(std::to_string(chapterTotal));
    values[Medal]->setText(medalName(medal));
}

void ScoreWindow::setPosition(double x, double y) {
    placeAt(x, y);
    show();
}

const std::string& ScoreWindow::getLabel(int row) const {
    return labels[row]->getText();
}

const std::string& ScoreWindow::getValue(int row) const {
    return values[row]->getText();
}

void ScoreWindow::onKeyDown(char key) {
    (void)key;
    report();
}

void ScoreWindow::onSpecialKeyDown(int key) {
    (void)key;
    report();
}

void ScoreWindow::onJoyDown(int input) {
    (void)input;
    report();
}

void ScoreWindow::onLeftUp(double px, double py) {
    (void)px, (void)py;
    report();
}

// Each call reports, so a second input before the panel is hidden sends the same total and medal
// again.
void ScoreWindow::report() {
    game->onChapterScored(chapterTotal, medal);
}
