#pragma once

#include "Base/Ui/UiControl.h"

// The base of every screen. The input translation calls the current
// screen's dispatchers, and the screen routes each input one level deep:
// keys and joystick codes to its focused child, mouse buttons to the child
// under the pointer, pointer motion to every child, and otherwise to itself.
class UiWindow : public UiControl {
public:
    // The flag is kept and given back, nothing more: every screen passes
    // true and nothing in the game reads it.
    UiWindow(AppBase* owner, int id, bool flag);

    bool getFlag() const { return flag; }

    // Notices about the application's focus and visibility.
    virtual void onInputFocusGained() {}
    virtual void onInputFocusLost() {}
    virtual void onAppHidden() {}
    virtual void onAppShown() {}

    void dispatchKeyDown(char key);
    void dispatchKeyUp(char key);
    void dispatchSpecialKeyDown(int key);
    void dispatchSpecialKeyUp(int key);
    void dispatchJoyDown(int input);
    void dispatchJoyUp(int input);
    // The mouse dispatchers take window pixels.
    void dispatchMouseMove(double px, double py);
    void dispatchLeftDown(double px, double py);
    void dispatchLeftUp(double px, double py);
    void dispatchMiddleDown(double px, double py);
    void dispatchMiddleUp(double px, double py);
    void dispatchRightDown(double px, double py);
    void dispatchRightUp(double px, double py);
    void dispatchInputFocusGained() { onInputFocusGained(); }
    void dispatchInputFocusLost() { onInputFocusLost(); }
    void dispatchAppHidden() { onAppHidden(); }
    void dispatchAppShown() { onAppShown(); }

private:
    // A mouse button handler of UiControl.
    using ButtonHandler = void (UiControl::*)(double, double);

    // The focused child, or the screen itself.
    UiControl* keyTarget();
    // Calls the handler on the child under the pointer, or on the screen
    // itself, with the pointer position converted to view coordinates.
    void dispatchButton(double px, double py, ButtonHandler handler);

    bool flag;
};
