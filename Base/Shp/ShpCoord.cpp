#include "Base/Shp/ShpCoord.h"

#include <cmath>

double ShpCoord::distance(const ShpCoord& other) const {
    const double dx = x - other.x;
    const double dy = y - other.y;
    const double dz = z - other.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
