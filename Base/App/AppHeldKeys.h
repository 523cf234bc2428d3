#pragma once

#include <map>

// Remembers the character each held key delivered going down, so that its
// key up delivers the same character whatever Shift and Caps Lock did in
// between, and no control bound to that character stays held.
class AppHeldKeys {
public:
    // The character of a key going down, remembered until it comes up.
    char press(int keySymbol, int modifiers);
    // The character the key delivered going down; for a key whose key down
    // went unseen, the key-up translation of the current modifiers.
    char release(int keySymbol, int modifiers);

private:
    std::map<int, char> heldChars;  // key symbol -> character it went down as
};
