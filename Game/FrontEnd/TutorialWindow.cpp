/*
 * Shows the instruction pages as frames of one animated texture, filled by open and emptied by
 * close. The page index lives in the window, so a later visit resumes on the same page. Next and
 * previous step the page within 0 to 3, and after every click the page buttons are re-enabled or
 * disabled. The return button and Esc hand control back to the application.
 */
#include "Game/FrontEnd/TutorialWindow.h"

#include <algorithm>

#include "Base/FatalError.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Sprite.h"
#include "Base/Ui/UiButton.h"
#include "Game/FrontEnd/Application.h"
#include "Game/FrontEnd/SheetButton.h"

namespace {

const int kWindowId = 1;
const int kReturnId = 2;
const int kNextId = 4;
const int kPreviousId = 5;
const char kEscape = 27;

const char* const kPageFiles[] = {"instructions1.png", "instructions2.png", "instructions3.png",
                                  "instructions4.png"};
const int kFirstPage = 0;
// Must stay the index of the last entry of kPageFiles. turnPage clamps to it, and open adds one
// frame per file.
const int kLastPage = 3;

const double kButtonY = 40.0;
const double kReturnX = 400.0;
const double kReturnLength = 200.0;
const double kReturnWidth = 50.0;
const bool kButtonTransparent = true;

// The page buttons' faces on the button sheet.
const int kNormalFaceX = 0;
const int kLitFaceX = 76;
const int kNextFaceY = 58;
const int kPreviousFaceY = 25;
const double kNextX = 700.0;
const double kPreviousX = 100.0;

UiButton* pageButton(Application* owner, int id, int faceY, double x) {
    return SheetButton::create(owner, id, kNormalFaceX, faceY, kLitFaceX, faceY, x, kButtonY,
                               SpriteAnchor::Center);
}

}  // namespace

TutorialWindow::TutorialWindow(Application* owner) : FrontEndScreen(owner, kWindowId) {
    pages = NEW_OR_EXIT(GphAnimatedTexture());
    // The texture has no frames yet; open fills it.
    picture = attachPicture(pages, kScreenLength, kScreenWidth);
    returnButton = NEW_OR_EXIT(UiButton(owner, kReturnId, "button_return_to_main_menu_normal.png",
                                        "button_return_to_main_menu_lit.png", kReturnX, kButtonY,
                                        kDepth, kReturnLength, kReturnWidth, kButtonTransparent));
    nextButton = pageButton(owner, kNextId, kNextFaceY, kNextX);
    previousButton = pageButton(owner, kPreviousId, kPreviousFaceY, kPreviousX);
    addChildren({returnButton, nextButton, previousButton});
    // The window starts on page 0, so there is nothing before it to turn to.
    previousButton->disable();
    placeAtCentre();
}

TutorialWindow::~TutorialWindow() {
    deleteChildren();
    setGraphic(nullptr);
    delete picture;
}

void TutorialWindow::open() {
    // Frames are added only while the texture is empty, so opening twice without a close does not
    // add the pages twice.
    if (pages->getFrameCount() == 0) {
        for (const char* file : kPageFiles) {
            pages->addFrame(fullScreenFrame(file));
        }
    }
    // The page stays within 0 to 3, so the cast never sees a negative value.
    pages->setCurrentFrame(static_cast<unsigned int>(page));
}

void TutorialWindow::close() {
    pages->clearFrames();
}

void TutorialWindow::onKeyDown(char key) {
    if (key == kEscape) {
        getApplication()->closeTutorial();
    }
}

void TutorialWindow::onButtonClicked(int childId) {
    if (childId == kReturnId) {
        getApplication()->closeTutorial();
    } else if (childId == kNextId) {
        turnPage(1);
    } else if (childId == kPreviousId) {
        turnPage(-1);
    }
    // This runs after every click, the return button included, so the button states always follow
    // the current page.
    refreshPageButtons();
}

void TutorialWindow::turnPage(int step) {
    // A click at either end stays on that page: page 3 plus 1 gives 4, which is clamped back to 3.
    page = std::clamp(page + step, kFirstPage, kLastPage);
    pages->setCurrentFrame(static_cast<unsigned int>(page));
}

void TutorialWindow::refreshPageButtons() {
    if (page == kFirstPage) {
        // The lit face is dropped as well, since the pointer is usually still over the button that
        // just reached the first page.
        previousButton->setHighlighted(false);
        previousButton->disable();
    } else {
        previousButton->enable();
    }
    if (page == kLastPage) {
        nextButton->disable();
        nextButton->setHighlighted(false);
    } else {
        nextButton->enable();
    }
}
