/*
 * Runs the game's front end. onInit reads the options, opens the window and the sound device,
 * shows the title while the other screens are built, then starts the title music; onFrame updates
 * the current screen and the music, then draws the current screen over whatever screens it stands
 * on. The screens move between one another only through the navigation methods here, which also
 * decide when the game screen's game is resumed, loaded, started, saved or discarded. Settings
 * from the options dialog reach the window or the sound manager at once and are kept in the
 * options, which only closeOptions writes.
 */
#include "Game/FrontEnd/Application.h"

#include <cstdlib>
#include <ctime>

#include "Base/FatalError.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Snd/SndManager.h"
#include "Base/UserFile.h"
#include "Base/UserPaths.h"
#include "Game/Campaign/GameScreen.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/Options.h"
#include "Game/Campaign/Profile.h"
#include "Game/FrontEnd/ControlsWindow.h"
#include "Game/FrontEnd/HighScoreWindow.h"
#include "Game/FrontEnd/MainMenuWindow.h"
#include "Game/FrontEnd/MusicPlayer.h"
#include "Game/FrontEnd/OptionWindow.h"
#include "Game/FrontEnd/ProfileWindow.h"
#include "Game/FrontEnd/TitleWindow.h"
#include "Game/FrontEnd/TutorialWindow.h"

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

// Deletes the object and clears the pointer.
template <typename T>
void destroy(T** object) {
    // Deleting a null pointer does nothing, so the destructor may destroy every member even when
    // onInit returned early and never created them.
    delete *object;
    *object = nullptr;
}

}  // namespace

Application::~Application() {
    if (musicPlayer != nullptr) {
        musicPlayer->stop(0);
        destroy(&musicPlayer);
    }
    destroy(&profileWindow);
    destroy(&highScoreWindow);
    destroy(&tutorialWindow);
    destroy(&gameScreen);
    destroy(&controlsWindow);
    destroy(&optionWindow);
    destroy(&mainMenu);
    destroy(&titleWindow);
    destroy(&options);
    // The sound manager is closed and deleted only after the music player and every screen are
    // gone.
    if (soundManager != nullptr) {
        soundManager->close();
        destroy(&soundManager);
    }
}

void Application::onInit() {
    // Seeds the C random generator from the clock once per run, so rand() gives a different
    // sequence each run.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    UserFile::removeLeftovers();

    // Missing or damaged files leave the defaults.
    options = NEW_OR_EXIT(Options());
    options->read(userFiles);
    // The forced flag is kept so that, once the options dialog exists further down, its
    // full-screen switch can be locked.
    const bool fullScreenForced = isDesktopTooSmall();
    if (fullScreenForced) {
        options->setFullScreen(true);
    }

    // The window opens without its icon when the picture is missing.
    if (!UserPaths::fileExists(kIconFile)) {
        LOG("Window icon not found, the window has none: ", kIconFile);
    }
    // The window opens in the mode the options ask for, which the check above may just have forced
    // to full screen.
    adoptWindow(GphWindow::createInstance(kScreenWidth, kScreenHeight, kColourDepth,
                                          options->isFullScreen(), kOrthographic, kNearPlane,
                                          kFarPlane, kFieldOfView, kHalfSize, kIconFile));
    // Without a window nothing else is created: no sound manager, screens or music player.
    if (getWindow() == nullptr) {
        return;
    }
    getWindow()->setCaption(kCaption);
    // Puts the camera on (400, 300) so that the 800 by 600 screen layout fills the view.
    centreCamera();

    // Without an audio device the game runs silent.
    soundManager = NEW_OR_EXIT(SndManager());
    soundManager->open(kMixingChannels);
    if (!hasJoystick()) {
        LOG("No joystick found, the game is played with the keyboard and the mouse");
    }

    // The title is on screen while the other screens load their pictures.
    titleWindow = NEW_OR_EXIT(TitleWindow(this));
    setCurrentWindow(titleWindow);
    // Drawing one frame by hand is what puts the title on screen before the slow construction of
    // the other screens.
    onFrame(0);
    createScreens();
    if (fullScreenForced) {
        optionWindow->lockFullScreen();
    }
    // createGameScreen may return null, and then no controls are handed over.
    if (gameScreen != nullptr) {
        gameScreen->setControls(options);
    }
    // The profile dialog chooses the starting profile, so this must follow createScreens.
    currentProfile = profileWindow->getProfile();
    mainMenu->setPlayer(currentProfile);
    // The sound manager was opened with its own settings; the options read earlier replace them
    // here.
    applySoundSettings();

    musicPlayer = NEW_OR_EXIT(MusicPlayer(this));
    musicPlayer->playTitle();
    // The continue button appears only at the end, once every screen and the music player exist.
    titleWindow->showContinueButton();
    LOG("Initialized.");
}

void Application::createScreens() {
    // createGameScreen is virtual, so a derived application may supply another game screen or
    // none.
    gameScreen = createGameScreen();
    mainMenu = NEW_OR_EXIT(MainMenuWindow(this));
    tutorialWindow = NEW_OR_EXIT(TutorialWindow(this));
    highScoreWindow = NEW_OR_EXIT(HighScoreWindow(this));
    optionWindow = NEW_OR_EXIT(OptionWindow(this));
    controlsWindow = NEW_OR_EXIT(ControlsWindow(this));
    profileWindow = NEW_OR_EXIT(ProfileWindow(this));
}

GameScreen* Application::createGameScreen() {
    return NEW_OR_EXIT(GameWindow(this, this));
}

void Application::onFrame(unsigned ms) {
    if (UiWindow* screen = getCurrentWindow()) {
        // The frame time arrives unsigned and is passed to the screen as an int.
        screen->update(static_cast<int>(ms));
    }
    if (musicPlayer != nullptr) {
        musicPlayer->update();
    }
    getWindow()->clear();
    // A screen may have handed over to another during its update.
    UiWindow* screen = getCurrentWindow();
    // Screens behind are drawn first and the current one last, so a dialog appears on top of the
    // menus beneath it.
    drawScreensBehind(screen);
    if (screen != nullptr) {
        screen->draw();
    }
    getWindow()->swapBuffers();
}

void Application::drawScreensBehind(const UiWindow* screen) {
    // With the controls dialog current, the main menu, the options dialog and the controls dialog
    // are drawn in that order, back to front.
    if (screen == optionWindow || screen == profileWindow || screen == controlsWindow) {
        mainMenu->draw();
    }
    if (screen == controlsWindow) {
        optionWindow->draw();
    }
}

void Application::onShutdown() {
    // The game is saved before the reset, while it is still in progress.
    saveGameInProgress();
    if (gameScreen != nullptr) {
        gameScreen->reset(false);
    }
}

bool Application::getMinFrameTime(unsigned* ms) {
    // Only the game screen may ask for a minimum frame time; on any other screen false is returned
    // and ms is left unwritten.
    if (gameScreen != nullptr && getCurrentWindow() == gameScreen) {
        return gameScreen->getMinFrameTime(ms);
    }
    return false;
}

void Application::showMainMenu() {
    setCurrentWindow(mainMenu);
}

void Application::play() {
    // A game already in progress always wins over the saved file.
    if (!hasGameScreen() || resumeGameInProgress()) {
        return;
    }
    // A saved game that does not load (damaged, and so set aside, or not
    // readable, and so kept as it is) gives way to a new game, so that no
    // profile is ever stuck.
    const bool saved = UserFile::exists(UserFile::path(currentProfile->getSaveFileName()));
    // loadGame returns 0 on success. With no file, or with a file and a non-zero result, a new
    // game starts, and the game screen is shown in both cases.
    if (!saved || gameScreen->loadGame(currentProfile) != 0) {
        gameScreen->newGame(currentProfile);
    }
    setCurrentWindow(gameScreen);
}

void Application::continueGame() {
    if (!hasGameScreen() || resumeGameInProgress()) {
        return;
    }
    // Unlike play, no file check is made here; loadSavedGame simply leaves the current screen in
    // place when loading fails.
    loadSavedGame();
}

bool Application::hasGameScreen() const {
    if (gameScreen == nullptr) {
        LOG("ERROR! This program has no game screen to play on.");
        return false;
    }
    return true;
}

bool Application::resumeGameInProgress() {
    if (!gameScreen->isGameInProgress()) {
        return false;
    }
    setCurrentWindow(gameScreen);
    gameScreen->resume();
    return true;
}

void Application::loadSavedGame() {
    if (gameScreen->loadGame(currentProfile) == 0) {
        setCurrentWindow(gameScreen);
    }
}

void Application::changePlayer() {
    // The game is saved under the outgoing profile, before the profile dialog can hand back
    // another one.
    if (isGameInProgress()) {
        gameScreen->saveGame(currentProfile);
        gameScreen->discardGame();
    }
    setCurrentWindow(profileWindow);
}

void Application::selectProfile(Profile* profile) {
    currentProfile = profile;
    mainMenu->setPlayer(profile);
    if (gameScreen != nullptr) {
        // The game screen is reset for the new player before the menu returns.
        gameScreen->reset(true);
    }
    setCurrentWindow(mainMenu);
}

void Application::showOptions() {
    optionWindow->setOptions(options, currentProfile);
    setCurrentWindow(optionWindow);
}

void Application::showControls() {
    controlsWindow->setOptions(options);
    setCurrentWindow(controlsWindow);
}

void Application::backToOptions() {
    setCurrentWindow(optionWindow);
}

void Application::closeOptions() {
    setCurrentWindow(mainMenu);
    // Bindings captured in the controls dialog and settings from the options dialog reach the user
    // files only here.
    options->write(userFiles, false);
    if (gameScreen != nullptr) {
        gameScreen->setControls(options);
    }
    if (isGameInProgress()) {
        // Handing the profile again lets a difficulty changed in the dialog reach the running
        // game.
        gameScreen->setProfile(currentProfile);
    }
}

void Application::showTutorial() {
    // The tutorial is opened before it is shown and closed only after the menu has become current.
    tutorialWindow->open();
    setCurrentWindow(tutorialWindow);
}

void Application::closeTutorial() {
    setCurrentWindow(mainMenu);
    tutorialWindow->close();
}

void Application::showHighScores() {
    setCurrentWindow(highScoreWindow);
}

void Application::leaveHighScores(bool discardGame) {
    // Without a game screen the flag has no effect, and the menu is still shown.
    if (discardGame && gameScreen != nullptr) {
        gameScreen->discardGame();
    }
    setCurrentWindow(mainMenu);
}

void Application::pauseToMainMenu() {
    // The camera may have moved during play, so it is put back before the menus are drawn.
    centreCamera();
    setCurrentWindow(mainMenu);
}

void Application::gameOver(Score* score) {
    highScoreWindow->addScore(score);
    setCurrentWindow(highScoreWindow);
}

void Application::quitGame() {
    quit();
}

bool Application::isGameInProgress() const {
    return gameScreen != nullptr && gameScreen->isGameInProgress();
}

void Application::getChapterStatus(bool* running, int* chapter, int* smallShips, int* largeShips,
                                   int* pendingWaves, bool* boss, bool* nearlyWon) const {
    // Outside the game screen every output but running keeps its old value.
    if (gameScreen != nullptr && getCurrentWindow() == gameScreen) {
        gameScreen->getChapterStatus(running, chapter, smallShips, largeShips, pendingWaves, boss,
                                     nearlyWon);
        return;
    }
    *running = false;
}

void Application::pauseMusic() {
    if (musicPlayer != nullptr) {
        musicPlayer->pause();
    }
}

void Application::resumeMusic() {
    if (musicPlayer != nullptr) {
        musicPlayer->resume();
    }
}

void Application::resetMusic() {
    musicPlayer->resetForChapter();
}

void Application::playAccomplishedMusic() {
    musicPlayer->playAccomplished();
}

void Application::playEndingMusic() {
    musicPlayer->playEnding();
}

void Application::setFullScreen(bool on) {
    // Toggling only on a mismatch keeps a request for the mode already in force from flipping it;
    // for example, asking for full screen while already in full screen does nothing.
    if (getWindow()->isFullScreen() != on) {
        getWindow()->toggleFullScreen();
    }
    // A mode the display refused leaves the one in force.
    options->setFullScreen(getWindow()->isFullScreen());
    centreCamera();
}

void Application::setMusicEnabled(bool on) {
    options->setMusicOn(on);
    // Music is enabled before the title music starts, and stopped before it is disabled.
    if (on) {
        soundManager->setMusicEnabled(true);
        musicPlayer->playTitle();
    } else {
        musicPlayer->stop(0);
        soundManager->setMusicEnabled(false);
    }
}

void Application::setSoundEnabled(bool on) {
    options->setSoundOn(on);
    soundManager->setEffectsEnabled(on);
}

void Application::setMusicVolume(int volume) {
    options->setMusicVolume(volume);
    soundManager->setMusicVolume(volume);
}

void Application::setSoundVolume(int volume) {
    options->setSoundVolume(volume);
    soundManager->setEffectsVolume(volume);
}

void Application::setDifficulty(Difficulty difficulty) {
    currentProfile->setDifficulty(difficulty);
    // The profile dialog is asked to save, since it holds the profiles.
    profileWindow->saveIfChanged();
}

void Application::redraw() {
    onFrame(0);
}

void Application::enableLighting() {
    getWindow()->enableLighting();
}

void Application::disableLighting() {
    getWindow()->disableLighting();
}

bool Application::isDesktopTooSmall() {
    int width = 0;
    int height = 0;
    // If getScreenSize writes nothing, both values stay 0 and full screen is forced.
    UserPaths::getScreenSize(&width, &height);
    // A bound of either side counts as too small: 800 by 600 forces full screen, while 1024 by 768
    // does not.
    return width <= kScreenWidth || height <= kScreenHeight;
}

void Application::centreCamera() {
    GphCamera* camera = getWindow()->getCamera();
    // Without a camera the view is left as it is.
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

void Application::saveGameInProgress() {
    // Nothing is saved when there is no game screen or no game in progress.
    if (isGameInProgress()) {
        gameScreen->saveGame(currentProfile);
    }
}
