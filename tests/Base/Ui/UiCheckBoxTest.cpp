/*
 * Tests UiCheckBox on the widget bench. A click, or Enter on a focused and enabled box, flips the
 * checked state and reports "checked <id> <0|1>". The setters change the state without a notice,
 * and drawing puts the mark picture over the normal or lit face.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "Base/Sprite.h"
#include "Base/Ui/UiCheckBox.h"
#include "UiWidgetTestBench.h"

namespace {

using namespace UiTestColours;

// A 64 by 32 box centred at (400, 300): each face is the whole of its
// picture, cut as a region.
class UiCheckBoxTest : public UiWidgetTest {
protected:
    // Each face is the 64 by 32 region at (0, 0), the full picture, centred on (400, 300).
    UiCheckBox* makeBox(int id) {
        return new UiCheckBox(app.get(), id, "normal.png", "lit.png", "mark.png", 0, 0, 64, 32, 400,
                              300, -10, 64, 32, SpriteAnchor::Center);
    }
    UiTestFolder::Rgb face() {
        drawScreen();
        return colourAt(400, 300);
    }
};

TEST_F(UiCheckBoxTest, EachClickTogglesAndReportsTheNewState) {
    UiCheckBox* box = add(makeBox(5));
    UiTestEvents::leftClick(400, 300);
    pump();
    EXPECT_TRUE(box->isChecked());
    // (430, 314) is still inside x 368..432, y 284..316, so this second click toggles the box
    // back.
    UiTestEvents::leftClick(430, 314);
    pump();
    EXPECT_FALSE(box->isChecked());
    box->setFocus(true);
    UiTestEvents::keyPress(SDLK_RETURN);
    // 'a' is ignored, so the third notice comes from Return alone.
    UiTestEvents::keyPress(SDLK_a);
    pump();
    EXPECT_EQ(screen->notices,
              std::vector<std::string>({"checked 5 1", "checked 5 0", "checked 5 1"}));
}

TEST_F(UiCheckBoxTest, DisabledBoxNeitherLightsNorToggles) {
    UiCheckBox* box = add(makeBox(5));
    box->disable();
    box->setFocus(true);
    UiTestEvents::mouseMove(400, 300);
    UiTestEvents::leftClick(400, 300);
    UiTestEvents::keyPress(SDLK_RETURN);
    pump();
    EXPECT_FALSE(box->isHighlighted());
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(screen->notices.empty());
}

TEST_F(UiCheckBoxTest, SettersAreSilent) {
    UiCheckBox* box = add(makeBox(5));
    box->setChecked(true);
    box->setChecked(true);
    EXPECT_TRUE(box->isChecked());
    box->uncheck();
    EXPECT_FALSE(box->isChecked());
    box->check();
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(screen->notices.empty());
}

TEST_F(UiCheckBoxTest, DrawsTheBoxFaceAndTheMarkOnTop) {
    UiCheckBox* box = add(makeBox(5));
    EXPECT_TRUE(sameColour(face(), kNormal));
    UiTestEvents::mouseMove(400, 300);
    pump();
    EXPECT_TRUE(sameColour(face(), kLit));
    box->check();
    // With the mark drawn on top, the centre shows the mark even while the box is lit.
    EXPECT_TRUE(sameColour(face(), kMark));
    box->hide();
    EXPECT_TRUE(sameColour(face(), kBlack));
}

}  // namespace
