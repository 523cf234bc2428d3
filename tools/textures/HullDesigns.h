#pragma once

#include "Canvas.h"
#include "HullPainter.h"

// The designs of every ship drawn as a hull: shapes, trim, domes, turrets,
// cockpit, lights and engines in the hull painter's normalised frame.
HullDesign playerDesign();
HullDesign earthShipDesign();
HullDesign commandShipDesign();
HullDesign scoutDesign();
HullDesign bomberDesign();
HullDesign fighterDesign();
HullDesign motherShipDesign();
HullDesign ace1Design();
HullDesign ace2Design();
HullDesign ace3Design();
HullDesign assaultDesign();
HullDesign spiderDesign();
HullDesign smallSpiderDesign();
HullDesign centipedeHeadDesign();
HullDesign centipedeSectionDesign();
HullDesign millipedeHeadDesign();
HullDesign millipedeSectionDesign();
HullDesign gunSatelliteDesign();
HullDesign freighterDesign();
HullDesign capitalShip1Design();
HullDesign capitalShip2Design();
HullDesign capitalShip3Design();

// The mother ship's upper deck, its own picture, and the opening cut into
// the hull picture where the deck shows through.
void drawMotherShipDeck(Canvas& canvas, const Box& region);
void cutMotherDeckOpening(Canvas& canvas, const Box& region);
