#pragma once

// The numbers of a ship class that a shared base builds the ship from: the
// values for Ship and the size.
struct ShipConstants {
    int points;
    int hull;
    double turnRateDegPerS;
    double maxSpeed;
    int fireIntervalMs;
    double length;
    double width;
};
