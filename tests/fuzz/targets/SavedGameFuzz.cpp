// The saved game "saveN.dat" as a whole, through GameWindow::loadGame: the
// page shown, the player's record and the six pages' records. The screen
// reads the whole file before it takes anything over, so a file it refuses
// leaves it as it was. Two screens in different games load the same file:
// refused, each is as it was; taken, both stand the same, on a usable page;
// a game taken and saved again loads into the other screen the same and is
// saved byte for byte the same; a refused file is set aside whole. The
// screens are made without a window, in a
// folder of their own without pictures or sounds, as nothing here draws or
// plays.

#include <stdlib.h>
#include <unistd.h>

#include <sstream>
#include <string>

#include "Base/App/AppBase.h"
#include "Base/UserPaths.h"
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "Game/Campaign/GameWindow.h"
#include "Game/Campaign/PageRecord.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/Campaign/Profile.h"
#include "Game/PlayAreaCore/Player.h"
#include "support/QuietCampaignHost.h"

namespace {

// The user data folder and the base folder, private to this process, made on
// the first call.
void enterPrivateFolders() {
    static bool entered = false;
    if (entered) {
        return;
    }
    entered = true;
    const std::string& folder = fuzz::privateFolder();
    FUZZ_CHECK(chdir(folder.c_str()) == 0, "cannot enter the private folder");
    setenv("XDG_DATA_HOME", (folder + "data").c_str(), 1);
    UserPaths::getInstance()->setAppFolderName("JaxJetley");
    UserPaths::getInstance()->setBaseFolder("./");
}

// Two screens, made once, each with its own profile and saved game.
struct Screens {
    Screens() : a(&app, &host), b(&app, &host) {
        aProfile.setName("Ann");
        aProfile.setSaveNumber(1);
        aProfile.setDifficulty(Difficulty::Normal);
        bProfile.setName("Bo");
        bProfile.setSaveNumber(2);
        bProfile.setDifficulty(Difficulty::Hard);
    }

    AppBase app;
    QuietCampaignHost host;
    GameWindow a;
    GameWindow b;
    Profile aProfile;
    Profile bProfile;
};

Screens& screens() {
    enterPrivateFolders();
    static Screens made;
    return made;
}

std::string savePath(const Profile& profile) {
    return UserPaths::getInstance()->getUserDataFolder() + "/" + profile.getSaveFileName();
}

// A page's results with every chapter won, the medals by the seed.
PageRecord wonPage(int seed) {
    PageRecord record;
    for (int k = 0; k < PageRecord::kChapterCount; ++k) {
        record.medals[k] = static_cast<MedalKind>(1 + (seed + k) % 3);
        record.scores[k] = 1000 * seed + 10 * k + 1;
    }
    return record;
}

// A new game on page 1, every page without a result.
void startNewGame(GameWindow& game, Profile& profile) {
    game.newGame(&profile);
    for (int page = 1; page <= GameWindow::kPageCount; ++page) {
        game.getPageWindow(page)->applyRecord(PageRecord());
    }
}

// A game on page 3 with the first two pages won and the ship changed in
// every value it keeps from chapter to chapter.
void startGameUnderWay(GameWindow& game, Profile& profile) {
    game.newGame(&profile);
    for (int page = 1; page <= GameWindow::kPageCount; ++page) {
        game.getPageWindow(page)->applyRecord(page <= 2 ? wonPage(page) : PageRecord());
    }
    game.nextPage();
    game.nextPage();
    Player* ship = game.getPlayer();
    ship->setScore(23456);
    ship->addArmorCapacity(4);
    ship->setLives(5);
    ship->setShield(6);
    ship->addFireLevel(2);
    ship->setPlasmaCannon(true);
    ship->setAtomic(true);
    ship->onKeyDown('A');  // the objective arrow off
}

// The game a screen holds, as text: whether one is in progress, its page,
// its ship and its pages' results.
std::string gameOf(const GameWindow& game) {
    std::ostringstream out;
    out << game.isGameInProgress() << ' ' << game.getPage() << ' ';
    if (game.getPlayer() != nullptr) {
        game.getPlayer()->write(out);
    }
    for (int page = 1; page <= GameWindow::kPageCount; ++page) {
        game.getPageWindow(page)->write(out);
    }
    return out.str();
}

// Everything a load may change: the game and whose it is.
std::string stateOf(const GameWindow& game) {
    std::ostringstream out;
    out << game.getProfile() << ' ' << game.getPlayer() << ' ' << gameOf(game);
    return out.str();
}

// A game the screen can go on with: on one of the pages, with a ship.
void checkUsable(const GameWindow& game, const Profile& profile) {
    FUZZ_CHECK(game.isGameInProgress(), "a loaded game is not in progress");
    FUZZ_CHECK(game.getProfile() == &profile, "a loaded game is not the profile's");
    FUZZ_CHECK(game.getPage() >= 1 && game.getPage() <= GameWindow::kPageCount,
               "a page that does not exist: " + std::to_string(game.getPage()));
    FUZZ_CHECK(game.getPlayer() != nullptr, "a loaded game without a ship");
}

// A refused file is set aside whole, and its place left free for a new
// game; the set-aside copy is then removed, so that each input finds the
// first set-aside name free.
void checkSetAside(const Profile& profile, const std::string& input) {
    const std::string aside = savePath(profile) + ".damaged";
    FUZZ_CHECK(access(savePath(profile).c_str(), F_OK) != 0, "a refused file was left in place");
    FUZZ_CHECK(fuzz::readFile(aside) == input, "a refused file was not set aside whole");
    unlink(aside.c_str());
}

std::string savedBy(GameWindow& game, Profile& profile) {
    FUZZ_CHECK(game.saveGame(&profile) == 0, "the game was not saved");
    return fuzz::readFile(savePath(profile));
}

}  // namespace

void fuzzOneInput(const std::string& input) {
    Screens& s = screens();
    startNewGame(s.a, s.aProfile);
    startGameUnderWay(s.b, s.bProfile);
    const std::string aBefore = stateOf(s.a);
    const std::string bBefore = stateOf(s.b);
    fuzz::writeFile(savePath(s.aProfile), input);
    fuzz::writeFile(savePath(s.bProfile), input);

    const int result = s.a.loadGame(&s.aProfile);
    FUZZ_CHECK(result == 0 || result == -1, "the result is neither 0 nor -1");
    FUZZ_CHECK(s.b.loadGame(&s.bProfile) == result, "the result depends on the game held");
    if (result != 0) {
        FUZZ_CHECK(stateOf(s.a) == aBefore && stateOf(s.b) == bBefore,
                   "a refused file changed the game");
        checkSetAside(s.aProfile, input);
        checkSetAside(s.bProfile, input);
        return;
    }
    checkUsable(s.a, s.aProfile);
    checkUsable(s.b, s.bProfile);
    FUZZ_CHECK(gameOf(s.b) == gameOf(s.a), "a value was not taken from the file");

    // Saved, the game loads into the other screen the same and is saved the
    // same again.
    const std::string saved = savedBy(s.a, s.aProfile);
    startGameUnderWay(s.b, s.bProfile);
    fuzz::writeFile(savePath(s.bProfile), saved);
    FUZZ_CHECK(s.b.loadGame(&s.bProfile) == 0, "the saved game was refused");
    FUZZ_CHECK(gameOf(s.b) == gameOf(s.a), "the saved game loads differently");
    FUZZ_CHECK(savedBy(s.b, s.bProfile) == saved, "the game saved again differs");
}

std::vector<FuzzSeed> fuzzSeeds() {
    Screens& s = screens();
    std::vector<FuzzSeed> seeds;
    startNewGame(s.a, s.aProfile);
    seeds.push_back({"new-game", savedBy(s.a, s.aProfile)});
    startGameUnderWay(s.a, s.aProfile);
    seeds.push_back({"game-under-way", savedBy(s.a, s.aProfile)});

    // The last page with every chapter won on an easy game.
    Profile easy;
    easy.setSaveNumber(5);
    easy.setDifficulty(Difficulty::Easy);
    s.a.newGame(&easy);
    for (int page = 1; page <= GameWindow::kPageCount; ++page) {
        s.a.getPageWindow(page)->applyRecord(wonPage(page));
        if (page < GameWindow::kPageCount) {
            s.a.nextPage();
        }
    }
    s.a.getPlayer()->setScore(2147483647);
    seeds.push_back({"last-page", savedBy(s.a, easy)});
    startNewGame(s.a, s.aProfile);
    return seeds;
}
