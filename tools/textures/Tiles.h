#pragma once

#include "Canvas.h"

// Ground tile sheets of the surface chapters, and the ground structures
// drawn as opaque squares on them.
void drawPlanetTiles1(Canvas& canvas);
void drawPlanetTiles2(Canvas& canvas);
void drawTransparentTiles(Canvas& canvas);
void drawGeothermalPlant(Canvas& canvas, const Box& region);
