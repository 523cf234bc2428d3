#pragma once

#include <SDL_events.h>

// SDL events shaped as the platform delivers them, for tests that push them
// into SDL's queue and let the application's own event pump take them out.
namespace SdlEvents {

// A key down (SDL_KEYDOWN) or up (SDL_KEYUP) of a key symbol with the given
// modifier state.
SDL_Event key(Uint8 type, int symbol, int modifiers);
// The pointer moved to window pixel (x, y).
SDL_Event motion(int x, int y);
// A press (SDL_MOUSEBUTTONDOWN) or release (SDL_MOUSEBUTTONUP) of an SDL
// mouse button at window pixel (x, y).
SDL_Event mouseButton(Uint8 type, int button, int x, int y);
// A press (SDL_JOYBUTTONDOWN) or release (SDL_JOYBUTTONUP) of a button of
// the first joystick.
SDL_Event joyButton(Uint8 type, int button);
// The application gained (gain 1) or lost (gain 0) the SDL_APP* states.
SDL_Event activation(int state, int gain);
SDL_Event quit();

// Puts the event in SDL's queue; the test fails when the queue refuses it.
void push(SDL_Event event);

}  // namespace SdlEvents
