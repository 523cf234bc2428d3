#pragma once

#include <SDL.h>

#include <memory>

#include "Base/App/AppBase.h"
#include "Base/Ui/UiWindow.h"
#include "support/PlayAreaTest.h"
#include "support/SdlEvents.h"

// A play area flown with real key events: an application frame that takes
// the test window over, and a screen that hands every key to the player's
// ship as the in-game screen does during play. Keys pushed with press and
// release reach the ship at the next processEvents.
class CockpitTest : public PlayAreaTest {
protected:
    // The application frame, which takes the test window over for the test.
    class CockpitApp : public AppBase {
    public:
        CockpitApp() { adoptWindow(TestWindow::handOver()); }
    };

    // What the in-game screen does with keys during play.
    class CockpitScreen : public UiWindow {
    public:
        CockpitScreen(AppBase* owner, Player* player) : UiWindow(owner, 0, true), player(player) {}
        void onKeyDown(char key) override { player->onKeyDown(key); }
        void onKeyUp(char key) override { player->onKeyUp(key); }
        void onSpecialKeyDown(int key) override { player->onSpecialKeyDown(key); }
        void onSpecialKeyUp(int key) override { player->onSpecialKeyUp(key); }

    private:
        Player* player;  // not owned
    };

    void SetUp() override {
        PlayAreaTest::SetUp();
        app = std::make_unique<CockpitApp>();
        screen = std::make_unique<CockpitScreen>(app.get(), player.get());
        app->processEvents();  // whatever the display queued is not part of the test
        app->setCurrentWindow(screen.get());
    }
    void TearDown() override {
        screen.reset();
        app.reset();
        PlayAreaTest::TearDown();
    }

    static void press(int symbol) { SdlEvents::push(SdlEvents::key(SDL_KEYDOWN, symbol, 0)); }
    static void release(int symbol) { SdlEvents::push(SdlEvents::key(SDL_KEYUP, symbol, 0)); }

    std::unique_ptr<CockpitApp> app;
    std::unique_ptr<CockpitScreen> screen;
};
