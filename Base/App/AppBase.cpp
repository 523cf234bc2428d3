/*
 * Runs the SDL application frame that a game derives from. initialize starts video, installs the
 * close filter, tries audio and the first joystick, then calls the derived onInit, which succeeds
 * only by adopting a window. run repeats runPass until quit sets quitFlag: each pass may busy-wait
 * for a minimum frame time, caps the elapsed time, drains SDL events into the current UiWindow,
 * polls the stick, advances the frame and the sound effects, then sleeps. Character keys pass
 * through heldKeys so that each key up matches its key down, and lastAxisX and lastAxisY carry the
 * stick state from pass to pass.
 */
#include "Base/App/AppBase.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>

#include "Base/App/AppInputMap.h"
#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Base/Ui/UiWindow.h"

namespace {

// No pass advances the world by more than this.
const unsigned kMaxFrameMs = 30;
// Each pass gives the processor away for this long.
const Uint32 kPassDelayMs = 1;
// Only the first joystick is used, and only its first stick.
const int kJoystickIndex = 0;
const int kStickAxisX = 0;
const int kStickAxisY = 1;

// SDL drops what arrives while its queue is full (128 events, soon reached
// by pointer motion on a busy machine), a close from the window manager
// included. Its event filter sees every event before the queue does, so
// the close is noted there and can never be lost.
std::atomic<bool> closeRequested{false};

// Returning 1 keeps every event for the queue as well. A quit that does get queued makes
// handleEvent call quit too, which only sets the same flag again.
int noteCloseRequest(const SDL_Event* event) {
    if (event->type == SDL_QUIT) {
        closeRequested = true;
    }
    return 1;
}

}  // namespace

// Only the adopted window is released here; shutdown closes the joystick.
AppBase::~AppBase() {
    delete window;
}

void AppBase::adoptWindow(GphWindow* opened) {
    // Adopting the pointer already held must not delete the window in use. A null pointer deletes
    // the previous window and leaves none, which initialize then reports as failure.
    if (opened != window) {
        delete window;
        window = opened;
    }
}

int AppBase::initialize() {
    if (SDL_Init(SDL_INIT_VIDEO) < 0) {
        LOG("ERROR! Failed to initialize SDL!");
        LOG_SDL_ERROR();
        return -1;
    }
    // std::exit runs this handler, so the process ends SDL whether it returns from main or leaves
    // through exitOnFatalError.
    std::atexit(SDL_Quit);
    // Cleared so that a close noted before this initialize cannot end the new loop at once.
    closeRequested = false;
    SDL_SetEventFilter(noteCloseRequest);
    // Sound and joystick are not needed to play: where SDL cannot start
    // them (SDL 2 underneath refuses an audio driver that fails), the game
    // runs silent or on the keyboard.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        LOG("Failed to initialize SDL audio, the game runs silent");
        LOG_SDL_ERROR();
    }
    openJoystick();
    onInit();
    // onInit returns nothing, so its success is judged only by whether it adopted a window.
    if (window) {
        return 0;
    }
    // The owner never calls shutdown after a failed initialize, so the joystick opened above is
    // closed here.
    closeJoystick();
    return -1;
}

int AppBase::run() {
    try {
        unsigned last = getTicks();
        // Kept across passes, so getMinFrameTime may leave the previous value standing.
        unsigned minFrameTime = 0;
        while (!quitFlag) {
            runPass(&last, &minFrameTime);
        }
    } catch (...) {
        LOG("Received unknown exception!");
        return -1;
    }
    return 0;
}

void AppBase::runPass(unsigned* last, unsigned* minFrameTime) {
    unsigned now = getTicks();
    // Unsigned subtraction gives the right difference even when the tick counter wraps between
    // passes.
    unsigned elapsed = now - *last;
    // A busy wait on getTicks, skipped while the application is inactive. Example: with a minimum
    // of 16 ms and 5 ms elapsed, the loop spins until 16 ms have passed.
    if (getMinFrameTime(minFrameTime) && elapsed < *minFrameTime && active) {
        while (elapsed < *minFrameTime) {
            now = getTicks();
            elapsed = now - *last;
        }
    }
    // Example: after a 200 ms stall, onFrame advances by 30 ms only, so the lost time is dropped
    // rather than simulated in one step.
    if (elapsed > kMaxFrameMs) {
        elapsed = kMaxFrameMs;
    }
    // Input is delivered before onFrame, so this pass's frame already sees it.
    processEvents();
    // Two passes inside the same millisecond give 0. No frame is run then, and last moves to the
    // same value.
    if (elapsed > 0) {
        onFrame(elapsed);
    }
    SndSoundEffect::updateAll();
    *last = now;
    SDL_Delay(kPassDelayMs);
}

void AppBase::shutdown() {
    // onShutdown runs first, so the hook can still reach the open joystick.
    onShutdown();
    closeJoystick();
}

void AppBase::openJoystick() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) < 0) {
        LOG("Failed to initialize SDL joystick support, the game is played without a joystick");
        LOG_SDL_ERROR();
        return;
    }
    if (SDL_NumJoysticks() > 0) {
        // A failed open leaves joystick null; readStick then answers false and the stick is never
        // polled.
        joystick = SDL_JoystickOpen(kJoystickIndex);
        if (joystick == nullptr) {
            LOG("Failed to open the first joystick, the game is played without it");
            LOG_SDL_ERROR();
        }
    }
}

void AppBase::closeJoystick() {
    if (joystick) {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
    }
}

unsigned AppBase::getTicks() const {
    return SDL_GetTicks();
}

void AppBase::processEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
    // exchange reads and clears in one step, so a close noted after the read stays set for the
    // next pass.
    if (closeRequested.exchange(false)) {
        quit();
    }
    // Polled once per pass, after the queue is empty, so stick codes follow the button events of
    // this pass.
    pollStick();
}

void AppBase::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_ACTIVEEVENT:
            handleActivation(event.active);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_MOUSEMOTION:
            if (currentWindow) {
                currentWindow->dispatchMouseMove(event.motion.x, event.motion.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event.button);
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            handleJoystickButton(event.jbutton);
            break;
        case SDL_QUIT:
            quit();
            break;
        default:
            break;
    }
}

void AppBase::handleActivation(const SDL_ActiveEvent& event) {
    // SDL sets gain to 1 when the state is gained.
    const bool gained = event.gain == 1;
    // When both bits are set, only shown or hidden is dispatched. Either case sets active, which
    // stops runPass from waiting for the minimum frame time.
    if (event.state & SDL_APPACTIVE) {
        active = gained;
        if (currentWindow) {
            gained ? currentWindow->dispatchAppShown() : currentWindow->dispatchAppHidden();
        }
    } else if (event.state & SDL_APPINPUTFOCUS) {
        active = gained;
        if (currentWindow) {
            gained ? currentWindow->dispatchInputFocusGained()
                   : currentWindow->dispatchInputFocusLost();
        }
    }
}

void AppBase::handleKey(const SDL_KeyboardEvent& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const int special = AppInputMap::specialKey(event.keysym.sym);
    // A special key is never treated as a character, so Shift alone reaches the screen only as
    // SpecialKey::SHIFT.
    if (special == SpecialKey::NONE) {
        handleCharacterKey(down, event.keysym);
    } else if (currentWindow) {
        down ? currentWindow->dispatchSpecialKeyDown(special)
             : currentWindow->dispatchSpecialKeyUp(special);
    }
}

void AppBase::handleCharacterKey(bool down, const SDL_keysym& key) {
    if (!AppInputMap::hasCharacter(key.sym)) {
        return;
    }
    // The held keys are tracked even while no screen is current.
    const char c = down ? heldKeys.press(key.sym, key.mod) : heldKeys.release(key.sym, key.mod);
    if (currentWindow) {
        down ? currentWindow->dispatchKeyDown(c) : currentWindow->dispatchKeyUp(c);
    }
}

void AppBase::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (!currentWindow) {
        return;
    }
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // The screen's dispatch takes pixel coordinates as doubles.
    const double px = event.x;
    const double py = event.y;
    switch (event.button) {
        case SDL_BUTTON_LEFT:
            down ? currentWindow->dispatchLeftDown(px, py) : currentWindow->dispatchLeftUp(px, py);
            break;
        case SDL_BUTTON_MIDDLE:
            down ? currentWindow->dispatchMiddleDown(px, py)
                 : currentWindow->dispatchMiddleUp(px, py);
            break;
        case SDL_BUTTON_RIGHT:
            down ? currentWindow->dispatchRightDown(px, py)
                 : currentWindow->dispatchRightUp(px, py);
            break;
        default:
            break;
    }
}

void AppBase::handleJoystickButton(const SDL_JoyButtonEvent& event) {
    const int code = AppInputMap::joystickButton(event.button);
    // The button is mapped first; index 10 and above give NONE and are dropped.
    if (!currentWindow || code == JoystickInput::NONE) {
        return;
    }
    event.type == SDL_JOYBUTTONDOWN ? currentWindow->dispatchJoyDown(code)
                                    : currentWindow->dispatchJoyUp(code);
}

bool AppBase::readStick(int* x, int* y) {
    if (!joystick) {
        return false;
    }
    // The axes are read directly instead of from events, so the joystick state is refreshed first.
    SDL_JoystickUpdate();
    *x = SDL_JoystickGetAxis(joystick, kStickAxisX);
    *y = SDL_JoystickGetAxis(joystick, kStickAxisY);
    return true;
}

void AppBase::pollStick() {
    int x = 0;
    int y = 0;
    if (!readStick(&x, &y)) {
        return;
    }
    // X uses a dead zone of 10000 and Y one of 15000; LEFT and UP are the low sides.
    pollAxis(x, &lastAxisX, AppInputMap::kAxisXDeadZone, JoystickInput::LEFT, JoystickInput::RIGHT);
    pollAxis(y, &lastAxisY, AppInputMap::kAxisYDeadZone, JoystickInput::UP, JoystickInput::DOWN);
}

void AppBase::pollAxis(int value, int* lastValue, int deadZone, int lowCode, int highCode) {
    const AppInputMap::AxisChange change =
        AppInputMap::mapAxis(value, *lastValue, deadZone, lowCode, highCode);
    *lastValue = change.lastValue;
    if (!currentWindow) {
        return;
    }
    // The old side is released before the new side is pressed.
    if (change.upCode != JoystickInput::NONE) {
        currentWindow->dispatchJoyUp(change.upCode);
    }
    if (change.downCode != JoystickInput::NONE) {
        currentWindow->dispatchJoyDown(change.downCode);
    }
}
