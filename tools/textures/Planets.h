#pragma once

#include "Canvas.h"

// Equirectangular surface maps for the spheres, and Saturn's ring profile.
enum class PlanetKind {
    Earth,
    Earth2,
    HomeEarth,
    Moon,
    Moon2,
    Mars,
    Jupiter,
    Saturn,
    Neptune,
    Pluto,
    RockPlanet,
    EarthLike,
    DeadPlanet,
    Asteroid,
};
void drawPlanetMap(Canvas& canvas, PlanetKind kind, unsigned seed);
void drawRingProfile(Canvas& canvas);

// The planet as a lit globe of `radius` pixels centred at (cx, cy), north
// up, lit from the upper left; `glow` adds an atmosphere rim of that colour.
void drawPlanetDisc(Canvas& canvas, PlanetKind kind, unsigned seed, double cx, double cy,
                    double radius, double spin);
