#pragma once

#include "Canvas.h"
#include "Paint.h"

// Shots, missiles, shields and the particles of exhaust, smoke and
// explosions.
// Shots: a white-hot core along x inside a saturated glow of their colour.
void drawBolt(Canvas& canvas, Colour glow, double widthShare);
void drawPlasmaBall(Canvas& canvas, Colour glow);
void drawHeatSeeker(Canvas& canvas);
void drawConcussionMissile(Canvas& canvas);
void drawShieldBubble(Canvas& canvas, const Box& region);
void drawEmpRing(Canvas& canvas);
void drawGlowParticle(Canvas& canvas, Colour core, Colour edge);
void drawSmokePuff(Canvas& canvas);
void drawFireball(Canvas& canvas, unsigned seed);
void drawEmpBurst(Canvas& canvas);
void drawStarDot(Canvas& canvas);
