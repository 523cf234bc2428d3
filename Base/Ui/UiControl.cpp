/*
 * Supplies the behaviour shared by controls: a child list with parent back pointers, visible,
 * enabled, focus and highlight flags, a rollover sound, and hit tests against the sprite
 * rectangle. Drawing, updating and unloading recurse through the children in list order, so a
 * later child draws over earlier ones. childAt, by contrast, returns the first match in that
 * order.
 */
#include "Base/Ui/UiControl.h"

#include <algorithm>

#include "Base/App/AppBase.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphObject.h"
#include "Base/Gph/GphViewportOrthogonal.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Snd/SndSoundEffect.h"

namespace {

const char* const kRolloverSoundFile = "menu_item_rollover.ogg";
const char* const kClickSoundFile = "menu_item_click1.ogg";
const char kLineFeed = 10;
const char kCarriageReturn = 13;

}  // namespace

UiControl::UiControl(AppBase* owner, int id)
    : owner(owner), id(id), rolloverSound(SndSoundEffect::create(kRolloverSoundFile)) {}

UiControl::~UiControl() {
    SndSoundEffect::destroy(&rolloverSound);
}

void UiControl::draw() {
    if (!visible) {
        return;
    }
    // The control's own graphic goes first, so children draw over it.
    Sprite::draw();
    for (UiControl* child : children) {
        child->draw();
    }
}

void UiControl::unloadPictures() {
    if (GphObject* graphic = getGraphic(); graphic && graphic->getTexture()) {
        graphic->getTexture()->unload();
    }
    for (UiControl* child : children) {
        child->unloadPictures();
    }
}

bool UiControl::isInView() const {
    return visible;
}

void UiControl::setFocus(bool newFocus) {
    // Every sibling, this control included, loses focus first, so setting focus leaves at most one
    // focused sibling.
    if (parent) {
        parent->clearChildFocus();
    }
    focus = newFocus;
}

UiControl* UiControl::childAt(double px, double py) const {
    for (UiControl* child : children) {
        if (child->isInView() && child->contains(px, py) && child->takesClicks) {
            return child;
        }
    }
    return nullptr;
}

void UiControl::update(int ms) {
    for (UiControl* child : children) {
        child->update(ms);
    }
}

void UiControl::addChild(UiControl* child) {
    children.push_back(child);
    child->parent = this;
}

void UiControl::removeChild(UiControl* child) {
    const auto entry = std::find(children.begin(), children.end(), child);
    if (entry != children.end()) {
        children.erase(entry);
    }
    child->parent = nullptr;
}

void UiControl::moveToEnd() {
    if (!parent) {
        return;
    }
    // Saved because removeChild nulls this control's parent before it is added back.
    UiControl* const formerParent = parent;
    formerParent->removeChild(this);
    formerParent->addChild(this);
}

bool UiControl::hasFocus() const {
    // A root always has focus; a child has it only while its own flag is set and every ancestor
    // has focus.
    return !parent || (focus && parent->hasFocus());
}

UiControl* UiControl::getFocusedChild() const {
    for (UiControl* child : children) {
        if (child->hasFocus()) {
            return child;
        }
    }
    return nullptr;
}

void UiControl::clearChildFocus() {
    for (UiControl* child : children) {
        child->focus = false;
    }
}

void UiControl::setHighlighted(bool newHighlighted) {
    // The rollover sound plays only on the change to highlighted, not on each move over the
    // control.
    if (!highlighted && newHighlighted) {
        playFromStart(rolloverSound);
    }
    highlighted = newHighlighted;
}

SndSoundEffect* UiControl::createClickSound() {
    return SndSoundEffect::create(kClickSoundFile);
}

bool UiControl::isEnter(char key) {
    return key == kLineFeed || key == kCarriageReturn;
}

void UiControl::playFromStart(SndSoundEffect* sound) {
    if (sound) {
        sound->stop(0);
        sound->play();
    }
}

void UiControl::highlightWhenUnder(double px, double py) {
    // A hidden or disabled control is never highlighted.
    setHighlighted(visible && enabled && contains(px, py));
}

bool UiControl::contains(double px, double py) const {
    // Edges count as inside.
    return getLeft() <= px && px <= getRight() && getBottom() <= py && py <= getTop();
}

void UiControl::screenToWorld(double px, double py, double* worldX, double* worldY) const {
    const GphWindow* window = owner ? owner->getWindow() : nullptr;
    if (!window) {
        return;
    }
    const auto* viewport = dynamic_cast<const GphViewportOrthogonal*>(window->getViewport());
    if (!viewport) {
        return;
    }
    // Screen y grows downward, hence 1 - py/height. In an 800 by 600 window over a viewport with
    // left -10, bottom -7.5, half size 10 and aspect 0.75, the point (400, 0) maps to (0, 7.5).
    // With no window or no orthogonal viewport, the outputs are left unchanged.
    const double span = 2 * viewport->getHalfSize();
    *worldX = viewport->getLeft() + (px / window->getWidth()) * span;
    *worldY =
        viewport->getBottom() + (1 - py / window->getHeight()) * span * viewport->getAspectRatio();
}
