#pragma once

#include <array>
#include <list>
#include <vector>

#include "Game/Campaign/CampaignFlow.h"
#include "Game/Campaign/GameScreen.h"
#include "Game/PlayArea/ChapterListener.h"
#include "Game/PlayArea/ChapterNumbers.h"
#include "Game/PlayArea/PowerupKind.h"
#include "Game/PlayAreaCore/ControlBinding.h"

class CampaignHost;
class GameFont;
class GphCamera;
class GphWindow;
class GphRect;
class Options;
class PageWindow;
class Player;
class Profile;
class ScoreWindow;
class Sector;

// The screen the whole campaign is played on. Between chapters it shows the
// current chapter page and hands it the frame and the input. A chosen
// chapter gets a new play area and its briefing, then flight, and ends with
// the success story and the results, or with the failure story and a retry.
// It keeps the player's ship for the whole game, stores each chapter's
// result in its page, ends the campaign after the last chapter, holds the
// pause and the key bindings, and writes and reads a profile's saved game.
// A play area is never deleted from inside its own update: it is retired
// and deleted at the start of the next frame.
class GameWindow : public GameScreen, public CampaignFlow, public ChapterListener {
public:
    static constexpr int kPageCount = kChapterPages;
    static constexpr int kChaptersPerPage = ::kChaptersPerPage;
    static constexpr int kLastChapter = ::kLastChapter;

    // The host is asked for the main menu, the high scores and the music.
    GameWindow(AppBase* owner, CampaignHost* host);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Makes the explosion pools, sets the distances of positional sounds and
    // creates the paused picture, the font, the three story dialogues, the
    // results screen and the six pages. Always 0.
    int load();
    // Drops the game: the play areas, the ship and everything load made; with
    // reload the screen is built again, fresh and without a game.
    void reset(bool reload) override;
    void discardGame() override { reset(true); }

    // A new game for the profile: page 1, chapter 1, a new ship at the
    // profile's difficulty with the bindings. The pages are left as they are.
    void newGame(Profile* profile) override;
    // Takes up the profile's saved game on its page, with the ship restarted.
    // The whole file is read before anything is taken over; a file that
    // cannot be opened or is damaged gives -1 with a log line and leaves the
    // screen as it was; a damaged one is set aside under a name of its own.
    int loadGame(Profile* profile) override;
    // Writes the game in progress to the profile's saved game, replacing the
    // old file only once the new one is complete; -1, logged, when there is
    // no game or the file could not be written.
    int saveGame(Profile* profile) override;
    // The profile of the game in progress changed; its difficulty reaches
    // the ship at once.
    void setProfile(Profile* profile) override;
    // Takes the bindings of the options and hands them to the ship, which
    // heeds all but Abort.
    void setControls(const Options* options) override;
    void applyControlsToPlayer();
    // Back from the main menu: the pause ends, and a running chapter gets its
    // camera back, its alarm resumed and the cursor hidden.
    void resume() override;
    bool isGameInProgress() const override { return gameInProgress; }
    // Whether a chapter runs; if so its number and the battle in its play
    // area, for the music. Nothing but running is written without one.
    void getChapterStatus(bool* running, int* chapter, int* smallShips, int* largeShips,
                          int* pendingWaves, bool* boss, bool* nearlyWon) override;
    // The main loop never waits for this screen: always false, the minimum
    // left unwritten.
    bool getMinFrameTime(unsigned* ms) override;

    // The chapter flow, as the pages, dialogues and results screen call it.
    void startChapter(int chapter) override;
    void nextPage() override;
    void previousPage() override;
    void onMissionWindowClosed(MissionWindow* dialogue) override;
    void onChapterScored(int chapterTotal, MedalKind medal) override;
    // How the running play area ends, called from inside its update.
    void onChapterWon(const ChapterCounters& counters, int multiplier) override;
    void onPlayerLost() override;
    void onChapterFailed() override;

    // First deletes the play areas retired since the last frame; unless
    // paused, then runs the page, the visible overlay, or the ship and the
    // play area.
    void update(int ms) override;
    // The page; or the play area, the visible overlay and, while paused, the
    // paused picture over it. A page no longer shown lets go of its pictures.
    void draw() override;

    // Input goes to the visible overlay first; otherwise the screen keeps
    // the abort binding, Esc and 'P', and passes the rest to the ship during
    // a chapter or to the page between chapters.
    void onKeyDown(char key) override;
    void onKeyUp(char key) override;
    void onSpecialKeyDown(int key) override;
    void onSpecialKeyUp(int key) override;
    void onJoyDown(int input) override;
    void onJoyUp(int input) override;
    void onMouseMove(double x, double y) override;
    void onLeftDown(double x, double y) override;
    void onLeftUp(double x, double y) override;
    // A lost focus or a minimised window pauses the game and releases the
    // held controls; getting the focus back or the window restored ends only
    // the pause that one of them set.
    void onInputFocusGained() override;
    void onInputFocusLost() override;
    void onAppHidden() override;
    void onAppShown() override;

    int getPage() const { return page; }
    int getChapter() const { return chapter; }
    bool isPaused() const { return paused; }
    Profile* getProfile() const { return profile; }
    Player* getPlayer() const { return player; }
    Sector* getSector() const { return sector; }
    bool hasRetiredSector() const { return !retiredSectors.empty(); }
    // Page 1 to 6.
    PageWindow* getPageWindow(int number) const { return pages[number - 1]; }
    MissionWindow* getBriefingWindow() const { return briefingWindow; }
    MissionWindow* getSuccessWindow() const { return successWindow; }
    MissionWindow* getFailureWindow() const { return failureWindow; }
    ScoreWindow* getScoreWindow() const { return scoreWindow; }
    // The seven bindings, by ControlAction.
    const ControlBindings& getBindings() const { return bindings; }

private:
    void createPausedPicture();
    void deleteRetiredSectors();
    void deletePlayAreas();
    void deleteScreens();
    // Back to no game: no profile, chapter 1, page 1, no pause.
    void clearState();

    // The page shown between chapters; null after the campaign is over.
    PageWindow* currentPage() const;
    // The first visible of briefing, success story, failure story and
    // results, or null.
    UiControl* visibleOverlay() const;
    void updateChapter(int ms);
    void drawPausedPicture();

    void setChapterTexts(int chapter);
    // What follows a won chapter: the success story, the results, or back
    // to the page.
    void advanceChapterEnd();
    void backToPage();
    // The failure story, or a retry when the chapter has none.
    void tellFailure();
    void retryChapter();
    // The weapons a destroyed ship gets back as power-ups.
    std::list<PowerupKind> lostWeapons() const;
    // Takes the running play area out of service; it is deleted at the
    // start of the next update.
    void retireSector();
    int sumOfChapterTotals() const;
    int countGoldMedals() const;

    // Input and the pause.
    // Gives the input to the visible overlay; false when none is visible.
    template <typename... Args>
    bool passToOverlay(void (UiControl::*handler)(Args...), Args... args);
    // A key code or joystick press: the overlay's, else during a chapter
    // the abort binding's or the ship's.
    void pressShipControl(void (UiControl::*overlayHandler)(int), void (Player::*shipHandler)(int),
                          int input, bool isAbort);
    // A release: the overlay's, else during a chapter the ship's.
    template <typename Input>
    void releaseShipControl(void (UiControl::*overlayHandler)(Input),
                            void (Player::*shipHandler)(Input), Input input);
    // A left button: the overlay's, else between chapters the page's.
    void clickOverlayOrPage(void (UiControl::*handler)(double, double), double x, double y);
    bool isAbortKey(char upperKey) const;
    bool isAbortKeyCode(int key) const;
    bool isAbortJoystickCode(int input) const;
    void abandonChapter();
    void leaveForMainMenu();
    void togglePause();
    void pauseForApp();
    void resumeFromApp();
    void showCursor() const;
    void hideCursor() const;
    void centreCamera() const;
    // The application's window and its camera; null without them.
    GphWindow* ownerWindow() const;
    GphCamera* ownerCamera() const;

    CampaignHost* host;                              // not owned; the application
    Profile* profile = nullptr;                      // not owned; the profile dialog owns it
    GameFont* font = nullptr;                        // owned
    GphRect* pausedPicture = nullptr;                // owned, with its texture
    MissionWindow* briefingWindow = nullptr;         // owned
    MissionWindow* successWindow = nullptr;          // owned
    MissionWindow* failureWindow = nullptr;          // owned
    ScoreWindow* scoreWindow = nullptr;              // owned
    std::array<PageWindow*, kPageCount> pages = {};  // owned
    int page = 1;                                    // 1 to 6; 7 once the campaign is over
    PageWindow* drawnPage = nullptr;                 // not owned: the page drawn last, if any
    int chapter = 1;                                 // the chapter last started, 1 to 48
    bool gameInProgress = false;
    bool paused = false;
    // The pause was set by a lost focus or a minimised window, and ends when
    // they are undone.
    bool pausedByApp = false;
    double savedCameraX = 0.0;
    double savedCameraY = 0.0;
    Player* player = nullptr;             // owned
    Sector* sector = nullptr;             // owned; null between chapters
    std::vector<Sector*> retiredSectors;  // owned; deleted at the next update
    ControlBindings bindings = defaultControlBindings();
};
