/*
 * Translates SDL key symbols, modifier bits and joystick values into engine codes through fixed
 * tables searched in order. The keypad table is checked before anything else. Other characters are
 * taken from the symbol's low byte, then shifted through the US table or case-folded by Shift and
 * Caps Lock. mapAxis keeps no state of its own: the caller stores the lastValue it returns and
 * passes it back on the next poll.
 */
#include "Base/App/AppInputMap.h"

#include <SDL_keyboard.h>

#include <cctype>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"

namespace {

struct KeyCode {
    SDLKey symbol;
    SpecialKey::Code code;
};

// The left and right variants of Shift, Ctrl and Alt map to the same code, so a screen cannot tell
// them apart.
const KeyCode kSpecialKeys[] = {
    {SDLK_RSHIFT, SpecialKey::SHIFT},  {SDLK_LSHIFT, SpecialKey::SHIFT},
    {SDLK_RCTRL, SpecialKey::CTRL},    {SDLK_LCTRL, SpecialKey::CTRL},
    {SDLK_RALT, SpecialKey::ALT},      {SDLK_LALT, SpecialKey::ALT},
    {SDLK_TAB, SpecialKey::TAB},       {SDLK_LEFT, SpecialKey::LEFT},
    {SDLK_RIGHT, SpecialKey::RIGHT},   {SDLK_UP, SpecialKey::UP},
    {SDLK_DOWN, SpecialKey::DOWN},     {SDLK_INSERT, SpecialKey::INS},
    {SDLK_DELETE, SpecialKey::DEL},    {SDLK_HOME, SpecialKey::HOME},
    {SDLK_END, SpecialKey::END},       {SDLK_PAGEUP, SpecialKey::PGUP},
    {SDLK_PAGEDOWN, SpecialKey::PGDN}, {SDLK_F1, SpecialKey::F1},
    {SDLK_F2, SpecialKey::F2},         {SDLK_F3, SpecialKey::F3},
    {SDLK_F4, SpecialKey::F4},         {SDLK_F5, SpecialKey::F5},
    {SDLK_F6, SpecialKey::F6},         {SDLK_F7, SpecialKey::F7},
    {SDLK_F8, SpecialKey::F8},         {SDLK_F9, SpecialKey::F9},
    {SDLK_F10, SpecialKey::F10},       {SDLK_F11, SpecialKey::F11},
    {SDLK_F12, SpecialKey::F12},
};

// Key symbols up to this one are characters in their own right.
const int kLastCharacterSymbol = 0xFF;

// Enter, on the main keyboard and on the keypad.
const char kEnter = '\r';

struct KeypadChar {
    SDLKey symbol;
    char c;
};

// What the keypad's keys print.
const KeypadChar kKeypadChars[] = {
    {SDLK_KP0, '0'},         {SDLK_KP1, '1'},      {SDLK_KP2, '2'},       {SDLK_KP3, '3'},
    {SDLK_KP4, '4'},         {SDLK_KP5, '5'},      {SDLK_KP6, '6'},       {SDLK_KP7, '7'},
    {SDLK_KP8, '8'},         {SDLK_KP9, '9'},      {SDLK_KP_PERIOD, '.'}, {SDLK_KP_DIVIDE, '/'},
    {SDLK_KP_MULTIPLY, '*'}, {SDLK_KP_MINUS, '-'}, {SDLK_KP_PLUS, '+'},   {SDLK_KP_ENTER, kEnter},
    {SDLK_KP_EQUALS, '='},
};

// The shifted symbols of a US keyboard: each key's character, then the
// symbol it gives with Shift.
const int kKeyChar = 0;
const int kShiftedChar = 1;
// Each pair is searched both ways: by the key's character in shiftedSymbol and by the shifted
// symbol in unshifted.
const char kShiftedSymbols[][2] = {
    {'\'', '"'}, {',', '<'}, {'-', '_'}, {'.', '>'}, {'/', '?'},  {'0', ')'}, {'1', '!'},
    {'2', '@'},  {'3', '#'}, {'4', '$'}, {'5', '%'}, {'6', '^'},  {'7', '&'}, {'8', '*'},
    {'9', '('},  {';', ':'}, {'=', '+'}, {'[', '{'}, {'\\', '|'}, {']', '}'}, {'`', '~'},
};

// The character of a key symbol: its low eight bits.
char keyChar(int keySymbol) {
    // AppBase checks hasCharacter before any translation, and keypad symbols are matched before
    // this is reached. So only symbols up to 0xFF get here from there, and for them the low byte
    // is the whole symbol.
    return static_cast<char>(keySymbol & 0xFF);
}

char toUpper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

char toLower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

int AppInputMap::specialKey(int keySymbol) {
    for (const KeyCode& entry : kSpecialKeys) {
        if (entry.symbol == keySymbol) {
            return entry.code;
        }
    }
    return SpecialKey::NONE;
}

bool AppInputMap::hasCharacter(int keySymbol) {
    char c;
    // Only the match matters; the character written to c is thrown away.
    return (keySymbol >= 0 && keySymbol <= kLastCharacterSymbol) || keypadChar(keySymbol, &c);
}

char AppInputMap::keyDownChar(int keySymbol, int modifiers) {
    char c;
    // The keypad is matched first, so modifiers never change what a keypad key delivers.
    if (keypadChar(keySymbol, &c)) {
        return c;
    }
    c = keyChar(keySymbol);
    const bool capsLock = isCapsLockOn(modifiers);
    if (!isShiftHeld(modifiers)) {
        // Without Shift, Caps Lock uppercases letters. toUpper leaves other characters alone, so
        // '1' stays '1'.
        return capsLock ? toUpper(c) : c;
    }
    char shifted;
    // Table symbols ignore Caps Lock: Shift with '1' gives '!' either way.
    if (shiftedSymbol(c, &shifted)) {
        return shifted;
    }
    // Example: Shift with 'a' gives 'A'; Shift and Caps Lock together give 'a'.
    return capsLock ? toLower(c) : toUpper(c);
}

char AppInputMap::keyUpChar(int keySymbol, int modifiers) {
    char c;
    if (keypadChar(keySymbol, &c)) {
        return c;
    }
    c = keyChar(keySymbol);
    char shifted;
    // Caps Lock is never consulted here, so a letter whose down went unseen comes up lower-case,
    // or as the table symbol with Shift.
    if (isShiftHeld(modifiers) && shiftedSymbol(c, &shifted)) {
        return shifted;
    }
    return c;
}

int AppInputMap::joystickButton(int button) {
    // Example: button 0 gives BUTTON1 (4) and button 9 gives BUTTON10 (13). Button 10 gives 14,
    // which equals kCount and maps to NONE.
    const int code = JoystickInput::BUTTON1 + button;
    if (button < 0 || code >= JoystickInput::kCount) {
        return JoystickInput::NONE;
    }
    return code;
}

AppInputMap::AxisChange AppInputMap::mapAxis(int value, int lastValue, int deadZone, int lowCode,
                                             int highCode) {
    // The default sends nothing and keeps lastValue, the outcome for a stick that stays inside the
    // dead zone.
    AxisChange change = {JoystickInput::NONE, JoystickInput::NONE, lastValue};
    // lastValue is only ever 0 or a value beyond the dead zone. Example with a dead zone of 10000:
    // last -20000 and value 20000 give up LEFT, down RIGHT and last 20000. Last 15000 and value
    // 18000 send nothing and store 18000.
    if (value > deadZone) {
        if (lastValue < -deadZone) {
            change.upCode = lowCode;
        }
        if (lastValue <= 0) {
            change.downCode = highCode;
        }
        change.lastValue = value;
    } else if (value < -deadZone) {
        if (lastValue > deadZone) {
            change.upCode = highCode;
        }
        if (lastValue >= 0) {
            change.downCode = lowCode;
        }
        change.lastValue = value;
    } else if (lastValue < -deadZone) {
        change.upCode = lowCode;
        change.lastValue = 0;
    } else if (lastValue > deadZone) {
        change.upCode = highCode;
        change.lastValue = 0;
    }
    return change;
}

bool AppInputMap::shiftedSymbol(char c, char* shifted) {
    for (const auto& entry : kShiftedSymbols) {
        if (entry[kKeyChar] == c) {
            *shifted = entry[kShiftedChar];
            return true;
        }
    }
    return false;
}

char AppInputMap::unshifted(char c) {
    // The first pair whose shifted symbol matches wins; a character not in the table comes back
    // unchanged.
    for (const auto& entry : kShiftedSymbols) {
        if (entry[kShiftedChar] == c) {
            return entry[kKeyChar];
        }
    }
    return c;
}

bool AppInputMap::keypadChar(int keySymbol, char* c) {
    for (const KeypadChar& entry : kKeypadChars) {
        if (entry.symbol == keySymbol) {
            *c = entry.c;
            return true;
        }
    }
    return false;
}

bool AppInputMap::isShiftHeld(int modifiers) {
    // KMOD_SHIFT covers both Shift keys.
    return (modifiers & KMOD_SHIFT) != 0;
}

bool AppInputMap::isCapsLockOn(int modifiers) {
    return (modifiers & KMOD_CAPS) != 0;
}
