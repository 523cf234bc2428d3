#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Game/Chapters/ChapterBuilder.h"
#include "Game/Chapters/ChapterPlans.h"
#include "support/PlayAreaTest.h"

// A chapter built as the in-game screen starts it: a new player of the
// difficulty and a new play area for the chapter, in place of the empty one
// the play-area fixture starts with.
class ChapterTest : public PlayAreaTest {
protected:
    // What goes into the new play area: the chapter's content, or only the
    // chapter's rules (its size among them) and the player at the centre,
    // for a scene built by hand.
    enum class Content { Chapter, PlayerOnly };

    void build(int chapter, Difficulty difficulty, Content content = Content::Chapter) {
        sector.reset();
        player = std::make_unique<Player>(nullptr, difficulty);
        sector = std::make_unique<Sector>(nullptr, &ends, player.get(), difficulty, chapter);
        if (content == Content::Chapter) {
            buildChapter(*sector);
        } else {
            const ChapterPlan* plan = findChapterPlan(chapter);
            ASSERT_NE(plan, nullptr);
            ChapterBuilder(*sector).applyRules(*plan);
        }
        ends.watch(sector.get());
    }
};
