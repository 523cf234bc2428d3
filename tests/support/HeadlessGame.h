#pragma once

#include <memory>

class AppBase;
class GameWindow;
class Profile;
class QuietCampaignHost;

// The in-game screen over the test window, with an application frame and a
// host that do nothing: for tools that read and write saved games with the
// game's own code. Needs a display; at most one exists at a time.
class HeadlessGame {
public:
    HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    // False when no window could be opened.
    bool isReady() const { return game != nullptr; }
    GameWindow* screen() const { return game.get(); }

    // Writes the profile's saved game: a new game in which every chapter was
    // won with a bronze medal, so that every chapter is open. 0, or -1 when
    // it could not be written.
    int saveWithEveryChapterOpen(Profile* profile);

private:
    std::unique_ptr<AppBase> app;
    std::unique_ptr<QuietCampaignHost> host;
    std::unique_ptr<GameWindow> game;
};
