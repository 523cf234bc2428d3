/*
 * Support for the front-end tests: it takes the place of SDL's buffer swap and video-mode
 * functions for the whole program, so tests can count shown frames, keep the first and last
 * frame's pixels and refuse full-screen modes. It also reads texture pictures to compare against,
 * and supplies a fake game screen and a test application whose main loop is capped. The shared
 * state lives in file-level variables that FrontEndTest::SetUp resets, so each test starts with
 * pixel reading off, no frames counted and full screen allowed. Tests start an application, drive
 * it with pushed SDL events followed by processEvents(), and teardown shuts it down and quits SDL.
 */
#include "FrontEndTest.h"

#include <FreeImage.h>
#include <GL/gl.h>
#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "Game/Campaign/Options.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/ControlsWindow.h"
#include "Game/FrontEnd/HighScoreWindow.h"
#include "Game/FrontEnd/MainMenuWindow.h"
#include "Game/FrontEnd/OptionWindow.h"
#include "Game/FrontEnd/ProfileWindow.h"
#include "Game/FrontEnd/TitleWindow.h"
#include "Game/FrontEnd/TutorialWindow.h"
#include "support/GraphicsDriver.h"
#include "support/SdlEvents.h"

namespace {

const int kScreenWidth = 800;
const int kScreenHeight = 600;
const int kColourTolerance = 8;
// Frames are counted only when they advance time; past this many, the main loop is stopped as
// runaway.
const int kMaxLoopFrames = 100;

// Truncates, e.g. 399.7 becomes pixel 399.
int pixelX(double x) {
    return static_cast<int>(x);
}

// Window pixels count rows from the top.
int pixelY(double y) {
    // E.g. y 0 becomes row 600 and y 243 becomes row 357.
    return kScreenHeight - static_cast<int>(y);
}

// Kept at file scope because the replacement swap below is a free C function with no test object
// to hold them.
ShownFrames::Frame firstFrame;
ShownFrames::Frame lastFrame;
int frameCount = 0;
bool readingPixels = false;
bool fullScreenRefused = false;

void readBackBuffer(ShownFrames::Frame* frame) {
    // 800 × 600 × 3 = 1,440,000 bytes, one RGB triple per pixel and no row padding.
    frame->pixels.resize(static_cast<size_t>(kScreenWidth) * kScreenHeight * 3);
    // Waits until all drawing is done, so the read sees the finished frame.
    glFinish();
    // Packs rows tightly to match the buffer's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Read before the real swap, since the back buffer's content is not defined after it.
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, kScreenWidth, kScreenHeight, GL_RGB, GL_UNSIGNED_BYTE, frame->pixels.data());
}

}  // namespace

// Defined in the test program, these take the place of SDL's functions for
// every caller and pass on to them.
extern "C" void SDL_GL_SwapBuffers(void) {
    using SwapFunction = void (*)(void);
    // RTLD_NEXT finds the next definition after this program's, which is SDL's own; it is looked
    // up once.
    static const auto realSwap =
        reinterpret_cast<SwapFunction>(dlsym(RTLD_NEXT, "SDL_GL_SwapBuffers"));
    if (readingPixels) {
        readBackBuffer(&lastFrame);
        // The first frame read is copied once; each later swap replaces only the last one.
        if (firstFrame.empty()) {
            firstFrame = lastFrame;
        }
    }
    // Counted whether or not pixels are read.
    ++frameCount;
    realSwap();
}

extern "C" SDL_Surface* SDL_SetVideoMode(int width, int height, int bpp, Uint32 flags) {
    using ModeFunction = SDL_Surface* (*)(int, int, int, Uint32);
    static const auto realSetMode =
        reinterpret_cast<ModeFunction>(dlsym(RTLD_NEXT, "SDL_SetVideoMode"));
    // Fails the way SDL does for a mode it cannot set: null with an error message. Windowed
    // requests pass through.
    if (fullScreenRefused && (flags & SDL_FULLSCREEN) != 0) {
        SDL_SetError("Refused by the test");
        return nullptr;
    }
    return realSetMode(width, height, bpp, flags);
}

namespace ShownFrames {

// x and y count from the bottom left, as glReadPixels stores them; an empty frame gives a zero
// colour.
Rgb Frame::at(int x, int y) const {
    if (pixels.empty()) {
        return {};
    }
    // E.g. (400, 300) starts at (300 × 800 + 400) × 3 = 721,200.
    const size_t index = (static_cast<size_t>(y) * kScreenWidth + x) * 3;
    return {pixels[index], pixels[index + 1], pixels[index + 2]};
}

void reset() {
    firstFrame = Frame();
    lastFrame = Frame();
    frameCount = 0;
    readingPixels = false;
}

void readPixels() {
    readingPixels = true;
}

int count() {
    return frameCount;
}

const Frame& first() {
    // EXPECT rather than ASSERT, so the frame, empty if never read, is still returned.
    EXPECT_TRUE(readingPixels) << "the frames' pixels were not asked for";
    return firstFrame;
}

const Frame& last() {
    EXPECT_TRUE(readingPixels) << "the frames' pixels were not asked for";
    return lastFrame;
}

}  // namespace ShownFrames

namespace VideoModes {

void refuseFullScreen(bool refuse) {
    fullScreenRefused = refuse;
}

}  // namespace VideoModes

namespace {

// Pictures read once and kept until the process ends.
FIBITMAP* loadedPicture(const std::string& file) {
    struct Unload {
        void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
    };
    static std::map<std::string, std::unique_ptr<FIBITMAP, Unload>> pictures;
    // operator[] adds an empty entry on first ask; a failed load leaves it null and is tried again
    // next time.
    auto& picture = pictures[file];
    if (picture == nullptr) {
        const std::string path = "Textures/" + file;
        picture.reset(FreeImage_Load(FreeImage_GetFileType(path.c_str()), path.c_str()));
    }
    return picture.get();
}

RGBQUAD pictureColour(const std::string& file, int x, int y) {
    // Opaque black is returned when the picture cannot be read.
    RGBQUAD colour = {0, 0, 0, 255};
    FIBITMAP* bitmap = loadedPicture(file);
    if (bitmap == nullptr) {
        ADD_FAILURE() << "cannot read " << file;
        return colour;
    }
    FreeImage_GetPixelColor(bitmap, x, y, &colour);
    // Pictures without an alpha channel are reported as fully opaque.
    if (FreeImage_GetBPP(bitmap) != 32) {
        colour.rgbReserved = 255;
    }
    return colour;
}

}  // namespace

ShownFrames::Rgb picturePixel(const std::string& file, int x, int y) {
    const RGBQUAD colour = pictureColour(file, x, y);
    return {colour.rgbRed, colour.rgbGreen, colour.rgbBlue};
}

int pictureAlpha(const std::string& file, int x, int y) {
    return pictureColour(file, x, y).rgbReserved;
}

std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

::testing::AssertionResult sameColour(const ShownFrames::Rgb& seen,
                                      const ShownFrames::Rgb& expected) {
    for (int channel = 0; channel < 3; ++channel) {
        // The bytes are promoted to int, so the difference can be negative; e.g. 120 against 128
        // passes, 119 fails.
        if (std::abs(seen[channel] - expected[channel]) > kColourTolerance) {
            // Cast to int so the channels print as numbers, not characters.
            return ::testing::AssertionFailure()
                   << "seen (" << int(seen[0]) << ", " << int(seen[1]) << ", " << int(seen[2])
                   << "), expected (" << int(expected[0]) << ", " << int(expected[1]) << ", "
                   << int(expected[2]) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

FakeGameScreen::FakeGameScreen(AppBase* owner)
    : GameScreen(owner, 1, true), framesShownBefore(ShownFrames::count()) {}

void FakeGameScreen::newGame(Profile* profile) {
    calls.push_back("newGame " + profile->getName());
    inProgress = true;
}

int FakeGameScreen::loadGame(Profile* profile) {
    calls.push_back("loadGame " + profile->getName());
    // A game counts as in progress only when the load succeeded.
    inProgress = loadResult == 0;
    return loadResult;
}

int FakeGameScreen::saveGame(Profile* profile) {
    calls.push_back("saveGame " + profile->getName());
    return 0;
}

void FakeGameScreen::discardGame() {
    calls.push_back("discardGame");
    inProgress = false;
}

void FakeGameScreen::reset(bool reload) {
    calls.push_back(reload ? "reset reload" : "reset");
    inProgress = false;
}

void FakeGameScreen::setProfile(Profile* profile) {
    calls.push_back("setProfile " + profile->getName() + " " +
                    std::to_string(difficultyNumber(profile->getDifficulty())));
}

void FakeGameScreen::setControls(const Options* options) {
    calls.push_back("setControls");
    firstKey = options->bindings[0].key;
}

void FakeGameScreen::getChapterStatus(bool* running, int* chapterOut, int* smallOut, int* largeOut,
                                      int* wavesOut, bool* bossOut, bool* nearlyWon) {
    (void)nearlyWon;
    *running = chapterLoaded;
    // With no chapter loaded, every output but running keeps whatever the caller put there.
    if (!chapterLoaded) {
        return;
    }
    *chapterOut = chapter;
    *smallOut = smallShips;
    *largeOut = largeShips;
    *wavesOut = pendingWaves;
    *bossOut = boss;
}

bool FakeGameScreen::getMinFrameTime(unsigned* ms) {
    (void)ms;
    calls.push_back("getMinFrameTime");
    return false;
}

GameScreen* TestApplication::createGameScreen() {
    // Only the fake kind sets game; the real kind builds the application's own screen and any
    // other kind gets none.
    switch (kind) {
        case GameScreenKind::Fake:
            game = new FakeGameScreen(this);
            return game;
        case GameScreenKind::Real:
            return Application::createGameScreen();
        default:
            return nullptr;
    }
}

void TestApplication::onFrame(unsigned ms) {
    // A frame with no time passed is not counted.
    if (ms > 0) {
        ++loopFrames;
    }
    // A main loop that a test expected to end never runs away.
    if (loopFrames > kMaxLoopFrames) {
        ADD_FAILURE() << "the main loop did not end";
        quit();
    }
    // The frame still runs after a quit, so it completes as usual.
    Application::onFrame(ms);
}

namespace {

// The virtual display's one pointer is shared by every test process, and the
// windows of other tests come and go under it, so the display's own motion
// and focus changes reach the program at any moment, the later the busier
// the machine (a lost focus pauses the music). The tests move the pointer
// and change the focus with pushed events, which still arrive.
void ignoreTheDisplaysPointer() {
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_EventState(SDL_ACTIVEEVENT, SDL_IGNORE);
}

}  // namespace

void FrontEndTest::SetUp() {
    // Quits any SDL left open by an earlier test before anything else touches it.
    SDL_Quit();
    UserPaths::getInstance()->setBaseFolder("./");
    VideoModes::refuseFullScreen(false);
    ShownFrames::reset();
    // A fixed seed makes every test's random sequence the same from run to run.
    std::srand(1);
}

void FrontEndTest::TearDown() {
    // The application shuts down before SDL_Quit, while its SDL is still open.
    stop();
    VideoModes::refuseFullScreen(false);
    SDL_Quit();
}

void FrontEndTest::start(GameScreenKind kind) {
    app = std::make_unique<TestApplication>(kind);
    // A failed ASSERT here returns only from start, leaving app set for the test to carry on with.
    ASSERT_EQ(app->initialize(), 0) << logText();
    GraphicsDriver::keepLoaded();
    ignoreTheDisplaysPointer();
}

void FrontEndTest::stop() {
    // Does nothing without an application, so teardown works for tests that never started one.
    if (app != nullptr) {
        app->shutdown();
        app.reset();
    }
}

void FrontEndTest::restart() {
    stop();
    // SDL is quit between the two so the restart opens a fresh SDL; it always starts the default
    // kind.
    SDL_Quit();
    start();
}

// Under the base folder set in SetUp.
std::string FrontEndTest::userFile(const std::string& name) const {
    return UserPaths::getInstance()->getUserDataFolder() + "/" + name;
}

void FrontEndTest::storeWindowedOptions() {
    // Only full screen is changed; everything else is written at its default.
    Options options;
    options.setFullScreen(false);
    UserFile files;
    ASSERT_EQ(options.write(files, true), 0);
}

void FrontEndTest::press(int symbol, int modifiers) {
    SdlEvents::push(SdlEvents::key(SDL_KEYDOWN, symbol, modifiers));
    SdlEvents::push(SdlEvents::key(SDL_KEYUP, symbol, modifiers));
    pump();
}

void FrontEndTest::moveTo(double x, double y) {
    SdlEvents::push(SdlEvents::motion(pixelX(x), pixelY(y)));
    pump();
}

// The pointer moves first so the button events land where the pointer already is.
void FrontEndTest::click(double x, double y) {
    SdlEvents::push(SdlEvents::motion(pixelX(x), pixelY(y)));
    SdlEvents::push(
        SdlEvents::mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, pixelX(x), pixelY(y)));
    SdlEvents::push(
        SdlEvents::mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, pixelX(x), pixelY(y)));
    pump();
}

void FrontEndTest::joystickButton(int button) {
    SdlEvents::push(SdlEvents::joyButton(SDL_JOYBUTTONDOWN, button));
    SdlEvents::push(SdlEvents::joyButton(SDL_JOYBUTTONUP, button));
    pump();
}

void FrontEndTest::activation(int state, int gain) {
    SdlEvents::push(SdlEvents::activation(state, gain));
    pump();
}

void FrontEndTest::pump() {
    // Needs a started application; the pushed events are handled here.
    app->processEvents();
}

void FrontEndTest::frame() {
    app->redraw();
}

namespace {

// dynamic_cast also matches subclasses, so the fake game screen is reported as "game".
template <class Screen>
bool isScreen(const UiWindow* window) {
    return dynamic_cast<const Screen*>(window) != nullptr;
}

struct ScreenName {
    bool (*is)(const UiWindow*);
    const char* name;
};

const ScreenName kScreenNames[] = {
    {isScreen<TitleWindow>, "title"},           {isScreen<MainMenuWindow>, "main menu"},
    {isScreen<TutorialWindow>, "tutorial"},     {isScreen<ProfileWindow>, "profiles"},
    {isScreen<OptionWindow>, "options"},        {isScreen<ControlsWindow>, "controls"},
    {isScreen<HighScoreWindow>, "high scores"}, {isScreen<GameScreen>, "game"},
};

}  // namespace

std::string FrontEndTest::currentScreen() const {
    for (const ScreenName& screen : kScreenNames) {
        if (screen.is(app->getCurrentWindow())) {
            return screen.name;
        }
    }
    // A null current window also gives "none", since dynamic_cast of null is null.
    return "none";
}

std::string FrontEndTest::logText() const {
    std::string text;
    for (const std::string& line : log.lines()) {
        text += line + "\n";
    }
    return text;
}
