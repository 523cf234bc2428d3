#pragma once

#include "Base/Ui/UiFont.h"

// The bitmap font of the running score: the digits, the point and the comma
// cut from one strip picture, every glyph 17 pixels high on its bottom row.
class ScoreFont : public UiFont {
public:
    ScoreFont();

    // Sets h to 17 for every character and the rectangle of the twelve
    // characters it has; any other character keeps the empty rectangle it
    // came with. Always 0.
    int getGlyphRect(char c, int* x, int* y, int* w, int* h) const override;
};
