#pragma once

#include <cstdint>

#include "Canvas.h"

// Battle damage on a drawn ship: scorch marks, cracks, holes, broken plates
// and sparks, placed on the hull inside `region`. The marks come from the
// seed in a fixed order and `level` (0 to 1) says how many of them show, so
// each frame of a ship holds the marks of the frames before it.
void applyDamage(Canvas& canvas, const Box& region, double level, std::uint32_t seed);
