/*
 * Tests UiButton on the UiWidgetTest bench. Each test builds buttons and drives them either with
 * synthetic SDL events that pump() delivers through the screen, or with direct handler calls. It
 * then checks the "clicked <id>" notices the recording screen collects and the colour drawn at the
 * button's centre. Firing needs a parent, visibility and the enabled state, and depends on where
 * the release lands, not where the press began. The sound test opens a mixer itself, so it must
 * close it and quit the SDL audio subsystem at the end.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "Base/Snd/SndManager.h"
#include "Base/Sprite.h"
#include "Base/Ui/UiButton.h"
#include "UiWidgetTestBench.h"

namespace {

using namespace UiTestColours;

// A 64 by 32 button centred at (400, 300) with three whole-picture faces.
class UiButtonTest : public UiWidgetTest {
protected:
    // The face spans x 368..432 and y 284..316 in the coordinates that colourAt and the mouse
    // events use, which the highlight test probes edge by edge.
    UiButton* makeButton(int id) {
        return new UiButton(app.get(), id, "normal.png", "lit.png", "disabled.png", 400, 300, -10,
                            64, 32, false);
    }
    // Redraws before sampling, so the colour reflects state changed by direct calls such as
    // disable() even without a pump().
    UiTestFolder::Rgb face() {
        drawScreen();
        return colourAt(400, 300);
    }
};

TEST_F(UiButtonTest, FiresOnlyWithParentVisibleAndEnabled) {
    enum Input { EnterLineFeed, EnterReturn, OtherKey, LeftRelease };
    // The three low bits pick the setup: state 5 (binary 101) means a parent and enabled but
    // hidden, so none of the four inputs fires.
    for (int state = 0; state < 8; ++state) {
        const bool withParent = state & 1;
        const bool visible = state & 2;
        const bool enabled = state & 4;
        for (const Input input : {EnterLineFeed, EnterReturn, OtherKey, LeftRelease}) {
            SCOPED_TRACE(testing::Message() << "parent " << withParent << " visible " << visible
                                            << " enabled " << enabled << " input " << input);
            // A button without a disabled face, made afresh each round so no state carries over
            // between rounds.
            UiButton button(app.get(), 7, "normal.png", "lit.png", 400, 300, -10, 64, 32, false);
            UiRecordingScreen parent(app.get());
            if (withParent) {
                parent.addChild(&button);
            }
            if (!visible) {
                button.hide();
            }
            if (!enabled) {
                button.disable();
            }
            switch (input) {
                case EnterLineFeed:
                    button.onKeyDown(10);
                    break;
                case EnterReturn:
                    button.onKeyDown(13);
                    break;
                case OtherKey:
                    button.onKeyDown('a');
                    break;
                case LeftRelease:
                    // Called directly at (0, 0), well outside the button, so this case fires on
                    // parent, visibility and enabled state alone.
                    button.onLeftUp(0, 0);
                    break;
            }
            const bool fires = withParent && visible && enabled && input != OtherKey;
            EXPECT_EQ(parent.notices,
                      fires ? std::vector<std::string>({"clicked 7"}) : std::vector<std::string>());
            // Runs even when the button was never added, before the stack button and parent go out
            // of scope.
            parent.removeChild(&button);
        }
    }
}

// Press at (100, 100) outside and release at (410, 310) inside gives one click; press inside and
// release at (500, 300) outside gives none.
TEST_F(UiButtonTest, ReleaseOverTheButtonFiresWhereverThePressWas) {
    add(makeButton(3));
    UiTestEvents::leftDown(100, 100);
    UiTestEvents::leftUp(410, 310);
    pump();
    EXPECT_EQ(screen->notices, std::vector<std::string>({"clicked 3"}));

    screen->notices.clear();
    UiTestEvents::leftDown(400, 300);
    UiTestEvents::leftUp(500, 300);
    pump();
    EXPECT_TRUE(screen->notices.empty());
}

// Without focus Enter fires nothing; with focus Return fires once and Space is ignored.
TEST_F(UiButtonTest, EnterFiresTheFocusedButton) {
    UiButton* button = add(makeButton(4));
    UiTestEvents::keyPress(SDLK_RETURN);
    pump();
    EXPECT_TRUE(screen->notices.empty());

    button->setFocus(true);
    UiTestEvents::keyPress(SDLK_RETURN);
    UiTestEvents::keyPress(SDLK_SPACE);
    pump();
    EXPECT_EQ(screen->notices, std::vector<std::string>({"clicked 4"}));
}

// (368, 284) and (432, 316) are the corners at 400 ± 32 and 300 ± 16; one unit beyond any edge is
// outside. A disabled button never lights, even under the pointer.
TEST_F(UiButtonTest, HighlightFollowsThePointerEdgesIncluded) {
    UiButton* button = add(makeButton(1));
    const struct {
        double x, y;
        bool over;
    } points[] = {{368, 284, true},  {432, 316, true},  {400, 300, true},
                  {367, 300, false}, {400, 317, false}, {433, 300, false}};
    for (const auto& point : points) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        UiTestEvents::mouseMove(point.x, point.y);
        pump();
        EXPECT_EQ(button->isHighlighted(), point.over);
    }
    button->disable();
    UiTestEvents::mouseMove(400, 300);
    pump();
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(UiButtonTest, DrawsTheNormalLitAndDisabledFaces) {
    UiButton* button = add(makeButton(1));
    EXPECT_TRUE(sameColour(face(), kNormal));

    UiTestEvents::mouseMove(400, 300);
    pump();
    EXPECT_TRUE(sameColour(face(), kLit));

    // A lit button that is disabled stays lit until the pointer moves.
    button->disable();
    EXPECT_TRUE(sameColour(face(), kLit));
    UiTestEvents::mouseMove(401, 300);
    pump();
    EXPECT_TRUE(sameColour(face(), kDisabled));

    // Without a disabled face the disabled button draws its normal face but still ignores clicks.
    button->removeDisabledFace();
    EXPECT_TRUE(sameColour(face(), kNormal));
    UiTestEvents::leftClick(400, 300);
    pump();
    EXPECT_TRUE(screen->notices.empty());

    button->hide();
    EXPECT_TRUE(sameColour(face(), kBlack));
}

// Normal, lit and disabled faces are the 32 by 32 regions at x 0, 32 and 64 of one sheet; the
// bottom-left anchor at (300, 200) puts the button over x 300..332, y 200..232, whose centre is
// (316, 216).
TEST_F(UiButtonTest, RegionFacesComeFromTheirSheetPlacedByTheAnchor) {
    UiButton* button =
        add(new UiButton(app.get(), 1, "sheet.png", "sheet.png", "sheet.png", 0, 0, 32, 0, 64, 0,
                         32, 32, 300, 200, -10, 32, 32, SpriteAnchor::BottomLeft, false));
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(316, 216), kNormal));
    EXPECT_TRUE(sameColour(colourAt(298, 216), kBlack));

    UiTestEvents::mouseMove(331, 231);
    pump();
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(316, 216), kLit));

    button->disable();
    UiTestEvents::mouseMove(10, 10);
    pump();
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(316, 216), kDisabled));
}

TEST_F(UiButtonTest, ClickSoundPlaysOnlyWhenTheButtonFires) {
    // The sample is written and the mixer opened before any button is built.
    pictures.writeSilence("menu_item_click1.ogg", 2000);
    SndManager sound;
    ASSERT_EQ(sound.open(8), 0);
    {
        UiButton orphan(app.get(), 1, "normal.png", "lit.png", 400, 300, -10, 64, 32, false);
        // An orphan fires neither on release nor on Enter, so no sound starts.
        orphan.onLeftUp(400, 300);
        orphan.onKeyDown(13);
        EXPECT_EQ(Mix_Playing(-1), 0);

        UiButton button(app.get(), 2, "normal.png", "lit.png", 400, 300, -10, 64, 32, false);
        screen->addChild(&button);
        button.disable();
        UiTestEvents::leftClick(400, 300);
        pump();
        EXPECT_EQ(Mix_Playing(-1), 0);
        button.enable();
        UiTestEvents::leftClick(400, 300);
        UiTestEvents::leftClick(400, 300);
        pump();
        EXPECT_EQ(screen->notices, std::vector<std::string>({"clicked 2", "clicked 2"}));
        // One effect, started again from the beginning.
        EXPECT_EQ(Mix_Playing(-1), 1);
        screen->removeChild(&button);
    }
    sound.close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
