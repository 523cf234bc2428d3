#pragma once

#include "Base/Shp/ShpCoord.h"

// Where the ears are: the point against which positional sound effects are
// attenuated. Facing and up are kept for callers; the attenuation uses only
// the position.
class SndListener {
public:
    SndListener();
    virtual ~SndListener() = default;

    void setPosition(const ShpCoord& point) { position = point; }
    const ShpCoord& getPosition() const { return position; }
    void setOrientation(const ShpCoord& newFacing, const ShpCoord& newUp);
    void getOrientation(ShpCoord* outFacing, ShpCoord* outUp) const;

private:
    ShpCoord position;
    ShpCoord facing;
    ShpCoord up;
};
