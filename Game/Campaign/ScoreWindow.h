#pragma once

#include <string>

#include "Game/Campaign/ChapterScore.h"
#include "Game/Campaign/MedalKind.h"
#include "Game/Campaign/PortraitPanel.h"

class CampaignFlow;
class UiTextBox;

// The results panel shown over the play area once a won chapter's story has
// been told: the points, the accuracy, health, shield and safety bonuses,
// the chapter total and the medal, each row a label at the left of the text
// strip and its number at the right. The first key, special key, joystick
// press or release of the left mouse button hands the total and the medal
// to the in-game screen, which hides the panel.
class ScoreWindow : public PortraitPanel {
public:
    ScoreWindow(AppBase* owner, CampaignFlow* game);

    // Works out the bonuses, the chapter total and the medal from the play
    // area's counters and writes every row; the panel stays hidden. The
    // multiplier has already raised the points and weighs on nothing else.
    void setResults(const ChapterScore::Counters& counters, int multiplier);
    // Centres the panel on (x, y) of the play area and shows it.
    void setPosition(double x, double y);
    int getChapterTotal() const { return chapterTotal; }
    MedalKind getMedal() const { return medal; }

    // The texts of a row, 0 (top) to 7.
    const std::string& getLabel(int row) const;
    const std::string& getValue(int row) const;

    void onKeyDown(char key) override;
    void onSpecialKeyDown(int key) override;
    void onJoyDown(int input) override;
    void onLeftUp(double px, double py) override;

private:
    enum Row { Points, Accuracy, Health, Shield, Safety, Rule, Total, Medal };

    void report();

    CampaignFlow* game;                 // not owned; told the result
    UiTextBox* labels[kRowCount] = {};  // owned by the panel
    UiTextBox* values[kRowCount] = {};  // owned by the panel
    int chapterTotal = 0;
    MedalKind medal = MedalKind::None;
};
