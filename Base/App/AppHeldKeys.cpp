/*
 * Pairs each key up with the character its key down delivered, stored by SDL symbol, and falls
 * back to AppInputMap's key-up translation when no down was seen.
 */
#include "Base/App/AppHeldKeys.h"

#include "Base/App/AppInputMap.h"

char AppHeldKeys::press(int keySymbol, int modifiers) {
    const char c = AppInputMap::keyDownChar(keySymbol, modifiers);
    heldChars[keySymbol] = c;
    return c;
}

char AppHeldKeys::release(int keySymbol, int modifiers) {
    const auto held = heldChars.find(keySymbol);
    if (held == heldChars.end()) {
        return AppInputMap::keyUpChar(keySymbol, modifiers);
    }
    const char c = held->second;
    heldChars.erase(held);
    return c;
}
