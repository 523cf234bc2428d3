/*
 * Draws single GphPoints in the test window and reads pixels back to check colour, alpha, view
 * bounds and colour copying. DrawingTest supplies the window, and each test inspects its blending
 * and current-alpha state after a draw.
 */
#include "Base/Gph/GphPoint.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "GphTestPictures.h"
#include "support/DrawingTest.h"
#include "support/TestWindow.h"

namespace {

const double kDepth = -10;

// Points drawn in the game's 800 by 600 window and read back.
class GphPointTest : public DrawingTest {};

TEST_F(GphPointTest, PointShowsItsColourAtItsCentre) {
    const float green[3] = {0, 1, 0};
    const ShpCoord centre(123, 456, kDepth);
    GphPoint point(&centre, green, nullptr, false);
    EXPECT_EQ(point.draw(), 0);
    const TestWindow::Pixel pixel = TestWindow::readPixel(123, 456);
    EXPECT_EQ(pixel.green, 255);
    EXPECT_EQ(pixel.red, 0);
    // Two pixels right of the centre is still black, so the point covers little more than its own
    // pixel.
    EXPECT_EQ(TestWindow::readPixel(125, 456).green, 0);
    // An opaque point leaves blending off and the window's current alpha at 1.
    EXPECT_FALSE(window->isBlendingEnabled());
    EXPECT_EQ(window->getCurrentAlpha(), 1.0f);
}

TEST_F(GphPointTest, TranslucentPointBlendsAndLeavesBlendingOff) {
    const ShpCoord centre(400, 300, kDepth);
    GphPoint point(&centre, nullptr, nullptr, false);  // white
    point.setAlpha(0.5f);
    point.draw();
    // Half alpha over black blends white down to about 128. The point turns blending off again
    // after the draw, while the current alpha stays at 0.5.
    EXPECT_NEAR(TestWindow::readPixel(400, 300).red, 128, 2);
    EXPECT_FALSE(window->isBlendingEnabled());
    EXPECT_EQ(window->getCurrentAlpha(), 0.5f);

    // An opaque point leaves blending alone.
    window->enableBlending();
    point.setAlpha(1.0f);
    point.draw();
    EXPECT_TRUE(window->isBlendingEnabled());
    window->disableBlending();
}

TEST_F(GphPointTest, PointNeverShowsTheLastPicture) {
    GphTestPictures pictures;
    pictures.write("red.png", 8, 8, 24, GphTestPictures::solid(255, 0, 0));
    GphAnimatedTexture red("red.png", false, false);
    const ShpCoord corner(50, 50, kDepth);
    // The red decal rectangle leaves texturing on. The point is then handed the same red picture,
    // yet its centre is pure blue, so it draws untextured.
    GphRect(40, 40, &corner, &red, false, GphObjectType::Rect).draw();
    const float blue[3] = {0, 0, 1};
    const ShpCoord centre(400, 300, kDepth);
    GphPoint(&centre, blue, &red, false).draw();
    const TestWindow::Pixel pixel = TestWindow::readPixel(400, 300);
    EXPECT_EQ(pixel.blue, 255);
    EXPECT_EQ(pixel.red, 0);
}

TEST_F(GphPointTest, InViewWithClosedBoundsAroundTheCamera) {
    // Camera at (400, 300), visible halves 400 and 300.
    const struct {
        double x, y;
        bool inView;
    } cases[] = {{800, 300, true}, {0, 0, true},       {800.001, 300, false},
                 {400, 600, true}, {400, -0.1, false}, {NAN, 300, false}};
    for (const auto& c : cases) {
        const ShpCoord centre(c.x, c.y, kDepth);
        EXPECT_EQ(GphPoint(&centre, nullptr, nullptr, false).isInView(), c.inView)
            << c.x << "," << c.y;
    }
}

TEST_F(GphPointTest, ColourIsCopiedAndNullGivesWhite) {
    float colour[3] = {0.25f, 0.5f, 0.75f};
    GphPoint point;
    // setColor copies the three floats, so changing the caller's array afterwards leaves red at
    // 0.25. A null colour resets the point to white, while the earlier copy keeps its own green
    // 0.5 and reports the Point type.
    point.setColor(colour);
    colour[0] = 1;
    EXPECT_EQ(point.getColor()[0], 0.25f);
    const GphPoint copy(point);
    point.setColor(nullptr);
    EXPECT_EQ(point.getColor()[1], 1.0f);
    EXPECT_EQ(copy.getColor()[1], 0.5f);
    EXPECT_EQ(copy.getType(), GphObjectType::Point);
}

}  // namespace
