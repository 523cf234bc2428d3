/*
 * Draws GphRect squares in the test window and reads pixels back to check decal and modulated
 * textures, alpha thresholds, when the vertex colour is sent, corner colours, picture regions, the
 * view box and the normal. Each test writes its pictures through GphTestPictures. A rectangle
 * sends its colour only when its alpha differs from the window's current alpha, so several tests
 * set that value first to force a send.
 */
#include "Base/Gph/GphRect.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphViewportOrthogonal.h"
#include "Base/Gph/GphWindow.h"
#include "GphTestPictures.h"
#include "support/DrawingTest.h"
#include "support/TestWindow.h"

namespace {

// Depth of the drawings: the orthographic view shows z between -1 and -10000.
const double kDepth = -10;

// Rectangles drawn in the game's 800 by 600 window and read back.
class GphRectTest : public DrawingTest {
protected:
    void SetUp() override {
        // The base setup must succeed first; ASSERT_NO_FATAL_FAILURE stops here before any picture
        // or texture is made.
        ASSERT_NO_FATAL_FAILURE(DrawingTest::SetUp());
        pictures.write("red.png", 8, 8, 24, GphTestPictures::solid(255, 0, 0));
        pictures.write("white.png", 8, 8, 24, GphTestPictures::solid(255, 255, 255));
        red = std::make_unique<GphAnimatedTexture>("red.png", false, false);
        white = std::make_unique<GphAnimatedTexture>("white.png", false, true);
    }
    // A 100 by 100 rectangle centred on a point of the screen.
    static std::unique_ptr<GphRect> square(GphAnimatedTexture* texture, double x = 400,
                                           double y = 300) {
        const ShpCoord centre(x, y, kDepth);
        // A 100 by 100 square around the default centre (400, 300) covers x 350 to 450 and y 250
        // to 350.
        return std::make_unique<GphRect>(100, 100, &centre, texture, false, GphObjectType::Rect);
    }
    GphTestPictures pictures;
    std::unique_ptr<GphAnimatedTexture> red;    // decal
    std::unique_ptr<GphAnimatedTexture> white;  // modulated by the vertex colour
};

TEST_F(GphRectTest, RedTexturedRectangleCoversOnlyItsArea) {
    auto rect = square(red.get());
    EXPECT_EQ(rect->draw(), 0);
    const TestWindow::Pixel inside = TestWindow::readPixel(400, 300);
    EXPECT_EQ(inside.red, 255);
    EXPECT_EQ(inside.green, 0);
    EXPECT_EQ(TestWindow::readPixel(355, 345).red, 255);
    // Each of the first four points lies 60 from the centre on one axis, 10 past an edge; (10, 10)
    // is far away in a corner.
    const int outside[][2] = {{340, 300}, {460, 300}, {400, 240}, {400, 360}, {10, 10}};
    for (const auto& point : outside) {
        EXPECT_EQ(TestWindow::readPixel(point[0], point[1]).red, 0) << point[0] << "," << point[1];
    }
    // Texturing stays enabled after a textured draw.
    EXPECT_TRUE(window->isTexturingEnabled());
    EXPECT_FALSE(window->isBlendingEnabled());  // opaque decal
}

TEST_F(GphRectTest, AlphaThresholdsDecideDrawingAndBlending) {
    struct Case {
        float alpha;
        bool drawn;
        bool blended;
    };
    // Alpha at or below 0.005 skips the draw. Above that and below 0.995 the rectangle draws
    // blended. From 0.995 up it draws opaque with blending off. For example, 0.99 gives red near
    // 252 over black.
    const Case cases[] = {
        {0.004f, false, false}, {0.005f, false, false}, {0.006f, true, true},
        {0.99f, true, true},    {0.995f, true, false},  {1.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        TestWindow::clear();
        // Every case starts cleared with blending off, so the blending flag read afterwards comes
        // from this draw alone.
        window->disableBlending();
        auto rect = square(red.get());
        rect->setAlpha(c.alpha);
        EXPECT_EQ(rect->draw(), 0);
        const int shown = TestWindow::readPixel(400, 300).red;
        EXPECT_EQ(shown > 0, c.drawn);
        EXPECT_EQ(window->isBlendingEnabled(), c.blended);
        if (c.drawn && !c.blended) {
            EXPECT_EQ(shown, 255);
        } else if (c.drawn) {
            EXPECT_NEAR(shown, 255 * c.alpha, 2);
        }
    }
}

TEST_F(GphRectTest, AlphaReadAboveOneIsDrawnOpaque) {
    auto rect = square(white.get());
    rect->setColor(0, 1, 0);
    // read parses the ALPHA value and stops at the closing RECT tag, returning 0; the stored alpha
    // stays 1.5, unclamped.
    std::istringstream block("<BASE_GRAPHIC> <ALPHA> 1.5 </ALPHA> </BASE_GRAPHIC> </RECT>");
    ASSERT_EQ(rect->read(block), 0);
    EXPECT_EQ(rect->getAlpha(), 1.5f);
    window->setCurrentAlpha(0.3f);  // so the colour is sent
    rect->draw();
    // After the draw the current alpha is 1, so an alpha above one draws as opaque and the green
    // shows in full.
    EXPECT_EQ(window->getCurrentAlpha(), 1.0f);
    EXPECT_EQ(TestWindow::readPixel(400, 300).green, 255);
}

TEST_F(GphRectTest, ModulatedTextureBlendsEvenWhenOpaque) {
    auto rect = square(white.get());
    rect->setColor(0, 1, 0);
    window->setCurrentAlpha(0.3f);  // so the colour is sent
    rect->draw();
    // The modulated picture turns blending on even at alpha 1, and white times the green colour
    // gives pure green.
    EXPECT_TRUE(window->isBlendingEnabled());
    const TestWindow::Pixel pixel = TestWindow::readPixel(400, 300);
    EXPECT_EQ(pixel.green, 255);
    EXPECT_EQ(pixel.red, 0);
    EXPECT_EQ(window->getCurrentAlpha(), 1.0f);
}

TEST_F(GphRectTest, ColourIsSentOnlyWhenTheAlphaChanges) {
    auto first = square(white.get(), 200, 300);
    first->setColor(1, 0, 0);
    first->setAlpha(0.5f);
    auto second = square(white.get(), 600, 300);
    second->setColor(0, 1, 0);
    second->setAlpha(0.5f);
    first->draw();
    // Both rectangles have alpha 0.5, so the second draw sees no change in the current alpha and
    // sends no colour. Its pixel keeps the first rectangle's red, blended to about 128.
    second->draw();  // same alpha: keeps the first one's red
    const TestWindow::Pixel pixel = TestWindow::readPixel(600, 300);
    EXPECT_NEAR(pixel.red, 128, 2);
    EXPECT_EQ(pixel.green, 0);
}

TEST_F(GphRectTest, AfterAnUntexturedRectangleTheNextSendsItsColour) {
    glColor4f(0, 0, 1, 1);
    auto plain = square(nullptr, 200, 300);
    // Without a texture, the rectangle sends no colour, so the blue set by glColor4f shows and
    // texturing is turned off. The current alpha becomes 2, which differs from the next
    // rectangle's alpha of 1, so that one sends its green.
    plain->draw();  // takes the current GL colour
    EXPECT_EQ(TestWindow::readPixel(200, 300).blue, 255);
    EXPECT_FALSE(window->isTexturingEnabled());
    EXPECT_EQ(window->getCurrentAlpha(), 2.0f);

    auto textured = square(white.get(), 600, 300);
    textured->setColor(0, 1, 0);
    textured->draw();
    EXPECT_EQ(TestWindow::readPixel(600, 300).green, 255);
    EXPECT_EQ(TestWindow::readPixel(600, 300).blue, 0);
}

TEST_F(GphRectTest, FirstVertexCornerGivesTheColourOnEitherDiagonal) {
    // The current alpha of 0.5 differs from the rectangle's, forcing the colours to be sent. Pixel
    // (420, 320) reads the bottom-left red with the usual diagonal and the bottom-right green with
    // the alternate one.
    for (const bool alternate : {false, true}) {
        SCOPED_TRACE(alternate);
        TestWindow::clear();
        auto rect = square(white.get());
        rect->setBottomLeftColor(1, 0, 0);
        rect->setBottomRightColor(0, 1, 0);
        rect->setAlternateDiagonal(alternate);
        window->setCurrentAlpha(0.5f);
        rect->draw();
        const TestWindow::Pixel pixel = TestWindow::readPixel(420, 320);
        EXPECT_EQ(pixel.red, alternate ? 0 : 255);
        EXPECT_EQ(pixel.green, alternate ? 255 : 0);
    }
}

TEST_F(GphRectTest, NewLengthIsUsedAtTheNextDrawAndTheRegionIsShown) {
    glColor4f(1, 1, 1, 1);
    auto rect = square(nullptr);
    // setLength updates the half length at once (20 gives 10), and the next draw uses it. x 409 is
    // filled and 411 is not, while the width stays 100, so y 349 is still inside.
    rect->setLength(20);
    EXPECT_EQ(rect->getHalfLength(), 10.0);
    rect->draw();
    EXPECT_EQ(TestWindow::readPixel(409, 300).red, 255);
    EXPECT_EQ(TestWindow::readPixel(411, 300).red, 0);
    EXPECT_EQ(TestWindow::readPixel(409, 349).red, 255);
}

TEST_F(GphRectTest, RegionOfAPictureIsDrawnWithYFromTheBottom) {
    // Lower half red, upper half green; the region shows the lower half.
    pictures.write("halves.png", 64, 64, 24, [](int, int y) {
        return y < 32 ? GphTestPictures::Rgba{255, 0, 0, 255}
                      : GphTestPictures::Rgba{0, 255, 0, 255};
    });
    // With y counted from the bottom of the picture, the region at y 0 with height 32 is the red
    // half and the one at y 32 is the green half.
    GphAnimatedTexture lower("halves.png", false, 0, 0, 64, 32, false);
    GphAnimatedTexture upper("halves.png", false, 0, 32, 64, 32, false);
    square(&lower, 200, 300)->draw();
    square(&upper, 600, 300)->draw();
    // Each square shows only its own region: red but no green on the left square, green but no red
    // on the right one.
    EXPECT_EQ(TestWindow::readPixel(200, 330).red, 255);
    EXPECT_EQ(TestWindow::readPixel(200, 270).green, 0);
    EXPECT_EQ(TestWindow::readPixel(600, 270).green, 255);
    EXPECT_EQ(TestWindow::readPixel(600, 330).red, 0);
}

TEST_F(GphRectTest, InViewIsTheBoxTestWithClosedBounds) {
    GphCamera camera;
    // The 200 by 160 viewport gives visible halves of 100 and 80, and each 10 by 4 rectangle adds
    // its own halves of 5 and 2. So x 105 sits on the edge and is in, 106 is out, y -82 is in, 83
    // is out, and NaN is out.
    GphViewportOrthogonal viewport(0, 0, 200, 160, 1.0, 10000.0, 100.0);  // halves 100, 80
    camera.setViewport(&viewport);
    GphObject::setCamera(&camera);
    struct Case {
        double x, y;
        bool inView;
    };
    const Case cases[] = {
        {100, 50, true},   {105, 50, true}, {106, 50, false},
        {-105, -82, true}, {0, 83, false},  {NAN, 0, false},
    };
    for (const Case& c : cases) {
        const ShpCoord centre(c.x, c.y, 0);
        const GphRect rect(10, 4, &centre, nullptr, false, GphObjectType::Rect);
        EXPECT_EQ(rect.isInView(), c.inView) << c.x << "," << c.y;
    }
    TestWindow::clear();
}

TEST_F(GphRectTest, NormalFollowsTheSignOfTheArea) {
    // The normal's z is the sign of length times width: 2 by 3 gives 1, one negative side gives
    // -1, a zero side gives 0, and x is 0 in every case.
    const float cases[][3] = {{2, 3, 1}, {-2, 3, -1}, {2, -3, -1}, {0, 3, 0}};
    for (const auto& c : cases) {
        const GphRect rect(c[0], c[1], nullptr, nullptr, false, GphObjectType::Rect);
        EXPECT_EQ(rect.getNormal()[0], 0.0f);
        EXPECT_EQ(rect.getNormal()[2], c[2]) << c[0] << "x" << c[1];
    }
}

// A turn never changes the normal; a new size does, at once.
TEST_F(GphRectTest, NormalFollowsANewSizeAndNotATurn) {
    struct Case {
        double length;
        double width;
        float normalZ;
    };
    const Case cases[] = {{-2, 3, -1}, {2, -3, -1}, {0, 3, 0}, {2, 3, 1}};
    GphRect rect(2, 3, nullptr, nullptr, false, GphObjectType::Rect);
    for (const Case& c : cases) {
        rect.setLength(c.length);
        rect.setWidth(c.width);
        EXPECT_EQ(rect.getNormal()[2], c.normalZ) << c.length << "x" << c.width;
        // Neither rotate nor setOrientation changes the normal; it keeps the sign set by the
        // current size.
        rect.rotate(90);
        rect.setOrientation(45, 0, 0, 1);
        EXPECT_EQ(rect.getNormal()[2], c.normalZ) << c.length << "x" << c.width;
    }
}

// With nothing reading the normal in between, a draw sends the normal of the
// size it draws.
TEST_F(GphRectTest, DrawSendsTheNormalOfTheNewSize) {
    struct Case {
        double length;
        double width;
        float sentZ;
    };
    const Case cases[] = {{-100, 100, -1}, {100, 100, 1}, {100, -100, -1}};
    auto rect = square(nullptr);
    window->enableLighting();
    for (const Case& c : cases) {
        rect->setLength(c.length);
        rect->setWidth(c.width);
        // Zeroing the current GL normal before each draw shows that the z read back was sent by
        // that draw.
        glNormal3f(0, 0, 0);
        rect->draw();
        GLfloat sent[4] = {};
        glGetFloatv(GL_CURRENT_NORMAL, sent);
        EXPECT_EQ(sent[2], c.sentZ) << c.length << "x" << c.width;
    }
    window->disableLighting();
}

TEST_F(GphRectTest, TexturedRectangleWithoutAFrameDrawsNothing) {
    GphAnimatedTexture empty;
    // A texture with no frame makes draw return 0 without painting the centre.
    auto rect = square(&empty);
    EXPECT_EQ(rect->draw(), 0);
    EXPECT_EQ(TestWindow::readPixel(400, 300).red, 0);
}

}  // namespace
