#pragma once

#include <SDL_events.h>
#include <SDL_joystick.h>

#include "Base/App/AppHeldKeys.h"

class GphWindow;
class UiWindow;

// The application frame: starts SDL, owns the graphics window, holds the one
// screen that receives input, runs the main loop and turns SDL events into
// calls on that screen. A game derives from it and fills in the hooks.
// Calling order: initialize; only when it returns 0, run and then shutdown.
class AppBase {
public:
    AppBase() = default;
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;
    virtual ~AppBase();

    // Starts SDL, opens the first joystick and runs onInit; from then on a
    // close from the window manager ends the loop even when SDL's event
    // queue was too full to take it. Returns 0, or -1
    // when SDL's video cannot start or onInit left no window; without sound
    // or a joystick the game starts all the same, the reason logged.
    int initialize();
    // The main loop, until quit is called. Returns 0 after a quit, or -1
    // when an exception escaped a pass and ended the loop.
    int run();
    // Runs onShutdown and closes the joystick.
    void shutdown();
    // Empties SDL's event queue into the current window, then polls the
    // first joystick's stick.
    void processEvents();

    GphWindow* getWindow() const { return window; }
    // Whether the first joystick was opened.
    bool hasJoystick() const { return joystick != nullptr; }
    void setCurrentWindow(UiWindow* screen) { currentWindow = screen; }
    UiWindow* getCurrentWindow() const { return currentWindow; }
    // Ends the loop before its next pass.
    void quit() { quitFlag = true; }
    // False while the application is hidden or has lost the input focus.
    bool isActive() const { return active; }

protected:
    // Must open the window and hand it over with adoptWindow; should make a
    // screen current.
    virtual void onInit() {}
    // Advances and draws one frame covering ms milliseconds.
    virtual void onFrame(unsigned ms) { (void)ms; }
    // Called by shutdown, which the owner calls once after run has returned
    // (never when initialize failed), before the joystick is closed. The
    // window and the screens still exist: settle here what needs them, such
    // as resetting the game screen. What the derived class owns is deleted
    // later, by its destructor.
    virtual void onShutdown() {}
    // Answers true and writes a minimum frame duration in milliseconds to
    // make the loop wait for it.
    virtual bool getMinFrameTime(unsigned* ms) {
        (void)ms;
        return false;
    }
    // The millisecond counter the loop measures time with.
    virtual unsigned getTicks() const;
    // Reads the first joystick's stick into x and y; false when no joystick
    // is open.
    virtual bool readStick(int* x, int* y);
    // Takes ownership of the window onInit opened; null when it could not
    // be opened. The frame deletes it when it is destroyed.
    void adoptWindow(GphWindow* opened);

private:
    // One pass of the main loop; `last` is the tick count of the pass before.
    void runPass(unsigned* last, unsigned* minFrameTime);
    void handleEvent(const SDL_Event& event);
    void handleActivation(const SDL_ActiveEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handleCharacterKey(bool down, const SDL_keysym& key);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleJoystickButton(const SDL_JoyButtonEvent& event);
    // Opens the first joystick when there is one; logs a failure.
    void openJoystick();
    void closeJoystick();
    void pollStick();
    // Sends the codes of one stick axis leaving or re-entering its dead zone.
    void pollAxis(int value, int* lastValue, int deadZone, int lowCode, int highCode);

    GphWindow* window = nullptr;        // owned; handed over by onInit
    UiWindow* currentWindow = nullptr;  // not owned
    bool quitFlag = false;
    SDL_Joystick* joystick = nullptr;  // owned; closed by shutdown
    int lastAxisX = 0;
    int lastAxisY = 0;
    bool active = true;
    AppHeldKeys heldKeys;
};
