#pragma once

#include <string>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Ui/UiTextBox.h"

// A text box that captures one input binding and shows its name. A keyboard
// box binds a character or a SpecialKey code, a joystick box a
// JoystickInput code. While focused it shows nothing and waits; the next
// input it takes becomes the binding, the box gives up the focus and reports
// onKeyBound(id, key, specialKey) or onJoyBound(id, joyKey) to its parent.
class UiKeyBox : public UiTextBox {
public:
    enum Kind { Keyboard = 0, Joystick = 1 };

    UiKeyBox(AppBase* owner, int id, const std::string& normalFile, const std::string& litFile,
             double x, double y, double z, double length, double width, UiFont* font, int alignment,
             int kind, bool readOnly);

    // Gaining the focus empties the text; losing it shows the binding again.
    void setFocus(bool newFocus) override;

    // Each setter binds on its own kind of box only and clears the other
    // two bindings. Shifted symbols bind the key that carries them, letters
    // bind upper-case, and the character 0 unbinds.
    void setCharKey(char key);
    char getCharKey() const { return charKey; }
    // SpecialKey::NONE leaves the binding as it is.
    void setSpecialKey(int code);
    int getSpecialKey() const { return specialKey; }
    // JoystickInput::NONE unbinds.
    void setJoyKey(int code);
    int getJoyKey() const { return joyKey; }

    // Capture: each needs a parent, a visible and an enabled box.
    void onKeyDown(char key) override;
    void onSpecialKeyDown(int key) override;
    void onJoyDown(int input) override;

private:
    // A box that may take input at all.
    bool canCapture() const;

    int kind;
    char charKey = 0;                   // 0: none
    int specialKey = SpecialKey::NONE;  // a SpecialKey code
    int joyKey = JoystickInput::NONE;   // a JoystickInput code
};
