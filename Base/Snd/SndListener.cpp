/*
 * Starts the listener at the origin, facing along negative z with y upward.
 */
#include "Base/Snd/SndListener.h"

SndListener::SndListener() : position(0, 0, 0), facing(0, 0, -1), up(0, 1, 0) {}

void SndListener::setOrientation(const ShpCoord& newFacing, const ShpCoord& newUp) {
    facing = newFacing;
    up = newUp;
}

void SndListener::getOrientation(ShpCoord* outFacing, ShpCoord* outUp) const {
    *outFacing = facing;
    *outUp = up;
}
