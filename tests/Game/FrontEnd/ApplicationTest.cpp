/*
 * Tests the application's start-up and shut-down against a real SDL video and sound device.
 * Options stored through UserFile before initialize() reach the window, the mixer and the key
 * bindings, and without them the defaults are full screen with sound. The fixture saves DISPLAY
 * before the front-end setup and puts it back after teardown, so a test that points SDL at a
 * private display of a chosen size leaves later tests on the shared one. A probe screen set as the
 * current window records the main loop's order of updates and draws, and reads a pixel back
 * through OpenGL to show the screen is cleared between frames.
 */
#include "Game/FrontEnd/Application.h"

#include <GL/gl.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Snd/SndManager.h"
#include "Base/Ui/UiWindow.h"
#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "FrontEndTest.h"
#include "Game/Campaign/Options.h"
#include "support/GraphicsDriver.h"
#include "support/PrivateDisplay.h"
#include "support/SdlEvents.h"

namespace {

// Stored options that ask for a window, music at volume 40 and no sound.
void storeQuietWindowedOptions() {
    Options options;
    options.setFullScreen(false);
    options.setMusicVolume(40);
    options.setSoundOn(false);
    options.setSoundVolume(7);
    // StoredKeysAreTakenEvenWhenTheSettingsFileIsLost removes game.dat and still finds this key,
    // so the bindings are written somewhere other than that file.
    options.bindings[0].key = 'J';
    UserFile files;
    // An ASSERT in a void helper returns only from the helper, so a failed write does not stop the
    // calling test by itself.
    ASSERT_EQ(options.write(files, true), 0);
}

// The front-end fixture, which gives each test a fresh SDL and its own user
// data folder, with the tests' own application objects and the display put
// back after each test.
class ApplicationTest : public FrontEndTest {
protected:
    void SetUp() override {
        // getenv gives null when no display is set, so an empty string is kept to have something
        // to restore.
        const char* display = std::getenv("DISPLAY");
        savedDisplay = display != nullptr ? display : "";
        // Saved before the base setup runs, so it is the value in force before this test changes
        // anything.
        FrontEndTest::SetUp();
    }
    void TearDown() override {
        FrontEndTest::TearDown();
        // Restored after the base teardown has quit SDL, so SDL is closed before the display
        // changes back.
        setenv("DISPLAY", savedDisplay.c_str(), 1);
    }

    std::string savedDisplay;
};

TEST_F(ApplicationTest, StartUpOpensTheWindowAndTheSoundDeviceAndShutDownReleasesThem) {
    {
        Application application;
        // logText() is streamed so a failed start-up prints the captured log.
        ASSERT_EQ(application.initialize(), 0) << logText();
        GraphicsDriver::keepLoaded();
        GphWindow* window = application.getWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getCaption(), "The Vuvozudezo of Jax Jetley");
        EXPECT_EQ(window->getWidth(), 800);
        EXPECT_EQ(window->getHeight(), 600);
        ASSERT_NE(window->getCamera(), nullptr);
        const ShpCoord* camera = window->getCamera()->getPosition();
        // The camera sits at the centre of the 800 by 600 window.
        EXPECT_EQ(camera->getX(), 400.0);
        EXPECT_EQ(camera->getY(), 300.0);
        EXPECT_EQ(camera->getZ(), 0.0);
        EXPECT_TRUE(SndManager::isOpen());

        // Without stored options the first start is full screen with sound.
        const Options* options = application.getOptions();
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(options->isFullScreen());
        EXPECT_TRUE(window->isFullScreen());
        EXPECT_TRUE(options->isMusicOn());
        // Mix_VolumeMusic(-1) reads the volume without changing it; 128 is SDL_mixer's full
        // volume.
        EXPECT_EQ(Mix_VolumeMusic(-1), 128);

        const std::vector<std::string> lines = log.lines();
        ASSERT_FALSE(lines.empty());
        // rfind from the end returns 0 only if the prefix occurs nowhere but at the start, so this
        // checks the line begins with it.
        EXPECT_EQ(lines.back().rfind("Game/FrontEnd/Application.cpp : "), 0u) << lines.back();
        // " : Initialized." is 15 characters, so this compares the line's end; a line shorter than
        // 15 makes substr throw.
        EXPECT_EQ(lines.back().substr(lines.back().size() - 15), " : Initialized.");
        EXPECT_NE(lines.front().find("Reading options from: "), std::string::npos);
        application.shutdown();
    }
    // The Application has been destroyed at the closing brace, so this checks that shutdown
    // released the sound device and the window.
    EXPECT_FALSE(SndManager::isOpen());
    EXPECT_EQ(GphWindow::getInstance(), nullptr);
}

TEST_F(ApplicationTest, StoredOptionsReachTheWindowAndTheSoundDevice) {
    storeQuietWindowedOptions();
    Application application;
    ASSERT_EQ(application.initialize(), 0) << logText();
    GraphicsDriver::keepLoaded();
    const Options* options = application.getOptions();
    EXPECT_FALSE(options->isFullScreen()) << "the test display is 1024 by 768";
    EXPECT_FALSE(application.getWindow()->isFullScreen());
    EXPECT_EQ(options->getMusicVolume(), 40);
    // Music keeps its stored volume of 40 although sound is off, so the two switches are separate.
    EXPECT_EQ(Mix_VolumeMusic(-1), 40);
    EXPECT_FALSE(options->isSoundOn());
    EXPECT_EQ(options->bindings[0].key, 'J');
    application.shutdown();
}

// The player's keys outlive the loss of the settings file.
TEST_F(ApplicationTest, StoredKeysAreTakenEvenWhenTheSettingsFileIsLost) {
    storeQuietWindowedOptions();
    // remove returns true only if the file existed, so this also shows that the write created
    // game.dat.
    ASSERT_TRUE(std::filesystem::remove(userFile("game.dat")));
    start();
    const Options* options = app->getOptions();
    EXPECT_EQ(options->bindings[0].key, 'J');
    // FakeGameScreen::setControls copies the first binding's key into firstKey, so 'J' here means
    // the game screen was handed the stored keys.
    EXPECT_EQ(app->game->firstKey, 'J') << "the game has the stored keys";
    EXPECT_TRUE(options->isFullScreen()) << "the settings are the defaults";
    EXPECT_EQ(options->getMusicVolume(), 128);
    EXPECT_TRUE(options->isSoundOn());
}

TEST_F(ApplicationTest, LightingSwitchesReachOpenGL) {
    start();
    struct Case {
        // A pointer to member function lets one loop try each switch; the third case turns
        // lighting back on after it was off.
        void (Application::*turn)();
        bool lit;
    };
    const Case cases[] = {
        {&Application::enableLighting, true},
        {&Application::disableLighting, false},
        {&Application::enableLighting, true},
    };
    for (const Case& c : cases) {
        (app.get()->*c.turn)();
        // Both OpenGL's own state and the window's flag must agree with the switch.
        EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, c.lit);
        EXPECT_EQ(app->getWindow()->isLightingEnabled(), c.lit);
    }
}

// A screen that records its updates and draws. Its first draw covers the
// screen with the colour opposite to the clear colour; its second reads back
// the centre pixel, then asks the application to quit.
class FrameProbe : public UiWindow {
public:
    explicit FrameProbe(AppBase* owner) : UiWindow(owner, 0, true) {}

    void update(int ms) override {
        calls.push_back("update");
        updateMs.push_back(ms);
        UiWindow::update(ms);
    }
    void draw() override {
        calls.push_back("draw");
        // update is recorded before draw, so the list holds two entries at the first draw and four
        // at the second.
        if (calls.size() == 2) {
            coverScreen();
        } else {
            // OpenGL counts rows from the bottom, but (400, 300) is the centre of an 800 by 600
            // window either way.
            glReadPixels(400, 300, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, pixelAtSecondDraw);
            getOwner()->quit();
        }
    }

    std::vector<std::string> calls;
    std::vector<int> updateMs;
    GLfloat clearColour[4] = {};
    unsigned char pixelAtSecondDraw[3] = {};

private:
    void coverScreen() {
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
        // The opposite colour cannot match the clear colour, so the centre pixel still showing it
        // at the second draw would mean no clear happened in between.
        glClearColor(1.0f - clearColour[0], 1.0f - clearColour[1], 1.0f - clearColour[2], 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // The original clear colour is put back so the application's own next clear uses it.
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    }
};

TEST_F(ApplicationTest, EachFrameUpdatesThenDrawsTheCurrentScreenOnACleanScreen) {
    storeQuietWindowedOptions();
    Application application;
    ASSERT_EQ(application.initialize(), 0) << logText();
    GraphicsDriver::keepLoaded();
    FrameProbe probe(&application);
    application.setCurrentWindow(&probe);
    EXPECT_EQ(application.run(), 0);
    application.shutdown();
    // The probe is declared after the application and is destroyed first, so the application must
    // not be left pointing at it.
    application.setCurrentWindow(nullptr);

    // Exactly two frames: the quit asked for in the second draw ends the loop before a third
    // update.
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"update", "draw", "update", "draw"}));
    for (int ms : probe.updateMs) {
        EXPECT_GE(ms, 1);
        EXPECT_LE(ms, 30);
    }
    for (int channel = 0; channel < 3; ++channel) {
        // The float clear colour is rounded to a byte, e.g. 0.5 × 255 + 0.5 = 128.
        EXPECT_EQ(probe.pixelAtSecondDraw[channel],
                  static_cast<unsigned char>(probe.clearColour[channel] * 255.0f + 0.5f))
            << "channel " << channel << " was not cleared before the second draw";
    }
}

struct DesktopCase {
    const char* size;
    bool fullScreenForced;
};

class DesktopSizeTest : public ApplicationTest,
                        public ::testing::WithParamInterface<DesktopCase> {};

// Clicks the options dialog's full-screen box.
void clickFullScreenBox(Application* application) {
    const int x = 260;
    // 243 up from the bottom of the 600-pixel window is row 357 counted from the top, as SDL
    // counts.
    const int y = 600 - 243;
    SdlEvents::push(SdlEvents::mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y));
    SdlEvents::push(SdlEvents::mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y));
    // One pass delivers both the press and the release to the dialog.
    application->processEvents();
}

// Unless the desktop is larger than the window both ways, the stored choice
// of a window is overruled, and the options dialog cannot change it.
TEST_P(DesktopSizeTest, FullScreenIsForcedUnlessTheDesktopIsLarger) {
    PrivateDisplay display(GetParam().size);
    // An empty name means the private display did not start.
    ASSERT_FALSE(display.getName().empty()) << "Xvfb did not start";
    // Set before initialize so SDL opens its window on the private display.
    setenv("DISPLAY", display.getName().c_str(), 1);
    storeQuietWindowedOptions();

    {
        Application application;
        ASSERT_EQ(application.initialize(), 0) << logText();
        GraphicsDriver::keepLoaded();
        // 800x600 equals the window, 1024x600 is wider but not taller, 800x768 is taller but not
        // wider, and only 801x601 is larger both ways.
        EXPECT_EQ(application.getOptions()->isFullScreen(), GetParam().fullScreenForced);
        EXPECT_EQ(application.getWindow()->isFullScreen(), GetParam().fullScreenForced);

        application.showOptions();
        clickFullScreenBox(&application);
        // When full screen is forced it is already on and the locked box keeps it on; otherwise
        // this first click turns it on.
        EXPECT_TRUE(application.getOptions()->isFullScreen());
        EXPECT_TRUE(application.getWindow()->isFullScreen());
        if (GetParam().fullScreenForced) {
            clickFullScreenBox(&application);
            EXPECT_TRUE(application.getWindow()->isFullScreen()) << "the box is locked";
        }
        application.shutdown();
    }
    SDL_Quit();  // before the display goes away
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, DesktopSizeTest,
    ::testing::Values(DesktopCase{"800x600", true}, DesktopCase{"1024x600", true},
                      DesktopCase{"800x768", true}, DesktopCase{"801x601", false}),
    [](const ::testing::TestParamInfo<DesktopCase>& info) { return std::string(info.param.size); });

}  // namespace
