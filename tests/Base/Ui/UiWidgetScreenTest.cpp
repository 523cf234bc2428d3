/*
 * Places one widget of each kind on a screen that focuses whichever text or key box is clicked.
 * Events are pushed through the SDL queue, and the test checks the drawn faces and the full
 * ordered list of notices. The fixture owns the widgets through keep while the editing screen is
 * the current window and their parent. TearDown must detach them from that screen before the bench
 * frees them. The widget ids let each notice be traced to its widget.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Ui/UiButton.h"
#include "Base/Ui/UiCheckBox.h"
#include "Base/Ui/UiIcon.h"
#include "Base/Ui/UiKeyBox.h"
#include "Base/Ui/UiSlideShow.h"
#include "Base/Ui/UiSlider.h"
#include "Base/Ui/UiTextAlignment.h"
#include "Base/Ui/UiTextBox.h"
#include "UiWidgetTestBench.h"

namespace {

using namespace UiTestColours;

// Numbered from 1, so the notices at the end name the widgets by these values.
enum WidgetId { ButtonId = 1, CheckBoxId, SliderId, IconId, TextBoxId, KeyBoxId, SlideShowId };

// A screen that, like the game's screens, starts editing the text or key
// box the user clicks.
class EditingScreen : public UiRecordingScreen {
public:
    explicit EditingScreen(AppBase* owner) : UiRecordingScreen(owner) {}

    // The notice is recorded first. Then every box loses focus before the one whose id matches
    // gains it, so at most one box edits at a time. A click on anything else leaves every box
    // unfocused.
    void onControlClicked(int childId) override {
        UiRecordingScreen::onControlClicked(childId);
        for (UiTextBox* box : boxes) {
            box->setFocus(false);
        }
        for (UiTextBox* box : boxes) {
            if (box->getId() == childId) {
                box->setFocus(true);
            }
        }
    }

    std::vector<UiTextBox*> boxes;  // not owned
};

class UiWidgetScreenTest : public UiWidgetTest {
protected:
    void SetUp() override {
        UiWidgetTest::SetUp();
        // Replaces the bench's screen as the current window, so events and callbacks go to this
        // screen instead.
        editing = std::make_unique<EditingScreen>(app.get());
        app->setCurrentWindow(editing.get());
        widgets = {
            new UiButton(app.get(), ButtonId, "normal.png", "lit.png", "disabled.png", 100, 500,
                         -10, 64, 32, false),
            new UiCheckBox(app.get(), CheckBoxId, "normal.png", "lit.png", "mark.png", 0, 0, 64, 32,
                           250, 500, -10, 64, 32, SpriteAnchor::Center),
            new UiSlider(app.get(), SliderId, "", "", "bar.png", 500, 500, -10, 224, 32, 6, 0, 0,
                         128),
            new UiIcon(app.get(), IconId, "mark.png", 700, 500, -10, 64, 32, false),
            textBox = new UiTextBox(app.get(), TextBoxId, "", "", 200, 300, -10, 200, 32, &font, "",
                                    UiTextAlignment::Left, false),
            keyBox = new UiKeyBox(app.get(), KeyBoxId, "", "", 500, 300, -10, 108, 40, &font,
                                  UiTextAlignment::Center, UiKeyBox::Keyboard, false),
            slideShow = new UiSlideShow(app.get(), SlideShowId, {"normal.png", "lit.png"}, 400, 120,
                                        -20, 300, 180),
        };
        for (UiControl* widget : widgets) {
            // The fixture owns the widget, while the editing screen only holds it as a child.
            editing->addChild(keep(widget));
        }
        // Upper-casing is why the typed "ab" is read back as "AB".
        textBox->setUpperCase(true);
        editing->boxes = {textBox, keyBox};
    }
    void TearDown() override {
        for (UiControl* widget : widgets) {
            // Detached here because the bench's TearDown detaches owned widgets only from its own
            // screen before freeing them.
            editing->removeChild(widget);
        }
        UiWidgetTest::TearDown();
    }
    void drawEditing() {
        TestWindow::clear();
        editing->draw();
    }

    std::unique_ptr<EditingScreen> editing;
    std::vector<UiControl*> widgets;  // not owned: kept by the fixture
    UiTextBox* textBox = nullptr;
    UiKeyBox* keyBox = nullptr;
    UiSlideShow* slideShow = nullptr;
};

TEST_F(UiWidgetScreenTest, EveryWidgetAnswersPushedEvents) {
    // The button under the pointer shows its lit face, the others do not.
    UiTestEvents::mouseMove(100, 500);
    pump();
    drawEditing();
    EXPECT_TRUE(sameColour(colourAt(100, 500), kLit));
    EXPECT_TRUE(sameColour(colourAt(250, 500), kNormal));
    // The icon shows its mark picture whatever the pointer does.
    EXPECT_TRUE(sameColour(colourAt(700, 500), kMark));

    UiTestEvents::leftClick(100, 500);
    UiTestEvents::leftClick(250, 500);
    // The slider's track runs from 394 to 606, 212 units long. So 53 units in is 53 / 212 * 128 =
    // 32, the value in "slider 3 32".
    UiTestEvents::leftClick(394 + 53, 500);

    // Clicking the text box starts an edit.
    UiTestEvents::leftClick(200, 300);
    pump();
    ASSERT_TRUE(textBox->hasFocus());
    UiTestEvents::keyPress(SDLK_a);
    UiTestEvents::keyPress(SDLK_b);
    UiTestEvents::keyPress(SDLK_RETURN);
    pump();
    EXPECT_FALSE(textBox->hasFocus());
    EXPECT_EQ(textBox->getText(), "AB");

    // Clicking the key box waits for a key.
    UiTestEvents::leftClick(500, 300);
    pump();
    ASSERT_TRUE(keyBox->hasFocus());
    UiTestEvents::keyPress(SDLK_F5);
    pump();
    EXPECT_EQ(keyBox->getText(), "F5");
    drawEditing();
    // "F5" is 10 + 10 = 20 wide and centred on 500, so F's dark red fills 490 to 500 and 5's dark
    // green fills 500 to 510.
    EXPECT_TRUE(sameColour(colourAt(495, 300), {128, 0, 0}));
    EXPECT_TRUE(sameColour(colourAt(505, 300), {0, 128, 0}));

    // The slide show's arrow pages, its close button closes.
    UiTestEvents::leftClick(400 + 150 - 8 - 32, 30 + 8 + 16);
    UiTestEvents::leftClick(400, 30 + 8 + 16);
    pump();
    EXPECT_EQ(slideShow->getCurrentPicture(), 1);

    // The notices come in the order the events were pushed.
    EXPECT_EQ(editing->notices,
              std::vector<std::string>({"clicked 1", "checked 2 1", "slider 3 32", "control 5",
                                        "text 5 AB", "control 6", "key 6 0 18", "closed 7"}));
}

}  // namespace
