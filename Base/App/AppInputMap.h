#pragma once

// Turns SDL's key symbols, modifier states and joystick values into the
// engine's characters, special key codes and joystick codes.
class AppInputMap {
public:
    // Dead-zone limits of the first joystick's two stick axes.
    static constexpr int kAxisXDeadZone = 10000;
    static constexpr int kAxisYDeadZone = 15000;

    // What one poll of a stick axis sends: an up code, then a down code
    // (each JoystickInput::NONE when nothing is sent), and the value to
    // keep for the next poll.
    struct AxisChange {
        int upCode;
        int downCode;
        int lastValue;
    };

    // The special key code of an SDL key symbol, or SpecialKey::NONE.
    static int specialKey(int keySymbol);
    // Whether a key that is not a special key delivers a character: the
    // symbols below 256 and the keypad's printing keys and Enter. The others
    // (lock keys, F13 to F15, the keys for modes and system requests)
    // produce nothing.
    static bool hasCharacter(int keySymbol);
    // The character a key delivers going down: shifted through the US table,
    // letters folded by Shift and Caps Lock. Keypad keys deliver what they
    // print whatever the modifiers.
    static char keyDownChar(int keySymbol, int modifiers);
    // The character a key delivers coming up when its key down went unseen:
    // shifted through the US table with Shift held, never folded by Caps
    // Lock. Keypad keys deliver what they print.
    static char keyUpChar(int keySymbol, int modifiers);
    // The key that carries a shifted symbol of the US keyboard, such as '1'
    // for '!'; any other character as it is.
    static char unshifted(char c);
    // The JoystickInput code of a joystick button index, or NONE.
    static int joystickButton(int button);
    // One poll of a stick axis: the codes for its low and high side are sent
    // when the value leaves the dead zone (beyond deadZone) and when it
    // comes back. A swing straight across the dead zone sends the up code
    // of the old side, to be sent first, and the down code of the new one.
    static AxisChange mapAxis(int value, int lastValue, int deadZone, int lowCode, int highCode);

private:
    // Looks the character up in the US keyboard's shifted symbols.
    static bool shiftedSymbol(char c, char* shifted);
    // Looks the key symbol up among the keypad's printing keys and Enter.
    static bool keypadChar(int keySymbol, char* c);
    static bool isShiftHeld(int modifiers);
    static bool isCapsLockOn(int modifiers);
};
