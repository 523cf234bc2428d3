/*
 * Builds the controls dialog: a picture, an accept button and two columns of seven editors, keys
 * on the left and joystick inputs on the right, each row tied to one control action through
 * kRowBindings. setOptions fills every editor from the options' bindings; when an editor reports a
 * captured input, the matching binding in the options is overwritten at once. Child ids encode
 * column and row: key editors take ids 3 to 9 and joystick editors 10 to 16, and rowOf turns an id
 * back into a row. Clicking any editor first removes focus from all of them, so at most one
 * captures at a time.
 */
#include "Game/FrontEnd/ControlsWindow.h"

#include "Base/App/SpecialKey.h"
#include "Base/FatalError.h"
#include "Base/Gph/GphRect.h"
#include "Base/Ui/UiButton.h"
#include "Base/Ui/UiKeyBox.h"
#include "Base/Ui/UiTextAlignment.h"
#include "Game/Campaign/GameFont.h"
#include "Game/Campaign/Options.h"
#include "Game/FrontEnd/Application.h"
#include "Game/FrontEnd/SheetButton.h"

namespace {

const int kWindowId = 1;
const int kAcceptId = 2;
const int kFirstKeyEditorId = 3;
const int kFirstJoystickEditorId = 10;
// The ASCII code of the Esc key.
const char kEscape = 27;

// The dialog picture is the 402 by 459 region at the file's corner (0, 0).
const int kDialogLength = 402;
const int kDialogWidth = 459;
const bool kDialogTransparent = true;

// The rows, top to bottom: the binding each edits and its height.
const ControlAction kRowBindings[ControlsWindow::kRowCount] = {
    ControlAction::Thrust, ControlAction::TurnLeft, ControlAction::TurnRight,
    ControlAction::Brake,  ControlAction::Fire,     ControlAction::ToggleArrow,
    ControlAction::Abort};
// The rows are 40 apart, except that the last is 38 below the one above it.
const double kRowY[ControlsWindow::kRowCount] = {400.0, 360.0, 320.0, 280.0, 240.0, 200.0, 162.0};

const double kKeyColumnX = 408.0;
const double kJoystickColumnX = 521.0;
const double kEditorLength = 108.0;
const double kEditorWidth = 40.0;
const bool kEditorReadOnly = false;

// The accept button's top-left corner.
const double kAcceptLeft = 362.0;
const double kAcceptTop = 125.0;

// Every editor has the same size and font with centred text; kind chooses keyboard or joystick
// capture.
UiKeyBox* editor(Application* owner, int id, double x, double y, GameFont* font, int kind) {
    return NEW_OR_EXIT(UiKeyBox(owner, id, "", "", x, y, FrontEndScreen::kDepth, kEditorLength,
                                kEditorWidth, font, UiTextAlignment::Center, kind,
                                kEditorReadOnly));
}

// The row of an editor id counted from the column's first id, or -1.
int rowOf(int childId, int firstId) {
    // For example, id 12 against the joystick column's first id 10 gives row 2 (TurnRight); the
    // accept id 2 gives -1 in both columns, and 17 gives 7, which is out of range and so -1.
    const int row = childId - firstId;
    return row >= 0 && row < ControlsWindow::kRowCount ? row : -1;
}

}  // namespace

ControlsWindow::ControlsWindow(Application* owner) : FrontEndScreen(owner, kWindowId) {
    // attachPicture makes the picture the window's graphic and gives the window its size.
    dialog =
        attachPicture("controlsdialog.png", 0, 0, kDialogLength, kDialogWidth, kDialogTransparent);
    font = NEW_OR_EXIT(GameFont());
    acceptButton = SheetButton::accept(owner, kAcceptId, kAcceptLeft, kAcceptTop);
    addChild(acceptButton);
    for (int row = 0; row < kRowCount; ++row) {
        keyEditors[row] = editor(owner, kFirstKeyEditorId + row, kKeyColumnX, kRowY[row], font,
                                 UiKeyBox::Keyboard);
        addChild(keyEditors[row]);
    }
    for (int row = 0; row < kRowCount; ++row) {
        joystickEditors[row] = editor(owner, kFirstJoystickEditorId + row, kJoystickColumnX,
                                      kRowY[row], font, UiKeyBox::Joystick);
        addChild(joystickEditors[row]);
    }
    placeAtCentre();
}

ControlsWindow::~ControlsWindow() {
    // The children go first, then the font they drew with; the graphic is detached before its
    // rectangle is deleted.
    deleteChildren();
    delete font;
    setGraphic(nullptr);
    delete dialog;
}

void ControlsWindow::setOptions(Options* newOptions) {
    options = newOptions;
    for (int row = 0; row < kRowCount; ++row) {
        const ControlBinding& binding = rowBinding(row);
        // A special key takes precedence; the character key is shown only when keyCode is NONE.
        if (binding.keyCode != SpecialKey::NONE) {
            keyEditors[row]->setSpecialKey(binding.keyCode);
        } else {
            keyEditors[row]->setCharKey(binding.key);
        }
        joystickEditors[row]->setJoyKey(binding.joystickCode);
    }
}

void ControlsWindow::onKeyDown(char key) {
    if (key == kEscape) {
        // Esc skips the options dialog: closeOptions writes the options and returns to the main
        // menu.
        getApplication()->closeOptions();
    }
}

void ControlsWindow::onButtonClicked(int childId) {
    if (childId == kAcceptId) {
        // Focus is cleared first so that no editor is left capturing after the dialog is left.
        stopCapturing();
        getApplication()->backToOptions();
    }
    // The accept button's highlight is cleared after any button click.
    acceptButton->setHighlighted(false);
}

void ControlsWindow::onControlClicked(int childId) {
    stopCapturing();
    const int keyRow = rowOf(childId, kFirstKeyEditorId);
    const int joystickRow = rowOf(childId, kFirstJoystickEditorId);
    // A click on anything other than an editor still clears the focus of every editor.
    if (keyRow >= 0) {
        keyEditors[keyRow]->setFocus(true);
    } else if (joystickRow >= 0) {
        joystickEditors[joystickRow]->setFocus(true);
    }
}

void ControlsWindow::onJoyBound(int childId, int joyKey) {
    const int row = rowOf(childId, kFirstJoystickEditorId);
    if (row >= 0) {
        rowBinding(row).joystickCode = joyKey;
    }
}

void ControlsWindow::onKeyBound(int childId, char key, int specialKey) {
    const int row = rowOf(childId, kFirstKeyEditorId);
    if (row >= 0) {
        ControlBinding& binding = rowBinding(row);
        // Both fields are stored together, so a captured character carries NONE as its special
        // key, and the reverse.
        binding.key = key;
        binding.keyCode = specialKey;
    }
}

ControlBinding& ControlsWindow::rowBinding(int row) const {
    // The action's value indexes the options' bindings; setOptions must have been called before
    // any row is edited.
    return options->bindings[static_cast<int>(kRowBindings[row])];
}

void ControlsWindow::stopCapturing() {
    for (int row = 0; row < kRowCount; ++row) {
        keyEditors[row]->setFocus(false);
        joystickEditors[row]->setFocus(false);
    }
}
