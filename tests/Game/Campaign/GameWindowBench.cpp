#include "GameWindowBench.h"

#include <cstdlib>

#include "Base/UserPaths.h"
#include "Game/Campaign/MissionWindow.h"
#include "Game/Campaign/ScoreWindow.h"
#include "Game/PlayArea/ObjectiveKind.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Player.h"

namespace {

const int kSaveNumber = 3;
// More than enough releases to read any dialogue of the story.
const int kMostReleases = 40;
// The play area reports a lost ship this long after it was destroyed.
const int kLossDelayMs = Sector::kLoseDelayMs;
// A win met at once is reported on the next frame; a few more for safety.
const int kMostWinFrames = 5;

}  // namespace

void RecordingHost::gameOver(Score* score) {
    calls.push_back("game over");
    finalScore.reset(score);
}

void GameWindowTest::SetUp() {
    CampaignDrawingTest::SetUp();
    std::srand(1);
    profile.setName("Jax");
    profile.setSaveNumber(kSaveNumber);
    profile.setDifficulty(Difficulty::Normal);
    game = std::make_unique<GameWindow>(app(), &host);
    game->newGame(&profile);
}

void GameWindowTest::TearDown() {
    game.reset();
}

std::string GameWindowTest::state() const {
    if (game->getSector() == nullptr) {
        return "page";
    }
    if (game->getBriefingWindow()->isVisible()) {
        return "briefing";
    }
    if (game->getSuccessWindow()->isVisible()) {
        return "success";
    }
    if (game->getFailureWindow()->isVisible()) {
        return "failure";
    }
    if (game->getScoreWindow()->isVisible()) {
        return "results";
    }
    return "flight";
}

void GameWindowTest::runFor(int ms) {
    for (int done = 0; done < ms; done += kFrameMs) {
        game->update(kFrameMs);
    }
}

void GameWindowTest::acknowledge() {
    const std::string before = state();
    for (int release = 0; release < kMostReleases && state() == before; ++release) {
        game->onLeftUp(400, 300);
    }
    ASSERT_NE(state(), before) << "the overlay never closed";
}

void GameWindowTest::startAndFly(int chapter) {
    game->startChapter(chapter);
    ASSERT_EQ(state(), "briefing");
    acknowledge();
    ASSERT_EQ(state(), "flight");
}

void GameWindowTest::winChapter() {
    Sector* sector = game->getSector();
    ASSERT_NE(sector, nullptr);
    ASSERT_TRUE(sector->getCrystals().empty());
    // With no crystal left to collect the objective is met at once.
    sector->setObjectiveKind(ObjectiveKind::CollectCrystals);
    for (int frame = 0; frame < kMostWinFrames && state() == "flight"; ++frame) {
        game->update(kFrameMs);
    }
    ASSERT_NE(state(), "flight") << "the chapter was never won";
}

void GameWindowTest::loseShip() {
    Sector* lost = game->getSector();
    ASSERT_NE(lost, nullptr);
    // An objective that is never met by itself while the loss counts down.
    lost->setObjectiveKind(ObjectiveKind::BoardFreighter);
    game->getPlayer()->setDestroyed(true);
    for (int done = 0; done <= kLossDelayMs && game->getSector() == lost && state() == "flight";
         done += kFrameMs) {
        game->update(kFrameMs);
    }
    ASSERT_TRUE(game->getSector() != lost || state() != "flight") << "the loss was never reported";
}

void GameWindowTest::failChapter() {
    Sector* sector = game->getSector();
    ASSERT_NE(sector, nullptr);
    // A rescue without a carrier to take the ships to cannot be won.
    sector->setObjectiveKind(ObjectiveKind::RescueDisabledShips);
    game->update(kFrameMs);
    ASSERT_TRUE(game->getSector() != sector || state() != "flight") << "the chapter never failed";
}

std::string GameWindowTest::savePath() const {
    return UserPaths::getInstance()->getUserDataFolder() + "/save3.dat";
}
