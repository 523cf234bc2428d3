#pragma once

#include <vector>

// The hull values below which a ship shows its next damage picture, from
// the highest down to the lowest in equal steps (200, 184, ... 40).
inline std::vector<int> steppedHullLimits(int highest, int step, int lowest) {
    std::vector<int> limits;
    for (int limit = highest; limit >= lowest; limit -= step) {
        limits.push_back(limit);
    }
    return limits;
}
