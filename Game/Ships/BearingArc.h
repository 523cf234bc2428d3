#pragma once

// A closed range of bearings in [0, 360), counter-clockwise from fromDeg to
// toDeg; one that passes through 0 has fromDeg above toDeg.
struct BearingArc {
    double fromDeg;
    double toDeg;

    bool holds(double bearingDeg) const {
        if (fromDeg <= toDeg) {
            return fromDeg <= bearingDeg && bearingDeg <= toDeg;
        }
        return fromDeg <= bearingDeg || bearingDeg <= toDeg;
    }
};
