#pragma once

#include <cstdlib>
#include <memory>

#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/WorldWrap.h"
#include "support/ChapterEndRecorder.h"
#include "support/DrawingTest.h"

// A chapter built as the in-game screen starts it: a new player of the
// difficulty and a new play area for the chapter, under the test window,
// with the explosion pools made and rand() seeded.
class ChapterTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        std::srand(1);
        Explosion::initPools();
    }

    void TearDown() override {
        sector.reset();
        player.reset();
        Explosion::freePools();
        setPlayAreaExtent({5000, 5000, 2500, 2500});
    }

    void build(int chapter, int difficulty, Sector::Content content = Sector::Content::Chapter) {
        sector.reset();
        player = std::make_unique<Player>(nullptr, difficulty);
        sector =
            std::make_unique<Sector>(nullptr, &ends, player.get(), difficulty, chapter, content);
        ends.watch(sector.get());
    }

    // One frame as the in-game screen runs it: the player, then the play area.
    void frame(int ms) {
        player->update(ms, ms / 1000.0);
        sector->update(ms, ms / 1000.0);
    }

    ChapterEndRecorder ends;
    std::unique_ptr<Player> player;
    std::unique_ptr<Sector> sector;
};
