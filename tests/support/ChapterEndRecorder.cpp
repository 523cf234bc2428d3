/*
 * Each listener callback goes through note, which appends one Call holding the kind of end, the
 * eight results (all zero for a loss or a failure, since {} value-initialises the array) and the
 * watched sector's alarm state.
 */
#include "support/ChapterEndRecorder.h"

#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/StatusPanel.h"

void ChapterEndRecorder::onChapterWon(const ChapterCounters& counters, int multiplier) {
    note(End::Won, {counters.points, multiplier, counters.shots, counters.hits, counters.armour,
                    counters.maxArmour, counters.shield, counters.timesHit});
}

void ChapterEndRecorder::onPlayerLost() {
    note(End::PlayerLost, {});
}

void ChapterEndRecorder::onChapterFailed() {
    note(End::Failed, {});
}

void ChapterEndRecorder::note(End end, const std::array<int, 8>& results) {
    // With no sector watched, alarmSounding is recorded as false.
    const bool sounding = watched != nullptr && watched->getStatusPanel().isAlarmSounding();
    calls.push_back({end, sounding, results});
}
