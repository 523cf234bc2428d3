// The in-game screen's life cycle, the chapter flow and the frame. The input
// and the pause are in GameWindowInput.cpp, the saved game in
// GameWindowSave.cpp.

#include "Game/Campaign/GameWindow.h"

#include "Base/App/AppBase.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/OverlayDepth.h"
#include "Base/Platform/PlatformMemory.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Snd/SndSoundEffect.h"
#include "Game/Campaign/CampaignHost.h"
#include "Game/Campaign/ChapterTexts.h"
#include "Game/Campaign/GameFont.h"
#include "Game/Campaign/MissionWindow.h"
#include "Game/Campaign/PageWindow.h"
#include "Game/Campaign/Profile.h"
#include "Game/Campaign/Score.h"
#include "Game/Campaign/ScoreWindow.h"
#include "Game/Chapters/ChapterBuilder.h"
#include "Game/PlayArea/Explosion.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/Points.h"

namespace {

const int kWindowId = 1;
const bool kWindowFlag = true;
const bool kSquareGraphic = true;
const double kScreenLength = 800;
const double kScreenWidth = 600;
const double kScreenCentreX = 400;
const double kScreenCentreY = 300;

// Positional sounds play at full volume within the near distance and fade to
// nearly nothing at the far one, in play-area units.
const double kSoundNearDistance = 1.0;
const double kSoundFarDistance = 1700.0;

// "PAUSED", centred on the camera over the play area.
const char* const kPausedPictureFile = "paused.png";
const double kPausedPictureLength = 512;
const double kPausedPictureWidth = 256;
const bool kPausedTransparent = true;
const bool kPausedModulate = false;
const bool kOwnsTexture = true;

// The score box asks the play area for the chapter's points.
const int kChapterPointsShown = -1;

// A fire level above this is given back as one double-fire power-up.
const int kBaseFireLevel = 1;

}  // namespace

GameWindow::GameWindow(AppBase* owner, CampaignHost* host)
    : GameScreen(owner, kWindowId, kWindowFlag), host(host) {
    Sprite::setSize(kScreenWidth, kScreenLength, kSquareGraphic);
    Sprite::setPosition(kScreenCentreX, kScreenCentreY, kOverlayDepth);
    // The constructor builds every screen at once, so the pages and dialogues exist before any
    // game is started or loaded.
    load();
}

GameWindow::~GameWindow() {
    // Teardown order: the state first, then the play areas before the explosion pools are freed,
    // then the ship, and the screens last.
    clearState();
    deletePlayAreas();
    Explosion::freePools();
    delete player;
    deleteScreens();
}

// ---- Life cycle ----

int GameWindow::load() {
    // Each load pairs with the freePools in reset or the destructor, so a reload starts with fresh
    // pools.
    Explosion::initPools();
    SndSoundEffect::setNearDistance(kSoundNearDistance);
    SndSoundEffect::setFarDistance(kSoundFarDistance);
    createPausedPicture();
    font = new GameFont();
    briefingWindow = new MissionWindow(getOwner(), this);
    successWindow = new MissionWindow(getOwner(), this);
    failureWindow = new MissionWindow(getOwner(), this);
    scoreWindow = new ScoreWindow(getOwner(), this);
    // They start hidden so that visibleOverlay finds none until a chapter brings one up.
    briefingWindow->hide();
    successWindow->hide();
    failureWindow->hide();
    scoreWindow->hide();
    // A page holds its pictures only while it is shown (see draw): they are
    // read and uploaded when it is first drawn.
    const GphTexture::UploadsAtFirstBind uploadsWhenShown;
    // The array order is the page number minus one, as currentPage and getPageWindow index it.
    pages = {new PageWindow1(getOwner(), this), new PageWindow2(getOwner(), this),
             new PageWindow3(getOwner(), this), new PageWindow4(getOwner(), this),
             new PageWindow5(getOwner(), this), new PageWindow6(getOwner(), this)};
    return 0;
}

void GameWindow::createPausedPicture() {
    auto* texture = new GphAnimatedTexture(kPausedPictureFile, kPausedTransparent, kPausedModulate);
    const ShpCoord centre(0, 0, kOverlayDepth);
    pausedPicture = new GphRect(kPausedPictureLength, kPausedPictureWidth, &centre, texture,
                                kOwnsTexture, GphObjectType::Rect);
}

// This is the destructor's teardown, but every pointer is left null so a later load or newGame
// starts from nothing. Without reload the screen stays empty until load is called.
void GameWindow::reset(bool reload) {
    clearState();
    deletePlayAreas();
    Explosion::freePools();
    delete player;
    // The pointer is nulled because newGame deletes the old ship before making a new one.
    player = nullptr;
    deleteScreens();
    if (reload) {
        load();
    }
}

void GameWindow::clearState() {
    profile = nullptr;
    chapter = 1;
    page = 1;
    gameInProgress = false;
    paused = false;
    pausedByApp = false;
}

void GameWindow::deleteRetiredSectors() {
    // The early return means the free pages are released only on frames that actually deleted a
    // play area.
    if (retiredSectors.empty()) {
        return;
    }
    for (Sector* retired : retiredSectors) {
        delete retired;
    }
    retiredSectors.clear();
    // The next play area's pictures seldom fit the holes this one leaves.
    PlatformMemory::releaseFreePages();
}

void GameWindow::deletePlayAreas() {
    deleteRetiredSectors();
    delete sector;
    sector = nullptr;
}

void GameWindow::deleteScreens() {
    // drawnPage is dropped first so that draw never asks a deleted page to unload its pictures.
    drawnPage = nullptr;
    // Pages are deleted in reverse, last made first.
    for (auto at = pages.rbegin(); at != pages.rend(); ++at) {
        delete *at;
        *at = nullptr;
    }
    delete scoreWindow;
    scoreWindow = nullptr;
    delete failureWindow;
    failureWindow = nullptr;
    delete successWindow;
    successWindow = nullptr;
    delete briefingWindow;
    briefingWindow = nullptr;
    delete font;
    font = nullptr;
    delete pausedPicture;
    pausedPicture = nullptr;
}

void GameWindow::newGame(Profile* newProfile) {
    profile = newProfile;
    page = 1;
    chapter = 1;
    gameInProgress = true;
    delete player;
    // The ship is made afresh for each new game at the profile's difficulty. Its bindings come
    // from the screen's bindings, not from the profile.
    player = new Player(getOwner(), profile->getDifficulty());
    applyControlsToPlayer();
}

void GameWindow::setProfile(Profile* newProfile) {
    profile = newProfile;
    // Between games there may be no ship; the next ship then gets the difficulty through newGame.
    if (player != nullptr) {
        player->setDifficulty(profile->getDifficulty());
    }
}

void GameWindow::getChapterStatus(bool* running, int* chapterOut, int* smallShips, int* largeShips,
                                  int* pendingWaves, bool* boss, bool* nearlyWon) {
    *running = sector != nullptr;
    if (sector == nullptr) {
        return;
    }
    *chapterOut = chapter;
    sector->getBattleStatus(*smallShips, *largeShips, *pendingWaves, *boss, *nearlyWon);
}

bool GameWindow::getMinFrameTime(unsigned* ms) {
    (void)ms;
    return false;
}

// ---- The chapter flow ----

void GameWindow::startChapter(int number) {
    // A play area that is still running, as in a retry, is retired rather than deleted, because
    // this can be reached from inside that play area's update.
    if (sector != nullptr) {
        retireSector();
    }
    chapter = number;
    LOG("Starting chapter ", number);
    sector = new Sector(getOwner(), this, player, profile->getDifficulty(), number);
    buildChapter(*sector);
    hideCursor();
    setChapterTexts(number);
    // The briefing is placed at the play area's centre only when the chapter has one.
    if (briefingWindow->hasMessages()) {
        briefingWindow->setPosition(sector->getHalfWidth(), sector->getHalfHeight());
    }
    host->resetMusic();
}

void GameWindow::setChapterTexts(int number) {
    ChapterTexts::fill(number, profile->getDifficulty(), briefingWindow, successWindow,
                       failureWindow);
}

void GameWindow::onChapterWon(const ChapterCounters& counters, int multiplier) {
    // The results go to the score screen now and wait there until any success story has been
    // closed.
    scoreWindow->setResults(counters, multiplier);
    advanceChapterEnd();
}

void GameWindow::onPlayerLost() {
    tellFailure();
}

void GameWindow::onChapterFailed() {
    tellFailure();
}

void GameWindow::tellFailure() {
    // The failure story is placed where the ship ended; a chapter without one is retried at once.
    if (failureWindow->hasMessages()) {
        failureWindow->setPosition(player->getX(), player->getY());
    } else {
        retryChapter();
    }
}

void GameWindow::advanceChapterEnd() {
    // This is called again after each step closes and takes the first case that applies. First, a
    // success story with messages, with the accomplished music, or the ending music after the last
    // chapter. Next, the results screen if it is not yet visible. Otherwise, back to the page.
    if (successWindow->hasMessages()) {
        successWindow->setPosition(player->getX(), player->getY());
        if (chapter < kLastChapter) {
            host->playAccomplishedMusic();
        } else {
            host->playEndingMusic();
        }
    } else if (!scoreWindow->isVisible()) {
        scoreWindow->setPosition(player->getX(), player->getY());
    } else {
        backToPage();
    }
}

void GameWindow::backToPage() {
    // The results are hidden and the play area retired, then the page unlocks the chapter after
    // the one just finished. Once the campaign is over there is no page to unlock.
    scoreWindow->hide();
    retireSector();
    player->restart();
    showCursor();
    if (PageWindow* shown = currentPage()) {
        shown->unlockNextChapter(chapter);
    }
}

void GameWindow::onMissionWindowClosed(MissionWindow* dialogue) {
    dialogue->hide();
    // Closing the briefing only hides it, which lets flight start on the next update.
    if (dialogue == successWindow) {
        advanceChapterEnd();
    } else if (dialogue == failureWindow) {
        retryChapter();
    }
}

void GameWindow::onChapterScored(int chapterTotal, MedalKind medal) {
    // The ship's score is rebuilt from every page's total through Points::add. Example: 1200 on
    // page 1 and 800 on page 2 give 2000.
    if (PageWindow* shown = currentPage()) {
        shown->setChapterResult(chapter, chapterTotal, medal);
    }
    player->setScore(sumOfChapterTotals());
    // Only the last chapter saves from here.
    if (chapter == kLastChapter) {
        saveGame(profile);
    }
    advanceChapterEnd();
}

void GameWindow::retryChapter() {
    // The position is read before the ship is reset or restarted, so the power-ups are scattered
    // where it was lost.
    const double lostX = player->getX();
    const double lostY = player->getY();
    retireSector();
    std::list<PowerupKind> givenBack;
    // Only a destroyed ship is reset and gets its weapons back as power-ups. A ship that failed
    // while intact is restarted and gets nothing back.
    if (player->isDestroyed()) {
        givenBack = lostWeapons();
        player->reset();
    } else {
        player->restart();
    }
    startChapter(chapter);
    if (sector != nullptr && !givenBack.empty()) {
        sector->scatterPowerups(givenBack, lostX, lostY);
    }
}

std::list<PowerupKind> GameWindow::lostWeapons() const {
    // Armor is always given back. Atomic and the plasma cannon are exclusive here, and Atomic
    // wins. Any fire level above 1 yields a single double-fire, so level 3 gives one, not two.
    std::list<PowerupKind> kinds = {PowerupKind::Armor};
    if (player->hasHeatseeking()) {
        kinds.push_back(PowerupKind::Heatseeking);
    }
    if (player->hasConcussion()) {
        kinds.push_back(PowerupKind::Concussion);
    }
    if (player->hasAtomic()) {
        kinds.push_back(PowerupKind::Atomic);
    } else if (player->hasPlasmaCannon()) {
        kinds.push_back(PowerupKind::PlasmaCannon);
    }
    if (player->getFireLevel() > kBaseFireLevel) {
        kinds.push_back(PowerupKind::DoubleFire);
    }
    if (player->hasSpray()) {
        kinds.push_back(PowerupKind::Spray);
    }
    if (player->hasStarburst()) {
        kinds.push_back(PowerupKind::Starburst);
    }
    return kinds;
}

void GameWindow::retireSector() {
    // The play area is kept alive here, since the call may come from inside its own update.
    // deleteRetiredSectors frees it on the next frame.
    retiredSectors.push_back(sector);
    sector = nullptr;
}

void GameWindow::nextPage() {
    // Page 7 means the campaign is over, and this guard makes gameOver happen once. Example: page
    // 6 becomes 7 and reports the name, score and gold medals; a further call just returns.
    if (page > kPageCount) {
        return;
    }
    ++page;
    if (page > kPageCount) {
        host->gameOver(new Score(profile->getName(), player->getScore(), countGoldMedals()));
    }
}

void GameWindow::previousPage() {
    if (page > 1) {
        --page;
    }
}

int GameWindow::sumOfChapterTotals() const {
    int total = 0;
    for (const PageWindow* each : pages) {
        total = Points::add(total, each->getTotalScore());
    }
    return total;
}

int GameWindow::countGoldMedals() const {
    int golds = 0;
    for (const PageWindow* each : pages) {
        golds += each->countGoldMedals();
    }
    return golds;
}

PageWindow* GameWindow::currentPage() const {
    // Page 7, or any value outside 1 to 6, gives null.
    return page >= 1 && page <= kPageCount ? pages[page - 1] : nullptr;
}

UiControl* GameWindow::visibleOverlay() const {
    // The order decides which overlay wins when more than one is visible: briefing, success,
    // failure, then results.
    for (UiControl* overlay :
         {static_cast<UiControl*>(briefingWindow), static_cast<UiControl*>(successWindow),
          static_cast<UiControl*>(failureWindow), static_cast<UiControl*>(scoreWindow)}) {
        if (overlay->isVisible()) {
            return overlay;
        }
    }
    return nullptr;
}

// ---- The frame ----

void GameWindow::update(int ms) {
    // This runs before the pause check, so retired play areas are freed even on paused frames.
    deleteRetiredSectors();
    if (paused) {
        return;
    }
    if (sector == nullptr) {
        if (PageWindow* shown = currentPage()) {
            shown->update(ms);
        }
        return;
    }
    updateChapter(ms);
}

void GameWindow::updateChapter(int ms) {
    if (briefingWindow->isVisible()) {
        // The score box shows 0 during the briefing, the chapter's points during the stories, and
        // the running total of the results screen.
        sector->refreshScore(0);
        briefingWindow->update(ms);
    } else if (successWindow->isVisible()) {
        sector->refreshScore(kChapterPointsShown);
        successWindow->update(ms);
    } else if (failureWindow->isVisible()) {
        sector->refreshScore(kChapterPointsShown);
        failureWindow->update(ms);
    } else if (scoreWindow->isVisible()) {
        // The results screen is updated before its total is read, so the box shows this frame's
        // value.
        scoreWindow->update(ms);
        sector->refreshScore(scoreWindow->getChapterTotal());
    } else {
        // Example: a 16 ms frame gives 0.016 seconds. The ship is updated before the play area.
        const double seconds = ms / 1000.0;
        player->update(ms, seconds);
        sector->update(ms, seconds);
    }
}

void GameWindow::draw() {
    // During a chapter no page counts as shown, so the page drawn last lets go of its pictures as
    // soon as a chapter starts.
    PageWindow* shown = sector == nullptr ? currentPage() : nullptr;
    if (drawnPage != shown && drawnPage != nullptr) {
        drawnPage->unloadPictures();
    }
    drawnPage = shown;
    if (sector == nullptr) {
        if (shown) {
            shown->draw();
        }
        return;
    }
    sector->draw();
    if (UiControl* overlay = visibleOverlay()) {
        overlay->draw();
    }
    if (paused) {
        drawPausedPicture();
    }
}

void GameWindow::drawPausedPicture() {
    // The picture follows the camera so it stays centred on the view. Without a camera it keeps
    // its last place.
    if (const GphCamera* camera = ownerCamera()) {
        ShpCoord centre = *camera->getPosition();
        centre.setZ(kOverlayDepth);
        pausedPicture->setCoord(centre);
    }
    pausedPicture->draw();
}
