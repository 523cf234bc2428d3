// The torus geometry: nearest images, wrapping back into the play area, and
// the extent a Sector publishes.

#include <gtest/gtest.h>

#include "Base/Gph/GphRect.h"
#include "Game/PlayArea/Player.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayArea/WorldWrap.h"
#include "support/DrawingTest.h"

namespace {

const PlayAreaExtent kStandardArea = {5000, 5000, 2500, 2500};

class WorldWrapTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        setPlayAreaExtent(kStandardArea);
    }
    void TearDown() override { setPlayAreaExtent(kStandardArea); }
};

struct OffsetCase {
    double referenceX, referenceY;
    double pointX, pointY;
    double imageX, imageY;
};

TEST_F(WorldWrapTest, NearestImageTakesOneStepOnlyBeyondHalfTheArea) {
    const OffsetCase cases[] = {
        {4900, 2500, 100, 2500, 5100, 2500},   // far left of a reference at the right edge
        {100, 2500, 4900, 2500, -100, 2500},   // far right of a reference at the left edge
        {2600, 2500, 100, 2500, 100, 2500},    // exactly half the width away: stays
        {2400, 2500, 4900, 2500, 4900, 2500},  // exactly half the other way: stays
        {2601, 2500, 100, 2500, 5100, 2500},   // one unit past half
        {2500, 4900, 2500, 100, 2500, 5100},   // the same on y
        {2500, 100, 2500, 4900, 2500, -100},
        {4900, 4900, 100, 100, 5100, 5100},    // both axes at once
        {2500, 2500, 2600, 2400, 2600, 2400},  // near points keep their place
        {0, 0, 12000, 0, 7000, 0},             // one step only, even when far out
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.referenceX << "," << c.referenceY << " -> " << c.pointX
                                        << "," << c.pointY);
        ShpCoord image;
        wrapOffset(ShpCoord(c.referenceX, c.referenceY, 3), ShpCoord(c.pointX, c.pointY, -10),
                   image);
        EXPECT_EQ(image, ShpCoord(c.imageX, c.imageY, -10));
    }
}

struct WrapCase {
    double x, y;
    double wrappedX, wrappedY;
};

TEST_F(WorldWrapTest, PointsComeBackIntoTheAreaWithBothEdgesKept) {
    const WrapCase cases[] = {
        {-10, 2500, 4990, 2500}, {5010, 2500, 10, 2500},     {5000, 2500, 5000, 2500},
        {0, 2500, 0, 2500},      {2500, -0.5, 2500, 4999.5}, {2500, 5000, 2500, 5000},
        {-10, 5010, 4990, 10},   {-6000, 2500, -1000, 2500},  // one step only
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ShpCoord wrapped;
        wrapPoint(ShpCoord(c.x, c.y, -7), wrapped);
        EXPECT_EQ(wrapped, ShpCoord(c.wrappedX, c.wrappedY, -7));
        double x, y;
        wrapXY(c.x, c.y, x, y);
        EXPECT_EQ(x, c.wrappedX);
        EXPECT_EQ(y, c.wrappedY);
    }
}

TEST_F(WorldWrapTest, TheFirstChapterPublishesItsSmallerArea) {
    Player player(nullptr, Difficulty::Normal);
    Sector sector(nullptr, nullptr, &player, Difficulty::Normal, 1);
    sector.setPlayAreaSize(3000);  // as its plan sizes it
    EXPECT_EQ(getPlayAreaExtent().width, 3000);
    EXPECT_EQ(getPlayAreaExtent().halfWidth, 1500);
    EXPECT_EQ(getPlayAreaExtent().halfHeight, 1500);

    // 1501 units to the left of the reference is imaged 3000 to the right.
    ShpCoord image;
    wrapOffset(ShpCoord(2000, 1000, 0), ShpCoord(499, 1000, 0), image);
    EXPECT_EQ(image.getX(), 3499);
    wrapOffset(ShpCoord(2000, 1000, 0), ShpCoord(500, 1000, 0), image);
    EXPECT_EQ(image.getX(), 500);
    ShpCoord wrapped;
    wrapPoint(ShpCoord(3001, -1, 0), wrapped);
    EXPECT_EQ(wrapped, ShpCoord(1, 2999, 0));
}

TEST_F(WorldWrapTest, AGraphicVisitsItsNearestImageAndComesBack) {
    const ShpCoord stored(4990, 2500, -10);
    GphRect rect(10, 10, &stored, nullptr, false, GphObjectType::Rect);
    {
        NearestImage image(rect, ShpCoord(10, 2500, 0));
        EXPECT_EQ(*rect.getCoord(), ShpCoord(-10, 2500, -10));
        EXPECT_EQ(image.getImage(), ShpCoord(-10, 2500, -10));
    }
    EXPECT_EQ(*rect.getCoord(), stored);
}

}  // namespace
