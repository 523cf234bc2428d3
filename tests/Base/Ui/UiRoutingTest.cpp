/*
 * Tests how UiWindow and UiControl route keys, focus, mouse input, updates and drawing through a
 * tree of controls. A Screen and its Probe children write each call they receive, as a string made
 * by entry(), into one shared Journal. Each test then compares the exact order of deliveries. The
 * fixture opens the shared 800 by 600 test window and places two overlapping probes. Dispatch
 * calls take pixel coordinates with y down, and handlers receive view coordinates with y up.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Base/App/AppBase.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/Ui/UiWindow.h"
#include "UiWidgetTestBench.h"
#include "support/TestWindow.h"

namespace {

using Journal = std::vector<std::string>;

// Screens lie at this depth, inside the orthographic clipping range.
const double kScreenDepth = -10;

// %g prints whole numbers without decimals, so 150 reads "150" as in the expected entries;
// snprintf cuts anything past 127 characters.
std::string entry(const std::string& who, const char* what, double x, double y) {
    char text[128];
    std::snprintf(text, sizeof(text), "%s %s %g %g", who.c_str(), what, x, y);
    return text;
}

// Keys passed as char promote to int and are journaled as their code.
std::string entry(const std::string& who, const char* what, int value) {
    return who + " " + what + " " + std::to_string(value);
}

// Writes every input and notice it receives to a shared journal. A probe
// centred on (x, y) with the given extents; a left release is reported to
// the parent as a click with the probe's id.
class Probe : public UiControl {
public:
    Probe(AppBase* owner, int id, const std::string& name, Journal* journal)
        : UiControl(owner, id), name(name), journal(journal) {}

    // The first extent spans y and the second x: place(200, 300, 100, 200) covers x 100..300, y
    // 250..350, as the fixture's comments and the corner clicks show.
    void place(double x, double y, double width, double length) {
        setSize(width, length, true);
        setPosition(x, y, kScreenDepth);
    }

    void onKeyDown(char key) override { journal->push_back(entry(name, "keyDown", key)); }
    void onSpecialKeyUp(int key) override { journal->push_back(entry(name, "specialUp", key)); }
    void onJoyDown(int input) override { journal->push_back(entry(name, "joyDown", input)); }
    void onMouseMove(double x, double y) override { journal->push_back(entry(name, "move", x, y)); }
    void onLeftDown(double x, double y) override {
        journal->push_back(entry(name, "leftDown", x, y));
    }
    // The release turns into the parent's click notice, skipped for an orphan; this is how "screen
    // clicked 7" enters the journal.
    void onLeftUp(double x, double y) override {
        journal->push_back(entry(name, "leftUp", x, y));
        if (getParent()) {
            getParent()->onButtonClicked(getId());
        }
    }
    void onRightDown(double x, double y) override {
        journal->push_back(entry(name, "rightDown", x, y));
    }
    void update(int ms) override {
        journal->push_back(entry(name, "update", ms));
        // Forwarding to the base carries the update on to this probe's own children, such as inner
        // in the update test.
        UiControl::update(ms);
    }

protected:
    std::string name;
    Journal* journal;
};

// A picture lying over other controls: it never takes a click.
class Picture : public Probe {
public:
    using Probe::Probe;
    // Clicks then fall through to whatever lies beneath, even when this control comes first in the
    // child list.
    void makeClickThrough() { setTakesClicks(false); }
};

// A screen that journals what reaches it and the notices of its children.
class Screen : public UiWindow {
public:
    Screen(AppBase* owner, Journal* journal) : UiWindow(owner, 1, true), journal(journal) {}

    void onKeyDown(char key) override { journal->push_back(entry("screen", "keyDown", key)); }
    void onSpecialKeyUp(int key) override { journal->push_back(entry("screen", "specialUp", key)); }
    void onJoyDown(int input) override { journal->push_back(entry("screen", "joyDown", input)); }
    void onMouseMove(double x, double y) override {
        journal->push_back(entry("screen", "move", x, y));
    }
    void onLeftDown(double x, double y) override {
        journal->push_back(entry("screen", "leftDown", x, y));
    }
    // Only children forward a release as a click, so a release landing on the screen stays a plain
    // leftUp.
    void onLeftUp(double x, double y) override {
        journal->push_back(entry("screen", "leftUp", x, y));
    }
    void onButtonClicked(int id) override { journal->push_back(entry("screen", "clicked", id)); }

private:
    Journal* journal;
};

// A screen over the 800 by 600 test window with the camera on the screen
// centre, so view x equals pixel x and view y is 600 - pixel y.
class UiRoutingTest : public ::testing::Test {
protected:
    // If the window fails to open, ASSERT_NE leaves SetUp early with screen still null.
    void SetUp() override {
        GphWindow* window = TestWindow::open();
        ASSERT_NE(window, nullptr);
        TestWindow::clear();
        app = new UiTestApp();
        screen = new Screen(app, &journal);
        // Left of centre: x 100..300, y 250..350.
        button = new Probe(app, 7, "button", &journal);
        button->place(200, 300, 100, 200);
        // Overlaps the button's right half: x 200..400, y 200..400.
        other = new Probe(app, 8, "other", &journal);
        other->place(300, 300, 200, 200);
        // Order matters: where the two children overlap, the first one added takes the press.
        screen->addChild(button);
        screen->addChild(other);
    }

    void TearDown() override {
        // Nothing was built when SetUp stopped early.
        if (!screen) {
            return;
        }
        // Children leave the screen's list before they are deleted, and the screen goes before the
        // app passed to all of them.
        screen->removeChild(button);
        screen->removeChild(other);
        delete other;
        delete button;
        delete screen;
        delete app;
    }

    UiTestApp* app = nullptr;
    Screen* screen = nullptr;
    Probe* button = nullptr;
    Probe* other = nullptr;
    Journal journal;
};

// Focusing button takes focus from other, and unfocusing button leaves no child focused, so 'd'
// returns to the screen.
TEST_F(UiRoutingTest, KeysGoToTheScreenUntilAChildHasFocus) {
    screen->dispatchKeyDown('a');
    screen->dispatchSpecialKeyUp(4);
    screen->dispatchJoyDown(5);
    other->setFocus(true);
    screen->dispatchKeyDown('b');
    screen->dispatchSpecialKeyUp(6);
    screen->dispatchJoyDown(13);
    button->setFocus(true);
    screen->dispatchKeyDown('c');
    button->setFocus(false);
    screen->dispatchKeyDown('d');
    const Journal expected = {
        entry("screen", "keyDown", 'a'), entry("screen", "specialUp", 4),
        entry("screen", "joyDown", 5),   entry("other", "keyDown", 'b'),
        entry("other", "specialUp", 6),  entry("other", "joyDown", 13),
        entry("button", "keyDown", 'c'), entry("screen", "keyDown", 'd'),
    };
    EXPECT_EQ(journal, expected);
}

// A grandchild's request fails while its parent lacks focus. Once button is focused, inner reports
// focus and each level names its focused child up to the screen.
TEST_F(UiRoutingTest, FocusNeedsTheWholeParentChain) {
    Probe inner(app, 9, "inner", &journal);
    button->addChild(&inner);
    inner.setFocus(true);
    EXPECT_FALSE(inner.hasFocus());
    EXPECT_EQ(button->getFocusedChild(), nullptr);
    button->setFocus(true);
    EXPECT_TRUE(inner.hasFocus());
    EXPECT_EQ(button->getFocusedChild(), &inner);
    EXPECT_EQ(screen->getFocusedChild(), button);
    EXPECT_TRUE(screen->hasFocus());
    button->removeChild(&inner);
}

// Pixel (100, 250) reaches the button as view (100, 350), since view y is 600 - pixel y. The right
// press at view (400, 199) misses both children, and the screen journals no right presses.
TEST_F(UiRoutingTest, ButtonsGoToTheFirstVisibleChildUnderThePointerEdgesIncluded) {
    screen->dispatchLeftDown(250, 300);   // both overlap here: the first added wins
    screen->dispatchLeftDown(100, 250);   // the button's top-left corner
    screen->dispatchLeftDown(300, 350);   // the button's right edge, inside the other
    screen->dispatchLeftDown(99, 300);    // just left of the button
    screen->dispatchLeftDown(400, 400);   // the other's top-right corner
    screen->dispatchRightDown(400, 401);  // just below it: nobody handles right there
    const Journal expected = {
        entry("button", "leftDown", 250, 300), entry("button", "leftDown", 100, 350),
        entry("button", "leftDown", 300, 250), entry("screen", "leftDown", 99, 300),
        entry("other", "leftDown", 400, 200),
    };
    EXPECT_EQ(journal, expected);
}

// After the moves the list is picture, button. The picture comes first but takes no clicks, so
// (150, 300) reaches the button; with the button hidden, the press falls to the screen.
TEST_F(UiRoutingTest, HiddenChildrenAndPicturesLetTheClickFallThrough) {
    Picture picture(app, 10, "picture", &journal);
    picture.place(200, 300, 600, 800);
    picture.makeClickThrough();
    screen->removeChild(other);
    screen->addChild(&picture);
    screen->moveToEnd();  // no parent: nothing happens
    picture.moveToEnd();
    button->moveToEnd();  // the picture now comes first in the list

    screen->dispatchLeftDown(150, 300);  // picture over the button
    screen->dispatchLeftDown(700, 300);  // picture over nothing
    button->hide();
    screen->dispatchLeftDown(150, 300);
    EXPECT_EQ(screen->childAt(150, 300), nullptr);
    button->show();
    EXPECT_EQ(screen->childAt(150, 300), button);
    const Journal expected = {
        entry("button", "leftDown", 150, 300),
        entry("screen", "leftDown", 700, 300),
        entry("screen", "leftDown", 150, 300),
    };
    EXPECT_EQ(journal, expected);
    screen->removeChild(&picture);
}

// The release at (700, 300) misses every child, so it reaches the screen and no click is reported,
// though the press began on other.
TEST_F(UiRoutingTest, PressAndReleaseAreRoutedApartAndTheClickReportsTheId) {
    screen->dispatchLeftDown(150, 300);
    screen->dispatchLeftUp(150, 300);
    screen->dispatchLeftDown(380, 300);
    screen->dispatchLeftUp(700, 300);
    const Journal expected = {
        entry("button", "leftDown", 150, 300), entry("button", "leftUp", 150, 300),
        entry("screen", "clicked", 7),         entry("other", "leftDown", 380, 300),
        entry("screen", "leftUp", 700, 300),
    };
    EXPECT_EQ(journal, expected);
}

// Motion is not hit-tested: every child, the hidden button included, gets it before the screen,
// all at view (10, 10) from pixel (10, 590).
TEST_F(UiRoutingTest, MotionReachesEveryChildThenTheScreen) {
    button->hide();
    screen->dispatchMouseMove(10, 590);
    const Journal expected = {
        entry("button", "move", 10, 10),
        entry("other", "move", 10, 10),
        entry("screen", "move", 10, 10),
    };
    EXPECT_EQ(journal, expected);
}

// View x is the camera x plus pixel x - 400, and view y the camera y plus 300 - pixel y: pixel (0,
// 0) gives (1000 - 400, -200 + 300) = (600, 100).
TEST_F(UiRoutingTest, ViewCoordinatesFollowTheCamera) {
    app->getWindow()->getCamera()->setPosition(ShpCoord(1000, -200, 0));
    double x = 0;
    double y = 0;
    screen->screenToWorld(400, 300, &x, &y);
    EXPECT_DOUBLE_EQ(x, 1000);
    EXPECT_DOUBLE_EQ(y, -200);
    screen->screenToWorld(0, 0, &x, &y);
    EXPECT_DOUBLE_EQ(x, 600);
    EXPECT_DOUBLE_EQ(y, 100);
    screen->screenToWorld(800, 600, &x, &y);
    EXPECT_DOUBLE_EQ(x, 1400);
    EXPECT_DOUBLE_EQ(y, -500);
}

TEST_F(UiRoutingTest, WithoutAWindowTheCoordinatesStayAsTheyWere) {
    // With no owner there is no window, and the outputs keep their prior values, so they must hold
    // usable values before the call.
    UiControl loose(nullptr, 3);
    double x = 12;
    double y = 34;
    loose.screenToWorld(400, 300, &x, &y);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
}

// Hidden controls still update, depth first: other before its child inner.
TEST_F(UiRoutingTest, UpdateReachesHiddenChildrenInOrder) {
    Probe inner(app, 9, "inner", &journal);
    other->addChild(&inner);
    other->hide();
    screen->update(16);
    const Journal expected = {
        entry("button", "update", 16),
        entry("other", "update", 16),
        entry("inner", "update", 16),
    };
    EXPECT_EQ(journal, expected);
    other->removeChild(&inner);
}

// stranger names screen as parent without being in its list, yet removeChild still clears that
// parent. Moving button to the end hands the overlap at (250, 300) to other, and hiding the screen
// takes it out of view.
TEST_F(UiRoutingTest, ChildListBookkeeping) {
    Probe stranger(app, 11, "stranger", &journal);
    stranger.setParent(screen);
    screen->removeChild(&stranger);
    EXPECT_EQ(stranger.getParent(), nullptr);
    EXPECT_EQ(screen->childAt(250, 300), button);
    button->moveToEnd();
    EXPECT_EQ(screen->childAt(250, 300), other);
    EXPECT_EQ(button->getParent(), screen);
    EXPECT_TRUE(screen->isInView());
    screen->hide();
    EXPECT_FALSE(screen->isInView());
}

TEST_F(UiRoutingTest, HiddenControlsDrawNeitherThemselvesNorTheirChildren) {
    GphRect red(GphObjectType::Rect);
    red.setColor(1, 0, 0);
    GphRect blue(GphObjectType::Rect);
    blue.setColor(0, 0, 1);
    button->setGraphic(&red);
    button->place(200, 300, 100, 200);
    Probe inner(app, 9, "inner", &journal);
    inner.setGraphic(&blue);
    inner.place(600, 300, 100, 100);
    button->addChild(&inner);

    // Red fills the button at pixel (150, 300) and blue fills the child inner at (600, 300),
    // outside the button, so hiding the button must hide both.
    screen->draw();
    EXPECT_EQ(TestWindow::readPixel(150, 300).red, 255);
    EXPECT_EQ(TestWindow::readPixel(600, 300).blue, 255);

    TestWindow::clear();
    button->hide();
    screen->draw();
    EXPECT_EQ(TestWindow::readPixel(150, 300).red, 0);
    EXPECT_EQ(TestWindow::readPixel(600, 300).blue, 0);

    button->removeChild(&inner);
    // The graphic is dropped before the stack rectangles go out of scope.
    button->setGraphic(nullptr);
}

}  // namespace
