#pragma once

#include <memory>

#include "Game/Chapters/ChapterBuilder.h"
#include "support/PlayAreaTest.h"

// A chapter built as the in-game screen starts it: a new player of the
// difficulty and a new play area for the chapter, in place of the empty one
// the play-area fixture starts with.
class ChapterTest : public PlayAreaTest {
protected:
    // What goes into the new play area: the chapter's content, or only the
    // player at the centre, for a scene built by hand.
    enum class Content { Chapter, PlayerOnly };

    void build(int chapter, Difficulty difficulty, Content content = Content::Chapter) {
        sector.reset();
        player = std::make_unique<Player>(nullptr, difficulty);
        sector = std::make_unique<Sector>(nullptr, &ends, player.get(), difficulty, chapter);
        if (content == Content::Chapter) {
            buildChapter(*sector);
        }
        ends.watch(sector.get());
    }
};
