#pragma once

class PlayAreaView;
class Ship;
class Sprite;

// Where a ship's target lies in this frame: the offset of the target's image
// nearest the ship from the ship's position, and its bearing (90 straight
// up, 270 straight down).
struct TargetSighting {
    double dx;
    double dy;
    double bearingDeg;

    // Strictly within reachX along x and reachY along y of the ship.
    bool isWithin(double reachX, double reachY) const;
};

// The sighting of the nearest hostile the sector finds for the ship, or of
// the fallback (the player) when it finds none.
TargetSighting sightNearestHostile(const Ship& ship, const PlayAreaView& playArea,
                                   const Sprite& fallback);
