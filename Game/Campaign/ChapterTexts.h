#pragma once

#include <array>
#include <vector>

#include "Game/PlayArea/ChapterNumbers.h"
#include "Game/PlayAreaCore/Difficulty.h"

class MissionWindow;

// The campaign's story as Jax, aboard the pilot's ship, tells it: for every
// chapter the briefing shown before play and the messages shown when it is
// won, and for a few chapters a tip shown when it is lost. Only chapter 3
// tells its story differently by difficulty: one mothership on easy, two
// otherwise.
class ChapterTexts {
public:
    enum class Dialogue { Briefing, Success, Failure };
    // The eight lines of one message, top to bottom; "" leaves a line blank.
    using Lines = std::array<const char*, 8>;

    static constexpr int kFirstChapter = ::kFirstChapter;
    static constexpr int kLastChapter = ::kLastChapter;
    // The portrait frame every message of the story shows.
    static constexpr int kPortraitFrame = 0;

    // One dialogue's messages of a chapter at a difficulty, in the order
    // they are shown; none for a chapter outside 1 to 48.
    static std::vector<const Lines*> messages(int chapter, Difficulty difficulty,
                                              Dialogue dialogue);
    // Empties the three dialogues and queues the chapter's messages in them.
    // The success and failure dialogues are then locked, so that a key still
    // hammered from the fight does not skip their first message; the
    // briefing never is.
    static void fill(int chapter, Difficulty difficulty, MissionWindow* briefing,
                     MissionWindow* success, MissionWindow* failure);
};
