/*
 * Drives the campaign screen through its public calls and the fixture's helpers and checks what it
 * shows, keeps and calls on its host. The first group checks game state: a fresh screen, the order
 * of screens after each way a chapter ends, the page records and game score after a result, when
 * play areas are deleted, what a lost ship leaves behind, when the game is saved, the end of the
 * campaign, the chapter status, reset and profile changes. The second group draws into the 800 by
 * 600 test window and compares pixels against pictures drawn from the screen's own parts, or
 * against counts of loaded chapter pictures. The fixture's game is in progress at the start of
 * each test unless a test drops it.
 */
#include "Game/Campaign/GameWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Base/App/SpecialKey.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphImage.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Gph/GphWindow.h"
#include "Game/Campaign/ChapterTexts.h"
#include "Game/Campaign/MissionWindow.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/Campaign/ScoreWindow.h"
#include "Game/PlayArea/ChapterNumbers.h"
#include "Game/PlayArea/Powerup.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Player.h"
#include "GameWindowBench.h"

namespace {

// Chapter 1 tells a failure story; chapter 5 has none.
const int kWithFailureStory = 1;
// The sequence test asserts both choices against the chapter texts before it relies on them, so a
// change to the texts fails there first.
const int kWithoutFailureStory = 5;

// Only Normal difficulty's failure dialogue is asked; a chapter counts as having a failure story
// when that list is not empty.
bool hasFailureStory(int chapter) {
    return !ChapterTexts::messages(chapter, Difficulty::Normal, ChapterTexts::Dialogue::Failure)
                .empty();
}

// The four ends the sequence test drives: WonWithoutStory empties the success window's messages
// before the win, and the other three each call one fixture helper.
enum class End { Won, WonWithoutStory, ShipLost, Failed };

struct SequenceCase {
    const char* what;
    int chapter;
    End end;
    // The states from the start of the chapter until the page or a retry.
    std::vector<std::string> states;
    // The host's calls after the game is started, so only the chapter's own calls are compared.
    std::vector<std::string> calls;
};

TEST_F(GameWindowTest, FreshScreenHoldsNoGameUntilOneIsStarted) {
    // The fixture's screen is dropped first, so the one built here is the only screen on the
    // application and host.
    game.reset();
    GameWindow fresh(app(), &host);
    EXPECT_FALSE(fresh.isGameInProgress());
    EXPECT_EQ(fresh.getPlayer(), nullptr);
    EXPECT_EQ(fresh.getSector(), nullptr);
    EXPECT_EQ(fresh.getPage(), 1);
    EXPECT_EQ(fresh.getChapter(), 1);
    EXPECT_FALSE(fresh.isPaused());
    EXPECT_FALSE(fresh.getBriefingWindow()->isVisible());
    EXPECT_FALSE(fresh.getSuccessWindow()->isVisible());
    EXPECT_FALSE(fresh.getFailureWindow()->isVisible());
    EXPECT_FALSE(fresh.getScoreWindow()->isVisible());
    // One entry per control action, in action order; the loop compares all three arrays for each
    // action.
    const char keys[] = {0, 0, 0, 0, ' ', 'A', 'Q'};
    const int keyCodes[] = {4, 5, 6, 7, -1, -1, -1};
    const int joystickCodes[] = {0, 1, 2, 3, 4, -1, -1};
    for (int action = 0; action < kControlActionCount; ++action) {
        EXPECT_EQ(fresh.getBindings()[action].key, keys[action]) << action;
        EXPECT_EQ(fresh.getBindings()[action].keyCode, keyCodes[action]) << action;
        EXPECT_EQ(fresh.getBindings()[action].joystickCode, joystickCodes[action]) << action;
    }
    // The 77 must survive: with no frame time to report, the call returns false and leaves the
    // out-value as it was.
    unsigned minimum = 77;
    EXPECT_FALSE(fresh.getMinFrameTime(&minimum));
    EXPECT_EQ(minimum, 77u);

    // Set before newGame, so the check below shows that newGame passes the profile's difficulty to
    // the new ship.
    profile.setDifficulty(Difficulty::Hard);
    fresh.newGame(&profile);
    EXPECT_TRUE(fresh.isGameInProgress());
    ASSERT_NE(fresh.getPlayer(), nullptr);
    EXPECT_EQ(fresh.getPlayer()->getDifficulty(), Difficulty::Hard);
    EXPECT_EQ(fresh.getPlayer()->getScore(), 0);
    EXPECT_EQ(fresh.getProfile(), &profile);
}

TEST_F(GameWindowTest, ChapterEndsFollowTheirSequence) {
    ASSERT_TRUE(hasFailureStory(kWithFailureStory));
    ASSERT_FALSE(hasFailureStory(kWithoutFailureStory));
    const SequenceCase cases[] = {
        {"won, with a success story",
         1,
         End::Won,
         {"briefing", "flight", "success", "results", "page"},
         {"reset music", "accomplished music"}},
        {"won, without a success story",
         1,
         End::WonWithoutStory,
         {"briefing", "flight", "results", "page"},
         {"reset music"}},
        {"the last chapter won",
         kLastChapter,
         End::Won,
         {"briefing", "flight", "success", "results", "page"},
         {"reset music", "ending music"}},
        {"ship lost, with a failure story",
         kWithFailureStory,
         End::ShipLost,
         {"briefing", "flight", "failure", "briefing"},
         {"reset music", "reset music"}},
        {"ship lost, without a failure story",
         kWithoutFailureStory,
         End::ShipLost,
         {"briefing", "flight", "briefing"},
         {"reset music", "reset music"}},
        {"objective failed, with a failure story",
         kWithFailureStory,
         End::Failed,
         {"briefing", "flight", "failure", "briefing"},
         {"reset music", "reset music"}},
        {"objective failed, without a failure story",
         kWithoutFailureStory,
         End::Failed,
         {"briefing", "flight", "briefing"},
         {"reset music", "reset music"}},
    };
    // Each case runs on a new screen and a new game so no earlier chapter's state, music or retry
    // carries over.
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.what);
        game.reset();
        game = std::make_unique<GameWindow>(app(), &host);
        game->newGame(&profile);
        // Cleared after newGame, so the expected calls start with the chapter's own music reset.
        host.calls.clear();
        std::vector<std::string> states;
        game->startChapter(c.chapter);
        states.push_back(state());
        acknowledge();
        states.push_back(state());
        // Kept to show that a retry builds another play area; a page at the end skips this check.
        const Sector* firstAttempt = game->getSector();
        switch (c.end) {
            case End::Won:
                winChapter();
                break;
            case End::WonWithoutStory:
                game->getSuccessWindow()->clearMessages();
                winChapter();
                break;
            case End::ShipLost:
                loseShip();
                break;
            case End::Failed:
                failChapter();
                break;
        }
        states.push_back(state());
        // Acknowledging stops once the screen reaches the page or a retry's briefing, which is
        // where every expected list ends. For a lost ship without a failure story the list is
        // briefing, flight, briefing, with the music reset twice.
        while (state() == "success" || state() == "results" || state() == "failure") {
            acknowledge();
            states.push_back(state());
        }
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(game->getChapter(), c.chapter);
        if (state() == "briefing") {
            EXPECT_NE(game->getSector(), firstAttempt) << "a retry flies a new play area";
        }
    }
}

TEST_F(GameWindowTest, ScoredChapterOpensTheNextAndShowsThePageAgain) {
    // Chapter 2's button on the first page, in screen units.
    const double chapter2X = 235 + 145 / 2.0;
    const double chapter2Y = 525 - 200 / 2.0;
    // The button's centre: 235 + 72.5 = 307.5 across and 525 - 100 = 425 up. Clicked before
    // chapter 1 has a result, it leaves the page showing.
    game->onLeftDown(chapter2X, chapter2Y);
    game->onLeftUp(chapter2X, chapter2Y);
    ASSERT_EQ(state(), "page") << "chapter 2 is still closed";
    startAndFly(1);
    winChapter();
    acknowledge();
    ASSERT_EQ(state(), "results");
    const int total = game->getScoreWindow()->getChapterTotal();
    const MedalKind medal = game->getScoreWindow()->getMedal();
    // The cursor is hidden and the camera moved away so the checks below can see that leaving the
    // results shows the cursor again and puts the camera back at 400, 300.
    window->hideCursor();
    window->getCamera()->setPosition(ShpCoord(900, 700, 0));
    game->onKeyDown('x');
    ASSERT_EQ(state(), "page");
    const PageRecord record = game->getPageWindow(1)->getRecord();
    EXPECT_EQ(record.scores[0], total);
    EXPECT_EQ(record.medals[0], medal);
    EXPECT_NE(medal, MedalKind::None);
    EXPECT_EQ(game->getPlayer()->getScore(), total);
    EXPECT_TRUE(window->isCursorShown());
    EXPECT_EQ(*window->getCamera()->getPosition(), ShpCoord(400, 300, 0));
    EXPECT_EQ(game->getPlayer()->getX(), 2500);
    EXPECT_EQ(game->getPlayer()->getY(), 2500);
    // The last host call is still the success music, so reaching the page calls no music of its
    // own.
    EXPECT_EQ(host.calls.back(), "accomplished music") << "no music of its own";

    game->onLeftDown(chapter2X, chapter2Y);
    game->onLeftUp(chapter2X, chapter2Y);
    EXPECT_EQ(state(), "briefing");
    EXPECT_EQ(game->getChapter(), 2);
}

// A play area ends from inside its own update; the screen must keep it alive
// through the rest of that update and delete it at the start of the next.
TEST_F(GameWindowTest, RetiredPlayAreaIsDeletedAtTheNextUpdate) {
    // Without a failure story a lost ship goes straight back to the briefing, so the retry starts
    // within the same call.
    startAndFly(kWithoutFailureStory);
    Sector* lost = game->getSector();
    loseShip();
    ASSERT_EQ(state(), "briefing");
    ASSERT_NE(game->getSector(), lost);
    EXPECT_TRUE(game->hasRetiredSector());
    // Still whole: the sanitizer stops the test here if it was freed.
    EXPECT_EQ(lost->getChapter(), kWithoutFailureStory);
    EXPECT_TRUE(lost->getPowerups().empty());
    // One update is enough to delete it; the lost pointer is not touched after this.
    game->update(kFrameMs);
    EXPECT_FALSE(game->hasRetiredSector());

    // Scored and abandoned chapters go the same way.
    acknowledge();
    // Acknowledged from the retry's briefing into flight before this win; the two acknowledges
    // after it lead through the results to the page.
    winChapter();
    acknowledge();
    acknowledge();
    ASSERT_EQ(state(), "page");
    EXPECT_TRUE(game->hasRetiredSector());
    startAndFly(2);
    // Q abandons the chapter and returns to the page, which retires this play area as well.
    game->onKeyDown('Q');
    ASSERT_EQ(state(), "page");
    game->update(kFrameMs);
    EXPECT_FALSE(game->hasRetiredSector());
}

// Several play areas retired between two frames are all deleted (the leak
// checker sees any that is not).
TEST_F(GameWindowTest, PlayAreasRetiredBetweenTwoFramesAreAllDeleted) {
    startAndFly(1);
    game->onKeyDown('Q');
    startAndFly(1);
    game->onKeyDown('Q');
    startAndFly(2);
    game->onKeyDown('Q');
    EXPECT_TRUE(game->hasRetiredSector());
    // Three play areas wait here with no update between them, and this single update must delete
    // every one.
    game->update(kFrameMs);
    EXPECT_FALSE(game->hasRetiredSector());
}

struct WeaponsCase {
    const char* what;
    bool heatseeking, concussion, atomic, plasmaCannon, spray, starburst;
    // The fire level the ship is raised to; 2 or more is given back as one DoubleFire.
    int fireLevel;
    std::vector<PowerupKind> givenBack;
};

TEST_F(GameWindowTest, LostShipGetsItsWeaponsBackAroundThePlaceOfTheLoss) {
    using K = PowerupKind;
    const WeaponsCase cases[] = {
        {"every weapon",
         true,
         true,
         true,
         true,
         true,
         true,
         3,
         {K::Armor, K::Heatseeking, K::Concussion, K::Atomic, K::DoubleFire, K::Spray,
          K::Starburst}},
        {"the plasma cannon alone",
         false,
         false,
         false,
         true,
         false,
         false,
         1,
         {K::Armor, K::PlasmaCannon}},
        {"nothing but a doubled gun",
         false,
         false,
         false,
         false,
         false,
         false,
         2,
         {K::Armor, K::DoubleFire}},
        {"nothing", false, false, false, false, false, false, 1, {K::Armor}},
    };
    // With more than one powerup each lies 40 units (within 1) from the place of the loss; a lone
    // Armor powerup lies on the place itself.
    const double lostX = 1000;
    const double lostY = 1200;
    const double radius = 40;
    for (const WeaponsCase& c : cases) {
        SCOPED_TRACE(c.what);
        startAndFly(kWithoutFailureStory);
        Player* ship = game->getPlayer();
        ship->setScore(700);
        ship->setHeatseeking(c.heatseeking);
        ship->setConcussion(c.concussion);
        ship->setAtomic(c.atomic);
        ship->setPlasmaCannon(c.plasmaCannon);
        ship->setSpray(c.spray);
        ship->setStarburst(c.starburst);
        // Adds the difference so the ship ends at exactly the case's level, whatever it started
        // with.
        ship->addFireLevel(c.fireLevel - ship->getFireLevel());
        // EMP and the extra armour capacity are never in the expected kinds, so they are lost with
        // the ship; the new ship's maximum armour goes back to 5.
        ship->setEmp(true);
        ship->addArmorCapacity(2);
        ship->setPosition(lostX, lostY, -10);
        loseShip();
        ASSERT_EQ(state(), "briefing");

        std::vector<PowerupKind> kinds;
        for (const Powerup* powerup : game->getSector()->getPowerups()) {
            kinds.push_back(powerup->getKind());
            const double distance = std::hypot(powerup->getX() - lostX, powerup->getY() - lostY);
            if (c.givenBack.size() > 1) {
                EXPECT_NEAR(distance, radius, 1.0);
            } else {
                EXPECT_NEAR(distance, 0.0, 1.0);
            }
        }
        EXPECT_EQ(kinds, c.givenBack);
        // A new ship, but the game's score stays.
        EXPECT_EQ(ship->getScore(), 700);
        EXPECT_EQ(ship->getMaxArmor(), 5);
        EXPECT_EQ(ship->getArmor(), 5);
        EXPECT_EQ(ship->getFireLevel(), 1);
        EXPECT_FALSE(ship->hasAtomic() || ship->hasPlasmaCannon() || ship->hasHeatseeking() ||
                     ship->hasConcussion() || ship->hasSpray() || ship->hasStarburst() ||
                     ship->hasEmp());
        EXPECT_FALSE(ship->isDestroyed());
        acknowledge();
        game->onKeyDown('Q');
        ASSERT_EQ(state(), "page");
    }
}

TEST_F(GameWindowTest, FailedChapterKeepsTheShipAndScattersNothing) {
    startAndFly(kWithoutFailureStory);
    Player* ship = game->getPlayer();
    ship->setAtomic(true);
    ship->setPlasmaCannon(true);
    ship->addFireLevel(2);
    ship->addArmorCapacity(2);
    ship->setArmor(3);
    ship->setPosition(1000, 1200, -10);
    failChapter();
    ASSERT_EQ(state(), "briefing");
    // Unlike a lost ship, a failed objective scatters no powerups and the ship keeps its weapons,
    // fire level 1 + 2 = 3 and its raised capacity of 5 + 2 = 7.
    EXPECT_TRUE(game->getSector()->getPowerups().empty());
    EXPECT_TRUE(ship->hasAtomic());
    EXPECT_TRUE(ship->hasPlasmaCannon());
    EXPECT_EQ(ship->getFireLevel(), 3);
    EXPECT_EQ(ship->getMaxArmor(), 7);
    EXPECT_EQ(ship->getArmor(), 7) << "restarted with full armour";
}

TEST_F(GameWindowTest, GameScoreIsTheSumOfTheStoredChapterTotals) {
    // Stored directly on page 2, so the score after chapter 1 must be the two stored totals added:
    // firstTotal + 1000.
    game->getPageWindow(2)->setChapterResult(9, 1000, MedalKind::Bronze);
    startAndFly(1);
    winChapter();
    acknowledge();
    const int firstTotal = game->getScoreWindow()->getChapterTotal();
    acknowledge();
    EXPECT_EQ(game->getPlayer()->getScore(), firstTotal + 1000);

    // A poorer replay replaces the result, and the score goes down with it.
    startAndFly(1);
    // One point of armour left makes this replay's total lower; the stored result is replaced even
    // though it is poorer.
    game->getPlayer()->setArmor(1);
    winChapter();
    acknowledge();
    const int secondTotal = game->getScoreWindow()->getChapterTotal();
    ASSERT_LT(secondTotal, firstTotal);
    acknowledge();
    EXPECT_EQ(game->getPageWindow(1)->getRecord().scores[0], secondTotal);
    EXPECT_EQ(game->getPlayer()->getScore(), secondTotal + 1000);
}

TEST_F(GameWindowTest, OnlyTheLastChapterSavesTheGame) {
    for (int chapter : {1, 47, 48}) {
        SCOPED_TRACE(chapter);
        // Turns to the chapter's page, eight chapters to a page: chapter 1 is on page 1, 47 and 48
        // on page 6.
        while (game->getPage() < (chapter - 1) / 8 + 1) {
            game->nextPage();
        }
        startAndFly(chapter);
        winChapter();
        acknowledge();
        acknowledge();
        ASSERT_EQ(state(), "page");
        EXPECT_EQ(std::filesystem::exists(savePath()), chapter == kLastChapter);
        // The log is not cleared between chapters, so this counts every save so far.
        EXPECT_EQ(log.count("Saved game file written."), chapter == kLastChapter ? 1 : 0);
    }
}

TEST_F(GameWindowTest, TurningPastTheLastPageEndsTheCampaign) {
    // Already on page 1, turning back stays there.
    game->previousPage();
    EXPECT_EQ(game->getPage(), 1);
    game->getPageWindow(1)->setChapterResult(1, 3000, MedalKind::Gold);
    game->getPageWindow(3)->setChapterResult(20, 2000, MedalKind::Gold);
    game->getPageWindow(6)->setChapterResult(48, 1500, MedalKind::Silver);
    game->getPlayer()->setScore(6500);
    for (int page = 2; page <= 6; ++page) {
        game->nextPage();
        EXPECT_EQ(game->getPage(), page);
    }
    // Going back and forward among the six pages calls nothing on the host; only turning past page
    // 6 does.
    game->previousPage();
    game->nextPage();
    EXPECT_TRUE(host.calls.empty());
    game->nextPage();
    EXPECT_EQ(game->getPage(), 7);
    ASSERT_EQ(host.calls, std::vector<std::string>{"game over"});
    ASSERT_NE(host.finalScore, nullptr);
    // The final score takes the profile's name, the player's score of 6500 and two gold medals,
    // from pages 1 and 3; page 6's silver is not counted.
    EXPECT_EQ(host.finalScore->name, "Jax");
    EXPECT_EQ(host.finalScore->points, 6500);
    EXPECT_EQ(host.finalScore->goldMedals, 2);
    EXPECT_TRUE(game->isGameInProgress());

    // No page is left to show or run.
    TestWindow::clear();
    // With page 7 there is no page to update or draw, so nothing is lit.
    game->update(kFrameMs);
    game->draw();
    EXPECT_EQ(TestWindow::countLitPixels(0, 0, 800, 600), 0);
    // Enter and a click on page 7 change nothing: the state stays "page" and the game stays in
    // progress.
    game->onKeyDown(13);
    game->onLeftUp(100, 400);
    EXPECT_EQ(state(), "page");
}

TEST_F(GameWindowTest, ChapterStatusIsWrittenOnlyWhileAChapterRuns) {
    bool running = true;
    // The -7 values and true flags would show any write; before a chapter runs only the running
    // flag is set, to false.
    int chapter = -7;
    int small = -7;
    int large = -7;
    int waves = -7;
    bool boss = true;
    bool nearlyWon = true;
    game->getChapterStatus(&running, &chapter, &small, &large, &waves, &boss, &nearlyWon);
    EXPECT_FALSE(running);
    EXPECT_EQ(chapter, -7);
    EXPECT_EQ(small, -7);
    EXPECT_EQ(large, -7);
    EXPECT_EQ(waves, -7);
    EXPECT_TRUE(boss);
    EXPECT_TRUE(nearlyWon);

    // During a chapter every value must equal what the play area reports for its battle.
    startAndFly(3);
    int expectedSmall = 0, expectedLarge = 0, expectedWaves = 0;
    bool expectedBoss = false, expectedNearlyWon = false;
    game->getSector()->getBattleStatus(expectedSmall, expectedLarge, expectedWaves, expectedBoss,
                                       expectedNearlyWon);
    small = large = waves = 0;
    boss = nearlyWon = false;
    game->getChapterStatus(&running, &chapter, &small, &large, &waves, &boss, &nearlyWon);
    EXPECT_TRUE(running);
    EXPECT_EQ(chapter, 3);
    EXPECT_EQ(small, expectedSmall);
    EXPECT_EQ(large, expectedLarge);
    EXPECT_EQ(waves, expectedWaves);
    EXPECT_EQ(boss, expectedBoss);
    EXPECT_EQ(nearlyWon, expectedNearlyWon);
}

TEST_F(GameWindowTest, ResetDropsTheGameAndBuildsTheScreenAgain) {
    game->getPageWindow(1)->setChapterResult(1, 3000, MedalKind::Gold);
    startAndFly(2);
    game->onKeyDown('P');
    // Dropping the game while paused in flight leaves no play area, no retired one, no pause and
    // no profile, with new pages and chapter 1.
    game->discardGame();
    EXPECT_FALSE(game->isGameInProgress());
    EXPECT_EQ(game->getPlayer(), nullptr);
    EXPECT_EQ(game->getSector(), nullptr);
    EXPECT_FALSE(game->hasRetiredSector());
    EXPECT_FALSE(game->isPaused());
    EXPECT_EQ(game->getProfile(), nullptr);
    EXPECT_EQ(game->getChapter(), 1);
    EXPECT_NE(game->getPageWindow(1), nullptr);
    EXPECT_EQ(game->getPageWindow(1)->getTotalScore(), 0) << "fresh pages";

    // Without reload nothing is left but the bindings (as at shut-down).
    game->newGame(&profile);
    // Without reload the pages and dialogue windows are not rebuilt, so their getters return null.
    game->reset(false);
    EXPECT_EQ(game->getPageWindow(1), nullptr);
    EXPECT_EQ(game->getBriefingWindow(), nullptr);
    EXPECT_EQ(game->getPlayer(), nullptr);
}

TEST_F(GameWindowTest, ProfileChangeReachesTheShipAtOnce) {
    Profile other;
    other.setName("Kay");
    other.setDifficulty(Difficulty::Easy);
    // The new profile's difficulty reaches the existing ship at once, and the next play area takes
    // it too.
    game->setProfile(&other);
    EXPECT_EQ(game->getProfile(), &other);
    EXPECT_EQ(game->getPlayer()->getDifficulty(), Difficulty::Easy);
    startAndFly(1);
    EXPECT_EQ(game->getSector()->getDifficulty(), Difficulty::Easy);
}

}  // namespace

namespace {

// The whole window, row by row from the bottom.
std::vector<Rgb> wholeScreen() {
    // Read from the bottom row up, matching the order in which the tests index pixels.
    return readArea(0, 0, 800, 600);
}

// A black picture, seen from where the camera stands now.
void clearScreen() {
    // The camera's position is saved around the clear and set again, so the next picture is seen
    // from where the camera stood before.
    GphCamera* camera = GphWindow::getInstance()->getCamera();
    const ShpCoord position = *camera->getPosition();
    TestWindow::clear();
    camera->setPosition(position);
}

// The screen's picture of the page must equal the page window's own picture pixel for pixel,
// paused or not.
TEST_F(GameWindowTest, DrawsThePageBetweenChapters) {
    clearScreen();
    game->getPageWindow(1)->draw();
    const std::vector<Rgb> page = wholeScreen();
    ASSERT_GT(TestWindow::countLitPixels(0, 0, 800, 600), 100000);

    clearScreen();
    game->draw();
    EXPECT_EQ(countChanged(wholeScreen(), page), 0);

    // Paused, the page is drawn as it is, without the paused picture.
    game->onKeyDown('P');
    clearScreen();
    game->draw();
    EXPECT_EQ(countChanged(wholeScreen(), page), 0);

    game->onKeyDown('P');
    // Pause is turned off before the page is turned; more than 1000 changed pixels tell page 2
    // from page 1.
    game->nextPage();
    clearScreen();
    game->draw();
    EXPECT_GT(countChanged(wholeScreen(), page), 1000) << "page 2 is not page 1";
}

// How many of a page's chapter pictures the renderer holds now.
int loadedChapterPictures(int pageNumber) {
    // The dash keeps page 1's prefix from matching page 10 and above.
    const std::string prefix = "chapter" + std::to_string(pageNumber) + "-";
    // A set, so an image held by several textures is counted once.
    std::set<const GphImage*> loaded;
    for (const GphTexture* texture : GphTexture::getTextures()) {
        const GphImage* image = texture->getImage();
        if (texture->isLoaded() && image &&
            image->getFileName().find(prefix) != std::string::npos) {
            loaded.insert(image);
        }
    }
    return static_cast<int>(loaded.size());
}

TEST_F(GameWindowTest, APageHoldsItsPicturesOnlyWhileItIsShown) {
    // No page holds pictures until it is first drawn.
    for (int number = 1; number <= GameWindow::kPageCount; ++number) {
        EXPECT_EQ(loadedChapterPictures(number), 0) << number;
    }
    clearScreen();
    game->draw();
    const std::vector<Rgb> page = wholeScreen();
    EXPECT_EQ(loadedChapterPictures(1), GameWindow::kChaptersPerPage);

    // Turning the page releases the old page's pictures at the next draw and loads the new page's.
    game->nextPage();
    game->draw();
    EXPECT_EQ(loadedChapterPictures(1), 0);
    EXPECT_EQ(loadedChapterPictures(2), GameWindow::kChaptersPerPage);

    game->previousPage();
    // While a chapter is flown no page holds its pictures.
    startAndFly(1);
    game->draw();
    EXPECT_EQ(loadedChapterPictures(1), 0);
    EXPECT_EQ(loadedChapterPictures(2), 0);

    game->onKeyDown('Q');  // abandons the chapter
    ASSERT_EQ(state(), "page");
    clearScreen();
    game->draw();
    // The page loads its pictures again on return and looks exactly as before.
    EXPECT_EQ(loadedChapterPictures(1), GameWindow::kChaptersPerPage);
    EXPECT_EQ(countChanged(wholeScreen(), page), 0) << "the page looks as it did";
}

// The pages built again when the game is dropped are drawn as the first
// ones were.
TEST_F(GameWindowTest, ThePageIsDrawnAgainAfterTheGameIsDropped) {
    clearScreen();
    game->draw();
    const std::vector<Rgb> page = wholeScreen();
    game->discardGame();
    // The new game's first page loads all its pictures and draws the same as the page before the
    // drop.
    game->newGame(&profile);
    clearScreen();
    game->draw();
    EXPECT_EQ(loadedChapterPictures(1), GameWindow::kChaptersPerPage);
    EXPECT_EQ(countChanged(wholeScreen(), page), 0);
}

TEST_F(GameWindowTest, DrawsThePlayAreaWithOnlyTheFirstVisibleOverlay) {
    // The results window is shown on top of the briefing, so the expected picture, play area plus
    // briefing, proves only the first visible overlay is drawn.
    game->startChapter(1);
    ASSERT_EQ(state(), "briefing");
    // The results screen shown as well must not be drawn under the briefing.
    game->getScoreWindow()->show();
    clearScreen();
    game->getSector()->draw();
    game->getBriefingWindow()->draw();
    const std::vector<Rgb> expected = wholeScreen();

    clearScreen();
    game->draw();
    EXPECT_EQ(countChanged(wholeScreen(), expected), 0);
    game->getScoreWindow()->hide();

    clearScreen();
    game->getSector()->draw();
    const std::vector<Rgb> playArea = wholeScreen();
    // More than 10000 pixels differ from the bare play area, so the comparison above did include
    // the briefing.
    EXPECT_GT(countChanged(expected, playArea), 10000) << "the briefing was drawn";
}

TEST_F(GameWindowTest, PausedPictureIsDrawnOverThePlayAreaAtTheCamera) {
    startAndFly(1);
    game->getPlayer()->setPosition(1000, 1700, -10);
    // One update after moving the ship, so the flying and paused pictures differ only by the
    // paused picture.
    game->update(kFrameMs);
    clearScreen();
    game->draw();
    const std::vector<Rgb> flying = wholeScreen();

    game->onKeyDown('P');
    clearScreen();
    game->draw();
    const std::vector<Rgb> paused = wholeScreen();
    // "PAUSED", 512 by 256 around the screen centre, and nothing outside.
    int changedInside = 0;
    // A changed pixel is one whose colours differ by more than 24, which leaves room for small
    // drawing differences.
    int changedOutside = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const size_t at = static_cast<size_t>(y) * 800 + x;
            // The box is 512 by 256 around 400, 300: x from 144 to 655, y from 172 to 427.
            const bool inside = x >= 144 && x < 656 && y >= 172 && y < 428;
            if (colourDistance(flying[at], paused[at]) > 24) {
                (inside ? changedInside : changedOutside) += 1;
            }
        }
    }
    EXPECT_GT(changedInside, 2000);
    EXPECT_EQ(changedOutside, 0);
}

}  // namespace
