// The in-game screen's saved game: one file per profile in the user data
// folder, "save" + the profile's save number + ".dat". Its text is the page
// shown and one space, the ship's record, then the six pages' records. It is
// written whole to a temporary file that replaces the old one only once
// complete, and read whole, every record checked, before anything is taken
// over. A damaged one is set aside under a name of its own, so that the
// profile can start again without losing it.

#include <array>
#include <memory>
#include <sstream>

#include "Base/Log.h"
#include "Base/UserFile.h"
#include "Game/Campaign/CampaignHost.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/PageRecord.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/Campaign/Profile.h"
#include "Game/PlayAreaCore/Player.h"

namespace {

// The saved game as read, before any of it is taken over.
struct SavedGame {
    int page = 0;
    std::unique_ptr<Player> ship;
    std::array<PageRecord, GameWindow::kPageCount> pages;
};

bool isPageNumber(int number) {
    return number >= 1 && number <= GameWindow::kPageCount;
}

// Reads every record of the file into the saved game; false when one is
// missing, damaged or out of range, or words follow the last record.
bool readSavedGame(std::istream& in, SavedGame& saved) {
    if (!(in >> saved.page) || !isPageNumber(saved.page)) {
        return false;
    }
    if (saved.ship->read(in) != 0) {
        return false;
    }
    for (PageRecord& record : saved.pages) {
        if (record.read(in) != 0) {
            return false;
        }
    }
    in >> std::ws;
    return in.eof();
}

}  // namespace

int GameWindow::saveGame(Profile* owner) {
    if (player == nullptr || owner == nullptr) {
        LOG("ERROR! No game in progress, nothing saved.");
        return -1;
    }
    const std::string path = UserFile::path(owner->getSaveFileName());
    LOG("Writing save game file: ", path);
    std::ostringstream text;
    text << page << ' ';
    int result = player->write(text);
    for (const PageWindow* each : pages) {
        result = result == 0 ? each->write(text) : result;
    }
    if (result != 0 || !host->getUserFiles().replace(path, text.str())) {
        LOG("ERROR! Failed to write save game file, the old one is kept: ", path);
        return -1;
    }
    LOG("Saved game file written.");
    return 0;
}

int GameWindow::loadGame(Profile* owner) {
    const std::string path = UserFile::path(owner->getSaveFileName());
    std::string text;
    if (!host->getUserFiles().read(path, &text)) {
        LOG("Failed to open save game file for read: ", path);
        return -1;
    }
    LOG("Reading save game file: ", path);
    std::istringstream file(text);
    SavedGame saved;
    saved.ship = std::make_unique<Player>(getOwner(), owner->getDifficulty());
    if (!readSavedGame(file, saved)) {
        LOG("ERROR! Save game file is damaged, the game is not loaded: ", path);
        host->getUserFiles().setAside(path);
        return -1;
    }
    page = saved.page;
    delete player;
    player = saved.ship.release();
    applyControlsToPlayer();
    for (int index = 0; index < kPageCount; ++index) {
        pages[index]->applyRecord(saved.pages[index]);
    }
    LOG("Saved game file read. Resuming game...");
    profile = owner;
    gameInProgress = true;
    player->restart();
    return 0;
}
