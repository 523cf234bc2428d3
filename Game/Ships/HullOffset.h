#pragma once

// A point of a ship's hull as its distances from the ship's centre: ahead
// along the heading (negative: astern) and to its left (negative: to its
// right).
struct HullOffset {
    double ahead;
    double left;
};
