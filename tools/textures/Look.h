#pragma once

#include <cairo.h>

#include "Paint.h"

// The shared look of the menus, dialogs and chapter pages: dark ink, pale
// blue edges, a cyan glow for whatever lies under the pointer.
inline const Colour kInk = fromHex(0x04081a);
inline const Colour kEdge = fromHex(0x70b0ff);
inline const Colour kLitEdge = fromHex(0xf0ffff);
inline const Colour kGlow = fromHex(0x40d8ff);
inline const Colour kHotGlow = fromHex(0xb0f4ff);

inline const Lettering kCaption{fromHex(0xe8f0ff), fromHex(0x9ac0f0), kInk, 1.2};
inline const Lettering kLitCaption{Colour{1, 1, 1}, fromHex(0xd0f8ff), kInk, 1.2};

// A glowing halo around the current path, built from widening strokes; the
// path is kept.
void haloAround(cairo_t* cr, Colour colour, double width, double alpha);

// The glow of a face under the pointer: a wide soft halo with a hot core
// hugging the current path.
void litGlow(cairo_t* cr, double width);

// A bright band just inside the current path, as if the face were lit
// from within; the path itself is kept.
void innerGlow(cairo_t* cr, double width);
