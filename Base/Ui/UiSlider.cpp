/*
 * Keeps an integer in a range and shows it as a bar over an optional box picture. setValue turns
 * the value into a bar length. A left release inside the track does the reverse: it sizes the bar
 * from the pointer and derives the value from the fill. fitBar resizes and recentres the bar so
 * its left end stays at the track's left edge.
 */
#include "Base/Ui/UiSlider.h"

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Base/Ui/UiIcon.h"

namespace {

const bool kSquareGraphic = true;
const bool kTransparent = false;
const bool kModulate = false;
const bool kOwnsTexture = true;

}  // namespace

UiSlider::UiSlider(AppBase* owner, int id, const std::string& normalFile,
                   const std::string& litFile, const std::string& barFile, double x, double y,
                   double z, double length, double width, double margin, int value, int minValue,
                   int maxValue)
    : UiControl(owner, id), margin(margin), minValue(minValue), maxValue(maxValue), value(value) {
    if (!litFile.empty()) {
        litFace = new UiIcon(owner, id, litFile, x, y, z, length, width, kTransparent);
    }
    if (!normalFile.empty()) {
        normalFace = new UiIcon(owner, id, normalFile, x, y, z, length, width, kTransparent);
    }
    auto* texture = new GphAnimatedTexture(barFile, kTransparent, kModulate);
    const ShpCoord centre(x, y, z);
    // The bar is inset by the margin on each side and starts as long as the whole track, which is
    // why it shows full until setValue.
    bar = new GphRect(length - 2 * margin, width - 2 * margin, &centre, texture, kOwnsTexture,
                      GphObjectType::Rect);
    clickSound = createClickSound();
    Sprite::setPosition(x, y, z);
    Sprite::setSize(width, length, kSquareGraphic);
}

UiSlider::~UiSlider() {
    SndSoundEffect::destroy(&clickSound);
    delete bar;
    delete normalFace;
    delete litFace;
}

void UiSlider::setValue(int newValue) {
    value = newValue;
    if (value < minValue) {
        value = minValue;
    } else if (value > maxValue) {
        value = maxValue;
    }
    // An empty range or track shows no bar rather than dividing by zero.
    const double range = static_cast<double>(maxValue) - minValue;
    const double inner = innerLength();
    const bool measurable = range > 0 && inner > 0;
    // Example: with range 0 to 10, a 200-long track and value 3, the bar length is 3 * 200 / 10 =
    // 60.
    fitBar(measurable ? (value - minValue) * inner / range : 0);
}

void UiSlider::setMinValue(int newMinValue) {
    minValue = newMinValue;
    if (value < newMinValue) {
        setValue(newMinValue);
    }
}

void UiSlider::setMaxValue(int newMaxValue) {
    maxValue = newMaxValue;
    if (value > newMaxValue) {
        setValue(newMaxValue);
    }
}

void UiSlider::draw() {
    if (!isVisible()) {
        return;
    }
    if (isHighlighted() && litFace) {
        litFace->draw();
    } else if (normalFace) {
        normalFace->draw();
    }
    bar->draw();
}

void UiSlider::onMouseMove(double px, double py) {
    highlightWhenUnder(px, py);
}

void UiSlider::onLeftUp(double px, double py) {
    (void)py;
    const double trackLeft = getLeft() + margin;
    const double trackRight = getRight() - margin;
    // The point is tested only across the track; py is not checked.
    if (px < trackLeft || px > trackRight || !getParent() || !isVisible() || !isEnabled()) {
        return;
    }
    playFromStart(clickSound);
    const double fill = px - trackLeft;
    fitBar(fill);
    // A track without length can only be hit at its left end.
    const double inner = innerLength();
    const double range = static_cast<double>(maxValue) - minValue;
    // Example: track 110 to 310, range 0 to 10, release at 185. The fill is 75, and int(10 * 75 /
    // 200) truncates 3.75 to 3. The bar keeps the exact fill.
    value = minValue + (inner > 0 ? static_cast<int>(range * fill / inner) : 0);
    getParent()->onSliderChanged(getId(), value);
}

double UiSlider::innerLength() const {
    return getLength() - 2 * margin;
}

void UiSlider::fitBar(double length) {
    bar->setLength(length);
    ShpCoord centre = *bar->getCoord();
    // Example: left 100, margin 10 and length 60 give centre 100 + 10 + 30 = 140, so the bar grows
    // rightward from the track's start.
    centre.setX(getLeft() + margin + length / 2);
    bar->setCoord(centre);
}
