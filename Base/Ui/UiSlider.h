#pragma once

#include <string>

#include "Base/Ui/UiControl.h"

class GphRect;
class SndSoundEffect;
class UiIcon;

// A horizontal value bar: optional box pictures (normal and lit) and a fill
// bar growing from the left end of the track, inset by a margin, showing an
// integer value in a range. A left-button release inside the track sets the
// value from the pointer and reports onSliderChanged(id, value) to the
// parent. Values are measured from the minimum of the range.
class UiSlider : public UiControl {
public:
    // Empty box file names give no box picture. The bar starts full until
    // the first setValue.
    UiSlider(AppBase* owner, int id, const std::string& normalFile, const std::string& litFile,
             const std::string& barFile, double x, double y, double z, double length, double width,
             double margin, int value, int minValue, int maxValue);
    ~UiSlider() override;

    // Clamps the value to the range and fits the bar to it; no notice.
    void setValue(int newValue);
    int getValue() const { return value; }
    // Pulls the value into the new range when it falls outside; no notice.
    void setMinValue(int newMinValue);
    int getMinValue() const { return minValue; }
    void setMaxValue(int newMaxValue);
    int getMaxValue() const { return maxValue; }

    // The lit box while highlighted, else the normal box, then the bar.
    void draw() override;
    void onMouseMove(double px, double py) override;
    // Inside the track: the bar follows the pointer and the value is sent.
    void onLeftUp(double px, double py) override;

private:
    // The horizontal extent of the track inside the margins.
    double innerLength() const;
    // The bar from the track's left end, `length` long.
    void fitBar(double length);

    UiIcon* litFace = nullptr;             // owned; null without a lit file
    UiIcon* normalFace = nullptr;          // owned; null without a normal file
    GphRect* bar = nullptr;                // owned, with the picture it owns
    SndSoundEffect* clickSound = nullptr;  // owned; null when the sample did not load
    double margin;
    int minValue;
    int maxValue;
    int value;
};
