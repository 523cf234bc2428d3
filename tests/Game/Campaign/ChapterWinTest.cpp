// Every chapter of the campaign can be won with its real contents, on every
// difficulty: the chapter is opened from its page with the mouse, flown by
// the objective pilot until the play area reports it won, read through its
// story and results, and then holds its medal on the page and opens what
// follows it (the next chapter, the next page, or the end of the game).
// Nothing is drawn: the frames are the screen's updates on simulated time.
// One program run plays a chapter on its three difficulties, each from a
// new screen and a new game, sharing the pictures they load.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Game/Campaign/PageWindow.h"
#include "Game/Campaign/ScoreWindow.h"
#include "GameWindowBench.h"
#include "ObjectivePilot.h"
#include "support/PictureKeeper.h"

namespace {

// The flight's frames, those of a screen drawn 33 times a second: a shot
// moves 15 units in one, less than any ship's narrowest part that can be
// hit.
const int kFlightFrameMs = 30;
// Ten minutes of play, three times what the longest chapter takes the
// pilot; a chapter still running then cannot be won.
const int kMostFlightFrames = 20000;
// Page buttons in the screen's units, y upwards: the chapters in two rows
// of four, by their top-left corners, and the next-page button's centre.
const double kColumnLeft[] = {50, 235, 420, 605};
const double kRowTop[] = {525, 305};
const double kButtonHalfLength = 72;
const double kButtonHalfWidth = 100;
const double kNextX = 740;
const double kNextY = 39;
const int kChaptersPerPage = GameWindow::kChaptersPerPage;
const struct {
    Difficulty difficulty;
    const char* name;
} kDifficulties[] = {
    {Difficulty::Easy, "easy"}, {Difficulty::Normal, "normal"}, {Difficulty::Hard, "hard"}};

// The parameter is the chapter's number.
class ChapterWinTest : public GameWindowTest, public ::testing::WithParamInterface<int> {
protected:
    int chapter() const { return GetParam(); }
    int pageOf(int number) const { return (number - 1) / kChaptersPerPage + 1; }
    int placeOf(int number) const { return (number - 1) % kChaptersPerPage; }

    // A new screen over an empty user data folder, as the game starts
    // after installation, with no call from it written down yet.
    void startAfresh() {
        game.reset();
        host.calls.clear();
        host.finalScore.reset();
        for (const auto& entry : std::filesystem::directory_iterator(userData.path())) {
            std::filesystem::remove_all(entry.path());
        }
        std::srand(1);
        game = std::make_unique<GameWindow>(app(), &host);
    }

    // A new game on the difficulty, on the chapter's page, with every
    // chapter before it won with a bronze medal.
    void openPageOfChapter(Difficulty difficulty) {
        startAfresh();
        profile.setDifficulty(difficulty);
        game->newGame(&profile);
        PageRecord won;
        won.medals.fill(MedalKind::Bronze);
        won.scores.fill(1);
        for (int page = 1; page < pageOf(chapter()); ++page) {
            game->getPageWindow(page)->applyRecord(won);
            game->nextPage();
        }
        PageRecord before;
        for (int place = 0; place < placeOf(chapter()); ++place) {
            before.medals[place] = MedalKind::Bronze;
            before.scores[place] = 1;
        }
        game->getPageWindow(pageOf(chapter()))->applyRecord(before);
        game->update(kFrameMs);
    }

    void click(double x, double y) {
        game->onMouseMove(x, y);
        game->onLeftDown(x, y);
        game->onLeftUp(x, y);
    }
    void clickChapter(int number) {
        const int place = placeOf(number);
        click(kColumnLeft[place % 4] + kButtonHalfLength, kRowTop[place / 4] - kButtonHalfWidth);
    }
    // What follows the chapter on its page: the next chapter's button, or
    // the next-page button after the last chapter of a page.
    void clickWhatFollows() {
        if (placeOf(chapter()) + 1 < kChaptersPerPage) {
            clickChapter(chapter() + 1);
        } else {
            click(kNextX, kNextY);
        }
    }

    // Flies until the play area ends the flight or the frames run out;
    // false with what was left in the latter case.
    bool fly(std::string& left) {
        ObjectivePilot pilot(*game, kFlightFrameMs);
        pilot.takeOff();
        for (int frames = 0; frames < kMostFlightFrames; ++frames) {
            pilot.steer();
            game->update(kFlightFrameMs);
            if (state() != "flight") {
                return true;
            }
        }
        left = pilot.describeWhatIsLeft();
        return false;
    }

    // Reads the story and the results back to the page; the medal shown.
    MedalKind readToThePage() {
        MedalKind medal = MedalKind::None;
        while (state() != "page" && !HasFatalFailure()) {
            if (state() == "results") {
                medal = game->getScoreWindow()->getMedal();
            }
            acknowledge();
        }
        game->update(kFrameMs);
        return medal;
    }

    void expectWhatFollowsOpen() {
        const int page = pageOf(chapter());
        clickWhatFollows();
        if (placeOf(chapter()) + 1 < kChaptersPerPage) {
            ASSERT_EQ(state(), "briefing");
            EXPECT_EQ(game->getChapter(), chapter() + 1);
        } else if (page < GameWindow::kPageCount) {
            EXPECT_EQ(game->getPage(), page + 1);
        } else {
            ASSERT_FALSE(host.calls.empty());
            EXPECT_EQ(host.calls.back(), "game over");
        }
    }

    // The whole case on one difficulty: what follows is closed, the
    // chapter is won and holds its medal, and what follows opens.
    void winOn(Difficulty difficulty, PictureKeeper& pictures) {
        openPageOfChapter(difficulty);
        pictures.keepLoaded();
        const int page = pageOf(chapter());
        clickWhatFollows();
        ASSERT_EQ(state(), "page") << "what follows opened before the chapter was won";
        ASSERT_EQ(game->getPage(), page);

        clickChapter(chapter());
        ASSERT_EQ(state(), "briefing");
        ASSERT_EQ(game->getChapter(), chapter());
        pictures.keepLoaded();
        acknowledge();
        ASSERT_EQ(state(), "flight");
        std::string left;
        ASSERT_TRUE(fly(left)) << "still running with " << left;
        // The ships that came in the waves, while the play area still holds
        // them.
        pictures.keepLoaded();
        // Won: the success story or, without one, the results; never the
        // failure story or a retry's briefing.
        ASSERT_TRUE(state() == "success" || state() == "results") << state();

        const MedalKind medal = readToThePage();
        EXPECT_NE(medal, MedalKind::None);
        EXPECT_EQ(game->getPageWindow(page)->getRecord().medals[placeOf(chapter())], medal);
        expectWhatFollowsOpen();
        pictures.keepLoaded();
    }
};

TEST_P(ChapterWinTest, IsWonOnEveryDifficultyAndItsMedalOpensWhatFollows) {
    // The difficulties share most pictures: each is decoded once, the
    // screen's own from the screen that the fixture made. The pages'
    // pictures are never read, as nothing is drawn.
    PictureKeeper pictures;
    pictures.keepLoaded();
    for (const auto& [difficulty, name] : kDifficulties) {
        if (HasFatalFailure()) {
            break;
        }
        SCOPED_TRACE(name);
        winOn(difficulty, pictures);
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, ChapterWinTest,
                         ::testing::Range(1, GameWindow::kLastChapter + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Chapter" + std::to_string(info.param);
                         });

}  // namespace
