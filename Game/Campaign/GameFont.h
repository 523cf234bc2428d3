#pragma once

#include "Base/Ui/UiFont.h"

// The game's proportional text font over "jaxjetleyfont.png": capitals,
// digits and symbols, every glyph 17 pixels high. Lower-case letters are
// drawn with their capitals, and every character outside the picture's
// table uses the blank cell that serves as the space.
class GameFont : public UiFont {
public:
    GameFont();
    ~GameFont() override = default;

    // Every character has a rectangle, so this always returns 0.
    int getGlyphRect(char c, int* x, int* y, int* w, int* h) const override;
};
