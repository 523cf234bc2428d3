#pragma once

#include "Game/Campaign/MedalKind.h"

class MissionWindow;

// What the in-game screen offers the windows it owns between and around
// chapters: a chapter page starts a chapter or turns the page, a story
// dialogue reports that it has shown its last message, and the results
// screen hands over a won chapter's total and medal. Each call may change
// the screen's whole state; the caller touches nothing of its own after it.
class CampaignFlow {
public:
    virtual ~CampaignFlow() = default;

    // The campaign-wide chapter number, 1 to 48.
    virtual void startChapter(int chapter) = 0;
    virtual void nextPage() = 0;
    virtual void previousPage() = 0;
    // The dialogue was advanced with no message left to show.
    virtual void onMissionWindowClosed(MissionWindow* dialogue) = 0;
    // The results screen was acknowledged.
    virtual void onChapterScored(int chapterTotal, MedalKind medal) = 0;
};
