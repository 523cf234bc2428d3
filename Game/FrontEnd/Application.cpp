#include "Game/FrontEnd/Application.h"

#include <cstdlib>
#include <ctime>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Snd/SndManager.h"
#include "Base/Ui/UiWindow.h"
#include "Base/UserPaths.h"
#include "Game/FrontEnd/Options.h"

namespace {

// The window: 800 by 600 at 24 bits with an orthographic view of the same
// size centred on (400, 300).
const int kScreenWidth = 800;
const int kScreenHeight = 600;
const int kColourDepth = 24;
const bool kOrthographic = true;
const double kNearPlane = 1.0;
const double kFarPlane = 10000.0;
const double kFieldOfView = 45.0;
const double kHalfSize = 400.0;
const double kScreenCentreX = 400.0;
const double kScreenCentreY = 300.0;
const char* const kIconFile = "./Textures/iconwin.bmp";
const char* const kCaption = "The Vuvozudezo of Jax Jetley";

const int kMixingChannels = 64;

}  // namespace

Application::~Application() {
    delete options;
    if (soundManager != nullptr) {
        soundManager->close();
        delete soundManager;
    }
}

void Application::onInit() {
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // Missing or damaged files leave the defaults.
    options = new Options();
    options->read();

    if (isDesktopTooSmall()) {
        options->setFullScreen(true);
    }

    // The window opens without its icon when the picture is missing.
    if (!UserPaths::fileExists(kIconFile)) {
        LOG("Window icon not found, the window has none: ", kIconFile);
    }
    adoptWindow(GphWindow::createInstance(kScreenWidth, kScreenHeight, kColourDepth,
                                          options->isFullScreen(), kOrthographic, kNearPlane,
                                          kFarPlane, kFieldOfView, kHalfSize, kIconFile));
    if (getWindow() == nullptr) {
        return;
    }
    getWindow()->setCaption(kCaption);
    centreCamera();

    // Without an audio device the game runs silent.
    soundManager = new SndManager();
    soundManager->open(kMixingChannels);
    applySoundSettings();

    LOG("Initialized.");
}

void Application::onFrame(unsigned ms) {
    UiWindow* screen = getCurrentWindow();
    if (screen != nullptr) {
        screen->update(static_cast<int>(ms));
    }
    getWindow()->clear();
    if (screen != nullptr) {
        screen->draw();
    }
    getWindow()->swapBuffers();
}

bool Application::isDesktopTooSmall() {
    int width = 0;
    int height = 0;
    UserPaths::getScreenSize(&width, &height);
    return width <= kScreenWidth || height <= kScreenHeight;
}

void Application::centreCamera() {
    GphCamera* camera = getWindow()->getCamera();
    if (camera != nullptr) {
        camera->setPosition(ShpCoord(kScreenCentreX, kScreenCentreY, 0.0));
    }
}

void Application::applySoundSettings() {
    soundManager->setMusicEnabled(options->isMusicOn());
    soundManager->setMusicVolume(options->getMusicVolume());
    soundManager->setEffectsEnabled(options->isSoundOn());
    soundManager->setEffectsVolume(options->getSoundVolume());
}
