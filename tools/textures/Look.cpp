/*
 * Draws glows by stroking the current path again and again at shrinking widths and faint alpha,
 * keeping the path each time.
 */
#include "Look.h"

void haloAround(cairo_t* cr, Colour colour, double width, double alpha) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The strokes run from 2*width down to width/3, each at alpha/6, so the alpha piles up nearest
    // the path.
    for (int i = 6; i >= 1; --i) {
        cairo_set_line_width(cr, width * i / 6 * 2);
        setColour(cr, colour, alpha / 6);
        cairo_stroke_preserve(cr);
    }
}

void litGlow(cairo_t* cr, double width) {
    haloAround(cr, kGlow, width, 1.6);
    haloAround(cr, kHotGlow, width * 0.45, 1.2);
}

void innerGlow(cairo_t* cr, double width) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    haloAround(cr, kHotGlow, width, 1.1);
    cairo_restore(cr);
}
