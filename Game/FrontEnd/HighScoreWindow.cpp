/*
 * Shows the table's first eight rows in 24 read-only text boxes, eight rows of three columns, with
 * a check mark for a newly added row and two buttons. The constructor reads the table from the
 * user file and tops it up with defaults. Every change goes through refreshRows and then
 * writeScores, so the boxes and the file follow the table. The destructor saves the table once
 * more before freeing the entries.
 */
#include "Game/FrontEnd/HighScoreWindow.h"

#include <string>
#include <vector>

#include "Base/FatalError.h"
#include "Base/Gph/GphRect.h"
#include "Base/Log.h"
#include "Base/Ui/UiButton.h"
#include "Base/Ui/UiIcon.h"
#include "Base/Ui/UiTextAlignment.h"
#include "Base/Ui/UiTextBox.h"
#include "Base/UserFile.h"
#include "Game/Campaign/GameFont.h"
#include "Game/Campaign/Score.h"
#include "Game/FrontEnd/Application.h"
#include "Game/FrontEnd/HighScoreFile.h"

namespace {

const int kWindowId = 0;
const int kReturnId = 1;
// Box ids are 2 + kColumnCount * row + column, so they run from 2 to 2 + 3 * 7 + 2 = 25. The reset
// button and the check mark take the next two ids.
const int kFirstBoxId = 2;
const int kResetId = 26;
const int kCheckMarkId = 27;
const char kEscape = 27;

const char* const kFileName = "highscores.dat";

const bool kTransparent = true;
const double kButtonY = 50.0;
const double kReturnX = 400.0;
const double kResetX = 150.0;
const double kButtonLength = 200.0;
const double kButtonWidth = 50.0;

// The check mark stands left of the name of the row it marks.
const double kCheckMarkX = 125.0;
const double kCheckMarkStartY = 445.0;
const double kCheckMarkSize = 32.0;

// Rows from the top, 40 apart; each a name, a points and a gold-medal box.
const double kFirstRowY = 400.0;
const double kRowStep = 40.0;
const double kBoxWidth = 40.0;
struct Column {
    double x;
    double length;
    int alignment;
};
// The name column is left-aligned and the two number columns are right-aligned, so digits line up.
const Column kColumns[HighScoreWindow::kColumnCount] = {
    {279.0, 268.0, UiTextAlignment::Left},
    {490.0, 146.0, UiTextAlignment::Right},
    {612.0, 80.0, UiTextAlignment::Right},
};
const int kNameColumn = 0;
const int kPointsColumn = 1;
const int kGoldMedalsColumn = 2;
const bool kReadOnly = true;

// Row 0 sits at y 400 and row 7 at 400 - 40 * 7 = 120. A higher row number gives a smaller y.
double rowY(int row) {
    return kFirstRowY - kRowStep * row;
}

// The normal and lit images are both named from one stem. Every button shares the same y and size.
UiButton* button(Application* owner, int id, const std::string& name, double x) {
    return NEW_OR_EXIT(UiButton(owner, id, "button_" + name + "_normal.png",
                                "button_" + name + "_lit.png", x, kButtonY, FrontEndScreen::kDepth,
                                kButtonLength, kButtonWidth, kTransparent));
}

}  // namespace

HighScoreWindow::HighScoreWindow(Application* owner) : FrontEndScreen(owner, kWindowId) {
    background = attachFullScreenPicture("highscorescreen.png");
    font = NEW_OR_EXIT(GameFont());
    checkMark =
        NEW_OR_EXIT(UiIcon(owner, kCheckMarkId, "checkmark2.pcx", kCheckMarkX, kCheckMarkStartY,
                           kDepth, kCheckMarkSize, kCheckMarkSize, kTransparent));
    returnButton = button(owner, kReturnId, "return_to_main_menu", kReturnX);
    resetButton = button(owner, kResetId, "reset_high_scores", kResetX);
    addChildren({checkMark, returnButton, resetButton});
    for (int column = 0; column < kColumnCount; ++column) {
        for (int row = 0; row < HighScoreTable::kShownRows; ++row) {
            const Column& place = kColumns[column];
            UiTextBox* box = NEW_OR_EXIT(UiTextBox(
                owner, kFirstBoxId + kColumnCount * row + column, "", "", place.x, rowY(row),
                kDepth, place.length, kBoxWidth, font, "", place.alignment, kReadOnly));
            box->disable();
            rowBoxes[row][column] = box;
            addChild(box);
        }
    }
    // The mark stays hidden until addScore places it on a shown row.
    checkMark->hide();
    placeAtCentre();
    // This has to come last, because refreshRows writes into the boxes made above.
    readScores();
}

HighScoreWindow::~HighScoreWindow() {
    // The table is saved and its entries freed before the children are deleted.
    if (table.size() > 0) {
        writeScores();
        table.clear();
    }
    deleteChildren();
    delete font;
    // Detaches the background as the window's graphic before deleting it, so the window keeps no
    // pointer to it.
    setGraphic(nullptr);
    delete background;
}

void HighScoreWindow::addScore(Score* score) {
    newEntry = true;
    const int row = table.add(score);
    refreshRows();
    // An entry ranked ninth or lower stays in the table but has no box, so it gets no mark.
    if (row < HighScoreTable::kShownRows) {
        checkMark->setY(rowY(row));
        checkMark->show();
    }
    // Written at once, so the new entry is on disk without waiting for the destructor.
    writeScores();
}

// The row must be 0 to 7 and the column 0 to 2; neither is checked.
const std::string& HighScoreWindow::getCell(int row, int column) const {
    return rowBoxes[row][column]->getText();
}

bool HighScoreWindow::isMarkShown() const {
    return checkMark->isVisible();
}

double HighScoreWindow::getMarkY() const {
    return checkMark->getY();
}

void HighScoreWindow::onKeyDown(char key) {
    if (key == kEscape) {
        leave();
    }
}

void HighScoreWindow::onButtonClicked(int childId) {
    if (childId == kReturnId) {
        leave();
    } else if (childId == kResetId) {
        resetScores();
    }
    returnButton->setHighlighted(false);
}

void HighScoreWindow::readScores() {
    const std::string path = UserFile::path(kFileName);
    LOG("Reading high scores from: ", path);
    std::string bytes;
    // When the file cannot be read, the table stays empty and is filled wholly from the defaults
    // below.
    if (getApplication()->getUserFiles().read(path, &bytes)) {
        HighScoreFile::decode(bytes, path, &table);
    }
    // A file holding 3 rows gets 5 defaults added. The log line appears only for a partial file,
    // not for a missing or empty one.
    if (table.size() < HighScoreTable::kShownRows) {
        if (table.size() > 0) {
            LOG("The high scores missing from the file are taken from the default table: ", path);
        }
        table.fillWithDefaults();
    }
    refreshRows();
}

void HighScoreWindow::writeScores() const {
    const std::string path = UserFile::path(kFileName);
    LOG("Writing high scores to: ", path);
    // A failed write is only logged; the table in memory keeps its rows.
    if (!getApplication()->getUserFiles().replace(path, HighScoreFile::encode(table))) {
        LOG("Failed to write high scores to: ", path);
    }
}

void HighScoreWindow::resetScores() {
    // The marked entry is gone after the reset, so the mark is hidden too.
    checkMark->hide();
    table.clear();
    table.fillWithDefaults();
    refreshRows();
    writeScores();
}

void HighScoreWindow::refreshRows() {
    const std::vector<const Score*> shown = table.shownRows();
    // Only as many rows as shownRows returns are written; any boxes beyond that keep their earlier
    // text.
    for (size_t row = 0; row < shown.size(); ++row) {
        rowBoxes[row][kNameColumn]->setText(shown[row]->name);
        rowBoxes[row][kPointsColumn]->setText(std::to_string(shown[row]->points));
        rowBoxes[row][kGoldMedalsColumn]->setText(std::to_string(shown[row]->goldMedals));
    }
}

void HighScoreWindow::leave() {
    checkMark->hide();
    // The flag is passed on and then cleared, so a later leave with no new game reports false.
    getApplication()->leaveHighScores(newEntry);
    newEntry = false;
}
