#pragma once

#include "Canvas.h"
#include "Paint.h"

// Round and upright craft seen from above: a hub with rings, spokes, pods,
// spikes, lights and solar panels about it. Sizes and distances are shares
// of the smaller half side of the craft's region.
struct RoundDesign {
    Colour hull, trim, light;
    double hubRadius = 0.3;
    double ringRadius = 0, ringWidth = 0;
    int spokes = 0;  // from the hub to the ring
    int pods = 0;
    double podDistance = 0, podRadius = 0;
    int spikes = 0;
    double spikeLength = 0;
    int lights = 0;
    double lightDistance = 0;
    int panels = 0;    // solar panels
    double angle = 0;  // turn of the whole pattern, degrees
};

RoundDesign earthStationDesign();
RoundDesign alienStationDesign();
RoundDesign alienStationRingDesign();
RoundDesign jovianBaseShipDesign();
RoundDesign jovianShipDesign();
RoundDesign mineDesign();
RoundDesign captureSatelliteDesign();

// Draws a round design filling `region`.
void drawRoundCraft(Canvas& canvas, const RoundDesign& d, const Box& region);

// A ground gun base seen from above: a hexagonal bunker with a turret.
void drawAlienBase(Canvas& canvas, const Box& region);
