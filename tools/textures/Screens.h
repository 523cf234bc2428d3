/*
 * Declares functions that each paint one full screen, dialog panel or the window icon onto a
 * Canvas the caller passes by reference.
 */
#pragma once

#include "Canvas.h"

// Full-screen pictures, dialog panels and the window icon.
void drawTitleScreen(Canvas& canvas);
void drawMainMenu(Canvas& canvas);
void drawMainMenuArt(Canvas& canvas);
// The page argument selects which instructions page this one function paints.
void drawInstructions(Canvas& canvas, int page);
void drawHighScoreScreen(Canvas& canvas);
void drawChapterPage(Canvas& canvas);
void drawStoryPanel(Canvas& canvas);
void drawControlsDialog(Canvas& canvas);
void drawProfileDialog(Canvas& canvas);
void drawOptionsDialog(Canvas& canvas);
void drawWindowIcon(Canvas& canvas);
