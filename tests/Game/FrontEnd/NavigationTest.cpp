/*
 * Drives the front end through the FrontEndTest helpers (start, press, click, joystickButton,
 * frame, currentScreen) and checks which screen is current or what the game screen was asked to
 * do. A parameterised suite walks each edge of the navigation graph: from the title it replays the
 * edge's path, then its action, with a frame after every step. The PlayPolicyTest cases filter the
 * fake game screen's call record down to game requests, such as new, load, resume, save and
 * discard, and check them after Play, pausing, changing the player, quitting and the end of the
 * story. The last tests check the order of the start-up log and that a new player's choices
 * survive a full stop and restart.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Shp/ShpCoord.h"
#include "FrontEndTest.h"
#include "Game/Campaign/Options.h"
#include "Game/Campaign/Profile.h"
#include "Game/Campaign/Score.h"
#include "Game/FrontEnd/MainMenuWindow.h"
#include "support/SdlEvents.h"

namespace {

// One thing the player (or the game screen) does.
struct Step {
    // kind decides which other fields take() reads: symbol for Key and Joystick (as the button
    // number there), x and y for Click, and call for Call.
    enum Kind { Key, Click, Joystick, Call } kind;
    int symbol;
    double x;
    double y;
    std::function<void(Application*)> call;
};

// The builders zero or null every field their kind does not use, so each Step is fully
// initialised.
Step key(int symbol) {
    return {Step::Key, symbol, 0, 0, nullptr};
}
Step clickAt(double x, double y) {
    return {Step::Click, 0, x, y, nullptr};
}
Step joystick(int button) {
    return {Step::Joystick, button, 0, 0, nullptr};
}
Step call(std::function<void(Application*)> operation) {
    return {Step::Call, 0, 0, 0, operation};
}

// Where the buttons stand.
const Step kContinue = clickAt(400, 50);
// Positions are in view units and only hit the screen current at the time, so two steps may share
// one spot: kControlsAccept and kProfilesAccept are both at (400, 108.5) on different screens.
const Step kPlay = clickAt(577, 360);
const Step kChangePlayer = clickAt(215, 37);
const Step kInstructions = clickAt(577, 285);
const Step kOptions = clickAt(577, 210);
const Step kHighScores = clickAt(577, 135);
const Step kOptionsAccept = clickAt(400, 134.5);
const Step kControls = clickAt(263, 196.5);
const Step kControlsAccept = clickAt(400, 108.5);
const Step kProfilesAccept = clickAt(400, 108.5);
const Step kTutorialReturn = clickAt(400, 40);
const Step kHighScoresReturn = clickAt(400, 50);
// The same Escape step serves as the action on every screen, and it does not always lead back one
// screen (see ControlsEscape).
const Step kEscape = key(SDLK_ESCAPE);

// An edge of the navigation graph: the screen reached by the steps before
// it, the action, and the screen current afterwards.
struct Edge {
    // Used as the generated test name, so each must be unique and made of letters and digits.
    const char* name;
    // Steps taken from the title screen, which start() leaves on screen, before the action.
    std::vector<Step> path;
    Step action;
    // Compared with currentScreen() after the action and its frame.
    const char* to;
};

// Clicking Continue on the title reaches the main menu, as the TitleContinue edge checks.
const std::vector<Step> kToMenu = {kContinue};
// Builds a path that reaches the main menu and then takes one step there, e.g. menuThen(kOptions)
// ends on the options screen.
std::vector<Step> menuThen(const Step& step) {
    return {kContinue, step};
}

// On the title, a letter, Escape, Enter, Space or Continue leaves it, while a click beside the
// button, arrow and function keys and the joystick do not. Controls returns to options on Accept
// but to the main menu on Escape. The two game edges stand in for the game screen by calling the
// application directly, since no real play happens here.
const Edge kEdges[] = {
    {"TitleLetter", {}, key(SDLK_x), "main menu"},
    {"TitleEscape", {}, kEscape, "main menu"},
    {"TitleEnter", {}, key(SDLK_RETURN), "main menu"},
    {"TitleSpace", {}, key(SDLK_SPACE), "main menu"},
    {"TitleContinue", {}, kContinue, "main menu"},
    {"TitleClickBesideTheButton", {}, clickAt(100, 500), "title"},
    {"TitleArrowKey", {}, key(SDLK_LEFT), "title"},
    {"TitleFunctionKey", {}, key(SDLK_F1), "title"},
    {"TitleJoystick", {}, joystick(0), "title"},
    {"MenuPlay", kToMenu, kPlay, "game"},
    {"MenuChangePlayer", kToMenu, kChangePlayer, "profiles"},
    {"MenuOptions", kToMenu, kOptions, "options"},
    {"MenuInstructions", kToMenu, kInstructions, "tutorial"},
    {"MenuHighScores", kToMenu, kHighScores, "high scores"},
    {"MenuLetter", kToMenu, key(SDLK_p), "main menu"},
    {"MenuArrowKey", kToMenu, key(SDLK_DOWN), "main menu"},
    {"MenuJoystick", kToMenu, joystick(1), "main menu"},
    {"ProfilesAccept", menuThen(kChangePlayer), kProfilesAccept, "main menu"},
    {"ProfilesEscape", menuThen(kChangePlayer), kEscape, "main menu"},
    {"OptionsAccept", menuThen(kOptions), kOptionsAccept, "main menu"},
    {"OptionsEscape", menuThen(kOptions), kEscape, "main menu"},
    {"OptionsControls", menuThen(kOptions), kControls, "controls"},
    {"ControlsAccept", {kContinue, kOptions, kControls}, kControlsAccept, "options"},
    {"ControlsEscape", {kContinue, kOptions, kControls}, kEscape, "main menu"},
    {"TutorialReturn", menuThen(kInstructions), kTutorialReturn, "main menu"},
    {"TutorialEscape", menuThen(kInstructions), kEscape, "main menu"},
    {"TutorialLetter", menuThen(kInstructions), key(SDLK_q), "tutorial"},
    {"TutorialArrowKey", menuThen(kInstructions), key(SDLK_RIGHT), "tutorial"},
    {"TutorialJoystick", menuThen(kInstructions), joystick(2), "tutorial"},
    {"HighScoresReturn", menuThen(kHighScores), kHighScoresReturn, "main menu"},
    {"HighScoresEscape", menuThen(kHighScores), kEscape, "main menu"},
    {"HighScoresLetter", menuThen(kHighScores), key(SDLK_r), "high scores"},
    {"GameEscape", menuThen(kPlay), call([](Application* app) { app->pauseToMainMenu(); }),
     "main menu"},
    {"GameStoryComplete", menuThen(kPlay),
     call([](Application* app) { app->gameOver(new Score("Ann", 5, 1)); }), "high scores"},
};

// Found by gtest through argument-dependent lookup, so a failure names the edge instead of dumping
// its bytes.
void PrintTo(const Edge& edge, std::ostream* out) {
    *out << edge.name;
}

class NavigationTest : public FrontEndTest, public ::testing::WithParamInterface<Edge> {
protected:
    // Every step is followed by one frame(), so the next step or the final check sees the screen
    // that the step led to.
    void take(const Step& step) {
        switch (step.kind) {
            case Step::Key:
                press(step.symbol);
                break;
            case Step::Click:
                click(step.x, step.y);
                break;
            case Step::Joystick:
                joystickButton(step.symbol);
                break;
            case Step::Call:
                // The callback gets the raw Application pointer held by the fixture's app.
                step.call(app.get());
                break;
        }
        frame();
    }
};

// Each instance begins from a fresh start on the title screen, so edges do not depend on one
// another.
TEST_P(NavigationTest, ActionLeadsToItsScreen) {
    start();
    for (const Step& step : GetParam().path) {
        take(step);
    }
    take(GetParam().action);
    EXPECT_EQ(currentScreen(), GetParam().to);
}

// ValuesIn copies each kEdges entry into a parameter, and the lambda names the instance after
// Edge::name.
INSTANTIATE_TEST_SUITE_P(Edges, NavigationTest, ::testing::ValuesIn(kEdges),
                         [](const ::testing::TestParamInfo<Edge>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// What the game screen was asked to do with the game, without the frames.
std::vector<std::string> gameRequests(const FakeGameScreen* game) {
    // Keeps the order of the calls, so the tests also check the order of the requests.
    std::vector<std::string> requests;
    for (const std::string& call : game->calls) {
        // draw and getMinFrameTime come from running frames and setControls from applying the
        // bindings (start-up alone gives it). Dropping them leaves only what was asked of the game
        // itself.
        if (call != "draw" && call != "getMinFrameTime" && call != "setControls") {
            requests.push_back(call);
        }
    }
    return requests;
}

using Requests = std::vector<std::string>;

class PlayPolicyTest : public FrontEndTest {
protected:
    // Every test begins on the main menu: start() shows the title and Space leaves it.
    void SetUp() override {
        FrontEndTest::SetUp();
        start();
        press(SDLK_SPACE);
    }
    void play() {
        // The Play button's position, the same as kPlay.
        click(577, 360);
        frame();
    }
    // A save0.dat for Player 1, which Play loads as shown by TheProfilesSavedGameIsLoaded.
    void writeSavedGame() { std::ofstream(userFile("save0.dat")) << "saved\n"; }
};

TEST_F(PlayPolicyTest, WithoutASavedGameANewGameStarts) {
    play();
    EXPECT_EQ(currentScreen(), "game");
    EXPECT_EQ(gameRequests(app->game), (Requests{"newGame Player 1"}));
}

TEST_F(PlayPolicyTest, TheProfilesSavedGameIsLoaded) {
    writeSavedGame();
    play();
    EXPECT_EQ(currentScreen(), "game");
    EXPECT_EQ(gameRequests(app->game), (Requests{"loadGame Player 1"}));
}

// A saved game that does not load (damaged and set aside, or not readable
// and kept) never leaves the profile stuck: a new game starts.
TEST_F(PlayPolicyTest, ASavedGameThatDoesNotLoadGivesWayToANewGame) {
    writeSavedGame();
    // The fake reports a failed load, so Play must fall back to newGame after its loadGame.
    app->game->loadResult = -1;
    play();
    EXPECT_EQ(currentScreen(), "game");
    EXPECT_EQ(gameRequests(app->game), (Requests{"loadGame Player 1", "newGame Player 1"}));
}

// The file written after the pause is never read: a game in progress is only resumed.
TEST_F(PlayPolicyTest, AGameInProgressIsResumedWithoutReadingAnything) {
    play();
    app->pauseToMainMenu();
    writeSavedGame();
    play();
    EXPECT_EQ(currentScreen(), "game");
    EXPECT_EQ(gameRequests(app->game), (Requests{"newGame Player 1", "resume"}));
}

TEST_F(PlayPolicyTest, ChangingThePlayerSavesAndDropsTheGameInProgress) {
    play();
    app->pauseToMainMenu();
    // The Change Player button, the same as kChangePlayer.
    click(215, 37);
    EXPECT_EQ(currentScreen(), "profiles");
    EXPECT_EQ(gameRequests(app->game),
              (Requests{"newGame Player 1", "saveGame Player 1", "discardGame"}));

    // Without a game in progress nothing is saved; choosing a profile
    // rebuilds the game screen for it.
    app->game->calls.clear();
    // Escape leaves the profiles screen, so the second click finds no game in progress.
    press(SDLK_ESCAPE);
    click(215, 37);
    EXPECT_EQ(gameRequests(app->game), (Requests{"reset reload"}));
}

TEST_F(PlayPolicyTest, QuittingFromTheMenuSavesTheGameInProgress) {
    play();
    app->pauseToMainMenu();
    // This button quits from the main menu; the game in progress is saved before the loop runs.
    click(577, 60);
    // run() sees the quit at once, so loopFrames stays 0.
    app->run();
    EXPECT_EQ(app->loopFrames, 0) << "the loop ends before its next pass";
    // Shutdown adds the final reset after the save.
    app->shutdown();
    EXPECT_EQ(gameRequests(app->game),
              (Requests{"newGame Player 1", "saveGame Player 1", "reset"}));
}

TEST_F(PlayPolicyTest, EscapeOnTheMenuQuitsWithoutAGameToSave) {
    press(SDLK_ESCAPE);
    app->run();
    EXPECT_EQ(app->loopFrames, 0);
    app->shutdown();
    EXPECT_EQ(gameRequests(app->game), (Requests{"reset"}));
}

// Closing the window saves the game in progress as quitting does.
TEST_F(PlayPolicyTest, ClosingTheWindowDuringPlaySavesTheGame) {
    play();
    // The quit event is queued before run(), which then saves and returns 0.
    SdlEvents::push(SdlEvents::quit());
    EXPECT_EQ(app->run(), 0);
    app->shutdown();
    EXPECT_EQ(gameRequests(app->game),
              (Requests{"newGame Player 1", "saveGame Player 1", "reset"}));
}

TEST_F(PlayPolicyTest, LeavingTheGameOrTheOptionsSavesNothing) {
    play();
    app->pauseToMainMenu();
    // Options then Escape only passes the profile on again and asks for no save.
    click(577, 210);
    press(SDLK_ESCAPE);
    EXPECT_EQ(gameRequests(app->game), (Requests{"newGame Player 1", "setProfile Player 1 1"}));
}

TEST_F(PlayPolicyTest, LeavingTheTableAtTheEndOfTheStoryDropsTheFinishedGame) {
    play();
    // The finished story's table; Escape from it drops the game rather than saving it.
    app->gameOver(new Score("Player 1", 1234, 2));
    press(SDLK_ESCAPE);
    EXPECT_EQ(currentScreen(), "main menu");
    EXPECT_EQ(gameRequests(app->game), (Requests{"newGame Player 1", "discardGame"}));

    // Reached from the main menu, the table leaves a game in progress alone.
    play();
    app->pauseToMainMenu();
    // The high scores button on the main menu, this time with a game in progress that must be
    // kept.
    click(577, 135);
    press(SDLK_ESCAPE);
    EXPECT_EQ(gameRequests(app->game),
              (Requests{"newGame Player 1", "discardGame", "newGame Player 1"}));
}

TEST_F(PlayPolicyTest, EscapeDuringPlayPutsTheCameraBackForTheMenus) {
    play();
    GphCamera* camera = app->getWindow()->getCamera();
    // Moves the camera far from where the menus expect it, so the check shows that the pause moved
    // it back.
    camera->setPosition(ShpCoord(2500, 1200, 0));
    app->pauseToMainMenu();
    EXPECT_EQ(camera->getPosition()->getX(), 400.0);
    EXPECT_EQ(camera->getPosition()->getY(), 300.0);
    EXPECT_TRUE(app->isGameInProgress());
}

TEST_F(FrontEndTest, WithoutAGameScreenPlayStaysOnTheMenu) {
    // Built with no game screen, so Play must log an error and stay on the menu.
    start(GameScreenKind::None);
    press(SDLK_SPACE);
    click(577, 360);
    EXPECT_EQ(currentScreen(), "main menu");
    EXPECT_TRUE(log.contains("ERROR! This program has no game screen to play on."));
    EXPECT_FALSE(app->isGameInProgress());
}

}  // namespace

namespace {

// Returns the index of the first line containing text, or -1 if none does.
int lineOf(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TEST_F(FrontEndTest, StartUpReadsTheTablesInOrderAndLeavesTheTitleOnScreen) {
    start();
    const std::vector<std::string> lines = log.lines();
    const int highScores = lineOf(lines, "Reading high scores from: ");
    const int profiles = lineOf(lines, "Reading player profiles from: ");
    const int initialized = lineOf(lines, "Initialized.");
    EXPECT_LT(lineOf(lines, "Reading options from: "), highScores);
    EXPECT_LT(highScores, profiles);
    EXPECT_LT(profiles, initialized);
    // "Initialized." must be the last line start-up logs.
    EXPECT_EQ(initialized, static_cast<int>(lines.size()) - 1);
    EXPECT_EQ(currentScreen(), "title");
    // Start-up asks the game screen for nothing but its controls.
    EXPECT_EQ(app->game->calls, std::vector<std::string>{"setControls"});
    EXPECT_EQ(app->getProfile()->getName(), "Player 1");
}

// A new player's first visit, then the next start.
TEST_F(FrontEndTest, ANewPlayersChoicesAreThereAtTheNextStart) {
    start();
    press(SDLK_RETURN);
    ASSERT_EQ(currentScreen(), "main menu");
    EXPECT_EQ(screen<MainMenuWindow>()->getNameText(), "Player 1!");

    // A profile of their own.
    click(215, 37);
    // On the profiles screen, then types "Zoe": Shift with z gives the capital Z, and Enter ends
    // the name.
    click(543, 443.5);
    press(SDLK_z, KMOD_LSHIFT);
    press(SDLK_o);
    press(SDLK_e);
    press(SDLK_RETURN);
    click(400, 108.5);
    EXPECT_EQ(screen<MainMenuWindow>()->getNameText(), "Zoe!");

    // Quieter music, the hard difficulty, thrust on W and turning left on J.
    click(577, 210);
    // Options clicks: music volume, then difficulty, then the Controls screen, where each click
    // picks a binding and the next key sets it.
    click(383, 369);
    click(535, 183);
    click(263, 196.5);
    click(408, 400);
    press(SDLK_w);
    click(408, 360);
    press(SDLK_j);
    // Accepts the controls (back to options), then accepts the options (back to the main menu).
    click(400, 108.5);
    click(400, 134.5);
    // The new bindings reach the game as soon as the options are accepted.
    EXPECT_EQ(app->game->firstKey, 'J') << "the game has the new bindings";

    // Quits, lets the loop see it, and stops the application so everything is written.
    click(577, 60);
    app->run();
    stop();

    // Shuts SDL down fully so the second start() begins as a fresh run.
    SDL_Quit();
    start();
    press(SDLK_RETURN);
    EXPECT_EQ(screen<MainMenuWindow>()->getNameText(), "Zoe!");
    EXPECT_EQ(app->getProfile()->getDifficulty(), Difficulty::Hard);
    EXPECT_EQ(app->getOptions()->getMusicVolume(), 64);
    // Mix_VolumeMusic(-1) only reads the current music volume, so the loaded option was applied to
    // the mixer.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
    // The binding set to W in the options.
    EXPECT_EQ(app->getOptions()->bindings[2].key, 'W');
    EXPECT_EQ(app->game->firstKey, 'J');
    click(577, 360);
    // The new profile has no saved game, so Play starts a new one under its name.
    EXPECT_EQ(gameRequests(app->game), (Requests{"newGame Zoe"}));
}

}  // namespace
