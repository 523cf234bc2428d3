// The in-game screen's input, its pause and the bindings it gives the ship.
// A visible overlay takes every key, joystick and mouse button first; else
// the screen keeps the abort binding, Esc and 'P', and the rest goes to the
// ship during a chapter or to the page between chapters.

#include <cctype>

#include "Base/App/AppBase.h"
#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Shp/ShpCoord.h"
#include "Game/Campaign/CampaignHost.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/Options.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/ControlAction.h"
#include "Game/PlayAreaCore/Player.h"

namespace {

const char kEscape = 27;
const char kPauseKey = 'P';
const char kNoKey = 0;
const int kAbort = static_cast<int>(ControlAction::Abort);

// The screen centre, where the menus and pages are seen.
const double kScreenCentreX = 400;
const double kScreenCentreY = 300;
const double kCameraDepth = 0;

// The cast to unsigned char keeps std::toupper defined for characters outside the basic range.
char upperCase(char key) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
}

}  // namespace

// ---- Keys, the joystick and the mouse ----

void GameWindow::onKeyDown(char key) {
    if (passToOverlay(&UiControl::onKeyDown, key)) {
        return;
    }
    // Past the overlay every comparison is made in upper case, and the ship or page receives the
    // upper-case key.
    const char upper = upperCase(key);
    // The abort binding is checked before Esc and 'P', so an abort bound to 'P' aborts instead of
    // pausing. Between chapters the abort key does nothing.
    if (isAbortKey(upper)) {
        if (sector != nullptr) {
            abandonChapter();
        }
    } else if (upper == kEscape) {
        // Esc during a chapter pauses it and keeps the camera; between chapters it goes straight
        // to the main menu.
        if (sector != nullptr) {
            leaveForMainMenu();
        } else {
            host->pauseToMainMenu();
        }
    } else if (upper == kPauseKey) {
        // 'P' toggles the pause between chapters too, where update then stops the page as well.
        togglePause();
    } else if (sector != nullptr) {
        player->onKeyDown(upper);
    } else if (PageWindow* shown = currentPage()) {
        shown->onKeyDown(upper);
    }
}

void GameWindow::onKeyUp(char key) {
    releaseShipControl(&UiControl::onKeyUp, &Player::onKeyUp, key);
}

void GameWindow::onSpecialKeyDown(int key) {
    pressShipControl(&UiControl::onSpecialKeyDown, &Player::onSpecialKeyDown, key,
                     isAbortKeyCode(key));
}

void GameWindow::onSpecialKeyUp(int key) {
    releaseShipControl(&UiControl::onSpecialKeyUp, &Player::onSpecialKeyUp, key);
}

void GameWindow::onJoyDown(int input) {
    pressShipControl(&UiControl::onJoyDown, &Player::onJoyDown, input, isAbortJoystickCode(input));
}

void GameWindow::onJoyUp(int input) {
    releaseShipControl(&UiControl::onJoyUp, &Player::onJoyUp, input);
}

// Mouse movement skips the overlays and is dropped during a chapter.
void GameWindow::onMouseMove(double x, double y) {
    if (sector != nullptr) {
        return;
    }
    if (PageWindow* shown = currentPage()) {
        shown->onMouseMove(x, y);
    }
}

void GameWindow::onLeftDown(double x, double y) {
    clickOverlayOrPage(&UiControl::onLeftDown, x, y);
}

void GameWindow::onLeftUp(double x, double y) {
    clickOverlayOrPage(&UiControl::onLeftUp, x, y);
}

template <typename... Args>
bool GameWindow::passToOverlay(void (UiControl::*handler)(Args...), Args... args) {
    // The handler is called through the member pointer on whichever overlay visibleOverlay picks.
    UiControl* overlay = visibleOverlay();
    if (overlay == nullptr) {
        return false;
    }
    (overlay->*handler)(args...);
    return true;
}

void GameWindow::pressShipControl(void (UiControl::*overlayHandler)(int),
                                  void (Player::*shipHandler)(int), int input, bool isAbort) {
    // Between chapters, special keys and joystick presses reach only an overlay, never the page.
    if (passToOverlay(overlayHandler, input) || sector == nullptr) {
        return;
    }
    if (isAbort) {
        abandonChapter();
    } else {
        (player->*shipHandler)(input);
    }
}

template <typename Input>
void GameWindow::releaseShipControl(void (UiControl::*overlayHandler)(Input),
                                    void (Player::*shipHandler)(Input), Input input) {
    // Releases are never checked against the abort binding, so letting go of it still reaches the
    // ship.
    if (!passToOverlay(overlayHandler, input) && sector != nullptr) {
        (player->*shipHandler)(input);
    }
}

void GameWindow::clickOverlayOrPage(void (UiControl::*handler)(double, double), double x,
                                    double y) {
    // During a chapter, clicks that no overlay takes are dropped.
    if (passToOverlay(handler, x, y) || sector != nullptr) {
        return;
    }
    if (PageWindow* shown = currentPage()) {
        (shown->*handler)(x, y);
    }
}

bool GameWindow::isAbortKey(char upperKey) const {
    // A key of 0 means unbound. Both sides are upper-cased, so an abort bound to 'q' matches a
    // typed 'q' or 'Q'.
    const char key = bindings[kAbort].key;
    return key != kNoKey && upperKey == upperCase(key);
}

bool GameWindow::isAbortKeyCode(int key) const {
    const int keyCode = bindings[kAbort].keyCode;
    return keyCode != SpecialKey::NONE && key == keyCode;
}

bool GameWindow::isAbortJoystickCode(int input) const {
    const int joystickCode = bindings[kAbort].joystickCode;
    return joystickCode != JoystickInput::NONE && input == joystickCode;
}

// ---- Leaving a chapter ----

void GameWindow::abandonChapter() {
    // The camera goes back to the screen centre for the page, the play area is paused and retired
    // to be freed on the next update, and the ship restarts.
    centreCamera();
    sector->pause();
    retireSector();
    player->restart();
    showCursor();
    host->resetMusic();
}

void GameWindow::leaveForMainMenu() {
    // The camera position is kept so that resume can put the view back where it was.
    if (const GphCamera* camera = ownerCamera()) {
        savedCameraX = camera->getPosition()->getX();
        savedCameraY = camera->getPosition()->getY();
    }
    // pausedByApp is cleared so a regained focus does not end this pause; only resume does.
    paused = true;
    pausedByApp = false;
    player->releaseControls();
    sector->pause();
    showCursor();
    host->pauseToMainMenu();
}

void GameWindow::resume() {
    paused = false;
    pausedByApp = false;
    // Without a chapter only the pause ends.
    if (sector == nullptr) {
        return;
    }
    if (GphCamera* camera = ownerCamera()) {
        camera->setPosition(ShpCoord(savedCameraX, savedCameraY, kCameraDepth));
    }
    sector->resume();
    hideCursor();
}

// ---- The pause ----

void GameWindow::togglePause() {
    paused = !paused;
    pausedByApp = false;
}

void GameWindow::onInputFocusLost() {
    pauseForApp();
}

void GameWindow::onAppHidden() {
    pauseForApp();
}

void GameWindow::onInputFocusGained() {
    resumeFromApp();
}

void GameWindow::onAppShown() {
    resumeFromApp();
}

void GameWindow::pauseForApp() {
    // A pause already set by 'P' or the menu stays marked as not the application's, so regaining
    // the focus keeps it. Example: 'P', focus lost, focus regained leaves the game paused.
    if (!paused) {
        paused = true;
        pausedByApp = true;
    }
    // Held controls are released even when the game was already paused, so no input stays pressed
    // across the loss.
    if (player != nullptr) {
        player->releaseControls();
    }
    if (sector != nullptr) {
        sector->pause();
    }
    host->pauseMusic();
}

void GameWindow::resumeFromApp() {
    if (pausedByApp) {
        paused = false;
        pausedByApp = false;
    }
    if (sector != nullptr) {
        sector->resume();
    }
    host->resumeMusic();
}

// ---- Bindings ----

void GameWindow::setControls(const Options* options) {
    bindings = options->bindings;
    applyControlsToPlayer();
}

void GameWindow::applyControlsToPlayer() {
    // Before any game there is no ship; newGame applies the bindings when it makes one.
    if (player != nullptr) {
        player->setBindings(bindings);
    }
}

// ---- The window's cursor and camera ----

GphWindow* GameWindow::ownerWindow() const {
    return getOwner() != nullptr ? getOwner()->getWindow() : nullptr;
}

GphCamera* GameWindow::ownerCamera() const {
    const GphWindow* window = ownerWindow();
    return window != nullptr ? window->getCamera() : nullptr;
}

void GameWindow::centreCamera() const {
    if (GphCamera* camera = ownerCamera()) {
        camera->setPosition(ShpCoord(kScreenCentreX, kScreenCentreY, kCameraDepth));
    }
}

void GameWindow::showCursor() const {
    if (GphWindow* window = ownerWindow()) {
        window->showCursor();
    }
}

void GameWindow::hideCursor() const {
    if (GphWindow* window = ownerWindow()) {
        window->hideCursor();
    }
}
