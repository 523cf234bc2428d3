#pragma once

// The engine's joystick codes: the four stick directions of the first
// joystick and its buttons 1 to 10. The names are scoped
// (JoystickInput::LEFT) so they do not meet the special key names.
struct JoystickInput {
    enum Code {
        NONE = -1,
        LEFT = 0,
        RIGHT = 1,
        UP = 2,
        DOWN = 3,
        BUTTON1 = 4,
        BUTTON2 = 5,
        BUTTON3 = 6,
        BUTTON4 = 7,
        BUTTON5 = 8,
        BUTTON6 = 9,
        BUTTON7 = 10,
        BUTTON8 = 11,
        BUTTON9 = 12,
        BUTTON10 = 13
    };
    // The codes run from 0 to kCount - 1.
    static constexpr int kCount = BUTTON10 + 1;
};
