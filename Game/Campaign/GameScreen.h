#pragma once

#include "Base/Ui/UiWindow.h"

class Options;
class Profile;

// What the application asks of the in-game screen: the one screen on which
// the campaign is played, which keeps the game in progress and its saved
// game. The application switches to it and away from it and decides when the
// game is started, loaded, resumed, saved and dropped; the screen does each.
class GameScreen : public UiWindow {
public:
    GameScreen(AppBase* owner, int id, bool flag) : UiWindow(owner, id, flag) {}

    // A game was started or loaded and has not been dropped since.
    virtual bool isGameInProgress() const = 0;
    // A new game for the profile: page 1, chapter 1, a new ship at the
    // profile's difficulty.
    virtual void newGame(Profile* profile) = 0;
    // Takes up the profile's saved game; 0, or -1 (logged) when it cannot be
    // read, leaving no game in progress. A damaged one is set aside.
    virtual int loadGame(Profile* profile) = 0;
    // Writes the game in progress to the profile's saved game; 0 or -1.
    virtual int saveGame(Profile* profile) = 0;
    // Carries on with the game in progress after the menus.
    virtual void resume() = 0;
    // Drops the game in progress and builds the screen again empty.
    virtual void discardGame() = 0;
    // Drops everything of the game; with reload the screen is built again.
    virtual void reset(bool reload) = 0;
    // The profile of the game in progress changed (its difficulty, say).
    virtual void setProfile(Profile* profile) = 0;
    // Takes the key and joystick bindings.
    virtual void setControls(const Options* options) = 0;
    // Whether a chapter is running, and if so its number and the battle in
    // its play area. The caller presets every value; nothing is written but
    // running when no chapter is loaded.
    virtual void getChapterStatus(bool* running, int* chapter, int* smallShips, int* largeShips,
                                  int* pendingWaves, bool* boss, bool* nearlyWon) = 0;
    // Whether the main loop should wait for a minimum frame time, and which.
    virtual bool getMinFrameTime(unsigned* ms) = 0;
};
