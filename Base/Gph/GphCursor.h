#pragma once

#include <SDL.h>

// A record of an SDL mouse cursor and its hot spot, which the window
// accepts through setCursor.
class GphCursor {
public:
    GphCursor() = default;
    GphCursor(int value, int hotX, int hotY);
    GphCursor(const GphCursor&) = delete;
    GphCursor& operator=(const GphCursor&) = delete;
    virtual ~GphCursor();

    void setHotSpot(int x, int y);
    void getHotSpot(int* x, int* y) const;
    SDL_Cursor* getSdlCursor() const { return sdlCursor; }
    void setValue(int newValue) { value = newValue; }
    int getValue() const { return value; }

private:
    SDL_Cursor* sdlCursor = nullptr;  // owned
    int value = 0;
    int hotSpotX = 0;
    int hotSpotY = 0;
};
