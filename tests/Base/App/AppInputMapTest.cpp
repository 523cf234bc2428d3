/*
 * Checks AppInputMap's translation helpers. They map symbols to special-key codes and decide which
 * symbols carry a character. They also fold characters for Shift and Caps Lock on key down and key
 * up, and invert the US shift table. The remaining helpers print keypad characters, number
 * joystick buttons and turn stick axis values into press and release codes through dead zones.
 * Each table names inputs and expected outputs, and every failure message prints the input.
 */
#include "Base/App/AppInputMap.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"

namespace {

struct SpecialKeyCase {
    int symbol;
    int code;
};

TEST(AppInputMapTest, SpecialKeysMapToEngineCodes) {
    const SpecialKeyCase cases[] = {
        {303, SpecialKey::SHIFT}, {304, SpecialKey::SHIFT}, {305, SpecialKey::CTRL},
        {306, SpecialKey::CTRL},  {307, SpecialKey::ALT},   {308, SpecialKey::ALT},
        {9, SpecialKey::TAB},     {276, SpecialKey::LEFT},  {275, SpecialKey::RIGHT},
        {273, SpecialKey::UP},    {274, SpecialKey::DOWN},  {277, SpecialKey::INS},
        {127, SpecialKey::DEL},   {278, SpecialKey::HOME},  {279, SpecialKey::END},
        {280, SpecialKey::PGUP},  {281, SpecialKey::PGDN},  {282, SpecialKey::F1},
        {287, SpecialKey::F6},    {293, SpecialKey::F12},   {294, SpecialKey::NONE},
        {8, SpecialKey::NONE},    {261, SpecialKey::NONE},  {301, SpecialKey::NONE},
        {'a', SpecialKey::NONE},
    };
    for (const SpecialKeyCase& c : cases) {
        EXPECT_EQ(AppInputMap::specialKey(c.symbol), c.code) << "symbol " << c.symbol;
    }
    // The twelve consecutive symbols 282 to 293 map to consecutive codes from F1, matching the
    // rows 282 to F1 and 293 to F12, while 294 gives NONE.
    for (int symbol = 282; symbol <= 293; ++symbol) {
        EXPECT_EQ(AppInputMap::specialKey(symbol), SpecialKey::F1 + (symbol - 282));
    }
}

TEST(AppInputMapTest, CharactersComeFromTheFirst256SymbolsAndTheKeypad) {
    // Symbols 0 through 255 count, including both edges, as does the keypad range from SDLK_KP0 to
    // SDLK_KP_EQUALS.
    const int withCharacter[] = {0, 8, 'a', 255, SDLK_KP0, SDLK_KP9, SDLK_KP_ENTER, SDLK_KP_EQUALS};
    // -1 and SDLK_LAST lie on either side of the range; the locks, F13 and above, and the other
    // listed keys carry no character.
    const int without[] = {-1,          SDLK_NUMLOCK, SDLK_CAPSLOCK, SDLK_SCROLLOCK, SDLK_F13,
                           SDLK_F15,    SDLK_LMETA,   SDLK_LSUPER,   SDLK_MODE,      SDLK_COMPOSE,
                           SDLK_SYSREQ, SDLK_UNDO,    SDLK_LAST};
    for (int symbol : withCharacter) {
        EXPECT_TRUE(AppInputMap::hasCharacter(symbol)) << "symbol " << symbol;
    }
    for (int symbol : without) {
        EXPECT_FALSE(AppInputMap::hasCharacter(symbol)) << "symbol " << symbol;
    }
}

struct CharCase {
    int symbol;
    int modifiers;
    char down;
    char up;
};

TEST(AppInputMapTest, CharactersFoldOnKeyDownAndShiftThroughTheUsTable) {
    const int shift = KMOD_LSHIFT;
    const int caps = KMOD_CAPS;
    // On key down a letter is upper case when exactly one of Shift and Caps Lock is held, so both
    // together give 'a'. On key up letters stay lower case whatever the modifiers. On both, Shift
    // maps symbols through the US table, as '2' to '@', while Caps Lock leaves them alone. Space
    // and 8 pass through unchanged.
    const CharCase cases[] = {
        {'a', 0, 'a', 'a'},
        {'a', caps, 'A', 'a'},
        {'a', shift, 'A', 'a'},
        {'a', KMOD_RSHIFT, 'A', 'a'},
        {'a', shift | caps, 'a', 'a'},
        {'2', 0, '2', '2'},
        {'2', shift, '@', '@'},
        {'2', shift | caps, '@', '@'},
        {'2', caps, '2', '2'},
        {'\'', shift, '"', '"'},
        {'`', KMOD_RSHIFT, '~', '~'},
        {'\\', shift, '|', '|'},
        {' ', shift, ' ', ' '},
        {8, 0, 8, 8},
        // Modifiers other than Shift and Caps Lock change nothing.
        {'q', KMOD_LCTRL | KMOD_NUM, 'q', 'q'},
    };
    for (const CharCase& c : cases) {
        EXPECT_EQ(AppInputMap::keyDownChar(c.symbol, c.modifiers), c.down)
            << "symbol " << c.symbol << " modifiers " << c.modifiers;
        EXPECT_EQ(AppInputMap::keyUpChar(c.symbol, c.modifiers), c.up)
            << "symbol " << c.symbol << " modifiers " << c.modifiers;
    }
}

// Both ways: Shift turns each key into its symbol, and each symbol leads
// back to its key; other characters lead to themselves.
TEST(AppInputMapTest, EveryUsShiftedSymbol) {
    const char plain[] = "',-./0123456789;=[\\]`";
    const char shifted[] = "\"<_>?)!@#$%^&*(:+{|}~";
    // The two strings must line up index for index; sizeof counts the terminating NUL, which the
    // loop skips through i + 1 < sizeof.
    ASSERT_EQ(sizeof(plain), sizeof(shifted));
    for (size_t i = 0; i + 1 < sizeof(plain); ++i) {
        EXPECT_EQ(AppInputMap::keyDownChar(plain[i], KMOD_LSHIFT), shifted[i]) << plain[i];
        EXPECT_EQ(AppInputMap::keyUpChar(plain[i], KMOD_RSHIFT), shifted[i]) << plain[i];
        // unshifted inverts the table, and the next line shows that an unshifted key maps to
        // itself.
        EXPECT_EQ(AppInputMap::unshifted(shifted[i]), plain[i]) << shifted[i];
        EXPECT_EQ(AppInputMap::unshifted(plain[i]), plain[i]) << plain[i];
    }
    // Includes '\0' and '\x80', which is negative where char is signed.
    for (const char other : {'\0', 'a', 'A', ' ', '\r', '\x80'}) {
        EXPECT_EQ(AppInputMap::unshifted(other), other) << int(other);
    }
}

// Shift and Caps Lock change nothing on the keypad; its Enter is Enter.
TEST(AppInputMapTest, EveryKeypadKeyPrintsItsCharacter) {
    // Indexed from SDLK_KP0, so the test relies on the keypad symbols following it consecutively
    // in this string's order, with '\r' for keypad Enter.
    const char printed[] = "0123456789./*-+\r=";
    for (int i = 0; i + 1 < static_cast<int>(sizeof(printed)); ++i) {
        EXPECT_EQ(AppInputMap::keyDownChar(SDLK_KP0 + i, KMOD_RSHIFT), printed[i]) << i;
        EXPECT_EQ(AppInputMap::keyUpChar(SDLK_KP0 + i, KMOD_CAPS), printed[i]) << i;
    }
}

// BUTTON1 is 4 and BUTTON10 is 13, nine apart like indices 0 and 9; index 10 and negative indices
// give NONE.
TEST(AppInputMapTest, JoystickButtonsOneToTenOnly) {
    EXPECT_EQ(AppInputMap::joystickButton(0), JoystickInput::BUTTON1);
    EXPECT_EQ(AppInputMap::joystickButton(0), 4);
    EXPECT_EQ(AppInputMap::joystickButton(9), JoystickInput::BUTTON10);
    EXPECT_EQ(AppInputMap::joystickButton(9), 13);
    EXPECT_EQ(AppInputMap::joystickButton(10), JoystickInput::NONE);
    EXPECT_EQ(AppInputMap::joystickButton(-1), JoystickInput::NONE);
}

// Holds a fresh reading, the previously stored value and the zone. The expected fields are the
// press and release codes and the value to store next.
struct AxisCase {
    const char* what;
    int value;
    int last;
    int deadZone;
    int down;
    int up;
    int newLast;
};

// The rows imply zones of 10000 on x and 15000 on y, and a value equal to the zone is inside it.
// The stored value is the reading when outside and 0 when inside, so a held stick only updates it.
// Crossing to the opposite side both releases the old code and presses the new one. 12000 on y is
// inside even though it would be outside on x.
TEST(AppInputMapTest, StickAxisDeadZones) {
    const int none = JoystickInput::NONE;
    const int left = JoystickInput::LEFT;
    const int right = JoystickInput::RIGHT;
    const int x = AppInputMap::kAxisXDeadZone;
    const int y = AppInputMap::kAxisYDeadZone;
    const int up = JoystickInput::UP;
    const int down = JoystickInput::DOWN;
    const AxisCase cases[] = {
        {"x at the limit stays inside", 10000, 0, x, none, none, 0},
        {"x just past the limit", 10001, 0, x, right, none, 10001},
        {"x held over sends nothing more", 20000, 10001, x, none, none, 20000},
        {"x back to the middle", 0, 20000, x, none, right, 0},
        {"x to the left", -10001, 0, x, left, none, -10001},
        {"x left at the limit is inside", -10000, 0, x, none, none, 0},
        {"x left held", -30000, -10001, x, none, none, -30000},
        {"x back from the left", -5000, -30000, x, none, left, 0},
        {"x swings right to left", -32768, 32767, x, left, right, -32768},
        {"x swings left to right", 32767, -32768, x, right, left, 32767},
        {"y at 15000 stays inside", 15000, 0, y, none, none, 0},
        {"y past 15000 is down", 15001, 0, y, down, none, 15001},
        {"y past -15000 is up", -15001, 0, y, up, none, -15001},
        {"y at 12000 is inside its zone", 12000, 0, y, none, none, 0},
        {"y swings down to up", -30000, 30000, y, up, down, -30000},
        {"y swings up to down", 30000, -30000, y, down, up, 30000},
        {"y back from the swing sends up only", 0, -30000, y, none, up, 0},
    };
    for (const AxisCase& c : cases) {
        // Picks the codes by comparing the zone with kAxisXDeadZone, which works only because the
        // two zones differ.
        const int low = c.deadZone == x ? left : up;
        const int high = c.deadZone == x ? right : down;
        const AppInputMap::AxisChange change =
            AppInputMap::mapAxis(c.value, c.last, c.deadZone, low, high);
        EXPECT_EQ(change.downCode, c.down) << c.what;
        EXPECT_EQ(change.upCode, c.up) << c.what;
        EXPECT_EQ(change.lastValue, c.newLast) << c.what;
    }
}

}  // namespace
