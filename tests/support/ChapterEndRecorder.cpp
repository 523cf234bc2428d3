#include "support/ChapterEndRecorder.h"

#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/StatusPanel.h"

void ChapterEndRecorder::onChapterWon(int points, int multiplier, int shots, int hits, int armour,
                                      int maxArmour, int shield, int timesHit) {
    note(End::Won, {points, multiplier, shots, hits, armour, maxArmour, shield, timesHit});
}

void ChapterEndRecorder::onPlayerLost() {
    note(End::PlayerLost, {});
}

void ChapterEndRecorder::onChapterFailed() {
    note(End::Failed, {});
}

void ChapterEndRecorder::note(End end, const std::array<int, 8>& results) {
    const bool sounding = watched != nullptr && watched->getStatusPanel().isAlarmSounding();
    calls.push_back({end, sounding, results});
}
