// A chapter played as a player plays it: the application's own event pump
// takes pushed mouse and key events to the in-game screen, frame after
// frame, from the chapter page through the briefing, the flight, the
// success story and the results back to the page.

#include <SDL.h>
#include <gtest/gtest.h>

#include "Base/Gph/GphWindow.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/Campaign/ScoreWindow.h"
#include "Game/PlayArea/Asteroid.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/SectorMap.h"
#include "GameWindowBench.h"
#include "support/SdlEvents.h"

namespace {

// The centres of chapter 1's and chapter 2's buttons in window pixels,
// counted from the top-left corner as the mouse reports them.
const int kChapter1X = 122;
const int kChapter2X = 307;
const int kFirstRowY = 175;
// Enough frames for any stage of the chapter; a stage that takes longer
// is a failure.
const int kMostFrames = 1000;
// A small rock this far ahead of the ship's nose.
const int kRockAhead = 70;

class GameWindowPlayTest : public GameWindowTest {
protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        app()->setCurrentWindow(game.get());
    }

    // One pass of the application: the events, then the frame.
    void frame() {
        app()->processEvents();
        game->update(kFrameMs);
        window->clear();
        game->draw();
    }
    void click(int x, int y) {
        SdlEvents::push(SdlEvents::motion(x, y));
        SdlEvents::push(SdlEvents::mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y));
        SdlEvents::push(SdlEvents::mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y));
        frame();
    }
    void key(Uint8 type, int symbol) { SdlEvents::push(SdlEvents::key(type, symbol, 0)); }
    // Enter, once a frame, until the screen leaves the state.
    void pressEnterThrough(const std::string& stage) {
        for (int frames = 0; frames < kMostFrames && state() == stage; ++frames) {
            key(SDL_KEYDOWN, SDLK_RETURN);
            key(SDL_KEYUP, SDLK_RETURN);
            frame();
        }
        ASSERT_NE(state(), stage);
    }
    // The chapter's objective placed by hand: one small rock straight ahead.
    void placeRockAhead() {
        Sector* sector = game->getSector();
        const Player* ship = game->getPlayer();
        Asteroid* rock =
            Asteroid::createDrifting(sector, ship, static_cast<int>(ship->getX()) + kRockAhead,
                                     static_cast<int>(ship->getY()), Asteroid::kSmall, nullptr);
        sector->getAsteroids().push_back(rock);
        sector->getSectorMap().addAsteroid(rock);
    }
};

TEST_F(GameWindowPlayTest, ChapterOneIsPlayedFromItsPageToAMedalAndOpensChapterTwo) {
    frame();
    click(kChapter2X, kFirstRowY);
    ASSERT_EQ(state(), "page") << "chapter 2 opens only after chapter 1";
    click(kChapter1X, kFirstRowY);
    ASSERT_EQ(state(), "briefing");
    EXPECT_EQ(game->getChapter(), 1);
    EXPECT_FALSE(window->isCursorShown());
    placeRockAhead();
    pressEnterThrough("briefing");
    ASSERT_EQ(state(), "flight");

    // Fire at the rock until it breaks and the win is counted down.
    key(SDL_KEYDOWN, SDLK_SPACE);
    for (int frames = 0; frames < kMostFrames && state() == "flight"; ++frames) {
        frame();
    }
    key(SDL_KEYUP, SDLK_SPACE);
    ASSERT_EQ(state(), "success");
    EXPECT_TRUE(game->getSector()->getAsteroids().empty());
    EXPECT_GT(game->getSector()->getHits(), 0);
    EXPECT_EQ(host.calls.back(), "accomplished music");

    pressEnterThrough("success");
    ASSERT_EQ(state(), "results");
    const int total = game->getScoreWindow()->getChapterTotal();
    const MedalKind medal = game->getScoreWindow()->getMedal();
    EXPECT_GT(total, 0);
    EXPECT_NE(medal, MedalKind::None);
    pressEnterThrough("results");
    ASSERT_EQ(state(), "page");
    EXPECT_TRUE(window->isCursorShown());
    EXPECT_EQ(game->getPageWindow(1)->getRecord().medals[0], medal);
    EXPECT_EQ(game->getPageWindow(1)->getRecord().scores[0], total);
    EXPECT_EQ(game->getPlayer()->getScore(), total);

    frame();
    EXPECT_FALSE(game->hasRetiredSector());
    click(kChapter2X, kFirstRowY);
    EXPECT_EQ(state(), "briefing");
    EXPECT_EQ(game->getChapter(), 2);
}

}  // namespace
