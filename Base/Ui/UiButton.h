#pragma once

#include <string>

#include "Base/Ui/UiControl.h"

class SndSoundEffect;
class UiIcon;

// A push button: a normal, a lit and an optional disabled face. It lights
// while the pointer is over it and reports onButtonClicked(id) to its parent
// on a left-button release or on Enter while it has the focus.
class UiButton : public UiControl {
public:
    // Two whole-picture faces, anchored at the centre.
    UiButton(AppBase* owner, int id, const std::string& normalFile, const std::string& litFile,
             double x, double y, double z, double length, double width, bool transparent);
    // Three whole-picture faces, anchored at the centre.
    UiButton(AppBase* owner, int id, const std::string& normalFile, const std::string& litFile,
             const std::string& disabledFile, double x, double y, double z, double length,
             double width, bool transparent);
    // Three region faces: face k shows the regionW by regionH region whose
    // bottom-left pixel is (kX, kY) of its file.
    UiButton(AppBase* owner, int id, const std::string& normalFile, const std::string& litFile,
             const std::string& disabledFile, int normalX, int normalY, int litX, int litY,
             int disabledX, int disabledY, int regionW, int regionH, double x, double y, double z,
             double length, double width, int anchor, bool transparent);
    ~UiButton() override;

    // The lit face while highlighted, else the disabled face while disabled
    // (when there is one), else the normal face.
    void draw() override;
    // Enter (10 or 13) fires the button.
    void onKeyDown(char key) override;
    void onMouseMove(double px, double py) override;
    // Fires the button; the window has already found it under the pointer.
    void onLeftUp(double px, double py) override;
    // The faces' pictures.
    void unloadPictures() override;

    // From now on a disabled button shows its normal face.
    void removeDisabledFace();
    // Resizes the faces; the button's own hit rectangle stays.
    void setSize(double width, double length);

private:
    // Finishes every constructor once the faces exist.
    void createSoundAndPlace(double x, double y, double z, double length, double width);
    void fire();

    UiIcon* normalFace = nullptr;          // owned
    UiIcon* litFace = nullptr;             // owned
    UiIcon* disabledFace = nullptr;        // owned; may be null
    SndSoundEffect* clickSound = nullptr;  // owned; null when the sample did not load
};
