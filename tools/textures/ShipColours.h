#pragma once

#include "Paint.h"

// The house colours of the two sides: white and blue earth hulls with cyan
// lights, green and purple alien hulls with red lights and magenta engines.
inline const Colour kEarthWhite = fromHex(0xeef1f6);
inline const Colour kEarthGrey = fromHex(0xaeb6c2);
inline const Colour kEarthBlue = fromHex(0x2f6fe0);
inline const Colour kCyan = fromHex(0x50f0ff);
inline const Colour kGlass = fromHex(0x3aa0ff);
inline const Colour kAlienGreen = fromHex(0x3fae4a);
inline const Colour kAlienDarkGreen = fromHex(0x2a7a45);
inline const Colour kAlienPurple = fromHex(0x7b3fb0);
inline const Colour kAlienDarkPurple = fromHex(0x4d2a7a);
inline const Colour kAlienRed = fromHex(0xff2a3a);
inline const Colour kMagenta = fromHex(0xff3ad8);
inline const Colour kAlienGlass = fromHex(0xd040ff);
