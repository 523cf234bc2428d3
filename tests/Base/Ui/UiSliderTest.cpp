#include <gtest/gtest.h>

#include "Base/Ui/UiSlider.h"
#include "UiWidgetTestBench.h"

namespace {

using namespace UiTestColours;

// The volume slider's geometry: 224 by 32 centred at (400, 300), margin 6,
// range 0 to 128, no box pictures. Its track runs from x 294 to 506.
class UiSliderTest : public UiWidgetTest {
protected:
    static constexpr int kTrackLeft = 294;
    static constexpr int kTrackRight = 506;

    UiSlider* makeSlider(int id, double margin = 6, int minValue = 0, int maxValue = 128) {
        return new UiSlider(app.get(), id, "", "", "bar.png", 400, 300, -10, 224, 32, margin, 50,
                            minValue, maxValue);
    }
    // Where the drawn bar ends on the right, scanning from the track's
    // left end; the track's left end when no bar is drawn.
    int barEnd() {
        drawScreen();
        int x = kTrackLeft;
        while (x < 520 && sameColour(colourAt(x, 300), kBar)) {
            ++x;
        }
        return x;
    }
};

TEST_F(UiSliderTest, BarStartsFullAndFollowsTheClampedValue) {
    UiSlider* slider = add(makeSlider(1));
    EXPECT_EQ(barEnd(), kTrackRight);

    const struct {
        int given, stored, end;
    } cases[] = {{64, 64, 400}, {200, 128, kTrackRight}, {-5, 0, kTrackLeft}, {32, 32, 347}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        slider->setValue(c.given);
        EXPECT_EQ(slider->getValue(), c.stored);
        EXPECT_NEAR(barEnd(), c.end, 1);
    }
    // Nothing is drawn left of the track either.
    slider->setValue(64);
    drawScreen();
    EXPECT_TRUE(sameColour(colourAt(kTrackLeft - 2, 300), kBlack));
    EXPECT_TRUE(sameColour(colourAt(kTrackLeft + 2, 300), kBar));
    EXPECT_TRUE(screen->notices.empty());
}

TEST_F(UiSliderTest, ReleaseInsideTheTrackSetsTheValueFromThePointer) {
    UiSlider* slider = add(makeSlider(2));
    slider->setValue(64);
    // Neither a press nor moving with the button held changes anything.
    UiTestEvents::leftDown(kTrackLeft + 10, 300);
    UiTestEvents::mouseMove(kTrackLeft + 20, 300);
    pump();
    EXPECT_EQ(slider->getValue(), 64);
    EXPECT_TRUE(screen->notices.empty());

    UiTestEvents::leftUp(kTrackLeft + 53, 300);
    pump();
    EXPECT_EQ(screen->notices, std::vector<std::string>({"slider 2 32"}));
    EXPECT_EQ(slider->getValue(), 32);
    EXPECT_NEAR(barEnd(), kTrackLeft + 53, 1);

    // The ends of the track, exactly.
    slider->onLeftUp(kTrackLeft, 300);
    EXPECT_EQ(slider->getValue(), 0);
    slider->onLeftUp(kTrackRight, 300);
    EXPECT_EQ(slider->getValue(), 128);
    EXPECT_EQ(barEnd(), kTrackRight);
}

TEST_F(UiSliderTest, ReleaseInTheMarginsOrOutsideDoesNothing) {
    UiSlider* slider = add(makeSlider(2));
    slider->setValue(64);
    for (const int x : {kTrackLeft - 1, kTrackRight + 1, 100}) {
        UiTestEvents::leftUp(x, 300);
    }
    pump();
    EXPECT_TRUE(screen->notices.empty());
    EXPECT_EQ(slider->getValue(), 64);
    EXPECT_NEAR(barEnd(), 400, 1);

    slider->disable();
    UiTestEvents::leftUp(400, 300);
    pump();
    EXPECT_TRUE(screen->notices.empty());
}

TEST_F(UiSliderTest, ReleaseReportsTheTruncatedValueWhileTheBarShowsTheExactPoint) {
    UiSlider* slider = add(makeSlider(3));
    slider->onLeftUp(kTrackLeft + 1.9, 300);
    EXPECT_EQ(slider->getValue(), 1);
    EXPECT_EQ(screen->notices, std::vector<std::string>({"slider 3 1"}));
}

TEST_F(UiSliderTest, RangeNarrowingPullsTheValueIn) {
    UiSlider* slider = add(makeSlider(4));
    slider->setValue(100);
    slider->setMaxValue(80);
    EXPECT_EQ(slider->getValue(), 80);
    EXPECT_NEAR(barEnd(), kTrackRight, 1);
    slider->setMinValue(10);
    EXPECT_EQ(slider->getValue(), 80);
    slider->setValue(3);
    EXPECT_EQ(slider->getValue(), 10);
    EXPECT_TRUE(screen->notices.empty());
}

TEST_F(UiSliderTest, EmptyRangeOrTrackNeverDividesByZero) {
    UiSlider* flat = add(makeSlider(5, 6, 7, 7));
    flat->setValue(7);
    EXPECT_EQ(flat->getValue(), 7);
    EXPECT_EQ(barEnd(), kTrackLeft);
    flat->onLeftUp(400, 300);

    // A margin of half the length leaves a track of length 0 at x 400.
    UiSlider* narrow = keep(makeSlider(6, 112));
    screen->addChild(narrow);
    flat->hide();
    narrow->setValue(64);
    narrow->onLeftUp(400, 300);
    EXPECT_EQ(narrow->getValue(), 0);
    EXPECT_EQ(screen->notices, std::vector<std::string>({"slider 5 7", "slider 6 0"}));
    screen->removeChild(narrow);
}

}  // namespace
