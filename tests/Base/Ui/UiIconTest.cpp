/*
 * Tests UiIcon placement and drawing on the widget bench. It covers a whole-picture icon centred
 * on a point and a sheet region placed by an anchor. It also checks that an icon never takes
 * clicks, so a button beneath it still gets them.
 */
#include <gtest/gtest.h>

#include "Base/Sprite.h"
#include "Base/Ui/UiButton.h"
#include "Base/Ui/UiIcon.h"
#include "UiWidgetTestBench.h"

namespace {

using namespace UiTestColours;
using UiIconTest = UiWidgetTest;

// 64 by 32 around (400, 300) covers x 368..432 and y 284..316: (366, 300) lies left of it and
// (400, 318) above it.
TEST_F(UiIconTest, WholePictureIsDrawnAroundItsCentre) {
    add(new UiIcon(app.get(), 1, "lit.png", 400, 300, -10, 64, 32, false));
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(400, 300), kLit));
    EXPECT_TRUE(sameColour(colourAt(369, 285), kLit));
    EXPECT_TRUE(sameColour(colourAt(366, 300), kBlack));
    EXPECT_TRUE(sameColour(colourAt(400, 318), kBlack));
}

TEST_F(UiIconTest, RegionIconIsPlacedByItsAnchorAndShowsItsRegion) {
    // Top-left at (362, 151) with 76 by 33 gives right 438 and bottom 151 - 33 = 118, since y
    // grows upward; the 32 by 32 region fills all of it.
    UiIcon* icon = add(new UiIcon(app.get(), 1, "sheet.png", 32, 0, 32, 32, 362, 151, -10, 76, 33,
                                  SpriteAnchor::TopLeft, false));
    EXPECT_DOUBLE_EQ(icon->getLeft(), 362);
    EXPECT_DOUBLE_EQ(icon->getRight(), 438);
    EXPECT_DOUBLE_EQ(icon->getBottom(), 118);
    EXPECT_DOUBLE_EQ(icon->getTop(), 151);
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(364, 120), kLit));
    EXPECT_TRUE(sameColour(colourAt(436, 149), kLit));
    EXPECT_TRUE(sameColour(colourAt(360, 135), kBlack));
    EXPECT_TRUE(sameColour(colourAt(400, 153), kBlack));
    EXPECT_TRUE(sameColour(colourAt(400, 116), kBlack));
}

TEST_F(UiIconTest, MovingOrHidingTheIconMovesOrHidesItsPicture) {
    UiIcon* icon = add(new UiIcon(app.get(), 1, "mark.png", 400, 300, -10, 64, 32, false));
    icon->setY(200);
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(400, 200), kMark));
    EXPECT_TRUE(sameColour(colourAt(400, 300), kBlack));

    icon->hide();
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(400, 200), kBlack));
}

TEST_F(UiIconTest, ClickOnAnIconReachesTheButtonBeneath) {
    // Added first, the icon would win the click if it took clicks.
    add(new UiIcon(app.get(), 1, "mark.png", 400, 300, -10, 64, 32, false));
    add(new UiButton(app.get(), 2, "normal.png", "lit.png", 400, 300, -10, 64, 32, false));
    UiTestEvents::leftClick(400, 300);
    pump();
    EXPECT_EQ(screen->notices, std::vector<std::string>({"clicked 2"}));
}

}  // namespace
