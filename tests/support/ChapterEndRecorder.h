#pragma once

#include <array>
#include <vector>

#include "Game/PlayArea/ChapterListener.h"

class Sector;

// Stands in for the in-game screen as the listener of a play area: notes
// every call, in order, with the won chapter's counters and whether the
// play area's alarm was still sounding at the moment of the call.
class ChapterEndRecorder : public ChapterListener {
public:
    enum class End { Won, PlayerLost, Failed };
    struct Call {
        End end;
        bool alarmSounding;
        // points, multiplier, shots, hits, armour, capacity, shield, times hit
        std::array<int, 8> results;
    };

    // The play area whose alarm is looked at during a call.
    void watch(const Sector* sector) { watched = sector; }

    void onChapterWon(const ChapterCounters& counters, int multiplier) override;
    void onPlayerLost() override;
    void onChapterFailed() override;

    std::vector<Call> calls;

private:
    void note(End end, const std::array<int, 8>& results);

    const Sector* watched = nullptr;  // not owned
};
