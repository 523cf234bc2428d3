// The whole program with its real in-game screen: the main menu's play
// button into the game and Esc back, a game saved when the window is closed
// and taken up again, continuing a game, and the end of the campaign entered
// in the high scores.

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "FrontEndTest.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/MissionWindow.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/Campaign/Profile.h"
#include "Game/Campaign/Score.h"
#include "Game/FrontEnd/HighScoreWindow.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Player.h"
#include "support/SdlEvents.h"

namespace {

// The main menu's play button and chapter 1's button, in screen units.
const double kPlayX = 577;
const double kPlayY = 360;
const double kChapter1X = 122.5;
const double kChapter1Y = 425;
const int kFrameMs = 30;
// More presses than any briefing has messages.
const int kMostPresses = 20;

class GameEdgesTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        start(GameScreenKind::Real);
        press(SDLK_SPACE);
        ASSERT_EQ(currentScreen(), "main menu");
    }

    // The main menu's play button; the in-game screen when it is shown.
    GameWindow* play() {
        click(kPlayX, kPlayY);
        frame();
        return screen<GameWindow>();
    }
    // Chapter 1 from its page, its briefing read to the end.
    void flyChapter1(GameWindow* game) {
        click(kChapter1X, kChapter1Y);
        ASSERT_NE(game->getSector(), nullptr);
        for (int presses = 0; presses < kMostPresses && game->getBriefingWindow()->isVisible();
             ++presses) {
            press(SDLK_RETURN);
        }
        ASSERT_FALSE(game->getBriefingWindow()->isVisible());
    }
    ShpCoord camera() const { return *app->getWindow()->getCamera()->getPosition(); }
};

TEST_F(GameEdgesTest, PlayEntersTheGameAndEscLeavesItWhereItStood) {
    GameWindow* game = play();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isGameInProgress());
    EXPECT_EQ(game->getPage(), 1);
    EXPECT_EQ(game->getProfile(), app->getProfile());

    // Between chapters Esc shows the main menu, and play comes back.
    press(SDLK_ESCAPE);
    EXPECT_EQ(currentScreen(), "main menu");
    EXPECT_EQ(play(), game);

    flyChapter1(game);
    game->getPlayer()->setPosition(1100, 1300, -10);
    game->update(kFrameMs);
    const ShpCoord flying = camera();
    press(SDLK_ESCAPE);
    EXPECT_EQ(currentScreen(), "main menu");
    EXPECT_TRUE(game->isPaused());
    EXPECT_EQ(camera(), ShpCoord(400, 300, 0));
    EXPECT_EQ(play(), game);
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(camera(), flying);
    EXPECT_NE(game->getSector(), nullptr) << "the same chapter goes on";
}

TEST_F(GameEdgesTest, ClosingTheWindowSavesTheGameAndPlayTakesItUpAgain) {
    GameWindow* game = play();
    ASSERT_NE(game, nullptr);
    game->getPageWindow(1)->setChapterResult(1, 3120, MedalKind::Gold);
    game->getPlayer()->setScore(3120);
    flyChapter1(game);

    SdlEvents::push(SdlEvents::quit());
    EXPECT_EQ(app->run(), 0);
    stop();
    ASSERT_TRUE(std::filesystem::exists(userFile("save0.dat")));

    SDL_Quit();
    start(GameScreenKind::Real);
    press(SDLK_SPACE);
    game = play();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(log.contains("Saved game file read. Resuming game..."));
    EXPECT_EQ(game->getSector(), nullptr) << "taken up on its page";
    EXPECT_EQ(game->getPlayer()->getScore(), 3120);
    EXPECT_EQ(game->getPageWindow(1)->getRecord().medals[0], MedalKind::Gold);
}

TEST_F(GameEdgesTest, TheEndOfTheCampaignIsEnteredInTheHighScores) {
    GameWindow* game = play();
    ASSERT_NE(game, nullptr);
    game->getPageWindow(6)->setChapterResult(48, 99000, MedalKind::Gold);
    game->getPlayer()->setScore(99000);
    for (int page = 1; page <= GameWindow::kPageCount; ++page) {
        game->nextPage();
    }
    EXPECT_EQ(currentScreen(), "high scores");
    const HighScoreWindow* table = screen<HighScoreWindow>();
    ASSERT_NE(table, nullptr);
    bool entered = false;
    for (const Score* row : table->getTable().shownRows()) {
        entered = entered || (row->name == app->getProfile()->getName() && row->points == 99000 &&
                              row->goldMedals == 1);
    }
    EXPECT_TRUE(entered);

    press(SDLK_ESCAPE);
    EXPECT_EQ(currentScreen(), "main menu");
    EXPECT_FALSE(app->isGameInProgress()) << "the finished game is dropped";
}

// What the player's saved game holds before the game is continued.
enum class SavedGame { None, OnPage2, Damaged };

struct ContinueCase {
    const char* name;
    SavedGame saved;
    // Then a game is played a page on and left for the main menu.
    bool played;
    // Afterwards; the page is the one the game screen shows.
    const char* screen;
    bool inProgress;
    int page;
};

void PrintTo(const ContinueCase& c, std::ostream* out) {
    *out << c.name;
}

const ContinueCase kContinueCases[] = {
    {"GameInProgressIsResumedWithoutReadingTheSavedGame", SavedGame::OnPage2, true, "game", true,
     3},
    {"SavedGameIsTakenUp", SavedGame::OnPage2, false, "game", true, 2},
    {"WithoutASavedGameNothingStarts", SavedGame::None, false, "main menu", false, 0},
    {"DamagedSavedGameIsSetAsideAndNothingStarts", SavedGame::Damaged, false, "main menu", false,
     0},
};

class ContinueGameTest : public GameEdgesTest, public ::testing::WithParamInterface<ContinueCase> {
protected:
    // A game saved on page 2, then dropped.
    void saveGameOnPage2() {
        GameWindow* game = play();
        ASSERT_NE(game, nullptr);
        game->nextPage();
        ASSERT_EQ(game->saveGame(app->getProfile()), 0);
        game->discardGame();
        app->showMainMenu();
    }
    std::string savePath() const { return userFile("save0.dat"); }
};

TEST_P(ContinueGameTest, ContinuesOnlyAGameThatExists) {
    const ContinueCase& c = GetParam();
    switch (c.saved) {
        case SavedGame::None:
            break;
        case SavedGame::OnPage2:
            saveGameOnPage2();
            break;
        case SavedGame::Damaged:
            std::ofstream(savePath(), std::ios::binary) << "<PAGE> two\n";
            break;
    }
    if (c.played) {
        GameWindow* game = play();
        ASSERT_NE(game, nullptr);
        game->nextPage();
        press(SDLK_ESCAPE);
    }
    ASSERT_EQ(currentScreen(), "main menu");
    const std::string savedBefore = fileBytes(savePath());
    const int readsBefore = log.count("Reading save game file: ");

    app->continueGame();
    frame();
    EXPECT_EQ(currentScreen(), c.screen);
    EXPECT_EQ(app->isGameInProgress(), c.inProgress);
    if (const GameWindow* game = screen<GameWindow>()) {
        EXPECT_EQ(game->getPage(), c.page);
        EXPECT_EQ(game->getProfile(), app->getProfile());
    }
    const bool read = c.saved != SavedGame::None && !c.played;
    EXPECT_EQ(log.count("Reading save game file: "), readsBefore + (read ? 1 : 0));
    EXPECT_EQ(log.contains("Save game file is damaged"), c.saved == SavedGame::Damaged);
    if (c.saved == SavedGame::Damaged) {
        EXPECT_EQ(fileBytes(savePath() + ".damaged"), savedBefore) << "set aside whole";
        EXPECT_FALSE(std::filesystem::exists(savePath()));
    } else {
        EXPECT_EQ(fileBytes(savePath()), savedBefore) << "the saved game is only read";
        EXPECT_EQ(std::filesystem::exists(savePath()), c.saved != SavedGame::None);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ContinueGameTest, ::testing::ValuesIn(kContinueCases),
                         [](const ::testing::TestParamInfo<ContinueCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
