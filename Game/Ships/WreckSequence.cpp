#include "Game/Ships/WreckSequence.h"

#include "Game/PlayAreaCore/Angles.h"
#include "Game/Ships/Ship.h"

WreckSequence::WreckSequence(const Ship& wreck, const std::vector<HullOffset>& blastPoints,
                             int blastsInSequence)
    : wreck(wreck), blastOffsets(blastPoints), blastsInSequence(blastsInSequence) {}

bool WreckSequence::armDeathBlast() {
    if (blastTimerMs != 0) {
        return false;
    }
    if (blastCount < static_cast<int>(blastOffsets.size())) {
        const HullOffset& offset = blastOffsets[static_cast<size_t>(blastCount)];
        blastPoint = offsetAlongHeading(wreck.getGraphicCoord(), wreck.getHeading(), offset.ahead,
                                        offset.left);
    }
    blastTimerMs = kBlastIntervalMs;
    return true;
}

void WreckSequence::countDownDeathBlast(int ms) {
    blastTimerMs -= ms;
    // Reaching 0 is running out: a countdown that stopped there would be
    // armed again at the same step, for ever with frames that divide it.
    if (blastTimerMs <= 0) {
        blastTimerMs = 0;
        ++blastCount;
    }
}
