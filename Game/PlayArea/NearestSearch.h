#pragma once

#include <cmath>

#include "Base/Shp/ShpCoord.h"
#include "Game/PlayArea/Angles.h"
#include "Game/PlayArea/WorldWrap.h"

// The nearest of the candidates offered, by the squared distance from a
// point to each candidate's image nearest it. The search starts from a
// bound of just over 5000 units, and only a strictly nearer candidate
// replaces the one found, so the earlier candidate wins a tie.
template <typename Candidate>
class NearestSearch {
public:
    static constexpr double kBoundSquared = 25000001;

    explicit NearestSearch(const ShpCoord& from)
        : fromX(from.getX()), fromY(from.getY()), extent(getPlayAreaExtent()) {}

    // A candidate standing at the position.
    void consider(Candidate* candidate, const ShpCoord& position) {
        const double dx =
            nearestOnAxis(fromX, position.getX(), extent.width, extent.halfWidth) - fromX;
        const double dy =
            nearestOnAxis(fromY, position.getY(), extent.height, extent.halfHeight) - fromY;
        const double squared = dx * dx + dy * dy;
        if (squared < bestSquared) {
            bestSquared = squared;
            found = candidate;
            foundDx = dx;
            foundDy = dy;
        }
    }
    // A sprite candidate, at its graphic's centre.
    void consider(Candidate* candidate) { consider(candidate, candidate->getGraphicCoord()); }
    // Drops what was found and starts again from the bound.
    void forget() {
        found = nullptr;
        bestSquared = kBoundSquared;
    }
    // The candidate found or null, with the square root of the best squared
    // distance (just over 5000 when nothing was found).
    Candidate* result(double& distance) const {
        distance = std::sqrt(bestSquared);
        return found;
    }
    // The candidate found or null; its bearing from the point is written
    // only when there is one.
    Candidate* resultWithBearing(double& bearing) const {
        if (found != nullptr) {
            bearing = bearingDeg(foundDx, foundDy);
        }
        return found;
    }

private:
    double fromX;
    double fromY;
    const PlayAreaExtent& extent;
    Candidate* found = nullptr;
    double bestSquared = kBoundSquared;
    double foundDx = 0;
    double foundDy = 0;
};
