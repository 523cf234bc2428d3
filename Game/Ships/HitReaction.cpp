/*
 * Counts tumble time once the hull drops below the last known hull, then adopts the current hull
 * after more than 500 ms.
 */
#include "Game/Ships/HitReaction.h"

bool HitReaction::tumbles(int hull, int ms) {
    if (hull >= lastHull) {
        return false;
    }
    tumbledMs += ms;
    if (tumbledMs > kTumbleMs) {
        lastHull = hull;
        tumbledMs = 0;
    }
    return true;
}
