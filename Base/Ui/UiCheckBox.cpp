/*
 * Builds a check box from a normal face, a lit face and a mark face. It draws the box face chosen
 * by highlight, with the mark over it while checked. A left-button release or Enter flips the
 * checked state. Each constructor makes the faces and then calls createSoundAndPlace, which loads
 * the click sound and sets the box's own hit rectangle.
 */
#include "Base/Ui/UiCheckBox.h"

#include "Base/Snd/SndSoundEffect.h"
#include "Base/Ui/UiIcon.h"

namespace {

// Mark picture for the constructor that is given no mark file.
const char* const kDefaultMarkFile = "check_mark.pcx";
const bool kSquareGraphic = true;
const bool kBoxTransparent = false;
const bool kMarkTransparent = true;
const bool kRegionTransparent = true;

}  // namespace

UiCheckBox::UiCheckBox(AppBase* owner, int id, const std::string& normalFile,
                       const std::string& litFile, const std::string& markFile, double regionX,
                       double regionY, double regionW, double regionH, double x, double y, double z,
                       double length, double width, int anchor)
    : UiControl(owner, id) {
    setAnchor(anchor);
    // Region values are truncated toward zero, so a regionX of 10.7 selects pixel column 10.
    const int left = static_cast<int>(regionX);
    const int bottom = static_cast<int>(regionY);
    const int across = static_cast<int>(regionW);
    const int up = static_cast<int>(regionH);
    litFace = new UiIcon(owner, id, litFile, left, bottom, across, up, x, y, z, length, width,
                         anchor, kRegionTransparent);
    normalFace = new UiIcon(owner, id, normalFile, left, bottom, across, up, x, y, z, length, width,
                            anchor, kRegionTransparent);
    markFace = new UiIcon(owner, id, markFile, left, bottom, across, up, x, y, z, length, width,
                          anchor, kRegionTransparent);
    createSoundAndPlace(x, y, z, length, width);
}

UiCheckBox::UiCheckBox(AppBase* owner, int id, const std::string& normalFile,
                       const std::string& litFile, double x, double y, double z, double length,
                       double width)
    : UiControl(owner, id) {
    litFace = new UiIcon(owner, id, litFile, x, y, z, length, width, kBoxTransparent);
    normalFace = new UiIcon(owner, id, normalFile, x, y, z, length, width, kBoxTransparent);
    // Centres a square mark of side width at the left end of the box. With x 100, length 200 and
    // width 40, the centre-anchored box spans 0 to 200. markX is then 100 - 100 + 20 = 20, so the
    // mark spans 0 to 40.
    const double markX = x - length / 2 + width / 2;
    markFace = new UiIcon(owner, id, kDefaultMarkFile, markX, y, z, width, width, kMarkTransparent);
    createSoundAndPlace(x, y, z, length, width);
}

UiCheckBox::UiCheckBox(AppBase* owner, int id, const std::string& normalFile,
                       const std::string& litFile, const std::string& markFile, double x, double y,
                       double z, double length, double width)
    : UiControl(owner, id) {
    litFace = new UiIcon(owner, id, litFile, x, y, z, length, width, kBoxTransparent);
    normalFace = new UiIcon(owner, id, normalFile, x, y, z, length, width, kBoxTransparent);
    markFace = new UiIcon(owner, id, markFile, x, y, z, length, width, kMarkTransparent);
    createSoundAndPlace(x, y, z, length, width);
}

UiCheckBox::~UiCheckBox() {
    SndSoundEffect::destroy(&clickSound);
    delete markFace;
    delete normalFace;
    delete litFace;
}

void UiCheckBox::createSoundAndPlace(double x, double y, double z, double length, double width) {
    clickSound = createClickSound();
    Sprite::setPosition(x, y, z);
    Sprite::setSize(width, length, kSquareGraphic);
}

void UiCheckBox::draw() {
    if (!isVisible()) {
        return;
    }
    if (isHighlighted()) {
        litFace->draw();
    } else {
        normalFace->draw();
    }
    // The mark is drawn after the box, so it lies on top.
    if (checked) {
        markFace->draw();
    }
}

void UiCheckBox::onKeyDown(char key) {
    if (isEnter(key)) {
        toggle();
    }
}

void UiCheckBox::onMouseMove(double px, double py) {
    highlightWhenUnder(px, py);
}

void UiCheckBox::onLeftUp(double px, double py) {
    (void)px, (void)py;
    toggle();
}

void UiCheckBox::toggle() {
    // Without a parent, or while the box is hidden or disabled, the toggle does nothing, not even
    // the sound.
    if (!getParent() || !isVisible() || !isEnabled()) {
        return;
    }
    playFromStart(clickSound);
    // The state flips before the report, so the parent receives the new value.
    checked = !checked;
    getParent()->onCheckBoxChanged(getId(), checked);
}
