/*
 * Checks that the application frame's event pump turns queued SDL 1.2 events into calls on the
 * current window, which a RecordingWindow logs as strings such as "keyDown 97". Each fixture test
 * opens the shared test window and lets an EventApp adopt it. It then drains whatever the display
 * queued and only after that makes the recorder current. Table rows run in order because a key up
 * is translated by looking back at an earlier key down, and each stick row builds on the previous
 * poll. A separate test floods SDL's queue and checks that a window manager's close still ends
 * run().
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Base/App/AppBase.h"
#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Shp/ShpCoord.h"
#include "RecordingWindow.h"
#include "support/Deadline.h"
#include "support/SdlEvents.h"
#include "support/TestWindow.h"
#include "support/WindowManagerClose.h"

namespace {

using SdlEvents::joyButton;
using SdlEvents::motion;
using SdlEvents::mouseButton;
using SdlEvents::push;

// An application frame that owns the test window, with a stick the test
// moves by hand.
class EventApp : public AppBase {
public:
    // Takes the window that SetUp's TestWindow::open() created; the frame then owns it, so
    // TearDown deletes only the recorder and the frame.
    EventApp() { adoptWindow(TestWindow::handOver()); }

    // Marks the stick as present; the new position is read only at the next poll, which happens
    // inside the next processEvents pass.
    void moveStick(int x, int y) {
        stickOpen = true;
        stickX = x;
        stickY = y;
    }

protected:
    // Returns false until moveStick is first called, so in the other tests no joystick codes mix
    // into the single expected call per event.
    bool readStick(int* x, int* y) override {
        *x = stickX;
        *y = stickY;
        return stickOpen;
    }

private:
    bool stickOpen = false;
    int stickX = 0;
    int stickY = 0;
};

// Builds the recorder's text for a numeric argument: line("keyDown", 'a') promotes 'a' to 97 and
// yields "keyDown 97".
std::string line(const char* what, int value) {
    return std::string(what) + " " + std::to_string(value);
}

SDL_Event keyDown(int symbol, int modifiers) {
    return SdlEvents::key(SDL_KEYDOWN, symbol, modifiers);
}

SDL_Event keyUp(int symbol, int modifiers) {
    return SdlEvents::key(SDL_KEYUP, symbol, modifiers);
}

// Real SDL events pushed into the queue and taken out by the frame's own
// event pump, with a recording screen as the current window.
class AppBaseEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        GphWindow* window = TestWindow::open();
        // Stops SetUp before an EventApp is built, since its constructor hands this window over.
        ASSERT_NE(window, nullptr);
        TestWindow::clear();
        app = new EventApp();
        screen = new RecordingWindow(app);
        // Whatever the display queued so far is not part of the test.
        app->processEvents();
        // Made current only after the drain, so the recorder never sees startup events.
        app->setCurrentWindow(screen);
    }

    void TearDown() override {
        delete screen;
        delete app;
    }

    // Runs exactly one event pass; the log is not cleared here, so calls pile up across pumps
    // unless the caller clears them.
    std::vector<std::string> pump() {
        app->processEvents();
        return screen->calls;
    }

    EventApp* app = nullptr;
    RecordingWindow* screen = nullptr;
};

// One event and what reaches the screen for it ("" for nothing). The rows
// run in order, so a key up meets the key down of an earlier row.
struct EventCase {
    const char* what;
    SDL_Event event;
    // An empty string means the event must produce no call at all.
    std::string call;
};

TEST_F(AppBaseEventTest, EachEventBecomesOneCallOnTheScreen) {
    const int lshift = KMOD_LSHIFT;
    const int rshift = KMOD_RSHIFT;
    const int caps = KMOD_CAPS;
    // A key up reports the character its key down produced, even if Shift or Caps Lock changed in
    // between. A key up with no remembered down is translated alone: Caps Lock leaves letters
    // lower case there, but Shift still maps symbols, so '9' with Shift gives '('. Lock keys, F13
    // and F15, mode, compose, menu, the wheel and joystick buttons from index 10 give nothing.
    // Mouse y is flipped: a press at 0, 0 arrives as 0, 600.
    const EventCase cases[] = {
        {"plain letter", keyDown('a', 0), line("keyDown", 'a')},
        {"plain letter", keyUp('a', 0), line("keyUp", 'a')},
        {"Caps Lock folds", keyDown('a', caps), line("keyDown", 'A')},
        {"up as it went down", keyUp('a', caps), line("keyUp", 'A')},
        {"an unseen key down", keyUp('a', caps), line("keyUp", 'a')},
        {"Shift undoes Caps Lock", keyDown('a', caps | lshift), line("keyDown", 'a')},
        {"Shift undoes Caps Lock", keyUp('a', caps | lshift), line("keyUp", 'a')},
        {"Shift folds", keyDown('a', rshift), line("keyDown", 'A')},
        {"Shift let go first", keyUp('a', 0), line("keyUp", 'A')},
        {"shifted digit", keyDown('2', lshift), line("keyDown", '@')},
        {"Shift let go first", keyUp('2', 0), line("keyUp", '@')},
        {"plain digit", keyDown('2', 0), line("keyDown", '2')},
        {"Shift pressed meanwhile", keyUp('2', lshift), line("keyUp", '2')},
        {"Caps Lock leaves symbols", keyDown('/', rshift | caps), line("keyDown", '?')},
        {"Caps Lock leaves symbols", keyUp('/', rshift | caps), line("keyUp", '?')},
        {"first of two held keys", keyDown('b', 0), line("keyDown", 'b')},
        {"second of two held keys", keyDown('c', lshift), line("keyDown", 'C')},
        {"first released", keyUp('b', lshift), line("keyUp", 'b')},
        {"second released", keyUp('c', 0), line("keyUp", 'C')},
        {"unseen key down, shifted", keyUp('9', rshift), line("keyUp", '(')},
        {"unseen key down, letter", keyUp('x', lshift), line("keyUp", 'x')},
        {"Backspace", keyDown(SDLK_BACKSPACE, 0), line("keyDown", 8)},
        {"Enter", keyDown(SDLK_RETURN, 0), line("keyDown", 13)},
        {"left Shift", keyDown(SDLK_LSHIFT, lshift), line("specialDown", SpecialKey::SHIFT)},
        {"left Shift", keyUp(SDLK_LSHIFT, 0), line("specialUp", SpecialKey::SHIFT)},
        {"right Shift", keyDown(SDLK_RSHIFT, rshift), line("specialDown", SpecialKey::SHIFT)},
        {"right Shift", keyUp(SDLK_RSHIFT, 0), line("specialUp", SpecialKey::SHIFT)},
        {"special key with Control", keyDown(SDLK_F12, KMOD_LCTRL),
         line("specialDown", SpecialKey::F12)},
        {"special key with Shift", keyDown(SDLK_DELETE, lshift),
         line("specialDown", SpecialKey::DEL)},
        {"Tab", keyUp(SDLK_TAB, 0), line("specialUp", SpecialKey::TAB)},
        {"Caps Lock", keyDown(SDLK_CAPSLOCK, caps), ""},
        {"Caps Lock", keyUp(SDLK_CAPSLOCK, 0), ""},
        {"Num Lock", keyDown(SDLK_NUMLOCK, KMOD_NUM), ""},
        {"Scroll Lock", keyDown(SDLK_SCROLLOCK, 0), ""},
        {"keypad 5", keyDown(SDLK_KP5, 0), line("keyDown", '5')},
        {"keypad 8 is no Backspace", keyDown(SDLK_KP8, KMOD_NUM), line("keyDown", '8')},
        {"keypad 8 is no Backspace", keyUp(SDLK_KP8, KMOD_NUM), line("keyUp", '8')},
        {"keypad full stop is no Enter", keyDown(SDLK_KP_PERIOD, lshift), line("keyDown", '.')},
        {"keypad Enter", keyDown(SDLK_KP_ENTER, 0), line("keyDown", 13)},
        {"keypad Enter", keyUp(SDLK_KP_ENTER, 0), line("keyUp", 13)},
        {"keypad plus", keyDown(SDLK_KP_PLUS, caps), line("keyDown", '+')},
        {"F13", keyDown(SDLK_F13, 0), ""},
        {"F15", keyUp(SDLK_F15, 0), ""},
        {"mode switch", keyDown(SDLK_MODE, 0), ""},
        {"compose", keyDown(SDLK_COMPOSE, 0), ""},
        {"menu", keyUp(SDLK_MENU, 0), ""},
        {"pointer", motion(400, 300), "move 400 300"},
        {"left button", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0), "leftDown 0 600"},
        {"left button", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 800, 600), "leftUp 800 0"},
        {"middle button", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 200, 150),
         "middleDown 200 450"},
        {"middle button", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 200, 150),
         "middleUp 200 450"},
        {"right button", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 600, 450),
         "rightDown 600 150"},
        {"right button", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 600, 450),
         "rightUp 600 150"},
        {"wheel", mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 10, 10), ""},
        {"wheel", mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELDOWN, 10, 10), ""},
        {"joystick button 0", joyButton(SDL_JOYBUTTONDOWN, 0),
         line("joyDown", JoystickInput::BUTTON1)},
        {"joystick button 0", joyButton(SDL_JOYBUTTONUP, 0), line("joyUp", JoystickInput::BUTTON1)},
        {"joystick button 9", joyButton(SDL_JOYBUTTONDOWN, 9),
         line("joyDown", JoystickInput::BUTTON10)},
        {"joystick button 10", joyButton(SDL_JOYBUTTONDOWN, 10), ""},
        {"joystick button 11", joyButton(SDL_JOYBUTTONUP, 11), ""},
    };
    // Each row starts from a clear log, pushes one event and runs one pass, so it sees only the
    // calls its own event caused.
    for (const EventCase& c : cases) {
        screen->calls.clear();
        push(c.event);
        const std::vector<std::string> expected =
            c.call.empty() ? std::vector<std::string>() : std::vector<std::string>{c.call};
        EXPECT_EQ(pump(), expected) << c.what;
    }
}

// Stick positions polled in turn and the joystick codes each poll sends.
struct StickCase {
    int x;
    int y;
    std::vector<std::string> calls;
};

// Worked rows: 10000, -15000 is still inside both dead zones. 10001 presses RIGHT. A jump from
// 32767 to -32768 releases RIGHT before pressing LEFT, and -5000 only releases LEFT. When both
// axes change in one poll, the x codes come before the y codes.
TEST_F(AppBaseEventTest, StickCodesReleaseTheOldSideBeforePressingTheNewOne) {
    using J = JoystickInput;
    const StickCase cases[] = {
        {0, 0, {}},
        {10000, -15000, {}},
        {10001, 0, {line("joyDown", J::RIGHT)}},
        {32767, 0, {}},
        {-32768, 0, {line("joyUp", J::RIGHT), line("joyDown", J::LEFT)}},
        {-5000, 0, {line("joyUp", J::LEFT)}},
        {0, 30000, {line("joyDown", J::DOWN)}},
        {0, -30000, {line("joyUp", J::DOWN), line("joyDown", J::UP)}},
        {0, 0, {line("joyUp", J::UP)}},
        {-20000, 20000, {line("joyDown", J::LEFT), line("joyDown", J::DOWN)}},
        {20000,
         -20000,
         {line("joyUp", J::LEFT), line("joyDown", J::RIGHT), line("joyUp", J::DOWN),
          line("joyDown", J::UP)}},
        {0, 0, {line("joyUp", J::RIGHT), line("joyUp", J::UP)}},
    };
    for (const StickCase& c : cases) {
        screen->calls.clear();
        // The position set here is read by the poll inside pump, not when it is set.
        app->moveStick(c.x, c.y);
        EXPECT_EQ(pump(), c.calls) << "stick at " << c.x << ", " << c.y;
    }
}

// The expectations imply that screen point x, y maps to camX + x - 400, camY + 300 - y. With the
// camera at 1000, -200, the centre 400, 300 gives 1000, -200 and the corner 0, 0 gives 600, 100.
// The event table's rows match a default camera at 400, 300.
TEST_F(AppBaseEventTest, MouseFollowsTheCamera) {
    app->getWindow()->getCamera()->setPosition(ShpCoord(1000, -200, 0));
    push(motion(400, 300));
    push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0));
    const std::vector<std::string> expected = {"move 1000 -200", "leftDown 600 100"};
    EXPECT_EQ(pump(), expected);
}

// Losing visibility reports "hidden" and deactivates. When visibility and input focus arrive
// together, only "shown" is reported. Losing input focus reports "focusLost", and a mouse focus
// gain alone adds nothing. Because the log is never cleared, each expectation repeats the earlier
// calls.
TEST_F(AppBaseEventTest, ActivationFollowsVisibilityThenInputFocus) {
    push(SdlEvents::activation(SDL_APPACTIVE, 0));
    EXPECT_EQ(pump(), std::vector<std::string>({"hidden"}));
    EXPECT_FALSE(app->isActive());

    push(SdlEvents::activation(SDL_APPACTIVE | SDL_APPINPUTFOCUS, 1));
    EXPECT_EQ(pump(), std::vector<std::string>({"hidden", "shown"}));
    EXPECT_TRUE(app->isActive());

    push(SdlEvents::activation(SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS, 0));
    push(SdlEvents::activation(SDL_APPMOUSEFOCUS, 1));
    EXPECT_EQ(pump(), std::vector<std::string>({"hidden", "shown", "focusLost"}));
    EXPECT_FALSE(app->isActive());

    push(SdlEvents::activation(SDL_APPINPUTFOCUS, 1));
    EXPECT_EQ(pump(), std::vector<std::string>({"hidden", "shown", "focusLost", "focusGained"}));
    EXPECT_TRUE(app->isActive());
}

// With no current window the key and mouse events produce no calls. Yet the activation loss still
// clears isActive, and the quit still ends run() with 0.
TEST_F(AppBaseEventTest, WithoutAScreenEventsAreDroppedButQuitAndActivationCount) {
    app->setCurrentWindow(nullptr);
    push(keyDown('x', 0));
    push(keyUp('x', 0));
    push(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
    push(SdlEvents::activation(SDL_APPACTIVE, 0));
    push(SdlEvents::quit());
    EXPECT_EQ(app->run(), 0);
    EXPECT_FALSE(app->isActive());
    EXPECT_TRUE(screen->calls.empty());
}

// The key events queued before the quit are still delivered, and run() then returns 0.
TEST_F(AppBaseEventTest, QuitEventEndsTheLoopAfterItsPass) {
    push(keyDown('q', 0));
    push(keyUp('q', 0));
    push(SdlEvents::quit());
    EXPECT_EQ(app->run(), 0);
    const std::vector<std::string> expected = {line("keyDown", 'q'), line("keyUp", 'q')};
    EXPECT_EQ(screen->calls, expected);
}

// An application frame started as the game starts, on the test window,
// that gives up when the loop has run for a time without ending: far longer
// than a loaded display takes to deliver a message already sent.
class ClosingApp : public AppBase {
public:
    static constexpr auto kGiveUpAfter = std::chrono::seconds(60);
    bool gaveUp = false;

protected:
    // Called from initialize(); adopting the window here is what lets initialize() return 0.
    void onInit() override { adoptWindow(TestWindow::handOver()); }
    // Serves only as a per-pass hook; returning false asks for no minimum frame time, so the loop
    // never spins waiting.
    bool getMinFrameTime(unsigned* ms) override {
        (void)ms;
        // If the loop is still running at the deadline, the next pass quits and sets gaveUp, which
        // the test reports as a lost close.
        if (giveUpAt.hasPassed()) {
            gaveUp = true;
            quit();
        }
        return false;
    }

private:
    const Deadline giveUpAt{kGiveUpAfter};
};

// SDL drops events that arrive while its queue is full; on a busy machine
// pointer motion piles up to that between two passes. The window manager's
// close must still end the loop, in the pass that reads it.
TEST(AppBaseCloseTest, AWindowManagersCloseEndsTheLoopEvenWhenSdlsQueueIsFull) {
    // Must succeed before initialize(), whose onInit hands this window over.
    ASSERT_NE(TestWindow::open(), nullptr);
    ClosingApp app;
    ASSERT_EQ(app.initialize(), 0);
    SDL_Event flood = motion(400, 300);
    int queued = 0;
    // SDL_PushEvent returns 0 while it accepts an event, so this stops at the first refusal with
    // the queue full of motion.
    while (SDL_PushEvent(&flood) == 0) {
        ++queued;
    }
    // Guards that the flood really filled a deep queue; a shallow one would not exercise the
    // overflow case.
    ASSERT_GT(queued, 100) << "the queue takes fewer events than SDL 1.2's";
    // The close is sent only after the queue is full, so it arrives while SDL drops new events.
    ASSERT_TRUE(WindowManagerClose::send());
    EXPECT_EQ(app.run(), 0);
    // gaveUp is true only if the deadline, not the close, ended the loop.
    EXPECT_FALSE(app.gaveUp) << "the close was lost";
    app.shutdown();
}

}  // namespace
