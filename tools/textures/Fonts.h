#pragma once

#include "Canvas.h"

// The two bitmap fonts: every glyph inside its fixed cell.
void drawGameFont(Canvas& canvas);
void drawScoreFont(Canvas& canvas);
