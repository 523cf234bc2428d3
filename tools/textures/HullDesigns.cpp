/*
 * Builds one HullDesign value per ship type for the hull painter. A design lists half-outlines,
 * trim stripes, domes, turrets, a cockpit, lights and engines in design coordinates; the painter
 * places them through a frame and mirrors them across the keel (y = 0). Each builder returns a new
 * value by copy, so a caller may change it without touching other ships. The centipede and
 * millipede builders share two helpers that differ only in body and shell colours. Two deck
 * functions use the one kMotherDeckOpening oval, so the hole cut in the hull and the deck drawn
 * for it line up.
 */
#include "HullDesigns.h"

#include <cmath>

#include "ShipColours.h"

namespace {

// The millipede wears the centipede's shapes in its own colours.
const Colour kMillipedeShell = fromHex(0xd04a8a);

// The head and the body segment of a centipede-like chain.
HullDesign segmentHeadDesign(Colour body, Colour shell) {
    // Two straight two-point limbs; the painter draws each limb and its mirror, so four legs
    // appear.
    HullDesign d;
    d.legs = {{{0.0, 0.4}, {-0.2, 0.86}}, {{-0.4, 0.4}, {-0.6, 0.86}}};
    // The first shape neither starts nor ends on the keel, so it is drawn as two separate mirrored
    // pieces. The body starts and ends on the keel and closes into one outline. Because it is
    // listed last, it is painted on top and sets the leg colour.
    d.shapes = {
        {{{0.3, 0.45}, {0.8, 0.62}, {1, 0.82}, {0.7, 0.85}, {0.2, 0.7}}, darker(shell, 0.2), true},
        {{{0.7, 0}, {0.5, 0.5}, {0, 0.7}, {-0.6, 0.65}, {-0.95, 0.35}, {-0.95, 0}}, body, true},
    };
    // A dome on the keel is drawn once.
    d.domes = {{-0.3, 0, 0.4, 0.3, shell}};
    // Both lights lie off the keel, so four are drawn.
    d.lights = {{0.45, 0.28}, {0.95, 0.8}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.1;
    return d;
}

// The repeating link: one smooth body, a shell dome on the keel, and trim darkened from the shell.
HullDesign segmentDesign(Colour body, Colour shell) {
    HullDesign d;
    d.legs = {{{0.3, 0.4}, {0.2, 0.86}}, {{-0.3, 0.4}, {-0.4, 0.86}}};
    d.shapes = {
        {{{0.9, 0}, {0.7, 0.55}, {0, 0.72}, {-0.7, 0.55}, {-0.9, 0}}, body, true},
    };
    d.domes = {{0, 0, 0.45, 0.4, shell}};
    // Each band runs from y 0.5 to -0.5 across the keel, so its mirror image retraces the same
    // line.
    d.stripes = {{{0.3, 0.5}, {0.3, -0.5}}, {{-0.3, 0.5}, {-0.3, -0.5}}};
    d.trim = darker(shell, 0.4);
    d.stripeWidth = 0.06;
    // One light at y 0.58, mirrored into a pair on the link's flanks.
    d.lights = {{0, 0.58}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.06;
    return d;
}

// The mother ship's open upper deck, seen through the hull picture.
const Oval kMotherDeckOpening{-0.12, 0, 0.32, 0.36, Colour{}};

}  // namespace

// The player's ship: a grey wing that stays off the keel is painted first, then the white body
// that closes on the keel covers the wing's root.
HullDesign playerDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.25, 0.18}, {-0.45, 0.98}, {-0.78, 0.98}, {-0.62, 0.2}}, kEarthGrey},
        {{{1, 0}, {0.55, 0.16}, {0.0, 0.27}, {-0.62, 0.36}, {-0.9, 0.3}, {-0.9, 0}}, kEarthWhite},
    };
    // The blue stripe runs along the wing from (0.12, 0.3) to (-0.42, 0.84) and is mirrored onto
    // the other wing.
    d.stripes = {{{0.12, 0.3}, {-0.42, 0.84}}};
    d.trim = kEarthBlue;
    d.stripeWidth = 0.1;
    d.cockpit = Oval{0.3, 0, 0.24, 0.14, kGlass};
    // The wingtip light and the rear engine are both off the keel, so each is drawn as a pair.
    d.lights = {{-0.6, 0.93}};
    d.lightColour = kCyan;
    d.engines = {{-0.9, 0.14}};
    d.engineColour = kCyan;
    d.engineSize = 0.15;
    return d;
}

// Three shapes painted in order: a grey wing, a white block from y 0.55 to 0.82, then the white
// body, which is drawn over both roots.
HullDesign earthShipDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.1, 0.2}, {-0.2, 0.92}, {-0.72, 0.92}, {-0.8, 0.2}}, kEarthGrey},
        {{{0.45, 0.55}, {-0.95, 0.55}, {-0.95, 0.82}, {0.3, 0.82}}, kEarthWhite},
        {{{1, 0}, {0.7, 0.14}, {0.1, 0.24}, {-0.8, 0.26}, {-0.9, 0}}, kEarthWhite},
    };
    // The trim stripe runs along the middle of that block at y 0.68, and the block's engine sits
    // at its stern.
    d.stripes = {{{0.25, 0.68}, {-0.8, 0.68}}};
    d.trim = kEarthBlue;
    d.stripeWidth = 0.1;
    d.cockpit = Oval{0.38, 0, 0.22, 0.12, kGlass};
    d.engines = {{-0.95, 0.68}};
    d.engineColour = kCyan;
    d.engineSize = 0.12;
    return d;
}

// Of the three Earth designs, this is the only one with plates, domes and turrets. plates = 8 with
// seed 13 sets eight panels, which are clipped to the white body listed last.
HullDesign commandShipDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.3, 0.3}, {-0.1, 0.95}, {-0.75, 0.95}, {-0.9, 0.35}}, kEarthGrey},
        {{{1, 0}, {0.85, 0.2}, {0.4, 0.33}, {-0.3, 0.4}, {-0.9, 0.45}, {-0.98, 0.3}, {-0.98, 0}},
         kEarthWhite},
    };
    d.stripes = {{{0.85, 0.12}, {-0.85, 0.3}}, {{0.15, 0.5}, {-0.2, 0.88}}};
    d.trim = kEarthBlue;
    d.stripeWidth = 0.035;
    d.plates = 8;
    // The first dome sits on the keel and is drawn once; the second, at y 0.7, is mirrored, so
    // three domes appear.
    d.domes = {{-0.45, 0, 0.16, 0.2, kEarthGrey}, {-0.4, 0.7, 0.14, 0.12, kEarthWhite}};
    // One turret on the keel plus one mirrored off it gives three.
    d.turrets = {{0.05, 0}, {0.45, 0.2}};
    d.turretSize = 0.07;
    d.cockpit = Oval{0.62, 0, 0.1, 0.09, kGlass};
    // Two off-keel lights mirror to four, plus the nose light on the keel, for five in all. All
    // three engines are off the keel, so six flames are drawn.
    d.lights = {{-0.1, 0.93}, {-0.7, 0.93}, {0.95, 0}};
    d.lightColour = kCyan;
    d.lightSize = 0.025;
    d.engines = {{-0.98, 0.12}, {-0.98, 0.32}, {-0.92, 0.75}};
    d.engineColour = kCyan;
    d.engineSize = 0.08;
    d.seed = 13;
    return d;
}

// A single outline that closes on the keel and swings out to (-0.25, 0.95) and back, so wing and
// body are one green shape with purple trim.
HullDesign scoutDesign() {
    HullDesign d;
    d.shapes = {
        {{{1, 0},
          {0.25, 0.32},
          {-0.25, 0.95},
          {-0.55, 0.98},
          {-0.38, 0.35},
          {-0.85, 0.3},
          {-0.7, 0}},
         kAlienGreen},
    };
    d.stripes = {{{0.2, 0.2}, {-0.35, 0.75}}};
    d.trim = kAlienPurple;
    d.stripeWidth = 0.1;
    d.cockpit = Oval{0.25, 0, 0.26, 0.1, kAlienGlass};
    // Light and engine sizes are not set here, so the HullDesign values are used.
    d.lights = {{-0.45, 0.9}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.8, 0.16}};
    d.engineColour = kMagenta;
    return d;
}

HullDesign bomberDesign() {
    HullDesign d;
    // A broad angular delta with a bomb pod under each wing.
    d.shapes = {
        {{{0.3, 0.3}, {-0.2, 0.98}, {-0.68, 0.98}, {-0.58, 0.35}}, kAlienGreen},
        {{{0.2, 0.66}, {0.05, 0.8}, {-0.72, 0.8}, {-0.72, 0.52}, {0.05, 0.52}}, kAlienDarkPurple},
        {{{1, 0}, {0.72, 0.2}, {0.2, 0.4}, {-0.7, 0.42}, {-0.95, 0.24}, {-0.95, 0}}, kAlienPurple},
    };
    // The purple body is listed last, so it covers the roots of the wing and the pod. The green
    // stripe then runs along it just off the keel.
    d.stripes = {{{0.6, 0.12}, {-0.8, 0.26}}};
    d.trim = kAlienGreen;
    d.stripeWidth = 0.08;
    d.cockpit = Oval{0.42, 0, 0.22, 0.13, kAlienGlass};
    d.lights = {{-0.5, 0.93}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.92, 0.14}};
    d.engineColour = kMagenta;
    d.engineSize = 0.13;
    return d;
}

// A narrow straight wing under a long green body; the cockpit is flattened to ry 0.08 against rx
// 0.25.
HullDesign fighterDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.3, 0.15}, {0.05, 0.98}, {-0.35, 0.98}, {-0.25, 0.15}}, kAlienPurple},
        {{{1, 0}, {0.55, 0.14}, {-0.3, 0.2}, {-0.9, 0.34}, {-0.75, 0}}, kAlienGreen},
    };
    d.stripes = {{{0.05, 0.3}, {-0.12, 0.85}}};
    d.trim = kAlienGreen;
    d.stripeWidth = 0.08;
    d.cockpit = Oval{0.35, 0, 0.25, 0.08, kAlienGlass};
    d.lights = {{-0.15, 0.95}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.82, 0.12}};
    d.engineColour = kMagenta;
    return d;
}

// Both shapes are flagged smooth, so the painter traces them with smoothPath instead of straight
// edges. plates = 6 with seed 37 sets the panelling, and the empty stripe list leaves the stripe
// pass with nothing to draw.
HullDesign motherShipDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.2, 0.5}, {-0.15, 0.98}, {-0.7, 0.95}, {-0.75, 0.55}}, kAlienDarkGreen, true},
        {{{1, 0}, {0.75, 0.3}, {0.25, 0.55}, {-0.35, 0.68}, {-0.85, 0.55}, {-1, 0.25}, {-1, 0}},
         kAlienPurple,
         true},
    };
    d.plates = 6;
    // Both domes are off the keel, so four are drawn.
    d.domes = {{-0.45, 0.8, 0.12, 0.12, kAlienGreen}, {0.55, 0.28, 0.1, 0.1, kAlienGreen}};
    d.cockpit = Oval{0.82, 0, 0.1, 0.1, kAlienGlass};
    // All four lights are off the keel, giving eight.
    d.lights = {{-0.15, 0.95}, {-0.7, 0.92}, {0.3, 0.5}, {-0.6, 0.6}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.035;
    d.engines = {{-0.98, 0.15}};
    d.engineColour = kMagenta;
    d.engineSize = 0.09;
    d.seed = 37;
    return d;
}

// Dark purple wing under a body in its own green.
HullDesign ace1Design() {
    HullDesign d;
    d.shapes = {
        {{{0.35, 0.2}, {-0.3, 0.98}, {-0.55, 0.98}, {-0.45, 0.25}}, kAlienDarkPurple},
        {{{1, 0}, {0.4, 0.2}, {-0.2, 0.3}, {-0.95, 0.45}, {-0.8, 0}}, fromHex(0x2f9a3a)},
    };
    // Two magenta stripes, one along the body and one along the wing.
    d.stripes = {{{0.8, 0.05}, {-0.6, 0.25}}, {{0.2, 0.35}, {-0.35, 0.88}}};
    d.trim = kMagenta;
    d.stripeWidth = 0.06;
    d.cockpit = Oval{0.2, 0, 0.22, 0.1, kAlienGlass};
    // The nose light at (0.9, 0) is on the keel and drawn once; the wingtip light is mirrored, so
    // three show.
    d.lights = {{-0.4, 0.93}, {0.9, 0}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.88, 0.2}};
    d.engineColour = kMagenta;
    return d;
}

// The wing's tip at (0.35, 0.98) lies ahead of its root at (-0.2, 0.25), so the wing sweeps
// forward.
HullDesign ace2Design() {
    HullDesign d;
    d.shapes = {
        {{{-0.2, 0.25}, {0.35, 0.98}, {0.1, 0.98}, {-0.75, 0.3}}, kAlienGreen},
        {{{1, 0}, {0.6, 0.22}, {-0.4, 0.3}, {-1, 0.55}, {-0.75, 0.15}, {-0.85, 0}}, kAlienPurple},
    };
    d.stripes = {{{0.15, 0.45}, {0.25, 0.85}}};
    d.trim = kAlienRed;
    d.stripeWidth = 0.07;
    // A dome on the keel behind the cockpit, drawn once.
    d.domes = {{-0.35, 0, 0.16, 0.16, kAlienGreen}};
    d.cockpit = Oval{0.4, 0, 0.2, 0.1, kAlienGlass};
    d.lights = {{0.28, 0.93}, {-0.9, 0.48}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.82, 0.1}};
    d.engineColour = kMagenta;
    return d;
}

// Three shapes: a forward wing, a rear fin reaching to (-1, 0.65), and the body on top of both.
// plates = 2 with seed 5 sets two panels on the body.
HullDesign ace3Design() {
    HullDesign d;
    d.shapes = {
        {{{0.4, 0.2}, {0.15, 0.98}, {-0.2, 0.98}, {-0.35, 0.35}}, kAlienDarkGreen},
        {{{-0.3, 0.2}, {-0.75, 0.7}, {-1, 0.65}, {-0.8, 0.15}}, kAlienPurple},
        {{{1, 0}, {0.5, 0.2}, {0, 0.32}, {-0.7, 0.26}, {-0.9, 0}}, kAlienPurple},
    };
    d.stripes = {{{0.3, 0.25}, {0.05, 0.85}}};
    d.trim = kAlienGreen;
    d.stripeWidth = 0.05;
    d.plates = 2;
    // A single turret at the wingtip, mirrored into two.
    d.turrets = {{0.05, 0.9}};
    d.turretSize = 0.07;
    d.cockpit = Oval{0.35, 0, 0.2, 0.1, kAlienGlass};
    d.lights = {{-0.9, 0.62}, {0.9, 0}};
    d.lightColour = kAlienRed;
    d.engines = {{-0.88, 0.12}};
    d.engineColour = kMagenta;
    d.engineSize = 0.08;
    d.seed = 5;
    return d;
}

// plates = 4 with seed 9 sets the body's panels.
HullDesign assaultDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.35, 0.3}, {0.0, 0.95}, {-0.6, 0.95}, {-0.7, 0.3}}, kAlienDarkPurple},
        {{{1, 0}, {0.6, 0.22}, {0.1, 0.38}, {-0.6, 0.42}, {-0.95, 0.3}, {-0.95, 0}}, kAlienGreen},
    };
    d.plates = 4;
    // Both domes are flattened to ry 0.07 and sit off the keel, so four low blisters appear: two
    // out on the wings and two beside the body.
    d.domes = {{-0.1, 0.92, 0.16, 0.07, kAlienGreen}, {0.2, 0.38, 0.14, 0.07, kAlienGreen}};
    d.stripes = {{{0.7, 0.1}, {-0.8, 0.2}}};
    d.trim = kAlienPurple;
    d.stripeWidth = 0.04;
    d.cockpit = Oval{0.45, 0, 0.18, 0.1, kAlienGlass};
    d.lights = {{-0.55, 0.9}, {0.95, 0}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.04;
    d.engines = {{-0.95, 0.15}};
    d.engineColour = kMagenta;
    d.engineSize = 0.08;
    d.seed = 9;
    return d;
}

HullDesign spiderDesign() {
    HullDesign d;
    // Four limbs of three points each; with their mirrors, eight legs are drawn in a colour
    // darkened from the last (purple) shape.
    d.legs = {
        {{0.1, 0.3}, {0.35, 0.75}, {0.6, 0.95}},
        {{-0.05, 0.35}, {0.05, 0.85}, {0.2, 0.98}},
        {{-0.25, 0.35}, {-0.35, 0.85}, {-0.3, 0.98}},
        {{-0.4, 0.3}, {-0.7, 0.75}, {-0.85, 0.95}},
    };
    // A small head ahead of x = 0.5 and the body behind it, both smooth and both closed on the
    // keel, meeting at (0.5, 0).
    d.shapes = {
        {{{1, 0}, {0.85, 0.2}, {0.6, 0.2}, {0.5, 0}}, kAlienDarkPurple, true},
        {{{0.5, 0}, {0.3, 0.5}, {-0.15, 0.65}, {-0.7, 0.55}, {-0.98, 0.25}, {-0.98, 0}},
         kAlienPurple,
         true},
    };
    d.domes = {{-0.2, 0.3, 0.16, 0.14, kAlienGreen}, {-0.6, 0, 0.14, 0.16, kAlienGreen}};
    // This stripe lies on the keel, so its mirror retraces it.
    d.stripes = {{{0.3, 0}, {-0.8, 0}}};
    d.trim = kAlienGreen;
    d.stripeWidth = 0.05;
    // Both lights sit on the head and off the keel, giving four.
    d.lights = {{0.88, 0.08}, {0.72, 0.1}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.06;
    d.seed = 21;
    return d;
}

// The spider's hatchling, drawn 20 pixels across: fewer, bolder parts in
// lighter colours than its parent so it reads at that size.
HullDesign smallSpiderDesign() {
    HullDesign d;
    // Three limbs, two of them straight two-point limbs, make six legs with their mirrors.
    d.legs = {
        {{0.15, 0.3}, {0.4, 0.8}, {0.65, 0.98}},
        {{-0.15, 0.35}, {-0.2, 0.98}},
        {{-0.45, 0.3}, {-0.75, 0.95}},
    };
    d.shapes = {
        {{{1, 0}, {0.88, 0.3}, {0.55, 0.34}, {0.4, 0}}, kAlienGreen, true},
        {{{0.45, 0}, {0.3, 0.55}, {-0.2, 0.66}, {-0.7, 0.52}, {-0.95, 0.22}, {-0.95, 0}},
         fromHex(0x9a5ad0),
         true},
    };
    // One large dome on the keel (radius 0.26) instead of the parent's two, and one light mirrored
    // into a pair at the head.
    d.domes = {{-0.25, 0, 0.26, 0.26, kAlienGreen}};
    d.lights = {{0.8, 0.14}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.1;
    return d;
}

// Green body under a purple shell.
HullDesign centipedeHeadDesign() {
    return segmentHeadDesign(kAlienGreen, kAlienPurple);
}

HullDesign centipedeSectionDesign() {
    return segmentDesign(kAlienGreen, kAlienPurple);
}

// Purple body under the millipede's own shell colour.
HullDesign millipedeHeadDesign() {
    return segmentHeadDesign(kAlienPurple, kMillipedeShell);
}

HullDesign millipedeSectionDesign() {
    return segmentDesign(kAlienPurple, kMillipedeShell);
}

// The first shape, from y 0.3 to 0.98, is a panel drawn above and below the body. The second
// starts and ends on the keel, so it closes into one thin bar that reaches the nose at x = 1.
HullDesign gunSatelliteDesign() {
    HullDesign d;
    d.shapes = {
        {{{0.25, 0.3}, {0.25, 0.98}, {-0.25, 0.98}, {-0.25, 0.3}}, fromHex(0x4a3a9a)},
        {{{1, 0}, {1, 0.1}, {0.3, 0.12}, {0.3, 0}}, fromHex(0x707a80)},
        {{{0.45, 0}, {0.35, 0.3}, {0, 0.42}, {-0.35, 0.3}, {-0.45, 0}}, kAlienGreen, true},
    };
    // Two cross lines and one lengthwise line over each panel, mirrored with it.
    d.stripes = {
        {{0.25, 0.55}, {-0.25, 0.55}}, {{0.25, 0.8}, {-0.25, 0.8}}, {{0, 0.35}, {0, 0.98}}};
    d.trim = fromHex(0x8a7ad0);
    d.stripeWidth = 0.03;
    // A red cockpit of radius 0.18 at the centre, shaded as a glass ball like every cockpit the
    // painter draws.
    d.cockpit = Oval{0, 0, 0.18, 0.18, kAlienRed};
    d.lights = {{0.97, 0}};
    d.lightColour = kAlienRed;
    return d;
}

// The hull colour fills the body, which is listed last, so the four plates (seed 17) are clipped
// to it and tinted from it.
HullDesign freighterDesign() {
    HullDesign d;
    const Colour hull = fromHex(0x6a8a5a);
    d.shapes = {
        {{{0.5, 0.4}, {0.5, 0.95}, {-0.7, 0.95}, {-0.7, 0.4}}, fromHex(0x8a6a4a)},
        {{{1, 0}, {0.8, 0.3}, {0.3, 0.42}, {-0.85, 0.42}, {-0.98, 0.25}, {-0.98, 0}}, hull},
    };
    // One lengthwise line and two upright lines divide the cargo block, which spans y 0.4 to 0.95,
    // into panels.
    d.stripes = {
        {{0.3, 0.68}, {-0.6, 0.68}}, {{0.1, 0.4}, {0.1, 0.95}}, {{-0.3, 0.4}, {-0.3, 0.95}}};
    d.trim = fromHex(0x5a4030);
    d.stripeWidth = 0.04;
    d.plates = 4;
    d.cockpit = Oval{0.7, 0, 0.14, 0.14, kAlienGlass};
    d.lights = {{0.5, 0.92}, {-0.7, 0.92}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.04;
    d.engines = {{-0.98, 0.12}, {-0.9, 0.3}};
    d.engineColour = kMagenta;
    d.engineSize = 0.09;
    d.seed = 17;
    return d;
}

// plates = 12 with seed 101 panels the dark green body; the dark purple shape behind it widens the
// flanks.
HullDesign capitalShip1Design() {
    HullDesign d;
    d.shapes = {
        {{{0.35, 0.5}, {0.05, 0.98}, {-0.55, 0.98}, {-0.9, 0.5}}, kAlienDarkPurple},
        {{{1, 0},
          {0.8, 0.14},
          {0.4, 0.62},
          {0.3, 0.8},
          {-0.3, 0.9},
          {-0.85, 0.62},
          {-1, 0.3},
          {-1, 0}},
         kAlienDarkGreen},
    };
    d.plates = 12;
    d.stripes = {{{0.9, 0.05}, {-0.9, 0.05}}, {{0.3, 0.55}, {-0.7, 0.55}}};
    d.trim = kAlienPurple;
    d.stripeWidth = 0.015;
    d.domes = {{-0.35, 0, 0.14, 0.18, kAlienPurple}, {0.1, 0.3, 0.08, 0.1, kAlienGreen}};
    // Nine turrets, none on the keel, so eighteen are drawn. Their metal is darkened from the
    // body's dark green, and their centres glow in the light colour.
    d.turrets = {{0.785, 0.13}, {0.33, 0.76}, {0.05, 0.84}, {-0.25, 0.86}, {-0.55, 0.76},
                 {-0.82, 0.58}, {0.5, 0.35},  {-0.1, 0.45}, {-0.6, 0.4}};
    d.turretSize = 0.045;
    d.cockpit = Oval{0.55, 0, 0.09, 0.07, kAlienGlass};
    d.lights = {{0, 0.96}, {-0.5, 0.96}, {0.98, 0}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.02;
    d.engines = {{-1, 0.1}, {-1, 0.25}};
    d.engineColour = kMagenta;
    d.engineSize = 0.07;
    d.seed = 101;
    return d;
}

HullDesign capitalShip2Design() {
    HullDesign d;
    // Long gun decks down both flanks carry the side turrets.
    d.shapes = {
        {{{0.76, 0.3}, {0.68, 0.88}, {0.58, 0.98}, {-0.86, 0.92}, {-0.94, 0.62}, {-0.9, 0.3}},
         kAlienPurple},
        {{{1, 0}, {1, 0.12}, {0.88, 0.2}, {0.45, 0.42}, {-0.9, 0.46}, {-1, 0.22}, {-1, 0}},
         kAlienGreen},
    };
    d.plates = 10;
    d.stripes = {{{0.85, 0.08}, {-0.9, 0.2}}, {{0.6, 0.72}, {-0.8, 0.62}}};
    d.trim = kAlienDarkPurple;
    d.stripeWidth = 0.02;
    // The bow pair at the nose, then six along each gun deck from bow to stern.
    d.turrets = {{0.92, 0.07}};
    for (int i = 0; i < 6; ++i) {
        // x falls by 0.2622 and y by 0.027 per step, so i = 0 gives (0.557, 0.857) and i = 5 gives
        // (-0.754, 0.722). With mirroring and the bow turret, fourteen turrets are drawn.
        d.turrets.push_back(Point{0.557 - 0.2622 * i, 0.857 - 0.027 * i});
    }
    d.turretSize = 0.05;
    // The dome and the cockpit share the centre (0.1, 0); the cockpit is drawn after the domes and
    // sits inside the larger dome.
    d.domes = {{0.1, 0, 0.2, 0.2, kAlienDarkPurple}};
    d.cockpit = Oval{0.1, 0, 0.1, 0.1, kAlienGlass};
    d.lights = {{0.64, 0.95}, {-0.86, 0.9}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.025;
    d.engines = {{-1, 0.12}, {-0.93, 0.5}, {-0.9, 0.78}};
    d.engineColour = kMagenta;
    d.engineSize = 0.08;
    d.seed = 102;
    return d;
}

HullDesign capitalShip3Design() {
    HullDesign d;
    d.shapes = {
        {{{0.9, 0.3}, {0.85, 0.6}, {0, 0.98}, {-0.45, 0.98}, {-0.3, 0.3}}, kAlienDarkGreen, true},
        {{{1, 0}, {0.9, 0.25}, {0.3, 0.55}, {-0.4, 0.55}, {-1, 0.4}, {-1, 0}}, kAlienPurple},
    };
    d.plates = 12;
    d.stripes = {{{0.9, 0.55}, {0, 0.9}}, {{0.8, 0}, {-0.8, 0}}};
    d.trim = kAlienGreen;
    d.stripeWidth = 0.02;
    d.domes = {{0.25, 0, 0.16, 0.2, kAlienDarkPurple}, {-0.55, 0.3, 0.1, 0.1, kAlienGreen}};
    // Eight turrets, one of them on the keel at the nose, so fifteen are drawn.
    d.turrets = {{0.95, 0},     {0.84, 0.52},  {0.55, 0.7}, {0.25, 0.83},
                 {-0.04, 0.95}, {-0.45, 0.33}, {-0.7, 0.5}, {-0.75, 0.2}};
    d.turretSize = 0.05;
    d.cockpit = Oval{0.6, 0, 0.09, 0.08, kAlienGlass};
    d.lights = {{-0.42, 0.95}, {0.86, 0.58}};
    d.lightColour = kAlienRed;
    d.lightSize = 0.025;
    d.engines = {{-1, 0.12}, {-1, 0.3}};
    d.engineColour = kMagenta;
    d.engineSize = 0.07;
    d.seed = 103;
    return d;
}

// Both rim radii are 0.06 larger than the cut opening, so the deck's edge reaches under the hole's
// rim. The ellipse is a unit circle drawn under a scale. Restoring before painting keeps the path
// but drops the scale, so the outline width is not stretched.
void drawMotherShipDeck(Canvas& canvas, const Box& region) {
    cairo_t* cr = canvas.context();
    const Frame f = frameFor(region);
    const Oval& o = kMotherDeckOpening;
    const Point c = f.at(Point{o.x, o.y});
    const double rx = (o.rx + 0.06) * f.hx, ry = (o.ry + 0.06) * f.hy;
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    shadeAndOutline(cr, kAlienDarkPurple, outlineWidth(f));
    // Three rings at 0.8, 0.55 and 0.3 of the rim radii, each stroked 2 px wide.
    for (int ring = 0; ring < 3; ++ring) {
        const double k = 0.8 - ring * 0.25;
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        cairo_scale(cr, rx * k, ry * k);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, kAlienGreen, 0.8);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    }
    // Eight lights at 45° steps on the 0.8 ellipse, so they sit on the outer ring; their 6 px
    // radius does not scale with the region.
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * M_PI * i / 8;
        glowDot(cr, c.x + std::cos(a) * rx * 0.8, c.y + std::sin(a) * ry * 0.8, 6, kMagenta, 0.9);
    }
    // The central glow's radius is 0.45 of the horizontal rim radius.
    glowDot(cr, c.x, c.y, rx * 0.45, fromHex(0x80ff90), 0.9);
}

// Makes the pixels inside the opening fully transparent, so it only has an effect after the hull
// has been painted into the same region.
void cutMotherDeckOpening(Canvas& canvas, const Box& region) {
    cairo_t* cr = canvas.context();
    const Frame f = frameFor(region);
    const Oval& o = kMotherDeckOpening;
    const Point c = f.at(Point{o.x, o.y});
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, o.rx * f.hx, o.ry * f.hy);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    // CLEAR erases instead of painting. The fill keeps the path for the rim stroke, and the
    // operator goes back to OVER so the rim and later drawing blend normally.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill_preserve(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    setColour(cr, darker(kAlienPurple, 0.8));
    // The rim is stroked at 1.5 times the hull's outline width.
    cairo_set_line_width(cr, outlineWidth(f) * 1.5);
    cairo_stroke(cr);
}
