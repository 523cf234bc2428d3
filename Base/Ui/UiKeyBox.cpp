/*
 * Captures one keyboard or joystick binding and writes its name as the box's text. The setters
 * store a binding, clear the other two and set the name through setText. The capture handlers act
 * only on a box of the matching kind that has a parent and is visible and enabled. Each calls a
 * setter, drops the focus (which rewrites the name) and reports the binding to the parent. Gaining
 * the focus empties the text while the box waits.
 */
#include "Base/Ui/UiKeyBox.h"

#include "Base/App/AppInputMap.h"
#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"

namespace {

const int kEscape = 27;

// The names of the SpecialKey codes, in code order.
const char* const kSpecialKeyNames[] = {"SHIFT", "CTRL", "ALT", "TAB",  "LEFT", "RIGHT", "UP",
                                        "DOWN",  "INS",  "DEL", "HOME", "END",  "PGUP",  "PGDN",
                                        "F1",    "F2",   "F3",  "F4",   "F5",   "F6",    "F7",
                                        "F8",    "F9",   "F10", "F11",  "F12"};
static_assert(sizeof(kSpecialKeyNames) / sizeof(kSpecialKeyNames[0]) == SpecialKey::kCount,
              "one name for every special key");

// The names of the JoystickInput codes, in code order.
const char* const kJoystickNames[] = {"JOY LEFT", "JOY RIGHT", "JOY UP",   "JOY DOWN", "JOY BTN1",
                                      "JOY BTN2", "JOY BTN3",  "JOY BTN4", "JOY BTN5", "JOY BTN6",
                                      "JOY BTN7", "JOY BTN8",  "JOY BTN9", "JOY BTN10"};
static_assert(sizeof(kJoystickNames) / sizeof(kJoystickNames[0]) == JoystickInput::kCount,
              "one name for every joystick code");

// Keys whose own character would not read as a name.
struct NamedKey {
    char key;
    const char* name;
};
const NamedKey kNamedKeys[] = {
    {8, "BACK"}, {9, "TAB"}, {10, "ENTER"}, {13, "ENTER"}, {' ', "SPACE"}};

// The key that carries c, with letters upper-cased.
char boundKey(char c) {
    // Letters are stored upper-case, so 'a' and 'A' give the same binding. Other characters go
    // through the input map's unshifted look-up.
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    return AppInputMap::unshifted(c);
}

// The name shown for the character as given.
std::string keyName(char given) {
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == given) {
            return named.name;
        }
    }
    // Character 0 gets an empty name. The name uses the given character's unshifted form, while
    // the stored binding also upper-cases letters.
    return given == 0 ? std::string() : std::string(1, AppInputMap::unshifted(given));
}

// Ignored as bindings: the control characters no key of the bindings sends,
// and Escape, which cancels the wait.
bool keepsBinding(int code) {
    // These codes are not stored. The handler still drops the focus and reports, so Escape ends
    // the wait and sends the binding held before.
    return (code >= 1 && code <= 7) || (code >= 28 && code <= 31) || code == kEscape;
}

}  // namespace

UiKeyBox::UiKeyBox(AppBase* owner, int id, const std::string& normalFile,
                   const std::string& litFile, double x, double y, double z, double length,
                   double width, UiFont* font, int alignment, int kind, bool readOnly)
    : UiTextBox(owner, id, normalFile, litFile, x, y, z, length, width, font, std::string(),
                alignment, readOnly),
      kind(kind) {}

void UiKeyBox::setFocus(bool newFocus) {
    // Losing the focus rewrites the name of the binding held, checking the character first, then
    // the special key, then the joystick code.
    if (newFocus) {
        setText(std::string());
    } else if (charKey != 0) {
        setCharKey(charKey);
    } else if (specialKey != SpecialKey::NONE) {
        setSpecialKey(specialKey);
    } else if (joyKey != JoystickInput::NONE) {
        setJoyKey(joyKey);
    }
    UiControl::setFocus(newFocus);
}

void UiKeyBox::setCharKey(char key) {
    if (kind == Joystick) {
        return;
    }
    charKey = boundKey(key);
    specialKey = SpecialKey::NONE;
    joyKey = JoystickInput::NONE;
    setText(keyName(key));
}

void UiKeyBox::setSpecialKey(int code) {
    // NONE returns before any change, keeping the old binding and its text.
    if (kind == Joystick || code == SpecialKey::NONE) {
        return;
    }
    charKey = 0;
    specialKey = code;
    joyKey = JoystickInput::NONE;
    // A code outside the name table is still bound but shows an empty name.
    const bool named = code >= 0 && code < SpecialKey::kCount;
    setText(named ? kSpecialKeyNames[code] : std::string());
}

void UiKeyBox::setJoyKey(int code) {
    if (kind == Keyboard) {
        return;
    }
    charKey = 0;
    specialKey = SpecialKey::NONE;
    joyKey = code;
    const bool named = code >= 0 && code < JoystickInput::kCount;
    setText(named ? kJoystickNames[code] : std::string());
}

void UiKeyBox::onKeyDown(char key) {
    if (kind != Keyboard || !canCapture()) {
        return;
    }
    if (!keepsBinding(static_cast<unsigned char>(key))) {
        setCharKey(key);
    }
    // The focus is dropped before the report, so the name is back on the box when the parent hears
    // of the binding.
    setFocus(false);
    getParent()->onKeyBound(getId(), charKey, specialKey);
}

void UiKeyBox::onSpecialKeyDown(int key) {
    if (kind != Keyboard || !canCapture()) {
        return;
    }
    setSpecialKey(key);
    setFocus(false);
    getParent()->onKeyBound(getId(), charKey, specialKey);
}

void UiKeyBox::onJoyDown(int input) {
    if (kind != Joystick || !canCapture()) {
        return;
    }
    setJoyKey(input);
    setFocus(false);
    getParent()->onJoyBound(getId(), joyKey);
}

bool UiKeyBox::canCapture() const {
    return getParent() && isVisible() && isEnabled();
}
