/*
 * Builds a button from two or three UiIcon faces that share its position and size. It picks the
 * face to draw from its highlight and enabled state. A left-button release or Enter plays a click
 * sound and reports onButtonClicked to the parent. Every constructor makes its faces first and
 * then calls createSoundAndPlace, which loads the sound and sets the button's own hit rectangle.
 */
#include "Base/Ui/UiButton.h"

#include <initializer_list>

#include "Base/Snd/SndSoundEffect.h"
#include "Base/Ui/UiIcon.h"

namespace {

// Passed to every setSize call; with it a rectangle graphic is made square at the larger of the
// two sizes.
const bool kSquareGraphic = true;

}  // namespace

UiButton::UiButton(AppBase* owner, int id, const std::string& normalFile,
                   const std::string& litFile, double x, double y, double z, double length,
                   double width, bool transparent)
    : UiControl(owner, id) {
    normalFace = new UiIcon(owner, id, normalFile, x, y, z, length, width, transparent);
    litFace = new UiIcon(owner, id, litFile, x, y, z, length, width, transparent);
    createSoundAndPlace(x, y, z, length, width);
}

UiButton::UiButton(AppBase* owner, int id, const std::string& normalFile,
                   const std::string& litFile, const std::string& disabledFile, double x, double y,
                   double z, double length, double width, bool transparent)
    : UiControl(owner, id) {
    normalFace = new UiIcon(owner, id, normalFile, x, y, z, length, width, transparent);
    litFace = new UiIcon(owner, id, litFile, x, y, z, length, width, transparent);
    disabledFace = new UiIcon(owner, id, disabledFile, x, y, z, length, width, transparent);
    createSoundAndPlace(x, y, z, length, width);
}

UiButton::UiButton(AppBase* owner, int id, const std::string& normalFile,
                   const std::string& litFile, const std::string& disabledFile, int normalX,
                   int normalY, int litX, int litY, int disabledX, int disabledY, int regionW,
                   int regionH, double x, double y, double z, double length, double width,
                   int anchor, bool transparent)
    : UiControl(owner, id) {
    // The anchor is set before the rectangle is placed, so the hit rectangle sits where the
    // anchored faces do; the other constructors keep the default centre anchor.
    setAnchor(anchor);
    normalFace = new UiIcon(owner, id, normalFile, normalX, normalY, regionW, regionH, x, y, z,
                            length, width, anchor, transparent);
    litFace = new UiIcon(owner, id, litFile, litX, litY, regionW, regionH, x, y, z, length, width,
                         anchor, transparent);
    disabledFace = new UiIcon(owner, id, disabledFile, disabledX, disabledY, regionW, regionH, x, y,
                              z, length, width, anchor, transparent);
    createSoundAndPlace(x, y, z, length, width);
}

UiButton::~UiButton() {
    SndSoundEffect::destroy(&clickSound);
    delete disabledFace;
    delete litFace;
    delete normalFace;
}

void UiButton::createSoundAndPlace(double x, double y, double z, double length, double width) {
    clickSound = createClickSound();
    Sprite::setPosition(x, y, z);
    // Sprite::setSize takes the vertical extent first, hence width before length; Sprite:: must be
    // named because UiButton's two-argument setSize hides it.
    Sprite::setSize(width, length, kSquareGraphic);
}

void UiButton::draw() {
    if (!isInView()) {
        return;
    }
    // Highlight is tested first, so a lit button shows litFace even when disabled; a disabled
    // button without a disabledFace shows normalFace. Children are not drawn here.
    if (isHighlighted()) {
        litFace->draw();
    } else if (!isEnabled() && disabledFace) {
        disabledFace->draw();
    } else {
        normalFace->draw();
    }
}

void UiButton::onKeyDown(char key) {
    if (isEnter(key)) {
        fire();
    }
}

void UiButton::onMouseMove(double px, double py) {
    highlightWhenUnder(px, py);
}

void UiButton::onLeftUp(double px, double py) {
    (void)px, (void)py;
    fire();
}

void UiButton::unloadPictures() {
    UiControl::unloadPictures();
    // disabledFace is null with the two-face constructor or after removeDisabledFace.
    for (UiIcon* face : {normalFace, litFace, disabledFace}) {
        if (face) {
            face->unloadPictures();
        }
    }
}

void UiButton::removeDisabledFace() {
    delete disabledFace;
    disabledFace = nullptr;
}

void UiButton::setSize(double width, double length) {
    // Only the faces change; the sprite's own size, which the hit test uses, stays as constructed.
    for (UiIcon* face : {disabledFace, litFace, normalFace}) {
        if (face) {
            face->setSize(width, length, kSquareGraphic);
        }
    }
}

void UiButton::fire() {
    // Without a parent there is nowhere to report; a hidden or disabled button ignores clicks and
    // Enter.
    if (!getParent() || !isVisible() || !isEnabled()) {
        return;
    }
    playFromStart(clickSound);
    getParent()->onButtonClicked(getId());
}
