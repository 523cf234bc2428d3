/*
 * Finds where a ship's target lies: the nearest hostile the play area reports, else the fallback,
 * measured at its wrapped image nearest the ship, as an offset and a bearing.
 */
#include "Game/Ships/TargetSighting.h"

#include <cmath>

#include "Game/PlayAreaCore/Angles.h"
#include "Game/PlayAreaCore/PlayAreaView.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "Game/Ships/Ship.h"

bool TargetSighting::isWithin(double reachX, double reachY) const {
    // Strict on both axes, so a target exactly reachX away along x is out of reach.
    return std::fabs(dx) < reachX && std::fabs(dy) < reachY;
}

TargetSighting sightNearestHostile(const Ship& ship, const PlayAreaView& playArea,
                                   const Sprite& fallback) {
    double distance = 0;
    const Sprite* found = playArea.findNearestHostile(&ship, distance);
    const Sprite& target = found != nullptr ? *found : fallback;
    ShpCoord image;
    // The target's image nearest the ship across the wrap, so the offset never spans the long way
    // round.
    playArea.getWrap().offset(ship.getGraphicCoord(), target.getGraphicCoord(), image);
    const double dx = image.getX() - ship.getX();
    const double dy = image.getY() - ship.getY();
    return {dx, dy, bearingDeg(dx, dy)};
}
