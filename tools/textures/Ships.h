#pragma once

#include "Canvas.h"

// Every ship, station and ground structure of the game.
enum class Craft {
    Player,
    EarthShip,
    EarthCommandShip,
    Scout,
    Bomber,
    Fighter,
    MotherShip,
    MotherShipDeck,
    Ace1,
    Ace2,
    Ace3,
    AssaultShip,
    Spider,
    SmallSpider,
    CentipedeHead,
    CentipedeSection,
    MillipedeHead,
    MillipedeSection,
    GunSatellite,
    Freighter,
    CapitalShip1,
    CapitalShip2,
    CapitalShip3,
    EarthStation,
    AlienStation,
    AlienStationRing,
    JovianBaseShip,
    JovianShip,
    Mine,
    CaptureSatellite,
    AlienBase,
};

// The region a craft's picture is drawn in, in pixels: its size in play.
struct CraftSize {
    int w, h;
};
CraftSize craftSize(Craft craft);

// Draws a craft filling `region`, nose toward +x; `damage` runs from 0
// (intact) to 1 (wrecked), always on the same drawing.
void drawCraft(Canvas& canvas, Craft craft, const Box& region, double damage);

// A ship half built inside a construction bay's girders.
void drawConstructionBay(Canvas& canvas, Craft craft, const Box& region);
