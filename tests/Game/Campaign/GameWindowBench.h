#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Base/UserFile.h"
#include "CampaignTestBench.h"
#include "Game/Campaign/CampaignHost.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/Profile.h"
#include "Game/Campaign/Score.h"
#include "support/LogCapture.h"
#include "support/ScratchDataHome.h"

// Scaffolding of the in-game screen's tests: a stand-in for the application
// that writes down what the screen asks of it, and a screen with a new game
// for a profile in a private user data folder.

// Records every call as a line: "menu", "game over", "reset music",
// "accomplished music", "ending music", "pause music", "resume music".
class RecordingHost : public CampaignHost {
public:
    std::vector<std::string> calls;
    // The entry handed over at the end of the campaign.
    std::unique_ptr<Score> finalScore;

    void pauseToMainMenu() override { calls.push_back("menu"); }
    void gameOver(Score* score) override;
    void resetMusic() override { calls.push_back("reset music"); }
    void playAccomplishedMusic() override { calls.push_back("accomplished music"); }
    void playEndingMusic() override { calls.push_back("ending music"); }
    void pauseMusic() override { calls.push_back("pause music"); }
    void resumeMusic() override { calls.push_back("resume music"); }
    UserFile& getUserFiles() override { return userFiles; }

private:
    UserFile userFiles;  // the player's files of the test's run
};

// A drawing test with the in-game screen: a new game of the profile "Jax"
// (save number 3, normal difficulty), between chapters on page 1. Each test
// has its own user data folder and log.
class GameWindowTest : public CampaignDrawingTest {
protected:
    static constexpr int kFrameMs = 30;

    void SetUp() override;
    void TearDown() override;

    // Where the screen stands: "page", "briefing", "flight", "success",
    // "results" or "failure".
    std::string state() const;
    // Frames of kFrameMs, as the application runs them, for at least ms.
    void runFor(int ms);
    // Left-button releases over the visible overlay until it closes.
    void acknowledge();
    // Starts the chapter and reads its briefing to the end.
    void startAndFly(int chapter);
    // From flight: the objective is met and the play area's countdown runs
    // out (the frames that call onChapterWon from inside the play area).
    void winChapter();
    // From flight: the ship is destroyed and the play area reports the loss.
    void loseShip();
    // From flight: the objective can no longer be met.
    void failChapter();
    std::string savePath() const;

    LogCapture log;
    ScratchDataHome userData;
    RecordingHost host;
    Profile profile;
    std::unique_ptr<GameWindow> game;
};
