/*
 * Tests UiKeyBox, which shows and captures one binding: a character, a special key code or, for a
 * joystick box, a joystick code. The setter tests check the stored code and the name shown. The
 * capture tests focus a box on the bench and send events. The next accepted input becomes the
 * binding, drops focus and is reported as "key <id> <char> <special>" or "joy <id> <code>". The
 * kind chosen at construction decides which setters and inputs a box takes.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "Base/Ui/UiKeyBox.h"
#include "Base/Ui/UiTextAlignment.h"
#include "UiWidgetTestBench.h"

namespace {

class UiKeyBoxTest : public UiWidgetTest {
protected:
    // Empty picture names, the bench font and centred text; kind is UiKeyBox::Keyboard or
    // UiKeyBox::Joystick.
    UiKeyBox* makeBox(int id, int kind) {
        return new UiKeyBox(app.get(), id, "", "", 400, 300, -10, 108, 40, &font,
                            UiTextAlignment::Center, kind, false);
    }
};

TEST_F(UiKeyBoxTest, CharacterNames) {
    UiKeyBox* box = keep(makeBox(1, UiKeyBox::Keyboard));
    // Shifted symbols are stored as their unshifted key and named by it. A lower-case letter is
    // stored upper-case yet named as given. 11 has no name of its own and shows as its own
    // character, while 0 shows nothing.
    const struct {
        char given;
        char stored;
        const char* name;
    } cases[] = {
        {8, 8, "BACK"},      {9, 9, "TAB"},   {10, 10, "ENTER"}, {13, 13, "ENTER"},
        {' ', ' ', "SPACE"}, {'0', '0', "0"}, {')', '0', "0"},   {'!', '1', "1"},
        {'@', '2', "2"},     {'#', '3', "3"}, {'$', '4', "4"},   {'%', '5', "5"},
        {'^', '6', "6"},     {'&', '7', "7"}, {'*', '8', "8"},   {'(', '9', "9"},
        {'`', '`', "`"},     {'~', '`', "`"}, {'_', '-', "-"},   {'+', '=', "="},
        {'{', '[', "["},     {'}', ']', "]"}, {'|', '\\', "\\"}, {':', ';', ";"},
        {'"', '\'', "'"},    {'<', ',', ","}, {'>', '.', "."},   {'?', '/', "/"},
        {'/', '/', "/"},     {'q', 'Q', "q"}, {'Q', 'Q', "Q"},   {11, 11, "\x0b"},
        {0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.given));
        // A special code set first shows that setting a character clears it back to -1.
        box->setSpecialKey(3);
        box->setCharKey(c.given);
        EXPECT_EQ(box->getCharKey(), c.stored);
        EXPECT_EQ(box->getSpecialKey(), -1);
        EXPECT_EQ(box->getJoyKey(), -1);
        EXPECT_EQ(box->getText(), c.name);
    }
}

TEST_F(UiKeyBoxTest, SpecialKeyNames) {
    UiKeyBox* box = keep(makeBox(1, UiKeyBox::Keyboard));
    const char* const names[] = {"SHIFT", "CTRL", "ALT", "TAB",  "LEFT", "RIGHT", "UP",
                                 "DOWN",  "INS",  "DEL", "HOME", "END",  "PGUP",  "PGDN",
                                 "F1",    "F2",   "F3",  "F4",   "F5",   "F6",    "F7",
                                 "F8",    "F9",   "F10", "F11",  "F12"};
    for (int code = 0; code < 26; ++code) {
        box->setCharKey('a');
        box->setSpecialKey(code);
        EXPECT_EQ(box->getText(), names[code]);
        EXPECT_EQ(box->getSpecialKey(), code);
        EXPECT_EQ(box->getCharKey(), 0);
    }
    // 30 lies past the 26 names: it is kept but shows no text.
    box->setSpecialKey(30);
    EXPECT_EQ(box->getSpecialKey(), 30);
    EXPECT_EQ(box->getText(), "");

    // -1 is no key: the binding stays.
    box->setSpecialKey(18);
    box->setSpecialKey(-1);
    EXPECT_EQ(box->getSpecialKey(), 18);
    EXPECT_EQ(box->getText(), "F5");

    // A keyboard box takes no joystick codes.
    box->setJoyKey(2);
    EXPECT_EQ(box->getJoyKey(), -1);
    EXPECT_EQ(box->getText(), "F5");
}

TEST_F(UiKeyBoxTest, JoystickNames) {
    UiKeyBox* box = keep(makeBox(1, UiKeyBox::Joystick));
    const char* const names[] = {"JOY LEFT", "JOY RIGHT", "JOY UP",   "JOY DOWN", "JOY BTN1",
                                 "JOY BTN2", "JOY BTN3",  "JOY BTN4", "JOY BTN5", "JOY BTN6",
                                 "JOY BTN7", "JOY BTN8",  "JOY BTN9", "JOY BTN10"};
    for (int code = 0; code < 14; ++code) {
        box->setJoyKey(code);
        EXPECT_EQ(box->getText(), names[code]);
        EXPECT_EQ(box->getJoyKey(), code);
    }
    // Unlike setSpecialKey, -1 here clears the binding.
    box->setJoyKey(14);
    EXPECT_EQ(box->getText(), "");
    box->setJoyKey(-1);
    EXPECT_EQ(box->getJoyKey(), -1);
    EXPECT_EQ(box->getText(), "");

    // A joystick box takes no keys.
    box->setCharKey('a');
    box->setSpecialKey(4);
    EXPECT_EQ(box->getCharKey(), 0);
    EXPECT_EQ(box->getSpecialKey(), -1);
}

TEST_F(UiKeyBoxTest, KeyboardBoxCapturesTheNextKey) {
    UiKeyBox* box = add(makeBox(2, UiKeyBox::Keyboard));
    box->setCharKey('w');
    box->setFocus(true);
    // While waiting for a key the box shows nothing, though 'w' is still bound.
    EXPECT_EQ(box->getText(), "");

    UiTestEvents::keyPress(SDLK_q);
    pump();
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(box->getText(), "Q");

    // Shift held with 1 arrives as '!'.
    box->setFocus(true);
    UiTestEvents::keyPress(SDLK_1, KMOD_LSHIFT);
    pump();
    EXPECT_EQ(box->getText(), "1");

    box->setFocus(true);
    UiTestEvents::keyPress(SDLK_F5);
    pump();
    EXPECT_EQ(box->getText(), "F5");

    // Tab is bound, not taken as the end of an edit.
    box->setFocus(true);
    UiTestEvents::keyPress(SDLK_TAB);
    pump();
    EXPECT_EQ(box->getText(), "TAB");
    // Character codes are 81 for 'Q' and 49 for '1'; F5 and Tab arrive as special codes 18 and 3,
    // their places in the name table.
    EXPECT_EQ(screen->notices,
              std::vector<std::string>({"key 2 81 -1", "key 2 49 -1", "key 2 0 18", "key 2 0 3"}));
}

TEST_F(UiKeyBoxTest, EscapeRestoresTheBindingAndZeroUnbinds) {
    UiKeyBox* box = add(makeBox(2, UiKeyBox::Keyboard));
    // A binding loaded as the controls screen does: character, then code.
    box->setCharKey(0);
    box->setSpecialKey(5);
    EXPECT_EQ(box->getText(), "RIGHT");
    box->setFocus(true);
    UiTestEvents::keyPress(SDLK_ESCAPE);
    pump();
    // Escape keeps RIGHT and reports it again as "key 2 0 5".
    EXPECT_EQ(box->getText(), "RIGHT");

    box->setFocus(true);
    // Character 0 unbinds: the text empties, focus is lost and special -1 is reported.
    box->onKeyDown(0);
    EXPECT_EQ(box->getText(), "");
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(screen->notices, std::vector<std::string>({"key 2 0 5", "key 2 0 -1"}));
}

TEST_F(UiKeyBoxTest, JoystickBoxWaitsForTheJoystickOnly) {
    UiKeyBox* box = add(makeBox(3, UiKeyBox::Joystick));
    box->setJoyKey(4);
    box->setFocus(true);
    UiTestEvents::keyPress(SDLK_ESCAPE);
    UiTestEvents::keyPress(SDLK_a);
    UiTestEvents::keyPress(SDLK_LEFT);
    pump();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->getText(), "");
    EXPECT_TRUE(screen->notices.empty());

    // Button 2 becomes code 6 ("JOY BTN3"): button n maps to code n + 4, after the four
    // directions.
    UiTestEvents::joyButton(2);
    pump();
    EXPECT_FALSE(box->hasFocus());
    EXPECT_EQ(box->getText(), "JOY BTN3");
    EXPECT_EQ(screen->notices, std::vector<std::string>({"joy 3 6"}));
}

TEST_F(UiKeyBoxTest, KeyboardBoxIgnoresTheJoystickAndNeedsAnEnabledBox) {
    UiKeyBox* box = add(makeBox(3, UiKeyBox::Keyboard));
    box->setFocus(true);
    UiTestEvents::joyButton(0);
    pump();
    EXPECT_TRUE(box->hasFocus());

    // A disabled box keeps its focus and binding and sends no notice.
    box->disable();
    UiTestEvents::keyPress(SDLK_a);
    UiTestEvents::keyPress(SDLK_F1);
    pump();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->getCharKey(), 0);
    EXPECT_EQ(box->getSpecialKey(), -1);
    EXPECT_TRUE(screen->notices.empty());
}

}  // namespace
