/*
 * Builds SDL events field by field for tests and pushes them onto SDL's queue, failing the test
 * through gtest when the push is refused.
 */
#include "support/SdlEvents.h"

#include <gtest/gtest.h>

namespace SdlEvents {

SDL_Event key(Uint8 type, int symbol, int modifiers) {
    // Zeroing first leaves every field not set here at 0, such as a key's scancode and unicode.
    SDL_Event event = {};
    event.type = type;
    // event.type and key.type are the same first byte of the union; both are set so that either
    // reading finds it.
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(symbol);
    event.key.keysym.mod = static_cast<SDLMod>(modifiers);
    return event;
}

SDL_Event motion(int x, int y) {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    // The cast to SDL's 16-bit unsigned fields wraps a negative value or one over 65535.
    event.motion.x = static_cast<Uint16>(x);
    event.motion.y = static_cast<Uint16>(y);
    return event;
}

SDL_Event mouseButton(Uint8 type, int button, int x, int y) {
    SDL_Event event = {};
    event.type = type;
    event.button.type = type;
    event.button.button = static_cast<Uint8>(button);
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    return event;
}

SDL_Event joyButton(Uint8 type, int button) {
    SDL_Event event = {};
    event.type = type;
    event.jbutton.type = type;
    event.jbutton.which = 0;
    event.jbutton.button = static_cast<Uint8>(button);
    event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return event;
}

SDL_Event activation(int state, int gain) {
    SDL_Event event = {};
    event.type = SDL_ACTIVEEVENT;
    event.active.type = SDL_ACTIVEEVENT;
    event.active.state = static_cast<Uint8>(state);
    event.active.gain = static_cast<Uint8>(gain);
    return event;
}

SDL_Event quit() {
    SDL_Event event = {};
    event.type = SDL_QUIT;
    return event;
}

void push(SDL_Event event) {
    // ASSERT_EQ returns only from push, so the calling test goes on after a failure unless it
    // checks HasFatalFailure.
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

}  // namespace SdlEvents
