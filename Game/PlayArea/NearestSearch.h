#pragma once

#include <cmath>

#include "Base/Shp/ShpCoord.h"
#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/WorldWrap.h"

// The nearest of the candidates offered, by the squared distance from a
// point to each candidate's image in the play area nearest it. The search
// starts from a bound of just over 5000 units, and only a strictly nearer
// candidate replaces the one found, so the earlier candidate wins a tie.
template <typename Candidate>
class NearestSearch {
public:
    static constexpr double kBoundSquared = 25000001;

    NearestSearch(const WorldWrap& wrap, const ShpCoord& from)
        : wrap(wrap), fromX(from.getX()), fromY(from.getY()) {}

    // A candidate standing at the position.
    void consider(Candidate* candidate, const ShpCoord& position) {
        double dx = 0;
        double dy = 0;
        const double squared = offsetTo(position, dx, dy);
        if (squared < bestSquared) {
            bestSquared = squared;
            found = candidate;
            foundDx = dx;
            foundDy = dy;
        }
    }
    // A sprite candidate, at its graphic's centre.
    void consider(Candidate* candidate) { consider(candidate, candidate->getGraphicCoord()); }
    // The squared distance from the point to the image of the position
    // nearest it, as a candidate there would be weighed.
    double squaredDistanceTo(const ShpCoord& position) const {
        double dx = 0;
        double dy = 0;
        return offsetTo(position, dx, dy);
    }
    // The squared distance of the candidate found, or the bound.
    double foundSquared() const { return bestSquared; }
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
    // The offset from the point to the image of the position nearest it,
    // and its length squared.
    double offsetTo(const ShpCoord& position, double& dx, double& dy) const {
        dx = wrap.nearestX(fromX, position.getX()) - fromX;
        dy = wrap.nearestY(fromY, position.getY()) - fromY;
        return dx * dx + dy * dy;
    }

    const WorldWrap& wrap;
    double fromX;
    double fromY;
    Candidate* found = nullptr;
    double bestSquared = kBoundSquared;
    double foundDx = 0;
    double foundDy = 0;
};
