// The torus geometry: nearest images, wrapping back into the play area, and
// the area a Sector hands to the player.

#include <gtest/gtest.h>

#include "Base/Gph/GphRect.h"
#include "Game/PlayArea/Sector.h"
#include "Game/PlayAreaCore/Player.h"
#include "Game/PlayAreaCore/WorldWrap.h"
#include "support/DrawingTest.h"

namespace {

const WorldWrap kStandardArea(5000, 5000);

class WorldWrapTest : public DrawingTest {};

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
        kStandardArea.offset(ShpCoord(c.referenceX, c.referenceY, 3),
                             ShpCoord(c.pointX, c.pointY, -10), image);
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
        kStandardArea.point(ShpCoord(c.x, c.y, -7), wrapped);
        EXPECT_EQ(wrapped, ShpCoord(c.wrappedX, c.wrappedY, -7));
        double x, y;
        kStandardArea.xy(c.x, c.y, x, y);
        EXPECT_EQ(x, c.wrappedX);
        EXPECT_EQ(y, c.wrappedY);
    }
}

TEST_F(WorldWrapTest, TheFirstChapterHandsItsSmallerAreaToThePlayer) {
    Player player(nullptr, Difficulty::Normal);
    EXPECT_EQ(player.getWrap().getWidth(), 5000);  // the standard area before any play area
    Sector sector(nullptr, nullptr, &player, Difficulty::Normal, 1);
    sector.setPlayAreaSize(3000);  // as its plan sizes it
    for (const WorldWrap* wrap : {&sector.getWrap(), &player.getWrap()}) {
        EXPECT_EQ(wrap->getWidth(), 3000);
        EXPECT_EQ(wrap->getHeight(), 3000);
        EXPECT_EQ(wrap->getHalfWidth(), 1500);
        EXPECT_EQ(wrap->getHalfHeight(), 1500);

        // 1501 units to the left of the reference is imaged 3000 to the right.
        ShpCoord image;
        wrap->offset(ShpCoord(2000, 1000, 0), ShpCoord(499, 1000, 0), image);
        EXPECT_EQ(image.getX(), 3499);
        wrap->offset(ShpCoord(2000, 1000, 0), ShpCoord(500, 1000, 0), image);
        EXPECT_EQ(image.getX(), 500);
        ShpCoord wrapped;
        wrap->point(ShpCoord(3001, -1, 0), wrapped);
        EXPECT_EQ(wrapped, ShpCoord(1, 2999, 0));
    }
}

// Each axis wraps by its own size: an area wider than high shows a mix-up
// of width and height.
TEST_F(WorldWrapTest, AnAreaWiderThanHighWrapsEachAxisByItsOwnSize) {
    const WorldWrap wide(7500, 3000);
    const OffsetCase offsets[] = {
        {7400, 1500, 100, 1500, 7600, 1500},  // across the right edge
        {3751, 1500, 0, 1500, 7500, 1500},    // one unit past half the width
        {3750, 1500, 0, 1500, 0, 1500},       // exactly half the width: stays
        {3700, 2900, 3700, 100, 3700, 3100},  // across the top
        {3700, 1501, 3700, 0, 3700, 3000},    // one unit past half the height
        {3700, 1500, 3700, 0, 3700, 0},       // exactly half the height: stays
    };
    for (const OffsetCase& c : offsets) {
        SCOPED_TRACE(testing::Message() << c.referenceX << "," << c.referenceY << " -> " << c.pointX
                                        << "," << c.pointY);
        ShpCoord image;
        wide.offset(ShpCoord(c.referenceX, c.referenceY, 0), ShpCoord(c.pointX, c.pointY, 0),
                    image);
        EXPECT_EQ(image, ShpCoord(c.imageX, c.imageY, 0));
        EXPECT_EQ(wide.nearestX(c.referenceX, c.pointX), c.imageX);
        EXPECT_EQ(wide.nearestY(c.referenceY, c.pointY), c.imageY);
    }
    const WrapCase wraps[] = {{7510, 3010, 10, 10},
                              {-10, -10, 7490, 2990},
                              {7500, 3000, 7500, 3000},
                              {4000, 3001, 4000, 1}};
    for (const WrapCase& c : wraps) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        ShpCoord wrapped;
        wide.point(ShpCoord(c.x, c.y, 0), wrapped);
        EXPECT_EQ(wrapped, ShpCoord(c.wrappedX, c.wrappedY, 0));
        double x, y;
        wide.xy(c.x, c.y, x, y);
        EXPECT_EQ(x, c.wrappedX);
        EXPECT_EQ(y, c.wrappedY);
    }
    EXPECT_EQ(wide.getHalfWidth(), 3750);
    EXPECT_EQ(wide.getHalfHeight(), 1500);
}

TEST_F(WorldWrapTest, AGraphicVisitsItsNearestImageAndComesBack) {
    const ShpCoord stored(4990, 2500, -10);
    GphRect rect(10, 10, &stored, nullptr, false, GphObjectType::Rect);
    {
        NearestImage image(kStandardArea, rect, ShpCoord(10, 2500, 0));
        EXPECT_EQ(*rect.getCoord(), ShpCoord(-10, 2500, -10));
        EXPECT_EQ(image.getImage(), ShpCoord(-10, 2500, -10));
    }
    EXPECT_EQ(*rect.getCoord(), stored);
}

}  // namespace
