#pragma once

// The seven control bindings shared by the options, the controls screen, the
// in-game screen and the player's ship, in the order they are stored. The
// ship keeps the first six; Abort belongs to the in-game screen.
enum class ControlAction : int {
    TurnLeft = 0,
    TurnRight = 1,
    Thrust = 2,
    Brake = 3,
    Fire = 4,
    ToggleArrow = 5,
    Abort = 6
};

constexpr int kControlActionCount = 7;
