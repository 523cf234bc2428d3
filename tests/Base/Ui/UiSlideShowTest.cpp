/*
 * Drives a slide show through synthetic clicks and key presses and checks which picture it shows
 * and what it reports to its parent screen. Each step queues SDL events, pumps them and advances
 * the screen by 16 ms. The shown picture is then read as the colour at the show's centre, since
 * every picture is a solid colour. What the show reported is read from the recording screen's
 * notices, such as "closed 9".
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "Base/Ui/UiSlideShow.h"
#include "UiWidgetTestBench.h"

namespace {

using namespace UiTestColours;

// A 400 by 300 slide show centred at (400, 300): its buttons lie in a row
// inside its bottom edge, previous at x 240, close at 400, next at 560.
class UiSlideShowTest : public UiWidgetTest {
protected:
    // The bottom edge is at 300 - 150 = 150, and the row sits 8 + 16 above it, the same offset the
    // last test uses.
    static constexpr int kRowY = 174;
    // The arrows sit 8 + 32 inside the side edges, so 200 + 40 = 240 and 600 - 40 = 560.
    static constexpr int kPreviousX = 240;
    static constexpr int kCloseX = 400;
    static constexpr int kNextX = 560;

    UiSlideShow* makeShow(const std::list<std::string>& files) {
        // Id 9 is the number the parent's notices name.
        return new UiSlideShow(app.get(), 9, files, 400, 300, -20, 400, 300);
    }
    void click(int x, int y) {
        UiTestEvents::leftClick(x, y);
        pump();
        screen->update(16);
    }
    void press(int symbol) {
        UiTestEvents::keyPress(symbol);
        pump();
        screen->update(16);
    }
    // Redraws first, so the colour read reflects the current picture.
    UiTestFolder::Rgb picture() {
        drawScreen();
        return colourAt(400, 300);
    }
};

TEST_F(UiSlideShowTest, PagesWithArrowsAndKeysWithinThePictures) {
    UiSlideShow* show = add(makeShow({"normal.png", "lit.png", "mark.png"}));
    // Focus lets the arrow and Escape keys reach the show. Clicks need no focus, as the
    // single-picture test shows.
    show->setFocus(true);
    screen->update(16);
    EXPECT_TRUE(sameColour(picture(), kNormal));

    // The previous arrow is hidden on the first picture.
    click(kPreviousX, kRowY);
    // Neither the hidden arrow's position nor the Left key moves below picture 0.
    press(SDLK_LEFT);
    EXPECT_EQ(show->getCurrentPicture(), 0);

    press(SDLK_RIGHT);
    EXPECT_EQ(show->getCurrentPicture(), 1);
    EXPECT_TRUE(sameColour(picture(), kLit));

    click(kNextX, kRowY);
    EXPECT_EQ(show->getCurrentPicture(), 2);
    EXPECT_TRUE(sameColour(picture(), kMark));

    // The next arrow is hidden on the last picture.
    click(kNextX, kRowY);
    press(SDLK_RIGHT);
    EXPECT_EQ(show->getCurrentPicture(), 2);

    click(kPreviousX, kRowY);
    EXPECT_EQ(show->getCurrentPicture(), 1);
    // Paging reports nothing to the parent; only closing does.
    EXPECT_TRUE(screen->notices.empty());
}

TEST_F(UiSlideShowTest, CloseButtonAndEscapeReportToTheParent) {
    UiSlideShow* show = add(makeShow({"normal.png", "lit.png"}));
    show->setFocus(true);
    click(kCloseX, kRowY);
    press(SDLK_ESCAPE);
    EXPECT_EQ(screen->notices, std::vector<std::string>({"closed 9", "closed 9"}));

    screen->notices.clear();
    // Once disabled, neither clicks nor keys reach the show, so nothing is reported.
    show->disable();
    click(kCloseX, kRowY);
    press(SDLK_ESCAPE);
    press(SDLK_RIGHT);
    EXPECT_TRUE(screen->notices.empty());

    // Held by the fixture but given no parent, this show reports nothing when Escape's code 27 or
    // a button click is delivered directly.
    UiSlideShow* orphan = keep(makeShow({"normal.png"}));
    orphan->onKeyDown(27);
    orphan->onButtonClicked(3);
    EXPECT_TRUE(screen->notices.empty());
}

TEST_F(UiSlideShowTest, SinglePictureOffersOnlyTheCloseButton) {
    UiSlideShow* show = add(makeShow({"lit.png"}));
    click(kNextX, kRowY);
    click(kPreviousX, kRowY);
    EXPECT_EQ(show->getCurrentPicture(), 0);
    EXPECT_TRUE(screen->notices.empty());
    click(kCloseX, kRowY);
    EXPECT_EQ(screen->notices, std::vector<std::string>({"closed 9"}));
}

TEST_F(UiSlideShowTest, ButtonsFollowTheSlideShowsPlace) {
    // 200 by 200 in the top-left corner of the screen.
    add(new UiSlideShow(app.get(), 5, {"normal.png", "lit.png"}, 100, 500, -20, 200, 200));
    // Bottom edge 500 - 100 = 400, row at 400 + 8 + 16 = 424, and the close button at the centre x
    // 100.
    click(100, 400 + 8 + 16);
    EXPECT_EQ(screen->notices, std::vector<std::string>({"closed 5"}));
}

}  // namespace
