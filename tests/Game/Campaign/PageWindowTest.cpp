/*
 * Drives the chapter-selection pages from outside. Each test builds a page with open, then feeds
 * it pointer, key, stick and button events or chapter results. It checks the calls the flow
 * records, the page's totals and its written record. Drawing checks call drawPage first and then
 * read screen pixels. They tell a chapter button's face by the colour at one probe point found in
 * its picture, and a medal by the colour at its middle. The fixture's page, flow and window are
 * shared by every helper, and open replaces the page a test works on.
 */
#include "Game/Campaign/PageWindow.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Base/App/JoystickInput.h"
#include "Base/App/SpecialKey.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphImage.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Shp/ShpCoord.h"
#include "CampaignTestBench.h"
#include "support/LogCapture.h"

namespace {

// The tests count eight chapters per page: page n starts at chapter 8(n-1)+1, and its record holds
// sixteen ints.
const int kChapters = PageWindow::kChapterCount;
// Carriage return; the arrow-key test shows onKeyDown also takes the line feed 10 as Enter.
const char kEnter = 13;

// The chapter buttons' top-left corners and size on every page.
const int kColumnLeft[] = {50, 235, 420, 605};
// Screen y grows upward: the first row, places 0 to 3, has its top at 525, and the second row,
// places 4 to 7, has its top at 305.
const int kRowTop[] = {525, 305};
// Length runs along x and width along y, so a button spans from its top minus 200 up to its top.
const int kButtonLength = 145;
const int kButtonWidth = 200;
// Points on the next-page and previous-page buttons, both at height 39; where a button is hidden
// the page picture shows at that point.
const int kNextX = 740;
const int kPreviousX = 60;
const int kTurnY = 39;

// Places run left to right, then down a row: place 5 is column 1 of row 1, with left edge 235 and
// top 305.
int buttonLeft(int place) {
    return kColumnLeft[place % 4];
}
int buttonTop(int place) {
    return kRowTop[place / 4];
}
// Place 0 has its centre at (122.5, 425): 50 + 72.5 across and 525 - 100 down.
double centreX(int place) {
    return buttonLeft(place) + kButtonLength / 2.0;
}
double centreY(int place) {
    return buttonTop(place) - kButtonWidth / 2.0;
}

// Page numbers 1 to 5 each pick their own class; any other number, not only 6, gives PageWindow6.
std::unique_ptr<PageWindow> makePage(int number, AppBase* app, CampaignFlow* flow) {
    switch (number) {
        case 1:
            return std::make_unique<PageWindow1>(app, flow);
        case 2:
            return std::make_unique<PageWindow2>(app, flow);
        case 3:
            return std::make_unique<PageWindow3>(app, flow);
        case 4:
            return std::make_unique<PageWindow4>(app, flow);
        case 5:
            return std::make_unique<PageWindow5>(app, flow);
        default:
            return std::make_unique<PageWindow6>(app, flow);
    }
}

// Fails the test unless write returns 0.
std::string written(const PageWindow& page) {
    std::ostringstream out;
    EXPECT_EQ(page.write(out), 0);
    return out.str();
}

// Zero or negative times give an empty string.
std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// The faces of one chapter picture: a point of the face where the normal,
// lit and disabled faces differ most, and their colours there.
enum class Face { Normal, Lit, Disabled, Unknown };
// dx, dy is an offset into one face, counted from the button's left and bottom edges; colours is
// indexed in Face order, which faceOf relies on when it casts an index back to Face.
struct FaceProbe {
    int dx = 0;
    int dy = 0;
    Rgb colours[3] = {};
};

// The picture holds the three faces side by side, each kButtonLength wide: normal from x 0, lit
// from 145 and disabled from 290. A grid stepped by 3 and kept 10 inside every edge is searched
// for the point whose smallest pairwise colour distance is largest, so one pixel tells any two
// faces apart. A spread of 40 or less fails the test, and a picture that will not load fails it
// with a probe of zeros.
FaceProbe probeFaces(const std::string& picture) {
    GphImage* image = GphImage::load(picture, false);
    FaceProbe best;
    if (!image) {
        ADD_FAILURE() << "no picture " << picture;
        return best;
    }
    const int bytes = static_cast<int>(image->getBitsPerPixel() / 8);
    const unsigned char* pixels = image->getPixels();
    auto texel = [&](int x, int y) {
        // Rows are stored one after another; the offset is built in size_t so the product does not
        // wrap in int.
        const unsigned char* p = pixels + (static_cast<size_t>(y) * image->getWidth() + x) * bytes;
        // Only the first three channels are read, whatever the bytes per pixel.
        return Rgb{p[0], p[1], p[2]};
    };
    int bestSpread = -1;
    for (int dy = 10; dy < kButtonWidth - 10; dy += 3) {
        for (int dx = 10; dx < kButtonLength - 10; dx += 3) {
            const Rgb normal = texel(dx, dy);
            const Rgb lit = texel(kButtonLength + dx, dy);
            const Rgb disabled = texel(2 * kButtonLength + dx, dy);
            const int spread =
                std::min({colourDistance(normal, lit), colourDistance(normal, disabled),
                          colourDistance(lit, disabled)});
            if (spread > bestSpread) {
                bestSpread = spread;
                best = {dx, dy, {normal, lit, disabled}};
            }
        }
    }
    GphImage::release(image);
    EXPECT_GT(bestSpread, 40) << "the faces of " << picture << " look alike";
    return best;
}

class PageWindowTest : public CampaignDrawingTest {
protected:
    // Destroys the previous page; every helper below needs a page opened first.
    PageWindow& open(int number) {
        page = makePage(number, app(), &flow);
        return *page;
    }
    // Place 0 of page 3 gives chapter3-1.png.
    std::string picture(int place) const {
        return "chapter" + std::to_string(page->getPageNumber()) + "-" + std::to_string(place + 1) +
               ".png";
    }
    // Sends a press then a release at one point; the click test shows that a release alone over an
    // open chapter already starts it.
    void click(double x, double y) {
        page->onLeftDown(x, y);
        page->onLeftUp(x, y);
    }
    void clickChapter(int place) { click(centreX(place), centreY(place)); }
    // The chapters that start when clicked, as flow calls.
    std::vector<std::string> chaptersThatStart() {
        // Locked chapters add nothing, so the result lists only open ones, in place order.
        flow.calls.clear();
        for (int place = 0; place < kChapters; ++place) {
            clickChapter(place);
        }
        return flow.calls;
    }
    void drawPage() {
        TestWindow::clear();
        page->draw();
    }
    // The face a chapter button shows in the last drawing.
    Face faceOf(int place) {
        // The screen and the picture are compared at the same offset from the button's left and
        // bottom edges; a colour matching none of the three faces gives Unknown.
        const FaceProbe probe = probeFaces(picture(place));
        const Rgb seen = TestWindow::readPixel(buttonLeft(place) + probe.dx,
                                               buttonTop(place) - kButtonWidth + probe.dy);
        for (int face = 0; face < 3; ++face) {
            if (sameColour(seen, probe.colours[face])) {
                return static_cast<Face>(face);
            }
        }
        return Face::Unknown;
    }
    // Whether the page picture shows through at a point of the screen.
    static bool showsPagePicture(int x, int y) {
        // page.png is drawn at one texel per screen pixel, so the same x, y index both.
        return sameColour(TestWindow::readPixel(x, y), texelOf("page.png", x, y));
    }
    // The medal drawn centred on a point: the medal picture whose middle it
    // shows, or "" when none of them.
    static std::string medalAt(int x, int y) {
        const Rgb seen = TestWindow::readPixel(x, y);
        // The first match wins, in this order.
        for (const char* medal : {"medal_bronze.png", "medal_silver.png", "medal_gold.png"}) {
            if (sameColour(seen, texelOf(medal, 25, 20))) {
                return medal;
            }
        }
        return "";
    }
    void finish(int chapter, int score, MedalKind medal) {
        // Setting a result and then unlocking the next chapter stands for a won chapter; the tests
        // below show that unlocking also lights the chapter it opens.
        page->setChapterResult(chapter, score, medal);
        page->unlockNextChapter(chapter);
    }

    std::unique_ptr<PageWindow> page;
};

TEST_F(PageWindowTest, AFreshPageOpensOnlyItsFirstChapter) {
    for (int number = 1; number <= PageWindow::kPageCount; ++number) {
        SCOPED_TRACE(number);
        open(number);
        // Page 3 starts at 17, page 6 at 41.
        const int first = 8 * (number - 1) + 1;
        EXPECT_EQ(page->getFirstChapter(), first);
        EXPECT_EQ(chaptersThatStart(), std::vector<std::string>{"start " + std::to_string(first)});
        EXPECT_EQ(page->getTotalScore(), 0);
        EXPECT_EQ(page->countGoldMedals(), 0);
        // Eight medal codes come first, then eight scores, every int followed by a space.
        EXPECT_EQ(written(*page), repeated("0 ", 16));

        flow.calls.clear();
        // Neither a click on the hidden next-page button nor Enter with nothing lit reaches the
        // flow, and page 1 has no previous page either.
        click(kNextX, kTurnY);
        page->onKeyDown(kEnter);
        EXPECT_TRUE(flow.calls.empty()) << "nothing is lit and the next page is hidden";
        click(kPreviousX, kTurnY);
        EXPECT_EQ(flow.calls,
                  number == 1 ? std::vector<std::string>() : std::vector<std::string>{"previous"});
    }
}

TEST_F(PageWindowTest, AFreshPageShowsItsChaptersLockedButTheFirst) {
    for (const int number : {1, 4}) {
        SCOPED_TRACE(number);
        open(number);
        drawPage();
        EXPECT_EQ(faceOf(0), Face::Normal);
        for (int place = 1; place < kChapters; ++place) {
            EXPECT_EQ(faceOf(place), Face::Disabled) << place;
        }
        for (int place = 0; place < kChapters; ++place) {
            // A medal is drawn centred on the button's top edge, 15 in from its right end: place 0
            // puts it at (180, 525).
            EXPECT_EQ(medalAt(buttonLeft(place) + kButtonLength - 15, buttonTop(place)), "");
        }
        EXPECT_TRUE(showsPagePicture(kNextX, kTurnY));
        // Page 1 shows no previous-page button, so the page picture shows through at that point.
        EXPECT_EQ(showsPagePicture(kPreviousX, kTurnY), number == 1);
        // The title covers the band at the top.
        EXPECT_TRUE(sameColour(TestWindow::readPixel(400, 568),
                               texelOf("page" + std::to_string(number) + "_title.png", 256, 32)));
    }
}

TEST_F(PageWindowTest, AWonChapterShowsItsMedalAndOpensAndLightsTheNext) {
    open(1);
    finish(1, 3000, MedalKind::Gold);
    finish(2, 2000, MedalKind::Bronze);
    // The camera is moved away before the third result; the checks below find it back at (400,
    // 300).
    window->getCamera()->setPosition(ShpCoord(2500, 1700, 0));
    finish(3, 4000, MedalKind::Silver);

    const ShpCoord* camera = window->getCamera()->getPosition();
    EXPECT_EQ(camera->getX(), 400);
    EXPECT_EQ(camera->getY(), 300);
    drawPage();
    EXPECT_EQ(faceOf(0), Face::Normal);
    EXPECT_EQ(faceOf(1), Face::Normal);
    EXPECT_EQ(faceOf(2), Face::Normal);
    // The chapter just opened by finishing chapter 3 is the lit one.
    EXPECT_EQ(faceOf(3), Face::Lit);
    EXPECT_EQ(faceOf(4), Face::Disabled);
    EXPECT_EQ(medalAt(180, 525), "medal_gold.png");
    EXPECT_EQ(medalAt(365, 525), "medal_bronze.png");
    EXPECT_EQ(medalAt(550, 525), "medal_silver.png");
    EXPECT_EQ(medalAt(735, 525), "");
    EXPECT_EQ(page->getTotalScore(), 9000);
    EXPECT_EQ(page->countGoldMedals(), 1);

    flow.calls.clear();
    page->onKeyDown(kEnter);
    EXPECT_EQ(flow.calls, std::vector<std::string>{"start 4"});
    // Enter goes to the lit chapter 4; clicks also reach chapters 1 to 3, which are already won.
    EXPECT_EQ(chaptersThatStart(),
              (std::vector<std::string>{"start 1", "start 2", "start 3", "start 4"}));
}

TEST_F(PageWindowTest, TheLastChapterWonShowsTheLitNextPageButton) {
    open(2);
    for (int chapter = 9; chapter <= 15; ++chapter) {
        finish(chapter, 1000, MedalKind::Bronze);
    }
    // Takes the pointer off every button before drawing.
    page->onMouseMove(0, 0);
    drawPage();
    EXPECT_TRUE(showsPagePicture(kNextX, kTurnY));
    finish(16, 7000, MedalKind::Gold);
    drawPage();
    EXPECT_EQ(faceOf(7), Face::Normal);
    EXPECT_EQ(medalAt(735, 305), "medal_gold.png");
    // Winning the last chapter shows the next-page button, lit, since Enter reaches it as well as
    // a click.
    EXPECT_FALSE(showsPagePicture(kNextX, kTurnY));

    flow.calls.clear();
    page->onKeyDown(kEnter);
    click(kNextX, kTurnY);
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"next", "next"}));
}

TEST_F(PageWindowTest, AReplayedChapterKeepsOnlyItsNewResult) {
    open(1);
    finish(1, 5000, MedalKind::Gold);
    // The bronze result replaces the gold one instead of adding to it, so the gold count drops to
    // 0 and the record holds medal code 1 and score 1200.
    finish(1, 1200, MedalKind::Bronze);
    EXPECT_EQ(page->countGoldMedals(), 0);
    EXPECT_EQ(page->getTotalScore(), 1200);
    EXPECT_EQ(written(*page), "1 " + repeated("0 ", 7) + "1200 " + repeated("0 ", 7));
    drawPage();
    EXPECT_EQ(medalAt(180, 525), "medal_bronze.png");
    EXPECT_EQ(faceOf(0), Face::Normal);
    EXPECT_EQ(chaptersThatStart(), (std::vector<std::string>{"start 1", "start 2"}));
}

// Chapter totals read from a saved game may each be as large as an int
// holds: their sum stops at that largest value.
TEST_F(PageWindowTest, TheTotalStopsAtTheLargestScore) {
    open(1);
    // A lone INT_MAX already sits at the cap; adding another INT_MAX and then 1 leaves the total
    // there.
    page->setChapterResult(1, INT_MAX, MedalKind::Gold);
    EXPECT_EQ(page->getTotalScore(), INT_MAX);
    page->setChapterResult(2, INT_MAX, MedalKind::Gold);
    page->setChapterResult(3, 1, MedalKind::Bronze);
    EXPECT_EQ(page->getTotalScore(), INT_MAX);
}

TEST_F(PageWindowTest, ResultsOfAnotherPageChangeNothing) {
    open(1);
    // Chapter 9 belongs to page 2 and chapter 0 to no page, so neither these results nor the
    // unlock change page 1.
    page->setChapterResult(9, 4000, MedalKind::Gold);
    page->setChapterResult(0, 4000, MedalKind::Gold);
    page->unlockNextChapter(9);
    EXPECT_EQ(written(*page), repeated("0 ", 16));
    EXPECT_EQ(chaptersThatStart(), std::vector<std::string>{"start 1"});
}

TEST_F(PageWindowTest, TheRecordIsWrittenInPlainIntsAndReadBack) {
    open(3);
    finish(17, 5000, MedalKind::Gold);
    finish(18, 12345, MedalKind::Silver);
    finish(19, 800, MedalKind::Bronze);
    const std::string record = written(*page);
    // Medal codes run 3 for gold, 2 for silver, 1 for bronze and 0 for none; chapter 20 has no
    // result yet.
    EXPECT_EQ(record, "3 2 1 0 0 0 0 0 5000 12345 800 0 0 0 0 0 ");

    PageWindow3 copy(app(), &flow);
    std::istringstream in(record);
    EXPECT_EQ(copy.read(in), 0);
    EXPECT_EQ(written(copy), record);
    EXPECT_EQ(copy.getTotalScore(), 18145);
    EXPECT_EQ(copy.countGoldMedals(), 1);
    // Dropping the page leaves the copy as the only window whose clicks can reach the shared flow.
    page.reset();
    flow.calls.clear();
    for (int place = 0; place < kChapters; ++place) {
        copy.onLeftDown(centreX(place), centreY(place));
        copy.onLeftUp(centreX(place), centreY(place));
    }
    // Chapter 20 is open in the copy too, so reading rebuilds from the medals which chapters are
    // open.
    EXPECT_EQ(flow.calls,
              (std::vector<std::string>{"start 17", "start 18", "start 19", "start 20"}));
}

TEST_F(PageWindowTest, ReadingOpensWhatTheMedalsAllowAndLightsNothing) {
    open(1);
    // Gold on chapter 1 and silver on chapter 8, with scores 4000 and 2500; any whitespace
    // separates the ints.
    std::istringstream in("3 0 0 0 0 0 0 2\n4000\t0 0 0 0 0 0 2500");
    ASSERT_EQ(page->read(in), 0);
    // Chapter 2 opens after the medalled chapter 1; chapter 3 stays shut since chapter 2 has no
    // medal.
    EXPECT_EQ(chaptersThatStart(), (std::vector<std::string>{"start 1", "start 2"}));
    drawPage();
    EXPECT_EQ(faceOf(0), Face::Normal);
    EXPECT_EQ(faceOf(1), Face::Normal);
    EXPECT_EQ(faceOf(2), Face::Disabled);
    // Chapter 8 stays closed but has lost its locked look.
    EXPECT_EQ(faceOf(7), Face::Normal);
    EXPECT_EQ(medalAt(735, 305), "medal_silver.png");
    // The medal on the last chapter shows the next-page button, which a click reaches even though
    // Enter finds nothing lit.
    EXPECT_FALSE(showsPagePicture(kNextX, kTurnY));

    flow.calls.clear();
    page->onKeyDown(kEnter);
    EXPECT_TRUE(flow.calls.empty());
    click(kNextX, kTurnY);
    EXPECT_EQ(flow.calls, std::vector<std::string>{"next"});
}

TEST_F(PageWindowTest, ADamagedRecordIsRefusedAndThePageKeepsItsResults) {
    // Each text is refused for one reason: too few ints, a non-number in place of one, a medal
    // code of 4 or -1, a negative score, or a fraction.
    const char* const damaged[] = {
        "",
        "3 0 0 0 0 0 0 0 5000 0 0 0 0 0 0",
        "3 0 0 0 0 0 0 0 5000 0 0 0 0 0 0 x",
        "gold 0 0 0 0 0 0 0 5000 0 0 0 0 0 0 0",
        "4 0 0 0 0 0 0 0 5000 0 0 0 0 0 0 0",
        "-1 0 0 0 0 0 0 0 5000 0 0 0 0 0 0 0",
        "3 0 0 0 0 0 0 0 -5000 0 0 0 0 0 0 0",
        "3 0 0 0 0 0 0 0 5000.5 0 0 0 0 0 0 0",
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        open(1);
        // A result set before the read shows that a refused read leaves the record and the open
        // chapters as they were.
        finish(1, 700, MedalKind::Bronze);
        const std::string before = written(*page);
        LogCapture log;
        std::istringstream in(text);
        EXPECT_EQ(page->read(in), -1);
        EXPECT_EQ(log.count("ERROR! Damaged record of chapter page 1"), 1);
        EXPECT_EQ(written(*page), before);
        EXPECT_EQ(chaptersThatStart(), (std::vector<std::string>{"start 1", "start 2"}));
    }
}

TEST_F(PageWindowTest, TheArrowKeysMoveTheLightRoundTheButtons) {
    open(1);
    // The pointer lights chapter 1, and RIGHT moves the light to chapter 2, which keys may light
    // although it is locked.
    page->onMouseMove(centreX(0), centreY(0));
    page->onSpecialKeyDown(SpecialKey::RIGHT);
    flow.calls.clear();
    page->onKeyDown(kEnter);
    EXPECT_TRUE(flow.calls.empty()) << "the lit chapter 2 is locked";

    // From chapter 2, LEFT returns the light to chapter 1; UP then DOWN bring it back there, and
    // 'x' is ignored.
    page->onSpecialKeyDown(SpecialKey::LEFT);
    page->onSpecialKeyDown(SpecialKey::UP);
    page->onSpecialKeyDown(SpecialKey::DOWN);
    page->onKeyDown('x');
    page->onKeyDown(kEnter);
    EXPECT_EQ(flow.calls, std::vector<std::string>{"start 1"});

    // Left of chapter 1 lies the hidden next-page button, right of it
    // chapter 1 again.
    flow.calls.clear();
    page->onSpecialKeyDown(SpecialKey::LEFT);
    page->onKeyDown(kEnter);
    EXPECT_TRUE(flow.calls.empty());
    page->onSpecialKeyDown(SpecialKey::RIGHT);
    page->onKeyDown(10);
    EXPECT_EQ(flow.calls, std::vector<std::string>{"start 1"});

    open(2);
    page->onMouseMove(centreX(0), centreY(0));
    // On page 2, LEFT from the first chapter lights the previous-page button, which Enter presses.
    page->onSpecialKeyDown(SpecialKey::LEFT);
    flow.calls.clear();
    page->onKeyDown(kEnter);
    EXPECT_EQ(flow.calls, std::vector<std::string>{"previous"});
    page->onSpecialKeyDown(SpecialKey::RIGHT);
    page->onKeyDown(kEnter);
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"previous", "start 9"}));
}

TEST_F(PageWindowTest, EnterGoesOnlyToTheFirstLitButton) {
    open(1);
    page->onMouseMove(centreX(0), centreY(0));
    page->onSpecialKeyDown(SpecialKey::RIGHT);
    // Finishing chapter 4 lights chapter 5, while chapter 2 keeps the light the keys gave it.
    finish(4, 100, MedalKind::Bronze);
    // Lit now: the locked chapter 2, then the opened chapter 5.
    flow.calls.clear();
    page->onKeyDown(kEnter);
    // Enter stops at the locked chapter 2 and never reaches chapter 5.
    EXPECT_TRUE(flow.calls.empty());
    // Once the pointer moves over chapter 5, Enter reaches it, so chapter 2 no longer holds the
    // light first.
    page->onMouseMove(centreX(4), centreY(4));
    page->onKeyDown(kEnter);
    EXPECT_EQ(flow.calls, std::vector<std::string>{"start 5"});
}

TEST_F(PageWindowTest, TheStickMovesTheLightAndItsButtonsPressEnter) {
    open(1);
    finish(1, 100, MedalKind::Bronze);
    finish(2, 100, MedalKind::Bronze);
    // Finishing chapter 2 lit chapter 3; LEFT moves the light to chapter 2, and UP then DOWN
    // return it there.
    page->onJoyDown(JoystickInput::LEFT);
    page->onJoyDown(JoystickInput::UP);
    page->onJoyDown(JoystickInput::DOWN);
    flow.calls.clear();
    // BUTTON4 and BUTTON1 each act as Enter.
    page->onJoyDown(JoystickInput::BUTTON4);
    page->onJoyDown(JoystickInput::RIGHT);
    page->onJoyDown(JoystickInput::BUTTON1);
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"start 2", "start 3"}));
}

TEST_F(PageWindowTest, ThePointerLightsOnlyTheOpenButtonUnderIt) {
    open(1);
    finish(1, 100, MedalKind::Bronze);
    // Over a locked button the pointer takes the light off chapter 2 and lights nothing.
    page->onMouseMove(centreX(2), centreY(2));
    drawPage();
    EXPECT_EQ(faceOf(1), Face::Normal) << "the pointer took the light";
    EXPECT_EQ(faceOf(2), Face::Disabled) << "a locked button does not light";
    // The exact top-left corner of chapter 2 counts as inside it.
    page->onMouseMove(buttonLeft(1), buttonTop(1));
    drawPage();
    EXPECT_EQ(faceOf(1), Face::Lit) << "edges count";
    EXPECT_EQ(faceOf(0), Face::Normal);
}

TEST_F(PageWindowTest, ClicksAwayFromOpenButtonsDoNothing) {
    open(1);
    flow.calls.clear();
    // The title, the hidden next-page button, the locked chapter 2 and an empty corner: none of
    // these clicks reaches the flow.
    click(400, 568);
    click(kNextX, kTurnY);
    click(centreX(1), centreY(1));
    click(20, 20);
    // A release with no press before it still starts the open chapter 1.
    page->onLeftUp(centreX(0), centreY(0));
    EXPECT_EQ(flow.calls, std::vector<std::string>{"start 1"});
}

TEST_F(PageWindowTest, ButtonReportsStartTheChapterOfTheirPage) {
    open(6);
    // Ids 5 to 12 start the page's chapters in place order, so on page 6 id 7 starts chapter 43.
    // Id 13 turns to the next page and 14 to the previous one, while 4 and 15 do nothing.
    page->onButtonClicked(7);
    page->onButtonClicked(5);
    page->onButtonClicked(12);
    page->onButtonClicked(13);
    page->onButtonClicked(14);
    page->onButtonClicked(4);
    page->onButtonClicked(15);
    EXPECT_EQ(flow.calls,
              (std::vector<std::string>{"start 43", "start 41", "start 48", "next", "previous"}));
    open(1);
    flow.calls.clear();
    // Page 1 has no previous page, so id 14 does nothing there.
    page->onButtonClicked(14);
    EXPECT_TRUE(flow.calls.empty());
}

}  // namespace
