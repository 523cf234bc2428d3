#pragma once

#include "Game/Campaign/MedalKind.h"
#include "Game/PlayArea/ChapterCounters.h"

// What a won chapter earns: four bonuses from the play area's counters, the
// chapter total and a medal. The medal weighs only the bonuses: the points
// (already raised by any score multiplier) count in the total alone.
struct ChapterScore {
    // The counters of the play area at the moment the chapter is won.
    using Counters = ChapterCounters;

    explicit ChapterScore(const Counters& counters);

    double accuracyRatio;  // hits per shot; 0 without a shot, above 1 when hits outnumber shots
    double healthRatio;    // armour of the maximum armour
    double shieldRatio;    // shield points of the maximum armour
    int accuracyBonus;
    int healthBonus;
    int shieldBonus;
    int safetyBonus;
    int total;
    MedalKind medal;  // never None: a won chapter always earns a medal
};
