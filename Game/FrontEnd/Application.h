#pragma once

#include "Base/App/AppBase.h"
#include "Base/UserFile.h"
#include "Game/Campaign/CampaignHost.h"
#include "Game/PlayAreaCore/Difficulty.h"

class ControlsWindow;
class GameScreen;
class HighScoreWindow;
class MainMenuWindow;
class MusicPlayer;
class OptionWindow;
class Options;
class Profile;
class ProfileWindow;
class Score;
class SndManager;
class TitleWindow;
class TutorialWindow;

// The game's application frame. At start-up it reads the options, opens the
// window and the sound device and builds every screen; each frame it updates
// and draws the current screen (over the screens a dialog stands on); at the
// end it releases everything it owns in order. The screens never switch to
// one another themselves: they call its navigation, which is also the one
// place that decides when the game in progress is started, loaded, resumed,
// saved and dropped, and its services for the settings and the music.
class Application : public AppBase, public CampaignHost {
public:
    Application() = default;
    ~Application() override;

    // Navigation: each makes another screen current.
    void showMainMenu();
    // Resumes the game in progress, else loads the player's saved game,
    // else starts a new one.
    void play();
    // Resumes the game in progress, else takes up the player's saved game;
    // never starts a new one. A saved game that does not load leaves
    // everything as it was.
    void continueGame();
    // Saves and drops the game in progress, then opens the profiles.
    void changePlayer();
    // The profile dialog hands back the chosen profile.
    void selectProfile(Profile* profile);
    void showOptions();
    void showControls();
    void backToOptions();
    // Writes the options and hands the bindings to the game.
    void closeOptions();
    void showTutorial();
    void closeTutorial();
    void showHighScores();
    // discardGame: the table was reached at the end of a game, which is
    // dropped now.
    void leaveHighScores(bool discardGame);
    // Esc during play: the menus are drawn in screen space again.
    void pauseToMainMenu() override;
    // The campaign is over: the table takes the entry and is shown.
    void gameOver(Score* score) override;
    // Ends the main loop; the game in progress is saved at shut-down.
    void quitGame();

    bool isGameInProgress() const;
    Options* getOptions() const { return options; }
    UserFile& getUserFiles() override { return userFiles; }
    // The player now playing.
    Profile* getProfile() const { return currentProfile; }
    MusicPlayer* getMusicPlayer() const { return musicPlayer; }
    // For the music: whether a chapter runs on the current screen, and its
    // battle. Only running is written unless the game screen is current.
    void getChapterStatus(bool* running, int* chapter, int* smallShips, int* largeShips,
                          int* pendingWaves, bool* boss, bool* nearlyWon) const;

    // Music requests of the screens.
    void pauseMusic() override;
    void resumeMusic() override;
    void resetMusic() override;
    void playAccomplishedMusic() override;
    void playEndingMusic() override;

    // Settings from the options dialog, in force at once; they are written
    // when the options are closed.
    void setFullScreen(bool on);
    void setMusicEnabled(bool on);
    void setSoundEnabled(bool on);
    void setMusicVolume(int volume);
    void setSoundVolume(int volume);
    // The current profile's difficulty; the game's ship takes it when the
    // options are closed.
    void setDifficulty(Difficulty difficulty);

    // Runs one frame of 0 ms at once.
    void redraw();
    // The window's lighting switches.
    void enableLighting();
    void disableLighting();

protected:
    void onInit() override;
    void onFrame(unsigned ms) override;
    // Saves a game in progress, however the program is being closed, then
    // drops the game.
    void onShutdown() override;
    bool getMinFrameTime(unsigned* ms) override;
    // The screen the campaign is played on: the in-game screen, or null
    // while the program has none.
    virtual GameScreen* createGameScreen();

private:
    // Full screen is forced unless the desktop is larger than the window.
    static bool isDesktopTooSmall();
    void centreCamera();
    void createScreens();
    void applySoundSettings();
    // The dialogs are drawn over the screens they were opened from.
    void drawScreensBehind(const UiWindow* screen);
    void saveGameInProgress();
    // Logs that there is none when the program has no game screen.
    bool hasGameScreen() const;
    // Shows the game in progress and carries on with it; false, doing
    // nothing, when there is none.
    bool resumeGameInProgress();
    // The game screen is shown only when the player's saved game loads.
    void loadSavedGame();

    // The player's files of this run, handed to every reader and writer of
    // them: the options, the profiles, the high scores and the saved game.
    UserFile userFiles;
    SndManager* soundManager = nullptr;          // owned; closed by the destructor
    Profile* currentProfile = nullptr;           // not owned; the profile dialog owns it
    Options* options = nullptr;                  // owned; written only by closeOptions
    TitleWindow* titleWindow = nullptr;          // owned
    MainMenuWindow* mainMenu = nullptr;          // owned
    OptionWindow* optionWindow = nullptr;        // owned
    ControlsWindow* controlsWindow = nullptr;    // owned
    GameScreen* gameScreen = nullptr;            // owned; null while there is none
    TutorialWindow* tutorialWindow = nullptr;    // owned
    ProfileWindow* profileWindow = nullptr;      // owned
    HighScoreWindow* highScoreWindow = nullptr;  // owned
    MusicPlayer* musicPlayer = nullptr;          // owned
};
