#pragma once

#include <array>

#include "Game/PlayAreaCore/ControlAction.h"

// The inputs bound to one control: a character key, a special key and a
// joystick input, each of which may be none.
struct ControlBinding {
    char key;          // character key; 0 = none
    int keyCode;       // SpecialKey code; SpecialKey::NONE = none
    int joystickCode;  // JoystickInput code; JoystickInput::NONE = none
};

// Every control's binding, indexed by ControlAction.
using ControlBindings = std::array<ControlBinding, kControlActionCount>;

// The bindings a new game starts with: the arrow keys and the stick steer,
// space and the first button fire, 'A' toggles the arrow and 'Q' aborts.
const ControlBindings& defaultControlBindings();
