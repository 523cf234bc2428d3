/*
 * Supplies the fixed default bindings as one shared table, read by index, whose rows follow
 * ControlAction order; a change to the enum's order or count needs the rows to match.
 */
#include "Game/PlayAreaCore/ControlBinding.h"

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"

namespace {

const char kNoKey = 0;

// By ControlAction.
const ControlBindings kDefaultBindings = {{
    {kNoKey, SpecialKey::LEFT, JoystickInput::LEFT},
    {kNoKey, SpecialKey::RIGHT, JoystickInput::RIGHT},
    {kNoKey, SpecialKey::UP, JoystickInput::UP},
    {kNoKey, SpecialKey::DOWN, JoystickInput::DOWN},
    {' ', SpecialKey::NONE, JoystickInput::BUTTON1},
    {'A', SpecialKey::NONE, JoystickInput::NONE},
    {'Q', SpecialKey::NONE, JoystickInput::NONE},
}};

}  // namespace

const ControlBindings& defaultControlBindings() {
    return kDefaultBindings;
}
