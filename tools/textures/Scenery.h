#pragma once

#include "Canvas.h"
#include "Paint.h"

// Backdrops and the things that float in space.
struct NebulaLook {
    Colour main;     // the colour the name says
    Colour second;   // a second tint in the veils
    double density;  // 0 faint to 1 thick
    unsigned seed;
};
void drawNebula(Canvas& canvas, const NebulaLook& look);

// The chapters' backdrops, named by the colour and number of their files.
enum class Backdrop {
    Faint1,
    Green4,
    Green2,
    Green10,
    Green7,
    Green5,
    DarkBlue1,
    Purple8,
    Purple1,
    DarkBlue10,
    DarkBlue6,
    Red10,
    Red5,
    Red7,
};
NebulaLook backdropLook(Backdrop backdrop);
// Faint stars over a backdrop area.
void drawNebulaStars(Canvas& canvas, const Box& area, double screenW, double screenH,
                     unsigned seed);
// The same backdrop painted into `area` of a canvas, as if that area were a
// screen of screenW x screenH.
void paintNebulaArea(Canvas& canvas, const Box& area, double screenW, double screenH,
                     const NebulaLook& look);

// Flat asteroid pictures: one or two lobes (centre and radius as shares of
// the canvas, y up).
struct Lobe {
    double x, y, radius;
};
void drawFlatAsteroid(Canvas& canvas, Lobe first, Lobe second, Colour rock, unsigned seed);
void drawAsteroidBase(Canvas& canvas, const Box& region);
void drawComet(Canvas& canvas, const Box& region);
void drawCrystal(Canvas& canvas, Colour colour, int facets);
void drawWormhole(Canvas& canvas, const Box& region, bool front);
void drawCloud(Canvas& canvas);
