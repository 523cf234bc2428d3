/*
 * Holds a cursor's value and hot spot, and frees its SDL cursor, if one is set, when destroyed.
 */
#include "Base/Gph/GphCursor.h"

GphCursor::GphCursor(int value, int hotX, int hotY)
    : value(value), hotSpotX(hotX), hotSpotY(hotY) {}

GphCursor::~GphCursor() {
    if (sdlCursor != nullptr) {
        SDL_FreeCursor(sdlCursor);
    }
}

void GphCursor::setHotSpot(int x, int y) {
    hotSpotX = x;
    hotSpotY = y;
}

void GphCursor::getHotSpot(int* x, int* y) const {
    *x = hotSpotX;
    *y = hotSpotY;
}
