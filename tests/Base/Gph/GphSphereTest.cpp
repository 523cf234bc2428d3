/*
 * Draws GphSphere objects in the test window to check the view test against the radius, alpha
 * thresholds, texturing being turned off for untextured spheres, lit shading with half rings, and
 * copying. Spheres sit at depth -500 with 20 slices and 20 stacks unless a test changes them.
 * TearDown turns lighting, blending and light 0 off so that nothing a test enables reaches the
 * next one.
 */
#include "Base/Gph/GphSphere.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphDisk.h"
#include "Base/Gph/GphLight.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "GphTestPictures.h"
#include "support/DrawingTest.h"
#include "support/TestWindow.h"

namespace {

// Deep enough that a sphere of radius 100 lies wholly behind the near plane
// at z = -1.
const double kDepth = -500;

// Spheres drawn in the game's 800 by 600 window and read back.
class GphSphereTest : public DrawingTest {
protected:
    void TearDown() override {
        // These run even when an expectation failed midway, so a test that enables lighting or
        // blending cannot leave it on.
        window->disableLighting();
        window->disableBlending();
        glDisable(GL_LIGHT0);
    }
    static std::unique_ptr<GphSphere> sphere(double radius, GphAnimatedTexture* texture,
                                             double x = 400, double y = 300) {
        const ShpCoord centre(x, y, kDepth);
        return std::make_unique<GphSphere>(radius, 20, 20, &centre, texture, false);
    }
    GphTestPictures pictures;
};

TEST_F(GphSphereTest, InViewWhileTheRadiusReachesTheVisibleArea) {
    // The visible half length is 400 around the camera at x = 400.
    EXPECT_TRUE(sphere(50, nullptr, 400 + 449, 300)->isInView());
    EXPECT_TRUE(sphere(50, nullptr, 400 - 450, 300)->isInView());
    EXPECT_FALSE(sphere(50, nullptr, 400 + 451, 300)->isInView());
    EXPECT_FALSE(sphere(50, nullptr, 400, 300 + 351)->isInView());
}

TEST_F(GphSphereTest, AlphaThresholdsDecideDrawingAndBlending) {
    struct Case {
        float alpha;
        int grey;  // expected at the centre; -1 when not drawn
    };
    // Alpha at or below 0.005 draws nothing. 0.5 blends the white sphere to about 128, and 1 gives
    // 255; red and blue are both checked, so the colour is grey or white.
    const Case cases[] = {{0.004f, -1}, {0.005f, -1}, {0.5f, 128}, {1.0f, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alpha);
        TestWindow::clear();
        auto plain = sphere(100, nullptr);
        plain->setAlpha(c.alpha);
        EXPECT_EQ(plain->draw(), 0);
        const TestWindow::Pixel centre = TestWindow::readPixel(400, 300);
        if (c.grey < 0) {
            EXPECT_EQ(centre.red, 0);
        } else {
            EXPECT_NEAR(centre.red, c.grey, 2);
            EXPECT_NEAR(centre.blue, c.grey, 2);
        }
        EXPECT_FALSE(window->isBlendingEnabled());  // left off after a blended draw too
    }
}

TEST_F(GphSphereTest, OutOfViewSphereDrawsNothing) {
    // The centre lies 460 from the camera, past 450, so draw returns 0 without touching the
    // blending state.
    auto far = sphere(50, nullptr, 400 + 460, 300);
    window->enableBlending();
    EXPECT_EQ(far->draw(), 0);
    EXPECT_TRUE(window->isBlendingEnabled());  // untouched: nothing was drawn
}

TEST_F(GphSphereTest, UntexturedSphereNeverShowsTheLastPicture) {
    pictures.write("red.png", 8, 8, 24, GphTestPictures::solid(255, 0, 0));
    GphAnimatedTexture red("red.png", false, false);
    const ShpCoord corner(50, 50, -10);
    // The decal rectangle leaves texturing on. The untextured sphere turns it off, so its centre
    // is white rather than red.
    GphRect(40, 40, &corner, &red, false, GphObjectType::Rect).draw();
    ASSERT_TRUE(window->isTexturingEnabled());

    sphere(100, nullptr)->draw();
    const TestWindow::Pixel centre = TestWindow::readPixel(400, 300);
    EXPECT_EQ(centre.red, 255);
    EXPECT_EQ(centre.green, 255);
    EXPECT_FALSE(window->isTexturingEnabled());
}

TEST_F(GphSphereTest, LitTexturedSphereWithHalfRingsIsShadedAndRingsShow) {
    pictures.write("planet.png", 16, 16, 24, GphTestPictures::solid(255, 255, 255));
    pictures.write("ring.png", 16, 16, 24, GphTestPictures::solid(0, 255, 0));
    GphAnimatedTexture planetPicture("planet.png", false, true);  // modulated by the light
    GphAnimatedTexture ringPicture("ring.png", false, false);

    // A point light in front of the planet and to its right.
    const ShpCoord lightCentre(400 + 100, 300, kDepth + 300);
    const float atCentre[4] = {0, 0, 0, 1};
    const float white[4] = {1, 1, 1, 1};
    GphLight light(&lightCentre, GL_LIGHT0, atCentre, nullptr, white, white, nullptr, -1, -1);
    auto planet = sphere(100, &planetPicture);
    const ShpCoord centre(400, 300, kDepth);
    GphDisk upperRing(180, 130, 50, 2, 0, 180, &centre, &ringPicture, false);
    GphDisk lowerRing(180, 130, 50, 2, 180, 180, &centre, &ringPicture, false);
    // The rings at half alpha must still read green above 60 with no red.
    upperRing.setAlpha(0.5f);
    lowerRing.setAlpha(0.5f);

    window->enableLighting();
    light.draw();
    planet->draw();
    upperRing.draw();
    lowerRing.draw();
    window->disableLighting();

    const int middle = TestWindow::readPixel(400, 300).red;
    const int litLimb = TestWindow::readPixel(496, 300).red;
    const int darkLimb = TestWindow::readPixel(304, 300).red;
    EXPECT_GT(middle, 150);
    EXPECT_GT(middle, litLimb + 20);
    EXPECT_GT(litLimb, darkLimb + 20);
    // The ring is checked 155 from the centre on all four sides. 515 is 115 out, in the gap, and
    // 595 is 195 out, beyond the ring.
    for (const auto& point : {std::make_pair(555, 300), std::make_pair(245, 300),
                              std::make_pair(400, 455), std::make_pair(400, 145)}) {
        const TestWindow::Pixel ring = TestWindow::readPixel(point.first, point.second);
        EXPECT_GT(ring.green, 60) << point.first << "," << point.second;
        EXPECT_EQ(ring.red, 0);
    }
    EXPECT_EQ(TestWindow::readPixel(515, 300).green, 0);  // the gap inside the ring
    EXPECT_EQ(TestWindow::readPixel(595, 300).green, 0);  // outside it
}

TEST_F(GphSphereTest, CopyHasItsOwnQuadricAndTheSameShape) {
    auto first = sphere(70, nullptr);
    first->setSegments(12, 8);
    GphSphere copy(*first);
    // Destroying the original before the copy draws shows the copy needs nothing from it. It keeps
    // radius 70, segments 12 by 8 and the depth, and draws a white centre.
    first.reset();  // the copy draws with its own quadric
    EXPECT_EQ(copy.getRadius(), 70);
    int slices = 0;
    int stacks = 0;
    copy.getSegments(slices, stacks);
    EXPECT_EQ(slices, 12);
    EXPECT_EQ(stacks, 8);
    EXPECT_EQ(copy.getCoord()->getZ(), kDepth);
    EXPECT_EQ(copy.draw(), 0);
    EXPECT_EQ(TestWindow::readPixel(400, 300).red, 255);
}

}  // namespace
