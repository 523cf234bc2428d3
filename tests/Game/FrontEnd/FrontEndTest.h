#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Game/Campaign/GameScreen.h"
#include "Game/FrontEnd/Application.h"
#include "support/LogCapture.h"
#include "support/ScratchDataHome.h"

// Shared scaffolding of the front-end tests: the whole application started
// on the test display with a throw-away user data folder, a stand-in for the
// in-game screen that writes down what it is asked, SDL events pushed
// through the application's own event pump, and the frames it shows.
//
// Positions are in screen units of the 800 by 600 view (y upwards); the
// event helpers turn them into window pixels.

// The in-game screen as the application sees it. Each request is written
// down, as "newGame Ann" or "reset reload"; a game is in progress from a new
// or loaded game until it is dropped.
class FakeGameScreen : public GameScreen {
public:
    explicit FakeGameScreen(AppBase* owner);

    bool isGameInProgress() const override { return inProgress; }
    void newGame(Profile* profile) override;
    int loadGame(Profile* profile) override;
    int saveGame(Profile* profile) override;
    void resume() override { calls.push_back("resume"); }
    void discardGame() override;
    void reset(bool reload) override;
    void setProfile(Profile* profile) override;
    void setControls(const Options* options) override;
    void getChapterStatus(bool* running, int* chapter, int* smallShips, int* largeShips,
                          int* pendingWaves, bool* boss, bool* nearlyWon) override;
    bool getMinFrameTime(unsigned* ms) override;
    void draw() override { calls.push_back("draw"); }

    std::vector<std::string> calls;
    bool inProgress = false;
    int loadResult = 0;
    // The chapter status answered: no chapter unless chapterLoaded.
    bool chapterLoaded = false;
    int chapter = 1;
    int smallShips = 0;
    int largeShips = 0;
    int pendingWaves = 0;
    bool boss = false;
    // The first key binding last handed over.
    char firstKey = 0;
    // How many frames had been shown when the screen was made.
    int framesShownBefore;
};

// Which game screen the application under test makes.
enum class GameScreenKind { Fake, None, Real };

// The application with the stand-in for its game screen, none, or the real
// in-game screen; it counts the frames of its main loop.
class TestApplication : public Application {
public:
    explicit TestApplication(GameScreenKind kind) : kind(kind) {}

    FakeGameScreen* game = nullptr;  // owned by the application; null unless fake
    int loopFrames = 0;

protected:
    GameScreen* createGameScreen() override;
    void onFrame(unsigned ms) override;

private:
    GameScreenKind kind;
};

// The frames the program shows: counted, and, while a test asks for their
// pixels, each read back just before it goes to the screen.
namespace ShownFrames {
using Rgb = std::array<unsigned char, 3>;
// The 800 by 600 pixels of one frame; black before any frame.
class Frame {
public:
    // x from the left, y from the bottom.
    Rgb at(int x, int y) const;
    bool empty() const { return pixels.empty(); }
    std::vector<unsigned char> pixels;
};
// Forgets the frames shown so far and stops reading their pixels.
void reset();
// Reads the pixels of each frame shown from now on (a read costs a wait
// for the drawing and a copy of the whole screen).
void readPixels();
int count();
// The first frame shown since reset, and the last one; a test that did not
// ask for the pixels fails.
const Frame& first();
const Frame& last();
}  // namespace ShownFrames

// While set, the display refuses every full-screen video mode.
namespace VideoModes {
void refuseFullScreen(bool refuse);
}

// A pixel of a picture in "Textures/", x from its left, y from its bottom,
// and its opacity (255 for a picture without alpha).
ShownFrames::Rgb picturePixel(const std::string& file, int x, int y);
int pictureAlpha(const std::string& file, int x, int y);
// The whole content of a file; empty when it cannot be read.
std::string fileBytes(const std::string& path);

// Colours match within the small error of texture filtering.
::testing::AssertionResult sameColour(const ShownFrames::Rgb& seen,
                                      const ShownFrames::Rgb& expected);

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the application (with the stand-in game screen unless told
    // otherwise); the test fails when it does not start.
    void start(GameScreenKind kind = GameScreenKind::Fake);
    // Shuts the application down and deletes it, as the program ends.
    void stop();
    // A stop and a start on the same user data folder.
    void restart();

    // The path of a file in the user data folder.
    std::string userFile(const std::string& name) const;
    // Options that ask for a window rather than full screen.
    static void storeWindowedOptions();

    // Input, delivered by the application's event pump.
    void press(int symbol, int modifiers = 0);
    void moveTo(double x, double y);
    void click(double x, double y);
    void joystickButton(int button);
    void activation(int state, int gain);
    void pump();
    // One frame of 0 ms.
    void frame();

    // "title", "main menu", "tutorial", "profiles", "options", "controls",
    // "high scores", "game", or "none".
    std::string currentScreen() const;
    template <class Screen>
    Screen* screen() const {
        return dynamic_cast<Screen*>(app->getCurrentWindow());
    }
    std::string logText() const;

    LogCapture log;
    ScratchDataHome userData;
    std::unique_ptr<TestApplication> app;
};
