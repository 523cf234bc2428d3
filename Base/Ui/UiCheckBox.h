#pragma once

#include <string>

#include "Base/Ui/UiControl.h"

class SndSoundEffect;
class UiIcon;

// A two-state control: a box picture (normal or lit) with a mark drawn over
// it while checked. A click or Enter toggles it and reports
// onCheckBoxChanged(id, checked) to the parent; the setters are silent.
class UiCheckBox : public UiControl {
public:
    // Region faces: each file shows the same region (truncated to whole
    // pixels), placed by the anchor, with transparency on.
    UiCheckBox(AppBase* owner, int id, const std::string& normalFile, const std::string& litFile,
               const std::string& markFile, double regionX, double regionY, double regionW,
               double regionH, double x, double y, double z, double length, double width,
               int anchor);
    // Whole-picture faces; the mark is a square of side `width` at the left
    // end of the box.
    UiCheckBox(AppBase* owner, int id, const std::string& normalFile, const std::string& litFile,
               double x, double y, double z, double length, double width);
    // Whole-picture faces with a mark over the whole box.
    UiCheckBox(AppBase* owner, int id, const std::string& normalFile, const std::string& litFile,
               const std::string& markFile, double x, double y, double z, double length,
               double width);
    ~UiCheckBox() override;

    void check() { checked = true; }
    void uncheck() { checked = false; }
    void setChecked(bool newChecked) { checked = newChecked; }
    bool isChecked() const { return checked; }

    // The lit or normal box, then the mark while checked.
    void draw() override;
    // Enter (10 or 13) toggles the box.
    void onKeyDown(char key) override;
    void onMouseMove(double px, double py) override;
    // Toggles the box; the window has already found it under the pointer.
    void onLeftUp(double px, double py) override;

private:
    // Finishes every constructor once the faces exist.
    void createSoundAndPlace(double x, double y, double z, double length, double width);
    void toggle();

    bool checked = false;
    UiIcon* litFace = nullptr;             // owned
    UiIcon* normalFace = nullptr;          // owned
    UiIcon* markFace = nullptr;            // owned
    SndSoundEffect* clickSound = nullptr;  // owned; null when the sample did not load
};
