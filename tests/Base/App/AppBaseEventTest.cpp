#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Base/App/AppBase.h"
#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Shp/ShpCoord.h"
#include "RecordingWindow.h"
#include "support/TestWindow.h"

namespace {

// An application frame over the shared test window, which it must not delete.
class EventApp : public AppBase {
public:
    explicit EventApp(GphWindow* shared) { window = shared; }
    ~EventApp() override { window = nullptr; }
};

std::string line(const char* what, int value) {
    return std::string(what) + " " + std::to_string(value);
}

void pushKey(Uint8 type, int symbol, int modifiers) {
    SDL_Event event = {};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = static_cast<SDLKey>(symbol);
    event.key.keysym.mod = static_cast<SDLMod>(modifiers);
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void pushKeyPress(int symbol, int modifiers) {
    pushKey(SDL_KEYDOWN, symbol, modifiers);
    pushKey(SDL_KEYUP, symbol, modifiers);
}

void pushMotion(int x, int y) {
    SDL_Event event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Uint16>(x);
    event.motion.y = static_cast<Uint16>(y);
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void pushButton(Uint8 type, int button, int x, int y) {
    SDL_Event event = {};
    event.type = type;
    event.button.type = type;
    event.button.button = static_cast<Uint8>(button);
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void pushJoyButton(Uint8 type, int button) {
    SDL_Event event = {};
    event.type = type;
    event.jbutton.type = type;
    event.jbutton.which = 0;
    event.jbutton.button = static_cast<Uint8>(button);
    event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void pushActivation(int state, int gain) {
    SDL_Event event = {};
    event.type = SDL_ACTIVEEVENT;
    event.active.type = SDL_ACTIVEEVENT;
    event.active.state = static_cast<Uint8>(state);
    event.active.gain = static_cast<Uint8>(gain);
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

void pushQuit() {
    SDL_Event event = {};
    event.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

// Real SDL events pushed into the queue and taken out by the frame's own
// event pump, with a recording screen as the current window.
class AppBaseEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        GphWindow* window = TestWindow::open();
        ASSERT_NE(window, nullptr);
        TestWindow::clear();
        app = new EventApp(window);
        screen = new RecordingWindow(app);
        // Whatever the display queued so far is not part of the test.
        app->processEvents();
        app->setCurrentWindow(screen);
    }

    void TearDown() override {
        delete screen;
        delete app;
    }

    std::vector<std::string> pump() {
        app->processEvents();
        return screen->calls;
    }

    EventApp* app = nullptr;
    RecordingWindow* screen = nullptr;
};

TEST_F(AppBaseEventTest, LettersFoldOnKeyDownOnly) {
    pushKeyPress('a', 0);
    pushKeyPress('a', KMOD_CAPS);
    pushKeyPress('a', KMOD_CAPS | KMOD_LSHIFT);
    pushKeyPress('a', KMOD_RSHIFT);
    const std::vector<std::string> expected = {
        line("keyDown", 'a'), line("keyUp", 'a'), line("keyDown", 'A'), line("keyUp", 'a'),
        line("keyDown", 'a'), line("keyUp", 'a'), line("keyDown", 'A'), line("keyUp", 'a'),
    };
    EXPECT_EQ(pump(), expected);
}

TEST_F(AppBaseEventTest, ShiftedDigitsAndSymbolsOnBothEdges) {
    pushKeyPress('2', KMOD_LSHIFT);
    pushKeyPress('2', 0);
    pushKeyPress('/', KMOD_RSHIFT | KMOD_CAPS);
    const std::vector<std::string> expected = {
        line("keyDown", '@'), line("keyUp", '@'),   line("keyDown", '2'),
        line("keyUp", '2'),   line("keyDown", '?'), line("keyUp", '?'),
    };
    EXPECT_EQ(pump(), expected);
}

TEST_F(AppBaseEventTest, SpecialKeysLockKeysAndTheKeypad) {
    pushKeyPress(SDLK_LSHIFT, KMOD_LSHIFT);
    pushKeyPress(SDLK_RSHIFT, KMOD_RSHIFT);
    pushKeyPress(SDLK_CAPSLOCK, KMOD_CAPS);
    pushKeyPress(SDLK_NUMLOCK, KMOD_NUM);
    pushKeyPress(SDLK_SCROLLOCK, 0);
    pushKey(SDL_KEYDOWN, SDLK_F12, KMOD_LCTRL);
    pushKey(SDL_KEYDOWN, SDLK_DELETE, KMOD_LSHIFT);
    pushKey(SDL_KEYDOWN, SDLK_KP5, 0);
    pushKey(SDL_KEYDOWN, SDLK_KP8, KMOD_NUM);
    pushKey(SDL_KEYDOWN, SDLK_KP_ENTER, 0);
    pushKey(SDL_KEYDOWN, SDLK_RETURN, 0);
    const std::vector<std::string> expected = {
        line("specialDown", SHIFT), line("specialUp", SHIFT), line("specialDown", SHIFT),
        line("specialUp", SHIFT),   line("specialDown", F12), line("specialDown", DEL),
        line("keyDown", 5),         line("keyDown", 8),       line("keyDown", 15),
        line("keyDown", 13),
    };
    EXPECT_EQ(pump(), expected);
}

TEST_F(AppBaseEventTest, MouseMapsWindowPixelsToTheViewWithYUpwards) {
    pushMotion(400, 300);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 800, 600);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 200, 150);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 200, 150);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 600, 450);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 600, 450);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP, 10, 10);
    pushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELDOWN, 10, 10);
    const std::vector<std::string> expected = {
        "move 400 300",     "leftDown 0 600",    "leftUp 800 0",    "middleDown 200 450",
        "middleUp 200 450", "rightDown 600 150", "rightUp 600 150",
    };
    EXPECT_EQ(pump(), expected);
}

TEST_F(AppBaseEventTest, MouseFollowsTheCamera) {
    app->getWindow()->getCamera()->setPosition(ShpCoord(1000, -200, 0));
    pushMotion(400, 300);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0);
    const std::vector<std::string> expected = {"move 1000 -200", "leftDown 600 100"};
    EXPECT_EQ(pump(), expected);
}

TEST_F(AppBaseEventTest, JoystickButtonsOneToTen) {
    pushJoyButton(SDL_JOYBUTTONDOWN, 0);
    pushJoyButton(SDL_JOYBUTTONUP, 0);
    pushJoyButton(SDL_JOYBUTTONDOWN, 9);
    pushJoyButton(SDL_JOYBUTTONDOWN, 10);
    pushJoyButton(SDL_JOYBUTTONUP, 11);
    const std::vector<std::string> expected = {
        line("joyDown", JoystickInput::BUTTON1),
        line("joyUp", JoystickInput::BUTTON1),
        line("joyDown", JoystickInput::BUTTON10),
    };
    EXPECT_EQ(pump(), expected);
}

TEST_F(AppBaseEventTest, ActivationFollowsVisibilityThenInputFocus) {
    pushActivation(SDL_APPACTIVE, 0);
    EXPECT_EQ(pump(), std::vector<std::string>({"hidden"}));
    EXPECT_FALSE(app->isActive());

    pushActivation(SDL_APPACTIVE | SDL_APPINPUTFOCUS, 1);
    EXPECT_EQ(pump(), std::vector<std::string>({"hidden", "shown"}));
    EXPECT_TRUE(app->isActive());

    pushActivation(SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS, 0);
    pushActivation(SDL_APPMOUSEFOCUS, 1);
    EXPECT_EQ(pump(), std::vector<std::string>({"hidden", "shown", "focusLost"}));
    EXPECT_FALSE(app->isActive());

    pushActivation(SDL_APPINPUTFOCUS, 1);
    EXPECT_EQ(pump(), std::vector<std::string>({"hidden", "shown", "focusLost", "focusGained"}));
    EXPECT_TRUE(app->isActive());
}

TEST_F(AppBaseEventTest, WithoutAScreenEventsAreDroppedButQuitAndActivationCount) {
    app->setCurrentWindow(nullptr);
    pushKeyPress('x', 0);
    pushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    pushActivation(SDL_APPACTIVE, 0);
    pushQuit();
    EXPECT_EQ(app->run(), 0);
    EXPECT_FALSE(app->isActive());
    EXPECT_TRUE(screen->calls.empty());
}

TEST_F(AppBaseEventTest, QuitEventEndsTheLoopAfterItsPass) {
    pushKeyPress('q', 0);
    pushQuit();
    EXPECT_EQ(app->run(), 0);
    const std::vector<std::string> expected = {line("keyDown", 'q'), line("keyUp", 'q')};
    EXPECT_EQ(screen->calls, expected);
}

}  // namespace
