#pragma once

// The engine's codes for keys that are not characters, as the screens and
// the key bindings see them. The names are scoped (SpecialKey::LEFT) so they
// do not meet the joystick codes or anything else named LEFT or END.
struct SpecialKey {
    enum Code {
        NONE = -1,
        SHIFT = 0,
        CTRL = 1,
        ALT = 2,
        TAB = 3,
        LEFT = 4,
        RIGHT = 5,
        UP = 6,
        DOWN = 7,
        INS = 8,
        DEL = 9,
        HOME = 10,
        END = 11,
        PGUP = 12,
        PGDN = 13,
        F1 = 14,
        F2 = 15,
        F3 = 16,
        F4 = 17,
        F5 = 18,
        F6 = 19,
        F7 = 20,
        F8 = 21,
        F9 = 22,
        F10 = 23,
        F11 = 24,
        F12 = 25
    };
    // The codes run from 0 to kCount - 1.
    static constexpr int kCount = F12 + 1;
};
