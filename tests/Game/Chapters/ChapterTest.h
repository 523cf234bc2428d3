#pragma once

#include <memory>

#include "support/PlayAreaTest.h"

// A chapter built as the in-game screen starts it: a new player of the
// difficulty and a new play area for the chapter, in place of the empty one
// the play-area fixture starts with.
class ChapterTest : public PlayAreaTest {
protected:
    void build(int chapter, Difficulty difficulty,
               Sector::Content content = Sector::Content::Chapter) {
        sector.reset();
        player = std::make_unique<Player>(nullptr, difficulty);
        sector =
            std::make_unique<Sector>(nullptr, &ends, player.get(), difficulty, chapter, content);
        ends.watch(sector.get());
    }
};
