/*
 * Builds one chapter page: the page picture, a title, eight chapter buttons in two rows of four, a
 * next button and, from page 2 on, a previous button, plus one medal rectangle redrawn for each
 * finished chapter. The page's PageRecord holds the medal and score of its eight chapters;
 * applyRecord, setChapterResult and unlockNextChapter change it, and enableAvailableChapters
 * enables place 0 and each chapter whose predecessor has a medal. Keys, joystick and mouse move a
 * highlight along buttonList or press the highlighted button. Clicks reach the campaign flow as a
 * chapter start or a page turn.
 */
#include "Game/Campaign/PageWindow.h"

#include <string>

#include "Base/App/AppBase.h"
#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Log.h"
#include "Base/OverlayDepth.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Ui/UiButton.h"
#include "Base/Ui/UiIcon.h"
#include "Game/Campaign/CampaignFlow.h"
#include "Game/PlayAreaCore/Points.h"

namespace {

const int kWindowId = 1;
const bool kWindowFlag = true;
const bool kOpaque = false;
const bool kModulate = false;
const bool kOwnsTexture = true;
const bool kSquareGraphic = false;

// The screen and the page picture, the 800 by 600 region at the corner of
// "page.png".
const double kScreenCentreX = 400;
const double kScreenCentreY = 300;
// Length is the horizontal extent and width the vertical one, as the face offsets below step by
// the 145 length.
const int kScreenLength = 800;
const int kScreenWidth = 600;
const char* const kPagePicture = "page.png";

const int kTitleId = 2;
const double kTitleX = 400;
const double kTitleY = 568;
const double kTitleLength = 512;
const double kTitleWidth = 64;

// The chapter buttons, anchored at their top-left corners: two rows of four.
const int kFirstChapterId = 5;
const int kButtonsPerRow = 4;
// Place p sits in column p % 4 and row p / 4; for example, place 5 has its left edge at 235 and
// its top at 305.
const double kColumnLeft[kButtonsPerRow] = {50, 235, 420, 605};
const double kRowTop[] = {525, 305};
const int kFaceLength = 145;
const int kFaceWidth = 200;
// The faces lie side by side at the bottom of each chapter picture.
const int kNormalFaceX = 0;
const int kLitFaceX = 145;
const int kDisabledFaceX = 290;
const int kFaceY = 0;

const int kNextId = 13;
const int kPreviousId = 14;
const double kNextX = 740;
const double kPreviousX = 60;
const double kTurnButtonY = 39;
const double kTurnButtonLength = 80;
const double kTurnButtonWidth = 40;
const char* const kNextPicture = "page_next_button.pcx";
const char* const kNextLitPicture = "page_next_button_lit.pcx";
const char* const kPreviousPicture = "page_prev_button.pcx";
const char* const kPreviousLitPicture = "page_prev_button_lit.pcx";

// The medal sits on a finished chapter's top edge, near its right corner;
// frames 0 to 2 are bronze, silver and gold.
const int kMedalLength = 50;
const int kMedalWidth = 40;
const bool kMedalTransparent = true;
const double kMedalInsetFromRight = 15;
const char* const kMedalPictures[] = {"medal_bronze.png", "medal_silver.png", "medal_gold.png"};

// Passed to onKeyDown by onJoyDown for every joystick input except the four directions.
const char kEnter = 10;

// The medal texture's frame of a medal; -1 for one without a picture.
int medalFrame(MedalKind medal) {
    // Frames follow the order of kMedalPictures; the trailing return covers values outside the
    // enumeration.
    switch (medal) {
        case MedalKind::None:
            return -1;
        case MedalKind::Bronze:
            return 0;
        case MedalKind::Silver:
            return 1;
        case MedalKind::Gold:
            return 2;
    }
    return -1;
}

}  // namespace

PageWindow::PageWindow(AppBase* owner, CampaignFlow* game, int pageNumber)
    : UiWindow(owner, kWindowId, kWindowFlag), game(game), pageNumber(pageNumber) {
    createPicture();
    createMedal();
    createControls();
    // The next button stays hidden until the last chapter is finished in applyRecord or unlocked.
    // Disabling every chapter first lets enableAvailableChapters enable only the reachable ones.
    nextButton->hide();
    for (UiButton* button : chapterButtons) {
        button->disable();
    }
    enableAvailableChapters();
}

PageWindow::~PageWindow() {
    // buttonList only points at buttons deleted below, so it is emptied first. Children are
    // removed in reverse of their creation order, then the two rects made by this window are
    // deleted.
    buttonList.clear();
    removeAndDelete(previousButton);
    removeAndDelete(nextButton);
    for (int place = kChapterCount - 1; place >= 0; --place) {
        removeAndDelete(chapterButtons[place]);
    }
    removeAndDelete(title);
    delete medalRect;
    delete pageRect;
}

void PageWindow::removeAndDelete(UiControl* control) {
    // Null for the previous button on page 1, which is then skipped.
    if (control) {
        removeChild(control);
        delete control;
    }
}

void PageWindow::createPicture() {
    auto* texture =
        new GphAnimatedTexture(kPagePicture, kOpaque, 0, 0, kScreenLength, kScreenWidth, kModulate);
    Sprite::setSize(kScreenWidth, kScreenLength, kSquareGraphic);
    const ShpCoord centre(kScreenCentreX, kScreenCentreY, kOverlayDepth);
    pageRect = new GphRect(kScreenLength, kScreenWidth, &centre, texture, kOwnsTexture,
                           GphObjectType::Rect);
    setGraphic(pageRect);
    Sprite::setPosition(kScreenCentreX, kScreenCentreY, kOverlayDepth);
}

void PageWindow::createMedal() {
    // One texture with three frames; drawMedal picks the frame and moves this single rect for each
    // chapter.
    auto* texture = new GphAnimatedTexture();
    for (const char* picture : kMedalPictures) {
        texture->addFrame(
            new GphTexture(picture, kMedalTransparent, 0, 0, kMedalLength, kMedalWidth, kModulate));
    }
    const ShpCoord centre(kScreenCentreX, kScreenCentreY, kOverlayDepth);
    medalRect =
        new GphRect(kMedalLength, kMedalWidth, &centre, texture, kOwnsTexture, GphObjectType::Rect);
}

void PageWindow::createControls() {
    // Page 2 loads "page2_title.png".
    const std::string page = std::to_string(pageNumber);
    title = new UiIcon(getOwner(), kTitleId, "page" + page + "_title.png", kTitleX, kTitleY,
                       kOverlayDepth, kTitleLength, kTitleWidth, kOpaque);
    addChild(title);
    for (int place = 0; place < kChapterCount; ++place) {
        chapterButtons[place] = createChapterButton(place);
        addChild(chapterButtons[place]);
        buttonList.push_back(chapterButtons[place]);
    }
    nextButton =
        new UiButton(getOwner(), kNextId, kNextPicture, kNextLitPicture, kNextX, kTurnButtonY,
                     kOverlayDepth, kTurnButtonLength, kTurnButtonWidth, kOpaque);
    addChild(nextButton);
    buttonList.push_back(nextButton);
    // Page 1 has no previous button, so its buttonList holds ten buttons and later pages hold
    // eleven.
    if (pageNumber > 1) {
        previousButton =
            new UiButton(getOwner(), kPreviousId, kPreviousPicture, kPreviousLitPicture, kPreviousX,
                         kTurnButtonY, kOverlayDepth, kTurnButtonLength, kTurnButtonWidth, kOpaque);
        addChild(previousButton);
        buttonList.push_back(previousButton);
    }
}

UiButton* PageWindow::createChapterButton(int place) {
    const std::string picture =
        "chapter" + std::to_string(pageNumber) + "-" + std::to_string(place + 1) + ".png";
    return new UiButton(getOwner(), kFirstChapterId + place, picture, picture, picture,
                        kNormalFaceX, kFaceY, kLitFaceX, kFaceY, kDisabledFaceX, kFaceY,
                        kFaceLength, kFaceWidth, kColumnLeft[place % kButtonsPerRow],
                        kRowTop[place / kButtonsPerRow], kOverlayDepth, kFaceLength, kFaceWidth,
                        SpriteAnchor::TopLeft, kOpaque);
}

int PageWindow::getFirstChapter() const {
    // Page 2 starts at chapter 8 * 1 + 1 = 9 and holds chapters 9 to 16.
    return kChapterCount * (pageNumber - 1) + 1;
}

bool PageWindow::holdsChapter(int chapter) const {
    return chapter >= getFirstChapter() && chapter < getFirstChapter() + kChapterCount;
}

int PageWindow::placeOf(int chapter) const {
    // Gives 0 to 7 only for chapters that holdsChapter accepts; each caller checks that first.
    return chapter - getFirstChapter();
}

bool PageWindow::isFinished(int place) const {
    return results.medals[place] != MedalKind::None;
}

void PageWindow::setChapterResult(int chapter, int score, MedalKind medal) {
    // Only the record changes here. Buttons change through unlockNextChapter or applyRecord, while
    // the medal shows on the next draw.
    if (!holdsChapter(chapter)) {
        return;
    }
    results.medals[placeOf(chapter)] = medal;
    results.scores[placeOf(chapter)] = score;
}

int PageWindow::getTotalScore() const {
    int total = 0;
    for (const int score : results.scores) {
        total = Points::add(total, score);
    }
    return total;
}

int PageWindow::countGoldMedals() const {
    int golds = 0;
    for (const MedalKind medal : results.medals) {
        golds += medal == MedalKind::Gold ? 1 : 0;
    }
    return golds;
}

// For a chapter of this page, drops its disabled face and highlight. It then shows, enables and
// highlights the following chapter or, after place 7, the next-page button. Chapters of other
// pages still rerun the enabling and recentre the camera.
void PageWindow::unlockNextChapter(int chapter) {
    if (holdsChapter(chapter)) {
        const int place = placeOf(chapter);
        chapterButtons[place]->removeDisabledFace();
        chapterButtons[place]->setHighlighted(false);
        UiButton* following = place + 1 < kChapterCount ? chapterButtons[place + 1] : nextButton;
        following->show();
        following->enable();
        following->setHighlighted(true);
    }
    enableAvailableChapters();
    centreCamera();
}

void PageWindow::applyRecord(const PageRecord& record) {
    // The record replaces results whole; disabled faces are only removed here, never put back.
    results = record;
    for (int place = 0; place < kChapterCount; ++place) {
        if (isFinished(place)) {
            chapterButtons[place]->removeDisabledFace();
        }
    }
    if (isFinished(kChapterCount - 1)) {
        nextButton->show();
    }
    enableAvailableChapters();
}

int PageWindow::read(std::istream& in) {
    // Starts from the current results; since PageRecord::read leaves the record unchanged on
    // failure, nothing is applied and the page keeps its state.
    PageRecord record = results;
    if (record.read(in) != 0) {
        LOG("ERROR! Damaged record of chapter page ", pageNumber, ", the page keeps its results.");
        return -1;
    }
    applyRecord(record);
    return 0;
}

int PageWindow::write(std::ostream& out) const {
    return results.write(out);
}

void PageWindow::enableAvailableChapters() {
    // Example: medals on places 0 and 1 enable places 0, 1 and 2. A medal on place 7 also enables
    // the next button.
    chapterButtons[0]->enable();
    for (int place = 1; place < kChapterCount; ++place) {
        if (isFinished(place - 1)) {
            chapterButtons[place]->enable();
        }
    }
    if (isFinished(kChapterCount - 1)) {
        nextButton->enable();
    }
}

void PageWindow::draw() {
    if (!isVisible()) {
        return;
    }
    // Medals are drawn after UiWindow::draw, so they lie over the buttons.
    UiWindow::draw();
    for (int place = 0; place < kChapterCount; ++place) {
        drawMedal(place);
    }
}

void PageWindow::drawMedal(int place) {
    const int frame = medalFrame(results.medals[place]);
    if (frame < 0) {
        return;
    }
    const UiButton* button = chapterButtons[place];
    medalRect->getTexture()->setCurrentFrame(frame);
    // Placed 15 left of the button's right edge, on its top edge.
    medalRect->setCoord(
        ShpCoord(button->getRight() - kMedalInsetFromRight, button->getTop(), kOverlayDepth));
    medalRect->draw();
}

void PageWindow::onKeyDown(char key) {
    // Only Enter acts, and only on the first highlighted button in buttonList order.
    if (!isEnter(key)) {
        return;
    }
    if (UiButton* lit = firstHighlighted()) {
        lit->onKeyDown(key);
    }
}

void PageWindow::onSpecialKeyDown(int key) {
    if (key == SpecialKey::LEFT) {
        moveHighlight(-1);
    } else if (key == SpecialKey::RIGHT) {
        moveHighlight(+1);
    }
}

void PageWindow::onJoyDown(int input) {
    // Left and right move the highlight, up and down do nothing, and any other input presses the
    // highlighted button as Enter.
    switch (input) {
        case JoystickInput::LEFT:
            onSpecialKeyDown(SpecialKey::LEFT);
            break;
        case JoystickInput::RIGHT:
            onSpecialKeyDown(SpecialKey::RIGHT);
            break;
        case JoystickInput::UP:
        case JoystickInput::DOWN:
            break;
        default:
            onKeyDown(kEnter);
            break;
    }
}

void PageWindow::onMouseMove(double px, double py) {
    // Every button in buttonList gets each move, not only the one under the pointer.
    for (UiButton* button : buttonList) {
        button->onMouseMove(px, py);
    }
}

void PageWindow::onLeftDown(double px, double py) {
    // Only the child under the pointer gets the press.
    if (UiControl* child = childAt(px, py)) {
        child->onLeftDown(px, py);
    }
}

void PageWindow::onLeftUp(double px, double py) {
    if (UiControl* child = childAt(px, py)) {
        child->onLeftUp(px, py);
    }
}

void PageWindow::onButtonClicked(int childId) {
    // Ids 5 to 12 are the chapter buttons; for example, id 7 on page 2 starts chapter 9 + 2 = 11.
    if (childId >= kFirstChapterId && childId < kFirstChapterId + kChapterCount) {
        game->startChapter(getFirstChapter() + childId - kFirstChapterId);
    } else if (childId == kNextId) {
        game->nextPage();
    } else if (childId == kPreviousId && previousButton) {
        game->previousPage();
    }
}

void PageWindow::unloadPictures() {
    UiWindow::unloadPictures();
    // The medal rect is not among the window's children, so its texture is unloaded here.
    medalRect->getTexture()->unload();
}

void PageWindow::moveHighlight(int step) {
    const int count = static_cast<int>(buttonList.size());
    for (int visited = 0; visited < count; ++visited) {
        // Searches forward for a step right and backward for a step left, then moves one place
        // with wraparound. With 11 buttons, a step right from the previous button at index 10
        // lands on index 0, chapter place 0. Nothing happens when no button is lit.
        const int index = step > 0 ? visited : count - 1 - visited;
        if (buttonList[index]->isHighlighted()) {
            buttonList[index]->setHighlighted(false);
            buttonList[(index + step + count) % count]->setHighlighted(true);
            return;
        }
    }
}

UiButton* PageWindow::firstHighlighted() const {
    for (UiButton* button : buttonList) {
        if (button->isHighlighted()) {
            return button;
        }
    }
    return nullptr;
}

void PageWindow::centreCamera() const {
    // Any link may be null; the camera is then left where it is.
    GphWindow* window = getOwner() ? getOwner()->getWindow() : nullptr;
    GphCamera* camera = window ? window->getCamera() : nullptr;
    if (camera) {
        camera->setPosition(ShpCoord(kScreenCentreX, kScreenCentreY, 0));
    }
}
