/*
 * Draws GphCone shapes into the 800 by 600 test window and reads pixels back. The tests cover the
 * apex with a zero inner radius, a cylinder when both radii match, and translucent blending with
 * the GL state left afterwards. They also check that an untextured cone is not drawn with an
 * earlier picture, and that drawing and copying work whether or not the cone is in view. TearDown
 * resets the specular colour and shininess after each test.
 */
#include "Base/Gph/GphCone.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "GphTestPictures.h"
#include "support/DrawingTest.h"
#include "support/TestWindow.h"

namespace {

const double kDepth = -500;

// Cones drawn in the game's 800 by 600 window and read back.
class GphConeTest : public DrawingTest {
protected:
    // OpenGL's default material for the other drawing tests.
    void TearDown() override {
        const float noSpecular[4] = {0, 0, 0, 1};
        glMaterialfv(GL_FRONT, GL_SPECULAR, noSpecular);
        glMateriali(GL_FRONT, GL_SHININESS, 0);
    }
    // The window centre at the shared depth, used as every cone's position.
    const ShpCoord centre{400, 300, kDepth};
};

TEST_F(GphConeTest, ZeroInnerRadiusPutsTheApexAtTheHeight) {
    // Turned so that its axis runs down the screen: base at y = 300, apex at
    // y = 100.
    GphCone cone(0, 80, 200, 24, 4, &centre, nullptr, false);
    // Rotating 90° about x lays the axis along the screen. With outer radius 80, a point 70 off
    // centre near the base at y = 295 is covered, while 30 off centre near the apex at y = 110 is
    // not.
    cone.setOrientation(90, 1, 0, 0);
    EXPECT_EQ(cone.draw(), 0);
    EXPECT_EQ(TestWindow::readPixel(400 - 70, 295).red, 255);  // wide near the base
    EXPECT_EQ(TestWindow::readPixel(400 + 70, 295).red, 255);
    EXPECT_EQ(TestWindow::readPixel(400, 110).red, 255);     // just below the apex
    EXPECT_EQ(TestWindow::readPixel(400 + 30, 110).red, 0);  // narrow there
    EXPECT_EQ(TestWindow::readPixel(400, 90).red, 0);        // past the apex
    EXPECT_EQ(TestWindow::readPixel(400, 310).red, 0);       // behind the base

    TestWindow::clear();
    GphCone cylinder(80, 80, 200, 24, 4, &centre, nullptr, false);
    cylinder.setOrientation(90, 1, 0, 0);
    cylinder.draw();
    // With equal radii the sides stay 80 from the axis, so 70 off centre is covered even near the
    // top.
    EXPECT_EQ(TestWindow::readPixel(400 + 70, 110).red, 255);  // as wide at the top
}

TEST_F(GphConeTest, TranslucentConeBlendsAndLeavesBlendingAndTexturingOff) {
    GphTestPictures pictures;
    pictures.write("cone.png", 8, 8, 24, GphTestPictures::solid(0, 0, 255));
    GphAnimatedTexture blue("cone.png", false, false);
    GphCone cone(40, 80, 200, 24, 4, &centre, &blue, false);
    cone.setAlpha(0.5f);
    EXPECT_EQ(cone.draw(), 0);
    // Blue at half alpha over the black background reads about 128.
    EXPECT_NEAR(TestWindow::readPixel(400 + 60, 300).blue, 128, 2);
    // After the draw, blending and texturing are off again while the window still reports alpha
    // 0.5.
    EXPECT_FALSE(window->isBlendingEnabled());
    EXPECT_FALSE(window->isTexturingEnabled());
    EXPECT_EQ(window->getCurrentAlpha(), 0.5f);

    // The fixed material is set for the front faces.
    float specular[4] = {};
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, specular);
    EXPECT_FLOAT_EQ(specular[0], 0.4f);
    float shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_EQ(shininess, 128.0f);
}

TEST_F(GphConeTest, UntexturedConeNeverShowsTheLastPicture) {
    GphTestPictures pictures;
    pictures.write("red.png", 8, 8, 24, GphTestPictures::solid(255, 0, 0));
    GphAnimatedTexture red("red.png", false, false);
    const ShpCoord corner(50, 50, -10);
    // The textured rect leaves the red picture behind. If the cylinder were drawn with it, the
    // green channel at (400, 200) would read 0 instead of 255.
    GphRect(40, 40, &corner, &red, false, GphObjectType::Rect).draw();
    GphCone cylinder(80, 80, 200, 24, 4, &centre, nullptr, false);
    cylinder.setOrientation(90, 1, 0, 0);
    cylinder.draw();
    EXPECT_EQ(TestWindow::readPixel(400, 200).green, 255);
}

TEST_F(GphConeTest, DrawnEvenOutOfViewAndCopiedWithItsShape) {
    GphCone cone(10, 20, 30, 5, 6, &centre, nullptr, false);
    EXPECT_TRUE(cone.isInView());
    // Moving the centre 421 to the right of the window centre takes the cone out of view, yet draw
    // still returns 0.
    cone.getCoord()->setX(400 + 421);
    EXPECT_FALSE(cone.isInView());
    EXPECT_EQ(cone.draw(), 0);

    // The copy keeps the radii, height, segment counts and the moved centre.
    const GphCone copy(cone);
    EXPECT_EQ(copy.getInnerRadius(), 10);
    EXPECT_EQ(copy.getOuterRadius(), 20);
    EXPECT_EQ(copy.getHeight(), 30);
    int slices = 0;
    int stacks = 0;
    copy.getSegments(slices, stacks);
    EXPECT_EQ(slices, 5);
    EXPECT_EQ(stacks, 6);
    EXPECT_EQ(copy.getCoord()->getX(), 400 + 421);
}

}  // namespace
