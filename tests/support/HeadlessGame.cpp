/*
 * Builds an application frame over the handed-over test window and a host that does nothing, and
 * builds the in-game screen only when a window exists. saveWithEveryChapterOpen drives that screen
 * through a full set of chapter results and saves them.
 */
#include "support/HeadlessGame.h"

#include "Base/App/AppBase.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/MedalKind.h"
#include "Game/Campaign/PageWindow.h"
#include "support/QuietCampaignHost.h"
#include "support/TestWindow.h"

namespace {

const int kBronzeTotal = 1000;

class WindowApp : public AppBase {
public:
    WindowApp() { adoptWindow(TestWindow::handOver()); }
};

}  // namespace

HeadlessGame::HeadlessGame()
    : app(std::make_unique<WindowApp>()), host(std::make_unique<QuietCampaignHost>()) {
    // Without a window no screen is made, and isReady then reports false.
    if (app->getWindow() != nullptr) {
        game = std::make_unique<GameWindow>(app.get(), host.get());
    }
}

HeadlessGame::~HeadlessGame() {
    // The screen goes before the host and the frame it was built with.
    game.reset();
    host.reset();
    app.reset();
}

int HeadlessGame::saveWithEveryChapterOpen(Profile* profile) {
    game->newGame(profile);
    for (int chapter = 1; chapter <= GameWindow::kLastChapter; ++chapter) {
        // For example, with four chapters per page, chapters 1 to 4 fall on page 1 and chapter 5
        // on page 2.
        const int page = (chapter - 1) / GameWindow::kChaptersPerPage + 1;
        game->getPageWindow(page)->setChapterResult(chapter, kBronzeTotal, MedalKind::Bronze);
    }
    const int result = game->saveGame(profile);
    // The game is discarded once it is saved; only the written file remains.
    game->discardGame();
    return result;
}
