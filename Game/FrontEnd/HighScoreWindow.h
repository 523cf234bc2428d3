#pragma once

#include "Game/FrontEnd/FrontEndScreen.h"
#include "Game/FrontEnd/HighScoreTable.h"

class GameFont;
class GphRect;
class Score;
class UiButton;
class UiIcon;
class UiTextBox;

// The table of the eight best finished games, kept in "highscores.dat" and
// written whenever it changes. A game that has just ended is added and its
// row marked; leaving after it drops that game. A button restores the
// default table.
class HighScoreWindow : public FrontEndScreen {
public:
    static const int kColumnCount = 3;

    explicit HighScoreWindow(Application* owner);
    ~HighScoreWindow() override;

    // Takes the finished game's entry and marks its row when it is shown.
    void addScore(Score* score);

    const HighScoreTable& getTable() const { return table; }
    // The text of a row's name, points or gold-medal box.
    const std::string& getCell(int row, int column) const;
    bool isMarkShown() const;
    double getMarkY() const;

    void onKeyDown(char key) override;
    void onButtonClicked(int childId) override;

private:
    void readScores();
    void writeScores() const;
    // Back to the default table.
    void resetScores();
    // The boxes show the first eight rows of the table.
    void refreshRows();
    void leave();

    GameFont* font;  // owned
    HighScoreTable table;
    GphRect* background;                                            // owned, with its texture
    UiButton* returnButton;                                         // owned
    UiButton* resetButton;                                          // owned
    UiIcon* checkMark;                                              // owned
    UiTextBox* rowBoxes[HighScoreTable::kShownRows][kColumnCount];  // owned
    bool newEntry = false;  // a finished game was added since the screen was last left
};
