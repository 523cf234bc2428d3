/*
 * Declares the front-end widget painters, each drawing into the Canvas it is given.
 */
#pragma once

#include <string>

#include "Canvas.h"

// Buttons, check boxes, medals and the small front-end pictures.
void drawButton(Canvas& canvas, const Box& box, const std::string& caption, bool lit);
// The face is faceWidth wide and a fixed 28 high, and captions too wide for it are scaled down.
void drawCheckBoxFace(Canvas& canvas, const std::string& caption, double faceWidth, bool lit);
void drawCheckBoxMark(Canvas& canvas);
void drawKeyedCheckMark(Canvas& canvas);
void drawProfileButtons(Canvas& canvas);
void drawPageTurnButton(Canvas& canvas, bool next, bool lit);
enum class Medal { Bronze, Silver, Gold };
void drawMedal(Canvas& canvas, Medal medal);
void drawVolumeBar(Canvas& canvas);
void drawPageTitle(Canvas& canvas, int page);
void drawPausedCaption(Canvas& canvas);
