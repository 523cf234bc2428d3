/*
 * Runs the player-profile dialog: eight text rows show the profiles by their index, a check mark
 * marks the selected one, and buttons add, rename and delete profiles. The profiles list, owned
 * here, is the model; refreshRows and selectProfile bring the rows and the mark in line with it,
 * and updateButtons enables the controls to match. On construction the profiles file is read
 * through ProfileFile, and a default profile is made when none is left. Each handled button, row
 * click or name entry ends in saveIfChanged, which writes the file only when its encoded text
 * differs from what was last read or written.
 */
#include "Game/FrontEnd/ProfileWindow.h"

#include <iterator>

#include "Base/FatalError.h"
#include "Base/Gph/GphRect.h"
#include "Base/Log.h"
#include "Base/Sprite.h"
#include "Base/Ui/UiButton.h"
#include "Base/Ui/UiIcon.h"
#include "Base/Ui/UiTextAlignment.h"
#include "Base/Ui/UiTextBox.h"
#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "Game/Campaign/GameFont.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/Application.h"
#include "Game/FrontEnd/HighScoreFile.h"
#include "Game/FrontEnd/ProfileFile.h"
#include "Game/FrontEnd/SheetButton.h"

namespace {

// Row boxes take ids from kFirstRowId upward, so row r has id kFirstRowId plus r minus 1, and no
// other id may fall in that range.
const int kWindowId = 1;
const int kCheckMarkId = 2;
const int kAcceptId = 3;
const int kNewId = 4;
const int kDeleteId = 5;
const int kRenameId = 6;
const int kFirstRowId = 7;
const char kEscape = 27;

const char* const kFileName = "profiles.dat";
const char* const kDefaultName = "Player 1";
const int kFirstRow = 1;

const int kDialogLength = 402;
const int kDialogWidth = 459;
const bool kDialogTransparent = true;

// The buttons by their top-left corners, their faces on the button sheet.
const double kAcceptLeft = 362.0;
const double kAcceptTop = 125.0;
const double kSideButtonLeft = 505.0;
const double kNewTop = 460.0;
const double kRenameTop = 405.0;
const double kDeleteTop = 350.0;
const int kNormalFaceX = 0;
const int kLitFaceX = 76;
const int kNewFaceY = 157;
const int kRenameFaceY = 124;
const int kDeleteFaceY = 91;

// The rows, 1 to 8 from the top.
const double kRowX = 357.0;
// Index k holds row k+1. Row 1, the top row, has the largest y, so y grows upward here.
const double kRowY[ProfileWindow::kRowCount] = {438.0, 400.0, 360.0, 320.0,
                                                280.0, 240.0, 200.0, 162.0};
const double kRowLength = 275.0;
const double kRowWidth = 40.0;
const bool kLocked = true;

// The check mark beside the selected row.
const double kCheckMarkX = 215.0;
// This is where the mark sits before selectProfile first moves it to a row.
const double kCheckMarkStartY = 445.0;
const double kCheckMarkY[ProfileWindow::kRowCount] = {440.0, 403.0, 363.0, 323.0,
                                                      283.0, 243.0, 203.0, 165.0};
const double kCheckMarkSize = 32.0;
const bool kCheckMarkTransparent = true;

// A button's normal and lit faces share a y on the sheet and differ only in x.
UiButton* sideButton(Application* owner, int id, int faceY, double top) {
    return SheetButton::create(owner, id, kNormalFaceX, faceY, kLitFaceX, faceY, kSideButtonLeft,
                               top, SpriteAnchor::TopLeft);
}

}  // namespace

// readProfiles runs last because it fills the rows and moves the check mark, so both must already
// exist.
ProfileWindow::ProfileWindow(Application* owner) : FrontEndScreen(owner, kWindowId) {
    dialog =
        attachPicture("profiledialog.png", 0, 0, kDialogLength, kDialogWidth, kDialogTransparent);
    font = NEW_OR_EXIT(GameFont());
    acceptButton = SheetButton::accept(owner, kAcceptId, kAcceptLeft, kAcceptTop);
    newButton = sideButton(owner, kNewId, kNewFaceY, kNewTop);
    deleteButton = sideButton(owner, kDeleteId, kDeleteFaceY, kDeleteTop);
    renameButton = sideButton(owner, kRenameId, kRenameFaceY, kRenameTop);
    addChildren({acceptButton, newButton, deleteButton, renameButton});
    for (int k = 0; k < kRowCount; ++k) {
        rows[k] = NEW_OR_EXIT(UiTextBox(owner, kFirstRowId + k, "", "", kRowX, kRowY[k], kDepth,
                                        kRowLength, kRowWidth, font, "", UiTextAlignment::Center,
                                        kLocked));
        addChild(rows[k]);
    }
    checkMark =
        NEW_OR_EXIT(UiIcon(owner, kCheckMarkId, "checkmark2.pcx", kCheckMarkX, kCheckMarkStartY,
                           kDepth, kCheckMarkSize, kCheckMarkSize, kCheckMarkTransparent));
    addChild(checkMark);
    placeAtCentre();
    readProfiles();
}

// The file is written before the profiles are deleted, because fileText reads them. readProfiles
// always leaves at least one profile, so the file is written here even when nothing changed.
ProfileWindow::~ProfileWindow() {
    if (!profiles.empty()) {
        writeProfiles();
    }
    for (Profile* profile : profiles) {
        delete profile;
    }
    profiles.clear();
    current = nullptr;
    deleteChildren();
    delete font;
    setGraphic(nullptr);
    delete dialog;
}

// row is counted from 1 and must lie between 1 and kRowCount.
const std::string& ProfileWindow::getRowText(int row) const {
    return rows[row - kFirstRow]->getText();
}

double ProfileWindow::getCheckMarkY() const {
    return checkMark->getY();
}

// savedText changes only after a successful write, so a failed write is tried again at the next
// event.
void ProfileWindow::saveIfChanged() {
    if (fileText() != savedText) {
        writeProfiles();
    }
}

// The current nextSaveNumber goes in as the default, so an unreadable header value keeps it.
// savedText is set to the raw file text, so a file that decode repaired, or whose text differs
// from encode's form (for example with carriage returns before its line ends), is rewritten by the
// saveIfChanged at the end.
void ProfileWindow::readProfiles() {
    const std::string path = UserFile::path(kFileName);
    LOG("Reading player profiles from: ", path);
    std::string text;
    if (getApplication()->getUserFiles().read(path, &text)) {
        ProfileFile::Contents contents;
        contents.nextSaveNumber = nextSaveNumber;
        ProfileFile::decode(text, path, &contents);
        nextSaveNumber = contents.nextSaveNumber;
        selectedRow = contents.selectedRow;
        profiles = contents.profiles;
        savedText = text;
    }
    // A missing or unreadable file, or one with no profiles, yields a single default-named profile
    // in row 1.
    if (profiles.empty()) {
        selectedRow = kFirstRow;
        makeProfile();
        profiles.back()->setName(kDefaultName);
    }
    // If no profile has the selected row's index, the selection falls back to the first profile.
    current = profileAt(selectedRow);
    if (current == nullptr) {
        current = profiles.front();
        selectedRow = kFirstRow;
    }
    refreshRows();
    selectProfile(selectedRow);
    updateButtons();
    saveIfChanged();
}

void ProfileWindow::writeProfiles() {
    const std::string path = UserFile::path(kFileName);
    LOG("Writing player profiles to: ", path);
    const std::string text = fileText();
    // On failure savedText keeps its old text, so the file still counts as changed.
    if (!getApplication()->getUserFiles().replace(path, text)) {
        LOG("Failed to write player profiles to ", path);
        return;
    }
    savedText = text;
}

std::string ProfileWindow::fileText() const {
    ProfileFile::Contents contents;
    contents.nextSaveNumber = nextSaveNumber;
    contents.selectedRow = selectedRow;
    contents.profiles = profiles;
    return ProfileFile::encode(contents);
}

void ProfileWindow::onKeyDown(char key) {
    if (key == kEscape) {
        getApplication()->selectProfile(current);
    }
    updateButtons();
}

// Accept takes any typed name first, so both the saved file and the profile handed to the
// application carry it. New appends a profile at the next row, selects it and opens its row for
// typing. Delete clears and locks the selected row before the profile goes, so an open row does
// not stay editable; the last remaining profile cannot be deleted.
void ProfileWindow::onButtonClicked(int childId) {
    switch (childId) {
        case kAcceptId:
            finishEditing();
            saveIfChanged();
            getApplication()->selectProfile(current);
            break;
        case kNewId:
            if (static_cast<int>(profiles.size()) < kMaxProfiles) {
                makeProfile();
                selectProfile(static_cast<int>(profiles.size()));
                openRow(rowBox(selectedRow));
            }
            break;
        case kDeleteId:
            if (profiles.size() > 1) {
                if (UiTextBox* row = rowBox(selectedRow)) {
                    row->setText("");
                    row->setReadOnly(kLocked);
                }
                deleteProfile(selectedRow);
            }
            break;
        case kRenameId:
            openRow(rowBox(selectedRow));
            break;
        default:
            break;
    }
    // All four buttons lose their highlight after any click.
    for (UiButton* button : {acceptButton, newButton, deleteButton, renameButton}) {
        button->setHighlighted(false);
    }
    updateButtons();
    saveIfChanged();
}

// Row boxes report clicks here, and a name being typed is taken before the selection moves. For
// example, child id kFirstRowId + 2 selects row 3.
void ProfileWindow::onControlClicked(int childId) {
    finishEditing();
    selectProfile(childId - kFirstRowId + kFirstRow);
    updateButtons();
    saveIfChanged();
}

void ProfileWindow::onTextEntered(int childId, const std::string& text) {
    const int row = childId - kFirstRowId + kFirstRow;
    UiTextBox* box = rowBox(row);
    Profile* profile = profileAt(row);
    if (box != nullptr && profile != nullptr) {
        // An empty entry puts the stored name back without closing the row.
        if (!text.empty()) {
            takeName(profile, box);
        } else {
            box->setText(profile->getName());
        }
    }
    updateButtons();
    saveIfChanged();
}

// A row without a profile is ignored and the selection stays as it was. The check mark moves only
// for rows 1 to kRowCount, though selectedRow is set for any row that has a profile.
void ProfileWindow::selectProfile(int row) {
    Profile* profile = profileAt(row);
    if (profile == nullptr) {
        return;
    }
    current = profile;
    if (row >= kFirstRow && row <= kRowCount) {
        checkMark->setY(kCheckMarkY[row - kFirstRow]);
    }
    selectedRow = row;
}

// Also deletes the profile's save file. The remaining profiles are renumbered from 1 so the
// indexes have no gaps, and the same row stays selected unless it was the last. For example, with
// three profiles, deleting row 3 selects row 2, while deleting row 1 selects row 1, which now
// shows the former second profile.
void ProfileWindow::deleteProfile(int row) {
    Profile* profile = profileAt(row);
    if (profile != nullptr) {
        UserPaths::deleteFile(UserFile::path(profile->getSaveFileName()));
        profiles.remove(profile);
        delete profile;
    }
    int index = kFirstRow;
    for (Profile* remaining : profiles) {
        remaining->setIndex(index++);
    }
    refreshRows();
    const int count = static_cast<int>(profiles.size());
    selectProfile(selectedRow <= count ? selectedRow : count);
}

// The index is the row after the last, so the new profile appears at the end. hasSavedGame builds
// a throwaway Profile with the candidate number only to learn the save file name that number
// gives, so a number whose saved game still lies on disk is skipped.
void ProfileWindow::makeProfile() {
    Profile* profile = NEW_OR_EXIT(Profile());
    profile->setIndex(static_cast<int>(profiles.size()) + 1);
    const auto hasSavedGame = [](int number) {
        Profile owner;
        owner.setSaveNumber(number);
        return UserFile::exists(UserFile::path(owner.getSaveFileName()));
    };
    profile->setSaveNumber(ProfileFile::giveSaveNumber(&nextSaveNumber, profiles, hasSavedGame));
    profiles.push_back(profile);
}

// All rows are cleared first, so a row whose profile was deleted shows nothing. A profile whose
// index lies outside 1 to kRowCount is shown in no row.
void ProfileWindow::refreshRows() {
    for (UiTextBox* row : rows) {
        row->setText("");
    }
    for (const Profile* profile : profiles) {
        if (UiTextBox* row = rowBox(profile->getIndex())) {
            row->setText(profile->getName());
        }
    }
}

// Returns the focused row, which is the one open for typing, or null when no row has focus.
UiTextBox* ProfileWindow::getEditedRow() const {
    for (UiTextBox* row : rows) {
        if (row->hasFocus()) {
            return row;
        }
    }
    return nullptr;
}

// While a row is open, new, rename and delete are disabled and unlit. Otherwise new needs room
// below kMaxProfiles and delete needs at least two profiles, matching the checks in
// onButtonClicked. Empty rows are disabled, so clicking one selects nothing.
void ProfileWindow::updateButtons() {
    const int count = static_cast<int>(profiles.size());
    UiTextBox* edited = getEditedRow();
    if (edited == nullptr) {
        count < kMaxProfiles ? newButton->enable() : newButton->disable();
        renameButton->enable();
        count < 2 ? deleteButton->disable() : deleteButton->enable();
    } else {
        for (UiButton* button : {newButton, renameButton, deleteButton}) {
            button->disable();
            button->setHighlighted(false);
        }
    }
    // The row being typed into takes keys even while it is still empty.
    for (UiTextBox* row : rows) {
        row->isEmpty() && row != edited ? row->disable() : row->enable();
    }
}

// Returns null outside 1 to kRowCount, which callers use to skip rows that are not on screen.
UiTextBox* ProfileWindow::rowBox(int row) const {
    return row >= kFirstRow && row <= kRowCount ? rows[row - kFirstRow] : nullptr;
}

// Searches by index, not by list position, so it relies on makeProfile and deleteProfile keeping
// the indexes at 1 to n.
Profile* ProfileWindow::profileAt(int row) const {
    for (Profile* profile : profiles) {
        if (profile->getIndex() == row) {
            return profile;
        }
    }
    return nullptr;
}

// Null is ignored, so callers can pass rowBox's result directly.
void ProfileWindow::openRow(UiTextBox* row) {
    if (row == nullptr) {
        return;
    }
    row->setReadOnly(false);
    row->moveCursorToEnd();
    row->setFocus(true);
}

void ProfileWindow::closeRow(UiTextBox* row) {
    row->setFocus(false);
    row->setReadOnly(kLocked);
}

// The row is closed before it is read. The name is cut to the high-score name length and written
// back, so the box shows exactly what was stored.
void ProfileWindow::takeName(Profile* profile, UiTextBox* row) {
    closeRow(row);
    profile->setName(row->getText().substr(0, HighScoreFile::kMaxNameLength));
    row->setText(profile->getName());
}

// The open row's text becomes current's name. Rows are opened only for the selected profile, by
// new and rename.
void ProfileWindow::finishEditing() {
    if (UiTextBox* row = getEditedRow()) {
        takeName(current, row);
    }
}
