#pragma once

#include <vector>

#include "Base/Shp/ShpCoord.h"
#include "Game/Ships/HullOffset.h"

class Ship;

// The ship's half of the break-up of a big ship whose hull is gone: it stays
// in play while the play area sets off a series of blasts at points of its
// hull, 250 ms apart, and removes it once the series is done. Each frame,
// after the ship's update, the play area asks armDeathBlast; when that says
// yes it starts a blast at getDeathBlastPoint, and when isDeathSequenceDone
// then says yes it removes the ship with two large explosions, one at its
// centre and one at its focus point.
//
// The ship's update counts the armed blast down with countDownDeathBlast
// while its hull is gone; each time the countdown runs out (reaches 0) the
// series steps on to the next hull point.
class WreckSequence {
public:
    static constexpr int kBlastIntervalMs = 250;

    virtual ~WreckSequence() = default;
    WreckSequence(const WreckSequence&) = delete;
    WreckSequence& operator=(const WreckSequence&) = delete;

    // When no blast is counting down: places the blast point for the
    // present step on the hull as it lies now, arms the next blast and
    // returns true; otherwise changes nothing and returns false.
    bool armDeathBlast();
    bool isDeathSequenceDone() const { return blastCount >= blastsInSequence; }
    // Where the blast armed last goes off.
    const ShpCoord& getDeathBlastPoint() const { return blastPoint; }
    // The steps taken so far.
    int getDeathBlastCount() const { return blastCount; }

protected:
    // The wreck is the ship this sequence belongs to. The blast points by
    // step: a step past the table keeps the point of the last one.
    WreckSequence(const Ship& wreck, const std::vector<HullOffset>& blastPoints,
                  int blastsInSequence);

    // One frame of the countdown while the hull is gone.
    void countDownDeathBlast(int ms);

private:
    const Ship& wreck;                            // the ship that is this sequence
    const std::vector<HullOffset>& blastOffsets;  // the class's table
    int blastsInSequence;
    int blastTimerMs = 0;
    int blastCount = 0;
    ShpCoord blastPoint;
};
