/*
 * Builds the title screen: the full-screen title picture becomes the window's graphic, and a
 * continue button is made hidden until showContinueButton is called. Every key and every button
 * click sends the application to the main menu, whatever the key or child.
 */
#include "Game/FrontEnd/TitleWindow.h"

#include "Base/FatalError.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Ui/UiButton.h"
#include "Game/FrontEnd/Application.h"

namespace {

const int kWindowId = 1;
const int kContinueId = 2;
const double kContinueX = 400.0;
const double kContinueY = 50.0;
const double kContinueLength = 256.0;
const double kContinueWidth = 64.0;
const bool kButtonTransparent = true;

}  // namespace

TitleWindow::TitleWindow(Application* owner) : FrontEndScreen(owner, kWindowId) {
    picture = attachFullScreenPicture("title.png");
    // The button shows once the other screens are made: its pictures wait
    // for then, so that the title shows sooner.
    const GphTexture::UploadsAtFirstBind uploadsWhenShown;
    continueButton = NEW_OR_EXIT(UiButton(owner, kContinueId, "button_continue_normal.png",
                                          "button_continue_lit.png", kContinueX, kContinueY, kDepth,
                                          kContinueLength, kContinueWidth, kButtonTransparent));
    addChild(continueButton);
    continueButton->hide();
    placeAtCentre();
}

TitleWindow::~TitleWindow() {
    // Children go first. The graphic is then detached before the picture it refers to is deleted,
    // so the window is not left holding the deleted picture.
    deleteChildren();
    setGraphic(nullptr);
    delete picture;
}

void TitleWindow::showContinueButton() {
    continueButton->show();
}

void TitleWindow::onKeyDown(char key) {
    (void)key;
    getApplication()->showMainMenu();
}

void TitleWindow::onButtonClicked(int childId) {
    (void)childId;
    // The continue button is the only child added here, so the id is not checked.
    getApplication()->showMainMenu();
}
