#pragma once

#include "Canvas.h"

// The three faces of a chapter's button on the chapter pages (normal, lit
// and locked), each showing the chapter's own scene: its backdrop or
// ground, its planets and the foes or task it is remembered by.
void drawChapterButton(Canvas& canvas, int chapter);
