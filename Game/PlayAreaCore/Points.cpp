/*
 * Adds in 64-bit arithmetic, then clamps: INT_MAX plus 5 stays INT_MAX.
 */
#include "Game/PlayAreaCore/Points.h"

#include <algorithm>
#include <climits>

namespace Points {

int add(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace Points
