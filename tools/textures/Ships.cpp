/*
 * Picks the drawing routine and in-play size for each craft, and builds its damaged and
 * under-construction pictures on top of the intact one. drawCraft clips the canvas, draws the
 * intact craft through drawIntact, then lays on damage with a fixed seed per craft.
 * drawConstructionBay draws the intact craft on a second canvas the size of the target and copies
 * it back in two parts: a solid front and a faint rear. It then adds ribs and girders over the
 * copy.
 */
#include "Ships.h"

#include <algorithm>

#include "Damage.h"
#include "HullDesigns.h"
#include "HullPainter.h"
#include "RoundCraft.h"

namespace {

// Which painter and design draws each craft; every craft has its case, so
// the compiler names any craft added to the list and forgotten here.
void drawIntact(Canvas& canvas, Craft craft, const Box& region) {
    switch (craft) {
        case Craft::Player:
            return drawHull(canvas, playerDesign(), region);
        case Craft::EarthShip:
            return drawHull(canvas, earthShipDesign(), region);
        case Craft::EarthCommandShip:
            return drawHull(canvas, commandShipDesign(), region);
        case Craft::Scout:
            return drawHull(canvas, scoutDesign(), region);
        case Craft::Bomber:
            return drawHull(canvas, bomberDesign(), region);
        case Craft::Fighter:
            return drawHull(canvas, fighterDesign(), region);
        case Craft::MotherShip:
            // The hull is drawn first and the deck opening is applied after it, over what was just
            // drawn.
            drawHull(canvas, motherShipDesign(), region);
            return cutMotherDeckOpening(canvas, region);
        case Craft::MotherShipDeck:
            // The deck has its own routine with no design, unlike the other craft.
            return drawMotherShipDeck(canvas, region);
        case Craft::Ace1:
            return drawHull(canvas, ace1Design(), region);
        case Craft::Ace2:
            return drawHull(canvas, ace2Design(), region);
        case Craft::Ace3:
            return drawHull(canvas, ace3Design(), region);
        case Craft::AssaultShip:
            return drawHull(canvas, assaultDesign(), region);
        case Craft::Spider:
            return drawHull(canvas, spiderDesign(), region);
        case Craft::SmallSpider:
            return drawHull(canvas, smallSpiderDesign(), region);
        case Craft::CentipedeHead:
            return drawHull(canvas, centipedeHeadDesign(), region);
        case Craft::CentipedeSection:
            return drawHull(canvas, centipedeSectionDesign(), region);
        case Craft::MillipedeHead:
            return drawHull(canvas, millipedeHeadDesign(), region);
        case Craft::MillipedeSection:
            return drawHull(canvas, millipedeSectionDesign(), region);
        case Craft::GunSatellite:
            return drawHull(canvas, gunSatelliteDesign(), region);
        case Craft::Freighter:
            return drawHull(canvas, freighterDesign(), region);
        case Craft::CapitalShip1:
            return drawHull(canvas, capitalShip1Design(), region);
        case Craft::CapitalShip2:
            return drawHull(canvas, capitalShip2Design(), region);
        case Craft::CapitalShip3:
            return drawHull(canvas, capitalShip3Design(), region);
        case Craft::EarthStation:
            // Stations, Jovian craft, the mine and the capture satellite are drawn by
            // drawRoundCraft from their designs, not by drawHull.
            return drawRoundCraft(canvas, earthStationDesign(), region);
        case Craft::AlienStation:
            return drawRoundCraft(canvas, alienStationDesign(), region);
        case Craft::AlienStationRing:
            return drawRoundCraft(canvas, alienStationRingDesign(), region);
        case Craft::JovianBaseShip:
            return drawRoundCraft(canvas, jovianBaseShipDesign(), region);
        case Craft::JovianShip:
            return drawRoundCraft(canvas, jovianShipDesign(), region);
        case Craft::Mine:
            return drawRoundCraft(canvas, mineDesign(), region);
        case Craft::CaptureSatellite:
            return drawRoundCraft(canvas, captureSatelliteDesign(), region);
        case Craft::AlienBase:
            return drawAlienBase(canvas, region);
    }
}

}  // namespace

// Crafts of equal size share one return; for example, Player, EarthShip, Scout and Bomber all get
// 40 by 30.
CraftSize craftSize(Craft craft) {
    switch (craft) {
        case Craft::Player:
        case Craft::EarthShip:
        case Craft::Scout:
        case Craft::Bomber:
            return {40, 30};
        case Craft::Fighter:
            return {40, 50};
        case Craft::EarthCommandShip:
        case Craft::MotherShip:
        case Craft::MotherShipDeck:
            return {200, 160};
        case Craft::Ace1:
        case Craft::Ace2:
            return {60, 45};
        case Craft::Ace3:
            return {75, 75};
        case Craft::AssaultShip:
            return {120, 105};
        case Craft::Spider:
            return {130, 100};
        case Craft::SmallSpider:
            return {20, 20};
        case Craft::CentipedeHead:
        case Craft::MillipedeHead:
            return {60, 50};
        case Craft::CentipedeSection:
        case Craft::MillipedeSection:
            return {50, 50};
        case Craft::GunSatellite:
        case Craft::CaptureSatellite:
        case Craft::Mine:
            return {40, 40};
        case Craft::Freighter:
            return {110, 100};
        case Craft::CapitalShip1:
        case Craft::CapitalShip3:
            return {400, 300};
        case Craft::CapitalShip2:
            return {400, 254};
        case Craft::EarthStation:
        case Craft::AlienStation:
        case Craft::AlienStationRing:
            return {200, 200};
        case Craft::JovianBaseShip:
            return {128, 128};
        case Craft::JovianShip:
            return {32, 32};
        case Craft::AlienBase:
            return {68, 78};
    }
    // Reached only by a value outside the enumerators, such as a cast integer; every named craft
    // returns earlier.
    return {0, 0};
}

void drawCraft(Canvas& canvas, Craft craft, const Box& region, double damage) {
    // Glows stop at the region's edge (the code cuts nothing else), or
    // inside the clear border of a large craft.
    cairo_t* cr = canvas.context();
    // The clip set below is undone by the matching restore, so later drawing on this canvas is not
    // cut by it.
    cairo_save(cr);
    // A region whose smaller side is below kLargeHullSide gets no border; a larger one is clipped
    // kClearBorder inside each edge, leaving a clip width of w minus twice the border.
    const double border = std::min(region.w, region.h) < kLargeHullSide ? 0 : kClearBorder;
    cairo_rectangle(cr, region.x + border, region.y + border, region.w - 2 * border,
                    region.h - 2 * border);
    cairo_clip(cr);
    drawIntact(canvas, craft, region);
    if (damage > 0) {
        // The seed is 7000 plus the craft's position in the enum, so each craft's damage pattern
        // is fixed across calls; for example, Fighter, the sixth enumerator, gets 7005. A damage
        // of 0 or below draws no damage.
        applyDamage(canvas, region, damage, 7000 + unsigned(craft));
    }
    cairo_restore(cr);
}

void drawConstructionBay(Canvas& canvas, Craft craft, const Box& outer) {
    // The working region lies kClearBorder inside the outer box on every side.
    const Box region{outer.x + kClearBorder, outer.y + kClearBorder, outer.w - 2 * kClearBorder,
                     outer.h - 2 * kClearBorder};
    cairo_t* cr = canvas.context();
    cairo_rectangle(cr, region.x, region.y, region.w, region.h);
    cairo_clip(cr);
    const Frame f = frameFor(region);
    // The finished front of the ship, and a ghost of the rest over its ribs.
    Canvas ship(canvas.width(), canvas.height());
    // The margins are 8% on each side across and 12% on each side down. For a 200-pixel-wide
    // region, the inner box starts 16 pixels in and is 168 wide.
    const Box inner{region.x + region.w * 0.08, region.y + region.h * 0.12, region.w * 0.84,
                    region.h * 0.76};
    drawIntact(ship, craft, inner);
    // Right of the split (the nose side, toward +x) is painted solid; left of it is painted at 0.3
    // alpha. Continuing the example above, the split falls at region.x + 16 + 75.6 = region.x +
    // 91.6.
    const double split = inner.x + inner.w * 0.45;
    cairo_save(cr);
    cairo_rectangle(cr, split, region.y, region.x + region.w - split, region.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, ship.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_rectangle(cr, region.x, region.y, split - region.x, region.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, ship.surface(), 0, 0);
    cairo_paint_with_alpha(cr, 0.3);
    cairo_restore(cr);
    setColour(cr, fromHex(0xffa040), 0.85);
    cairo_set_line_width(cr, std::max(1.5, f.unit * 0.025));
    // The six ribs run from 8% to 40.5% of the inner width (0.08 + 0.065 × 5), all left of the 45%
    // split, so they lie over the faint part. Each spans 20% to 80% of the inner height and bows 8
    // pixels toward −x at its middle.
    for (int i = 0; i < 6; ++i) {
        const double x = inner.x + inner.w * (0.08 + 0.065 * i);
        cairo_new_path(cr);
        cairo_move_to(cr, x, inner.y + inner.h * 0.2);
        cairo_curve_to(cr, x - 8, inner.centreY(), x - 8, inner.centreY(), x,
                       inner.y + inner.h * 0.8);
        cairo_stroke(cr);
    }
    // The bay's girders around it.
    const Colour girder = fromHex(0x8a8f98);
    // The girder thickness grows with f.unit but never drops below 4 pixels.
    const double beam = std::max(4.0, f.unit * 0.07);
    for (int side = 0; side < 2; ++side) {
        // Side 0 is the top girder and side 1 the bottom one, each inset 1 pixel from the region's
        // edge.
        const double y = side ? region.y + region.h - beam - 1 : region.y + 1;
        cairo_new_path(cr);
        cairo_rectangle(cr, region.x + 1, y, region.w - 2, beam);
        shadeAndOutline(cr, girder, outlineWidth(f));
        setColour(cr, darker(girder, 0.6));
        cairo_set_line_width(cr, 1.0);
        // The diagonal braces step 1.5 beam widths apart, each crossing the girder's full height.
        for (double x = region.x + 1; x < region.x + region.w - beam; x += beam * 1.5) {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + beam * 1.5, y + beam);
        }
        cairo_stroke(cr);
    }
    for (int i = 0; i < 4; ++i) {
        // The four posts are spaced evenly, the first at the left edge and the last flush with the
        // right. With a width of 200 and a beam of 4, they are (200 − 4 − 2) / 3 ≈ 64.7 pixels
        // apart.
        const double x = region.x + 1 + (region.w - beam - 2) * i / 3.0;
        cairo_new_path(cr);
        cairo_rectangle(cr, x, region.y + 1, beam, region.h - 2);
        shadeAndOutline(cr, darker(girder, 0.1), outlineWidth(f));
        // Each post carries a lamp centred in the top girder and another in the bottom one.
        glowDot(cr, x + beam / 2, region.y + beam / 2 + 1, beam, fromHex(0xffd040), 0.9);
        glowDot(cr, x + beam / 2, region.y + region.h - beam / 2 - 1, beam, fromHex(0xffd040), 0.9);
    }
}
