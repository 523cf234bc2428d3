/*
 * Shows a list of pictures as the frames of one animated texture on a rectangle and pages through
 * them. The three buttons are children with the ids 1 to 3. Their clicks come back through
 * onButtonClicked, which calls showNext, showPrevious or close, the same calls the arrow keys and
 * Escape make. Mouse input is passed on by hand: moves go to every button, and presses and
 * releases go to the child under the point. Each update shows or hides the arrows from the current
 * frame.
 */
#include "Base/Ui/UiSlideShow.h"

#include "Base/App/SpecialKey.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphTexture.h"
#include "Base/OverlayDepth.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Ui/UiButton.h"

namespace {

const bool kSquareGraphic = true;
const bool kTransparent = true;
const bool kModulate = false;
const bool kOwnsTexture = true;
const int kEscape = 27;

// The buttons lie on the overlay plane, in a row inside the bottom edge of
// the pictures, so they are seen and clicked wherever the slide show is.
const double kButtonLength = 64.0;
const double kButtonWidth = 32.0;
const double kButtonInset = 8.0;

const char* const kNextFile = "right_arrow.pcx";
const char* const kNextLitFile = "right_arrow_lit.pcx";
const char* const kPreviousFile = "left_arrow.pcx";
const char* const kPreviousLitFile = "left_arrow_lit.pcx";
const char* const kCloseFile = "escape_button.pcx";
const char* const kCloseLitFile = "escape_button_lit.pcx";

}  // namespace

UiSlideShow::UiSlideShow(AppBase* owner, int id, const std::list<std::string>& pictureFiles,
                         double x, double y, double z, double length, double width)
    : UiControl(owner, id) {
    Sprite::setPosition(x, y, z);
    Sprite::setSize(width, length, kSquareGraphic);
    pictures = new GphAnimatedTexture();
    for (const std::string& file : pictureFiles) {
        pictures->addFrame(new GphTexture(file, kTransparent, kModulate));
    }
    const ShpCoord centre(x, y, z);
    rect = new GphRect(length, width, &centre, pictures, kOwnsTexture, GphObjectType::Rect);
    setGraphic(rect);

    // These read the size set above, so setSize must come first. Example: bottom 100 gives a row
    // centre at 100 + 8 + 16 = 124. With half length 200 the side offset is 200 - 8 - 32 = 160, so
    // the arrows sit 160 either side of x, their outer ends 8 inside the edges.
    const double rowY = getBottom() + kButtonInset + kButtonWidth / 2;
    const double sideOffset = getHalfLength() - kButtonInset - kButtonLength / 2;
    nextButton = new UiButton(owner, NextButton, kNextFile, kNextLitFile, x + sideOffset, rowY,
                              kOverlayDepth, kButtonLength, kButtonWidth, kTransparent);
    previousButton =
        new UiButton(owner, PreviousButton, kPreviousFile, kPreviousLitFile, x - sideOffset, rowY,
                     kOverlayDepth, kButtonLength, kButtonWidth, kTransparent);
    closeButton = new UiButton(owner, CloseButton, kCloseFile, kCloseLitFile, x, rowY,
                               kOverlayDepth, kButtonLength, kButtonWidth, kTransparent);
    addChild(nextButton);
    addChild(previousButton);
    addChild(closeButton);
    // With one picture the arrows start hidden. Update keeps them hidden, since frame 0 fails both
    // tests (0 < 0 and 0 != 0).
    if (pictureCount() == 1) {
        nextButton->hide();
        previousButton->hide();
    }
}

UiSlideShow::~UiSlideShow() {
    // Each button leaves the child list before it is deleted, so the list holds no freed pointer.
    for (UiButton* button : {closeButton, previousButton, nextButton}) {
        removeChild(button);
        delete button;
    }
    // The rectangle deleted here owns the texture that holds every picture frame.
    setGraphic(nullptr);
    delete rect;
}

void UiSlideShow::update(int ms) {
    (void)ms;
    const int current = getCurrentPicture();
    // Example: with 3 pictures at frame 2, next is hidden and disabled while previous is shown.
    offerButton(nextButton, current < pictureCount() - 1);
    offerButton(previousButton, current != 0);
}

void UiSlideShow::onKeyDown(char key) {
    if (key == kEscape) {
        close();
    }
}

void UiSlideShow::onSpecialKeyDown(int key) {
    if (key == SpecialKey::LEFT) {
        showPrevious();
    } else if (key == SpecialKey::RIGHT) {
        showNext();
    }
}

void UiSlideShow::onMouseMove(double px, double py) {
    if (!isVisible() || !isEnabled()) {
        return;
    }
    for (UiButton* button : {nextButton, previousButton, closeButton}) {
        button->onMouseMove(px, py);
    }
}

void UiSlideShow::onLeftDown(double px, double py) {
    // Goes through childAt, which passes over a hidden arrow.
    UiControl* const target = buttonAt(px, py);
    if (target) {
        target->onLeftDown(px, py);
    }
}

void UiSlideShow::onLeftUp(double px, double py) {
    UiControl* const target = buttonAt(px, py);
    if (target) {
        target->onLeftUp(px, py);
    }
}

void UiSlideShow::onButtonClicked(int childId) {
    switch (childId) {
        case NextButton:
            showNext();
            break;
        case PreviousButton:
            showPrevious();
            break;
        case CloseButton:
            close();
            break;
        default:
            break;
    }
}

int UiSlideShow::getCurrentPicture() const {
    return static_cast<int>(pictures->getCurrentFrame());
}

void UiSlideShow::showNext() {
    const int current = getCurrentPicture();
    if (current < pictureCount() - 1) {
        pictures->setCurrentFrame(static_cast<unsigned>(current + 1));
    }
}

void UiSlideShow::showPrevious() {
    const int current = getCurrentPicture();
    if (current > 0) {
        pictures->setCurrentFrame(static_cast<unsigned>(current - 1));
    }
}

void UiSlideShow::close() {
    // A disabled or parentless slide show ignores close requests.
    if (isEnabled() && getParent()) {
        getParent()->onSlideShowClosed(getId());
    }
}

UiControl* UiSlideShow::buttonAt(double px, double py) const {
    return isVisible() && isEnabled() ? childAt(px, py) : nullptr;
}

int UiSlideShow::pictureCount() const {
    return static_cast<int>(pictures->getFrameCount());
}

void UiSlideShow::offerButton(UiButton* button, bool offered) {
    if (offered) {
        button->show();
        button->enable();
    } else {
        button->hide();
        button->disable();
    }
}
