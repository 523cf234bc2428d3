/*
 * Drives the in-game screen's input handlers and checks where each input goes. An open briefing
 * takes every key, button and release. The abort binding abandons a running chapter by key, key
 * code or joystick, and is swallowed between chapters. P, Esc, lost focus and minimising each
 * pause the screen and end only their own pause. Bindings reach the ship upper-cased, while the
 * page ignores the stick and the ship's keys. Looping tests start a chapter each round and press Q
 * to get back to the page before the next one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/MissionWindow.h"
#include "Game/Campaign/Options.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/ControlAction.h"
#include "Game/PlayAreaCore/Player.h"
#include "GameWindowBench.h"

namespace {

// ASCII codes of Escape and carriage return, as onKeyDown receives them.
const char kEscape = 27;
const char kEnter = 13;
// Index of the abort action in the bindings array.
const int kAbort = static_cast<int>(ControlAction::Abort);
// Chapter 1's button on the first page, in screen units.
const double kChapter1X = 50 + 145 / 2.0;
// With y upwards, the top 525 minus half the 200-unit height gives 425; with x at 50 plus 72.5,
// that is 122.5. The point is the button's centre.
const double kChapter1Y = 525 - 200 / 2.0;

// Every line the dialogue shows, one after another.
std::string shownText(const MissionWindow& dialogue) {
    std::string text;
    // Eight lines are read whether or not they hold text. The '|' after each one keeps the lines
    // apart, so text moving from one line to the next still changes the result.
    for (int line = 0; line < 8; ++line) {
        text += dialogue.getLine(line) + "|";
    }
    return text;
}

class GameWindowInputTest : public GameWindowTest {
protected:
    // Bindings as the options give them, with the abort binding changed.
    void bindAbort(char key, int keyCode, int joystickCode) {
        // Every other binding keeps the value the options give it.
        Options options;
        options.bindings[kAbort].key = key;
        options.bindings[kAbort].keyCode = keyCode;
        options.bindings[kAbort].joystickCode = joystickCode;
        game->setControls(&options);
    }
    // The pointer over chapter 1's button lights it, so Enter would start it.
    void lightChapter1() { game->onMouseMove(kChapter1X, kChapter1Y); }
    void clickChapter1() {
        // No mouse move first, so the press and release alone must start the chapter, lit or not.
        game->onLeftDown(kChapter1X, kChapter1Y);
        game->onLeftUp(kChapter1X, kChapter1Y);
    }
    ShpCoord camera() const { return *window->getCamera()->getPosition(); }
};

struct OverlayInput {
    const char* what;
    std::function<void(GameWindow&)> send;
};

TEST_F(GameWindowInputTest, VisibleOverlayTakesTheScreensOwnKeysToo) {
    // Esc and P would otherwise open the menu or pause, and the abort inputs would abandon the
    // chapter. With the briefing visible, each is expected only to advance it.
    const OverlayInput inputs[] = {
        {"Esc", [](GameWindow& game) { game.onKeyDown(kEscape); }},
        {"P", [](GameWindow& game) { game.onKeyDown('P'); }},
        {"the abort key", [](GameWindow& game) { game.onKeyDown('Q'); }},
        {"the abort key code", [](GameWindow& game) { game.onSpecialKeyDown(SpecialKey::F1); }},
        {"the abort joystick button",
         [](GameWindow& game) { game.onJoyDown(JoystickInput::BUTTON3); }},
        {"a left-button release", [](GameWindow& game) { game.onLeftUp(10, 10); }},
    };
    // All three abort inputs are bound, so each abort case above is a real binding that the
    // overlay must still swallow.
    bindAbort('Q', SpecialKey::F1, JoystickInput::BUTTON3);
    for (const OverlayInput& input : inputs) {
        SCOPED_TRACE(input.what);
        game->startChapter(1);
        const MissionWindow& briefing = *game->getBriefingWindow();
        ASSERT_TRUE(briefing.isVisible());
        // A second message is needed so that the input can advance the briefing instead of closing
        // it.
        ASSERT_TRUE(briefing.hasMessages()) << "the briefing must have a second message";
        const std::string before = shownText(briefing);
        // Cleared so that any menu or music call made by the input shows up.
        host.calls.clear();
        input.send(*game);
        EXPECT_NE(shownText(briefing), before) << "the briefing did not advance";
        EXPECT_FALSE(game->isPaused());
        EXPECT_NE(game->getSector(), nullptr) << "the chapter was abandoned";
        EXPECT_TRUE(host.calls.empty());
        // Closes the briefing into flight; Q, the abort binding, then returns to the page for the
        // next round.
        acknowledge();
        game->onKeyDown('Q');
        ASSERT_EQ(state(), "page");
    }
}

struct AbortCase {
    const char* what;
    std::function<void(GameWindow&)> press;
};

TEST_F(GameWindowInputTest, AbortBindingAbandonsARunningChapter) {
    const AbortCase cases[] = {
        {"key", [](GameWindow& game) { game.onKeyDown('z'); }},
        {"key code", [](GameWindow& game) { game.onSpecialKeyDown(SpecialKey::F1); }},
        {"joystick", [](GameWindow& game) { game.onJoyDown(JoystickInput::BUTTON3); }},
    };
    // Bound as 'Z' but pressed as 'z' above, and the test expects the lower-case press to abort.
    bindAbort('Z', SpecialKey::F1, JoystickInput::BUTTON3);
    for (const AbortCase& c : cases) {
        SCOPED_TRACE(c.what);
        startAndFly(2);
        // The ship is moved and its maximum armor set to 9, so the abort is expected to put x back
        // at 2500 and armor at 9.
        game->getPlayer()->setPosition(1000, 1100, -10);
        game->getPlayer()->setMaxArmor(9);
        game->update(kFrameMs);
        // Hidden first, so a shown cursor afterwards proves the abort showed it.
        window->hideCursor();
        host.calls.clear();
        c.press(*game);
        EXPECT_EQ(state(), "page");
        EXPECT_TRUE(game->hasRetiredSector());
        EXPECT_EQ(camera(), ShpCoord(400, 300, 0));
        EXPECT_TRUE(window->isCursorShown());
        // Reset music is the only call the host may receive.
        EXPECT_EQ(host.calls, std::vector<std::string>{"reset music"});
        EXPECT_EQ(game->getPlayer()->getX(), 2500) << "the ship is restarted";
        EXPECT_EQ(game->getPlayer()->getArmor(), 9);
        // Chapter 2 is place 1 on page 1, and an abandoned chapter leaves its medal empty.
        EXPECT_EQ(game->getPageWindow(1)->getRecord().medals[1], MedalKind::None);
        // One more frame lets the retired play area go before the next round starts chapter 2
        // again.
        game->update(kFrameMs);
    }
}

TEST_F(GameWindowInputTest, AbortKeyBetweenChaptersIsSwallowed) {
    // With abort on Enter, the key is swallowed between chapters and never starts the lit chapter.
    bindAbort(kEnter, SpecialKey::NONE, JoystickInput::NONE);
    lightChapter1();
    game->onKeyDown(kEnter);
    EXPECT_EQ(state(), "page") << "Enter reached the page";

    bindAbort('Q', SpecialKey::NONE, JoystickInput::NONE);
    // The light from lightChapter1 is still on chapter 1, so Enter without the binding opens its
    // briefing.
    game->onKeyDown(kEnter);
    EXPECT_EQ(state(), "briefing") << "without the binding Enter starts the lit chapter";
}

TEST_F(GameWindowInputTest, AbortBoundToPAbandonsAndNeverPauses) {
    bindAbort('P', SpecialKey::NONE, JoystickInput::NONE);
    // A lower-case p that matches the abort binding neither pauses on the page nor leaves it.
    game->onKeyDown('p');
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(state(), "page");
    startAndFly(1);
    game->onKeyDown('p');
    EXPECT_EQ(state(), "page");
    EXPECT_FALSE(game->isPaused());
}

TEST_F(GameWindowInputTest, PauseFreezesThePageAndThePlayArea) {
    game->onKeyDown('p');
    ASSERT_TRUE(game->isPaused());
    // The page is paused, yet the click still opens the briefing.
    clickChapter1();
    EXPECT_EQ(state(), "briefing") << "a paused page still takes clicks";
    acknowledge();

    // In flight the ship stands still while paused, and the pause stays
    // through an abandoned chapter.
    Player* ship = game->getPlayer();
    // Thrust stays held throughout, so movement after unpausing shows that only the pause held the
    // ship.
    game->onSpecialKeyDown(SpecialKey::UP);
    const ShpCoord start(ship->getX(), ship->getY(), 0);
    runFor(300);
    EXPECT_EQ(ShpCoord(ship->getX(), ship->getY(), 0), start);
    game->onKeyDown('P');
    EXPECT_FALSE(game->isPaused());
    runFor(300);
    EXPECT_FALSE(ShpCoord(ship->getX(), ship->getY(), 0) == start) << "thrust moves it again";
    // Paused again, then Q abandons the chapter; the pause is expected to remain on the page.
    game->onKeyDown('P');
    game->onKeyDown('Q');
    EXPECT_EQ(state(), "page");
    EXPECT_TRUE(game->isPaused());
    // The retired play area must go on this frame although the screen is paused.
    game->update(kFrameMs);
    EXPECT_FALSE(game->hasRetiredSector()) << "the retired play area goes even while paused";
}

TEST_F(GameWindowInputTest, KeysReachTheShipUpperCasedDuringFlight) {
    Options options;
    options.bindings[static_cast<int>(ControlAction::Fire)].key = 'F';
    game->setControls(&options);
    EXPECT_EQ(game->getBindings()[static_cast<int>(ControlAction::Fire)].key, 'F');
    startAndFly(1);
    Player* ship = game->getPlayer();
    // The binding is 'F' and the press is 'f': keys are upper-cased before they are matched.
    game->onKeyDown('f');
    EXPECT_TRUE(ship->isFiring());
    game->onKeyUp('f');
    EXPECT_FALSE(ship->isFiring());
    // The fire button is left as the options give it, and BUTTON1 is expected to fire.
    game->onJoyDown(JoystickInput::BUTTON1);
    EXPECT_TRUE(ship->isFiring());
    game->onJoyUp(JoystickInput::BUTTON1);
    EXPECT_FALSE(ship->isFiring());
    const double heading = ship->getHeading();
    game->onSpecialKeyDown(SpecialKey::LEFT);
    // The left turn is held for 100 ms and then released; a second 100 ms must leave the heading
    // unchanged.
    runFor(100);
    game->onSpecialKeyUp(SpecialKey::LEFT);
    const double turned = ship->getHeading();
    EXPECT_NE(turned, heading);
    runFor(100);
    EXPECT_EQ(ship->getHeading(), turned) << "the key up stops the turn";
}

TEST_F(GameWindowInputTest, JoystickSpecialKeysAndTheShipsKeysDoNothingOnThePage) {
    // Fire button and right arrow on the page must neither start a chapter nor change the state.
    game->onJoyDown(JoystickInput::BUTTON1);
    game->onSpecialKeyDown(SpecialKey::RIGHT);
    EXPECT_EQ(state(), "page");
    // The light stays on chapter 1: the stick did not move it.
    lightChapter1();
    game->onJoyDown(JoystickInput::RIGHT);
    game->onSpecialKeyDown(SpecialKey::RIGHT);
    // Neither the stick nor the arrow moved the light, so Enter starts chapter 1 and not chapter
    // 2.
    game->onKeyDown(kEnter);
    EXPECT_EQ(state(), "briefing");
    EXPECT_EQ(game->getChapter(), 1);
    acknowledge();
    // In flight the mouse goes nowhere.
    clickChapter1();
    game->onMouseMove(kChapter1X, kChapter1Y);
    EXPECT_EQ(state(), "flight");
}

TEST_F(GameWindowInputTest, EscLeavesForTheMenuAndResumeTakesUpTheFlight) {
    // On the page, Esc asks for the menu without pausing.
    game->onKeyDown(kEscape);
    EXPECT_EQ(host.calls, std::vector<std::string>{"menu"});
    EXPECT_FALSE(game->isPaused());
    game->resume();

    startAndFly(1);
    Player* ship = game->getPlayer();
    game->onKeyDown(' ');
    game->onSpecialKeyDown(SpecialKey::UP);
    runFor(60);
    // The camera in flight, which resume must restore after the menu moves it.
    const ShpCoord flying = camera();
    ASSERT_TRUE(ship->isFiring());
    // Hidden first, so that Esc is seen to show it and resume to hide it again.
    window->hideCursor();
    host.calls.clear();
    game->onKeyDown(kEscape);
    EXPECT_EQ(host.calls, std::vector<std::string>{"menu"});
    EXPECT_TRUE(game->isPaused());
    EXPECT_FALSE(ship->isFiring());
    EXPECT_TRUE(window->isCursorShown());
    // The menu is drawn around the screen centre meanwhile.
    window->getCamera()->setPosition(ShpCoord(400, 300, 0));
    // Speed at the pause; held thrust would raise it after resume, so it must not grow.
    const double speed = ship->getSpeed();

    game->resume();
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(camera(), flying);
    EXPECT_FALSE(window->isCursorShown());
    runFor(300);
    EXPECT_FALSE(ship->isFiring());
    EXPECT_LE(ship->getSpeed(), speed) << "thrust is no longer held";
}

// The pause each sequence leaves, and whether held fire was let go.
struct NoticeCase {
    const char* what;
    std::vector<std::string> steps;  // "lost", "gained", "hidden", "shown", "P"
    // Whether the screen is expected to be paused after the steps.
    bool paused;
    // Fire is held with space before the steps; true when the steps must have let it go.
    bool fireReleased;
};

TEST_F(GameWindowInputTest, FocusAndMinimisingPauseAndEndOnlyTheirOwnPause) {
    const NoticeCase cases[] = {
        {"focus lost", {"lost"}, true, true},
        {"minimised", {"hidden"}, true, true},
        {"focus lost and regained", {"lost", "gained"}, false, true},
        {"minimised and restored", {"hidden", "shown"}, false, true},
        {"paused with P, focus lost and regained", {"P", "lost", "gained"}, true, true},
        {"paused with P, minimised and restored", {"P", "hidden", "shown"}, true, true},
        {"focus lost, then P twice", {"lost", "P", "P", "gained"}, true, true},
        {"focus lost, minimised, both undone", {"lost", "hidden", "gained", "shown"}, false, true},
        {"focus regained without a loss", {"gained"}, false, false},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.what);
        startAndFly(1);
        // Fire is held so that each sequence can show whether it released it.
        game->onKeyDown(' ');
        host.calls.clear();
        for (const std::string& step : c.steps) {
            if (step == "lost") {
                game->onInputFocusLost();
            } else if (step == "gained") {
                game->onInputFocusGained();
            } else if (step == "hidden") {
                game->onAppHidden();
            } else if (step == "shown") {
                game->onAppShown();
            } else {
                game->onKeyDown('P');
            }
        }
        EXPECT_EQ(game->isPaused(), c.paused);
        EXPECT_EQ(game->getPlayer()->isFiring(), !c.fireReleased);
        // A sequence that begins with lost focus or minimising must first pause the music.
        if (c.steps.front() == "lost" || c.steps.front() == "hidden") {
            EXPECT_EQ(host.calls.front(), "pause music");
        }
        // A sequence ending in a regain or restore must end by resuming the music.
        if (c.steps.back() == "gained" || c.steps.back() == "shown") {
            EXPECT_EQ(host.calls.back(), "resume music");
        }
        // Releases fire, ends any pause left, then aborts with Q so the next case starts its
        // chapter from the page.
        game->onKeyUp(' ');
        if (game->isPaused()) {
            game->onKeyDown('P');
        }
        game->onKeyDown('Q');
        ASSERT_EQ(state(), "page");
    }
}

TEST_F(GameWindowInputTest, BindingsReachTheShipAndAbortStaysWithTheScreen) {
    Options options;
    // Action i gets keys[i], F1 plus i and BUTTON2 plus i. Fire is action 4, which makes it F5 and
    // BUTTON6, and 'X' is the abort key.
    const char keys[] = {'J', 'L', 'I', 'K', 'F', 'T', 'X'};
    for (int action = 0; action < kControlActionCount; ++action) {
        options.bindings[action].key = keys[action];
        options.bindings[action].keyCode = SpecialKey::F1 + action;
        options.bindings[action].joystickCode = JoystickInput::BUTTON2 + action;
    }
    game->setControls(&options);
    for (int action = 0; action < kControlActionCount; ++action) {
        EXPECT_EQ(game->getBindings()[action].key, keys[action]);
        EXPECT_EQ(game->getBindings()[action].keyCode, SpecialKey::F1 + action);
        EXPECT_EQ(game->getBindings()[action].joystickCode, JoystickInput::BUTTON2 + action);
    }
    startAndFly(1);
    Player* ship = game->getPlayer();
    game->onKeyDown(' ');
    // Space, the former fire key, must no longer fire once the bindings change.
    EXPECT_FALSE(ship->isFiring()) << "the old fire key";
    game->onSpecialKeyDown(SpecialKey::F5);
    EXPECT_TRUE(ship->isFiring());
    game->onSpecialKeyUp(SpecialKey::F5);
    game->onJoyDown(JoystickInput::BUTTON6);
    EXPECT_TRUE(ship->isFiring());
    game->onJoyUp(JoystickInput::BUTTON6);
    // 'x' matches the abort key 'X' and returns to the page.
    game->onKeyDown('x');
    EXPECT_EQ(state(), "page");

    // A ship made later gets the same bindings.
    game->newGame(&profile);
    startAndFly(1);
    game->onKeyDown('f');
    EXPECT_TRUE(game->getPlayer()->isFiring());
}

}  // namespace
