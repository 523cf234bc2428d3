#pragma once

#include "Canvas.h"

// Ground tile sheets of the surface chapters, and the ground structures
// drawn as opaque squares on them.
void drawPlanetTiles1(Canvas& canvas);
void drawPlanetTiles2(Canvas& canvas);
void drawTransparentTiles(Canvas& canvas);
void drawGeothermalPlant(Canvas& canvas, const Box& region);
// The alien com tower standing on a landing pad, filling a 200 x 200 tile.
void drawComTower(Canvas& canvas, const Box& tile);

// The ground of a surface chapter as a 200 x 200 patch, for its thumbnail:
// the basalt basin, the highland with a basin in it, the floating crust
// (transparent between its pieces) or the moss field with a landing pad.
enum class GroundPatch { Basin, Highland, Crust, Moss };
void drawGroundPatch(Canvas& canvas, GroundPatch kind);
