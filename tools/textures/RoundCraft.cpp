/*
 * Fills RoundDesign parameter sets for round craft and renders any of them, plus a fixed hexagonal
 * ground base, with cairo. Each design function sets only the parts its craft has and leaves the
 * struct's zero counts elsewhere, so the matching drawing loops do nothing. drawRoundCraft saves
 * the context, moves the origin to the region's centre and turns it by the design's angle. It then
 * draws back to front: solar panels, spikes, ring, spokes, pods, hub and lights, so later layers
 * cover the inner ends of earlier ones. Every length is a multiple of the frame's unit, so one
 * design fits a region of any size.
 */
#include "RoundCraft.h"

#include <cmath>
#include <vector>

#include "HullPainter.h"
#include "ShipColours.h"

namespace {

const Colour kJovianOrange = fromHex(0xf0a030);
const Colour kJovianRust = fromHex(0xc05a10);
const Colour kJovianLight = fromHex(0xfff0a0);

// Starts a new sub-path first, so a circle added after another shape is not joined to it by a line
// from the old current point; the ring below relies on this to put two separate circles in one
// path.
void circlePath(cairo_t* cr, double x, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

}  // namespace

// Pods and lights both sit on the ring's radius (0.8), four pods against eight lights; there are
// no spikes or panels, and the angle stays 0.
RoundDesign earthStationDesign() {
    RoundDesign d;
    d.hull = kEarthWhite;
    d.trim = kEarthBlue;
    d.light = kCyan;
    d.hubRadius = 0.32;
    d.ringRadius = 0.8;
    d.ringWidth = 0.2;
    d.spokes = 4;
    d.pods = 4;
    d.podDistance = 0.8;
    d.podRadius = 0.13;
    d.lights = 8;
    d.lightDistance = 0.8;
    return d;
}

// Six-fold station turned 15 degrees, with pods on the ring at 0.62 and twelve spikes reaching to
// 0.98 of the unit, almost the frame's edge.
RoundDesign alienStationDesign() {
    RoundDesign d;
    d.hull = kAlienPurple;
    d.trim = kAlienGreen;
    d.light = kAlienRed;
    d.hubRadius = 0.36;
    d.ringRadius = 0.62;
    d.ringWidth = 0.14;
    d.spokes = 6;
    d.pods = 6;
    d.podDistance = 0.62;
    d.podRadius = 0.14;
    d.spikes = 12;
    d.spikeLength = 0.98;
    d.lights = 6;
    d.lightDistance = 0.9;
    d.angle = 15;
    return d;
}

// Pods at 0.55 sit well inside the ring at 0.85, so they land on the three spokes instead of on
// the ring itself.
RoundDesign alienStationRingDesign() {
    RoundDesign d;
    d.hull = kAlienDarkGreen;
    d.trim = kAlienPurple;
    d.light = kMagenta;
    d.hubRadius = 0.4;
    d.ringRadius = 0.85;
    d.ringWidth = 0.14;
    d.spokes = 3;
    d.pods = 3;
    d.podDistance = 0.55;
    d.podRadius = 0.18;
    d.spikes = 6;
    d.spikeLength = 0.75;
    d.lights = 12;
    d.lightDistance = 0.85;
    return d;
}

// Eight spokes and eight pods on the ring at 0.82, with the lights at 0.55, halfway out between
// the hub and the ring.
RoundDesign jovianBaseShipDesign() {
    RoundDesign d;
    d.hull = kJovianOrange;
    d.trim = kJovianRust;
    d.light = kJovianLight;
    d.hubRadius = 0.4;
    d.ringRadius = 0.82;
    d.ringWidth = 0.22;
    d.spokes = 8;
    d.pods = 8;
    d.podDistance = 0.82;
    d.podRadius = 0.1;
    d.lights = 8;
    d.lightDistance = 0.55;
    return d;
}

// A small saucer: hub, three spokes to a thin ring and three engine pods
// on it.
RoundDesign jovianShipDesign() {
    RoundDesign d;
    d.hull = kJovianOrange;
    d.trim = kJovianRust;
    d.light = kJovianLight;
    d.hubRadius = 0.4;
    d.ringRadius = 0.68;
    d.ringWidth = 0.16;
    d.spokes = 3;
    d.pods = 3;
    d.podDistance = 0.7;
    d.podRadius = 0.22;
    d.lights = 3;
    d.lightDistance = 0.55;
    // Three spokes are 120 degrees apart, so a 60-degree turn is half a step: spokes and pods
    // point at 60, 180 and 300 degrees instead of 0, 120 and 240.
    d.angle = 60;
    return d;
}

RoundDesign mineDesign() {
    RoundDesign d;
    d.hull = fromHex(0x5a4a6a);
    d.trim = kAlienRed;
    d.light = kAlienRed;
    d.hubRadius = 0.58;
    d.spikes = 8;
    d.spikeLength = 0.98;
    d.lights = 4;
    d.lightDistance = 0.4;
    return d;
}

// Only a hub and four solar panels, which the panel loop's 45-degree offset puts on the diagonals.
RoundDesign captureSatelliteDesign() {
    RoundDesign d;
    d.hull = fromHex(0x9aa890);
    d.trim = kAlienGreen;
    d.light = fromHex(0x60ff80);
    d.hubRadius = 0.32;
    d.panels = 4;
    return d;
}

// The save here and the restore at the end undo the translation and rotation, leaving the caller's
// transform unchanged. `local` is the same frame recentred at the origin, so outlineWidth sees the
// rotated space.
void drawRoundCraft(Canvas& canvas, const RoundDesign& d, const Box& region) {
    cairo_t* cr = canvas.context();
    const Frame f = frameFor(region);
    const double R = f.unit;
    cairo_save(cr);
    cairo_translate(cr, f.cx, f.cy);
    cairo_rotate(cr, d.angle * M_PI / 180);
    const Frame local{0, 0, f.hx, f.hy, f.unit};
    // Each panel is a rectangle from 0.3 to 0.98 of the unit and 0.4 units tall, turned to its own
    // angle. With four panels the offset puts them at 45, 135, 225 and 315 degrees; three divider
    // lines cross each panel at 0.47, 0.64 and 0.81.
    for (int i = 0; i < d.panels; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, 2 * M_PI * i / d.panels + M_PI / 4);
        cairo_rectangle(cr, R * 0.3, -R * 0.2, R * 0.68, R * 0.4);
        shadeAndOutline(cr, fromHex(0x3a4aa0), outlineWidth(local));
        setColour(cr, fromHex(0x8a9ae0), 0.8);
        cairo_set_line_width(cr, std::max(0.6, R * 0.03));
        for (int k = 1; k < 4; ++k) {
            cairo_move_to(cr, R * (0.3 + 0.17 * k), -R * 0.2);
            cairo_line_to(cr, R * (0.3 + 0.17 * k), R * 0.2);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Each spike is a triangle with its base on a circle of 0.5 units and its tip at spikeLength.
    // The spikes are centred half a step off the axes, and each base spans half the angular step.
    // With 8 spikes: centres at 22.5, 67.5 and so on degrees, bases 22.5 degrees wide.
    for (int i = 0; i < d.spikes; ++i) {
        const double a = 2 * M_PI * (i + 0.5) / d.spikes;
        const double w = M_PI / d.spikes * 0.5;
        cairo_new_path(cr);
        cairo_move_to(cr, std::cos(a - w) * R * 0.5, std::sin(a - w) * R * 0.5);
        cairo_line_to(cr, std::cos(a) * R * d.spikeLength, std::sin(a) * R * d.spikeLength);
        cairo_line_to(cr, std::cos(a + w) * R * 0.5, std::sin(a + w) * R * 0.5);
        cairo_close_path(cr);
        shadeAndOutline(cr, darker(d.hull, 0.2), outlineWidth(local));
    }
    if (d.ringRadius > 0) {
        cairo_new_path(cr);
        // With the even-odd rule the two circles make an annulus centred on ringRadius, ringWidth
        // wide; for the Earth station that is 0.7 to 0.9. The rule is context state, so it goes
        // back to winding before pods and hub are filled.
        circlePath(cr, 0, 0, R * (d.ringRadius + d.ringWidth / 2));
        circlePath(cr, 0, 0, R * (d.ringRadius - d.ringWidth / 2));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        shadeAndOutline(cr, d.hull, outlineWidth(local));
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        setColour(cr, d.trim);
        cairo_set_line_width(cr, std::max(1.0, R * 0.025));
        // The 24 slots are drawn only at even indexes, giving 12 trim dashes of 15 degrees with
        // 15-degree gaps along the ring's centre line.
        const int dashes = 24;
        for (int i = 0; i < dashes; i += 2) {
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, R * d.ringRadius, 2 * M_PI * i / dashes,
                      2 * M_PI * (i + 1) / dashes);
            cairo_stroke(cr);
        }
    }
    // Spokes start at 0.8 of the hub radius so their inner ends hide under the hub drawn later.
    // With length ringRadius - hubRadius they end 0.2 hub radii short of the ring's centre line;
    // for the Earth station, 0.256 to 0.736.
    for (int i = 0; i < d.spokes; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, 2 * M_PI * i / d.spokes);
        cairo_rectangle(cr, R * d.hubRadius * 0.8, -R * 0.05, R * (d.ringRadius - d.hubRadius),
                        R * 0.1);
        shadeAndOutline(cr, darker(d.hull, 0.12), outlineWidth(local));
        cairo_restore(cr);
    }
    // Pods are evenly spaced from angle 0 of the turned frame, filled half hull and half trim,
    // each with a glowing core 45% of its radius.
    for (int i = 0; i < d.pods; ++i) {
        const double a = 2 * M_PI * i / d.pods;
        cairo_new_path(cr);
        circlePath(cr, std::cos(a) * R * d.podDistance, std::sin(a) * R * d.podDistance,
                   R * d.podRadius);
        shadeAndOutline(cr, mix(d.hull, d.trim, 0.5), outlineWidth(local));
        glowDot(cr, std::cos(a) * R * d.podDistance, std::sin(a) * R * d.podDistance,
                R * d.podRadius * 0.45, d.light, 0.9);
    }
    // The hub comes after spokes and pods so it covers their inner ends; an inner trim disc at
    // 0.55 and a glow at 0.35 of the hub radius sit on it.
    cairo_new_path(cr);
    circlePath(cr, 0, 0, R * d.hubRadius);
    shadeAndOutline(cr, d.hull, outlineWidth(local));
    cairo_new_path(cr);
    circlePath(cr, 0, 0, R * d.hubRadius * 0.55);
    shadeAndOutline(cr, d.trim, outlineWidth(local));
    glowDot(cr, 0, 0, R * d.hubRadius * 0.35, d.light, 0.8);
    // Lights are offset by a quarter step. The Earth station has 8 lights among 4 pods: lights at
    // 11.25, 56.25 and so on degrees, pods at 0, 90 and so on, so no light lands on a pod. Each
    // light is a halo at least 1.5 px wide and a lighter core at least 0.8 px, so small renders
    // still show it.
    for (int i = 0; i < d.lights; ++i) {
        const double a = 2 * M_PI * (i + 0.25) / d.lights;
        const double x = std::cos(a) * R * d.lightDistance, y = std::sin(a) * R * d.lightDistance;
        glowDot(cr, x, y, std::max(1.5, R * 0.07), d.light, 0.6);
        glowDot(cr, x, y, std::max(0.8, R * 0.025), lighter(d.light, 0.7), 1.0);
    }
    cairo_restore(cr);
}

// Hexagon corners sit at 30 + 60i degrees on the region's half sides. hx and hy scale x and y
// separately, so a non-square region stretches the hexagon.
void drawAlienBase(Canvas& canvas, const Box& region) {
    cairo_t* cr = canvas.context();
    const Frame f = frameFor(region);
    std::vector<Point> hexagon;
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 6 + M_PI / 3 * i;
        hexagon.push_back(Point{f.cx + std::cos(a) * f.hx, f.cy + std::sin(a) * f.hy});
    }
    cairo_new_path(cr);
    polygonPath(cr, hexagon);
    shadeAndOutline(cr, fromHex(0x5a5068), outlineWidth(f));
    cairo_new_path(cr);
    // The same corners are pulled toward the centre to 72% of their distance, reusing the vector
    // for the inner deck.
    for (auto& p : hexagon) {
        p = Point{f.cx + (p.x - f.cx) * 0.72, f.cy + (p.y - f.cy) * 0.72};
    }
    polygonPath(cr, hexagon);
    shadeAndOutline(cr, kAlienDarkPurple, outlineWidth(f));
    // Six red lights at 85% of the way to the corners, 3.5 px whatever the region's size.
    for (int i = 0; i < 6; ++i) {
        const double a = M_PI / 6 + M_PI / 3 * i;
        glowDot(cr, f.cx + std::cos(a) * f.hx * 0.85, f.cy + std::sin(a) * f.hy * 0.85, 3.5,
                kAlienRed, 0.9);
    }
    cairo_new_path(cr);
    // The gun barrel is a 6 px tall bar from the centre to 0.95 of the half width. It is drawn
    // before the turret disc, so the turret covers its base.
    cairo_rectangle(cr, f.cx, f.cy - 3, f.hx * 0.95, 6);
    shadeAndOutline(cr, fromHex(0x707a80), outlineWidth(f));
    cairo_new_path(cr);
    circlePath(cr, f.cx, f.cy, f.unit * 0.42);
    shadeAndOutline(cr, kAlienGreen, outlineWidth(f));
    glowDot(cr, f.cx, f.cy, f.unit * 0.15, kAlienRed, 1.0);
}
