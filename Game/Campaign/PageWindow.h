#pragma once

#include <iosfwd>
#include <vector>

#include "Base/Ui/UiWindow.h"
#include "Game/Campaign/MedalKind.h"
#include "Game/Campaign/PageRecord.h"
#include "Game/PlayArea/ChapterNumbers.h"

class CampaignFlow;
class GphRect;
class UiButton;
class UiIcon;

// One page of the campaign, shown by the in-game screen between chapters: a
// full-screen picture with the page's title, its eight chapters as picture
// buttons in two rows of four, a medal over every finished chapter, a
// next-page button once the last chapter is finished and, from the second
// page on, a previous-page button. It keeps the total and medal each of its
// chapters was last won with, and opens a chapter once the chapter before it
// has a medal. A chapter is chosen with the mouse, or with the left and right
// keys (or the stick) and Enter; every chapter number it passes on is the
// campaign-wide one.
class PageWindow : public UiWindow {
public:
    static constexpr int kChapterCount = PageRecord::kChapterCount;
    static constexpr int kPageCount = kChapterPages;

    // pageNumber 1 to 6: page N holds chapters 8(N-1)+1 to 8N.
    PageWindow(AppBase* owner, CampaignFlow* game, int pageNumber);
    ~PageWindow() override;

    int getPageNumber() const { return pageNumber; }
    int getFirstChapter() const;
    bool holdsChapter(int chapter) const;

    // Stores a won chapter's total and medal over whatever it held, a poorer
    // result over a better one too; a chapter of another page changes
    // nothing. The buttons change only with unlockNextChapter.
    void setChapterResult(int chapter, int score, MedalKind medal);
    int getTotalScore() const;
    int countGoldMedals() const;
    // After a chapter of this page was won and scored: its button leaves the
    // locked look and its highlight, and the next chapter (the next-page
    // button after the eighth) opens and lights. Then every chapter the
    // medals allow is opened and the camera goes back to the screen centre.
    void unlockNextChapter(int chapter);

    PageRecord getRecord() const { return results; }
    // Takes over saved results: finished chapters leave the locked look, the
    // next-page button shows once the last chapter is finished, and every
    // chapter the medals allow opens. Nothing is closed, hidden or lit.
    void applyRecord(const PageRecord& record);
    // Reads a page record and applies it. A damaged record is refused with a
    // log line and -1, and the page stays as it was.
    int read(std::istream& in) override;
    int write(std::ostream& out) const override;

    // The page, its controls, then the medals of the finished chapters.
    void draw() override;
    // Enter goes to the first lit button, which acts when it is open.
    void onKeyDown(char key) override;
    // Left and right move the light to the neighbouring button, round the
    // ends of the list.
    void onSpecialKeyDown(int key) override;
    // The stick's left and right move the light; any button is Enter.
    void onJoyDown(int input) override;
    // Lights the open button under the pointer and no other.
    void onMouseMove(double px, double py) override;
    void onLeftDown(double px, double py) override;
    void onLeftUp(double px, double py) override;
    void onButtonClicked(int childId) override;
    // The page, its buttons and the medals; they come back when next drawn.
    void unloadPictures() override;

private:
    // Takes a child out of the list and deletes it; nothing for null.
    void removeAndDelete(UiControl* control);
    void createPicture();
    void createMedal();
    void createControls();
    UiButton* createChapterButton(int place);
    // The place (0 to 7) of a chapter on this page.
    int placeOf(int chapter) const;
    bool isFinished(int place) const;
    // Opens chapter 1, every chapter whose predecessor is finished, and the
    // next-page button when the last chapter is finished; closes nothing.
    void enableAvailableChapters();
    // From the first lit button found (from the front of the list for a
    // step of +1, from the back for -1), moves the light one step on.
    void moveHighlight(int step);
    UiButton* firstHighlighted() const;
    void drawMedal(int place);
    void centreCamera() const;

    CampaignFlow* game;  // not owned
    int pageNumber;
    GphRect* pageRect = nullptr;                   // owned, with its picture; the window's graphic
    GphRect* medalRect = nullptr;                  // owned, with its three medal frames
    UiIcon* title = nullptr;                       // owned
    UiButton* chapterButtons[kChapterCount] = {};  // owned
    UiButton* nextButton = nullptr;                // owned
    UiButton* previousButton = nullptr;            // owned; null on the first page
    // The order of keyboard traversal and of the Enter search: the chapters,
    // the next-page button, then the previous-page button.
    std::vector<UiButton*> buttonList;
    PageRecord results;
};

// The six pages of the campaign.
class PageWindow1 : public PageWindow {
public:
    PageWindow1(AppBase* owner, CampaignFlow* game) : PageWindow(owner, game, 1) {}
};

class PageWindow2 : public PageWindow {
public:
    PageWindow2(AppBase* owner, CampaignFlow* game) : PageWindow(owner, game, 2) {}
};

class PageWindow3 : public PageWindow {
public:
    PageWindow3(AppBase* owner, CampaignFlow* game) : PageWindow(owner, game, 3) {}
};

class PageWindow4 : public PageWindow {
public:
    PageWindow4(AppBase* owner, CampaignFlow* game) : PageWindow(owner, game, 4) {}
};

class PageWindow5 : public PageWindow {
public:
    PageWindow5(AppBase* owner, CampaignFlow* game) : PageWindow(owner, game, 5) {}
};

class PageWindow6 : public PageWindow {
public:
    PageWindow6(AppBase* owner, CampaignFlow* game) : PageWindow(owner, game, 6) {}
};
