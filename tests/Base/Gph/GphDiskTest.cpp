/*
 * Tests GphDisk rings and sectors drawn into the 800 by 600 test window. They cover triangles per
 * slice counted in OpenGL feedback mode, and pixel coverage of sweeps and holes. They also cover
 * drawing from behind, out of view or transparent, the normal picked from the sweep and sent at
 * draw time, texture and alpha blending, and copying. TearDown switches blending off because
 * several tests leave it on.
 */
#include "Base/Gph/GphDisk.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphWindow.h"
#include "GphTestPictures.h"
#include "support/DrawingTest.h"
#include "support/TestWindow.h"

namespace {

const double kDepth = -10;
const double kPi = 3.14159265358979323846;

// Rings drawn in the game's 800 by 600 window and read back.
class GphDiskTest : public DrawingTest {
protected:
    void TearDown() override { window->disableBlending(); }
    // The pixel at a distance and an angle (degrees) from the screen centre.
    static TestWindow::Pixel pixelAt(double radius, double degrees) {
        // Converts degrees to radians and rounds the point to the nearest pixel, e.g. radius 60 at
        // 45° reads (442, 342).
        const double t = degrees * kPi / 180;
        return TestWindow::readPixel(static_cast<int>(std::lround(400 + radius * std::cos(t))),
                                     static_cast<int>(std::lround(300 + radius * std::sin(t))));
    }
    // The number of triangles a draw sends to OpenGL, counted in feedback
    // mode with face culling off.
    static int countTriangles(GphDisk& disk) {
        std::vector<GLfloat> buffer(1 << 16);
        glDisable(GL_CULL_FACE);
        // With GL_3D, feedback stores each polygon as a token, a corner count and x, y, z per
        // corner instead of drawing it. Culling is off so back faces are counted too, and it is
        // turned back on afterwards.
        glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        disk.draw();
        // Leaving feedback mode returns the number of floats written.
        const int size = glRenderMode(GL_RENDER);
        glEnable(GL_CULL_FACE);
        int triangles = 0;
        for (int index = 0; index < size;) {
            const int token = static_cast<int>(buffer[index]);
            EXPECT_EQ(token, GL_POLYGON_TOKEN);
            if (token != GL_POLYGON_TOKEN) {
                break;
            }
            const int corners = static_cast<int>(buffer[index + 1]);
            EXPECT_EQ(corners, 3);
            ++triangles;
            // Skips the token, the count and three floats per corner: 11 floats for a triangle.
            index += 2 + corners * 3;
        }
        return triangles;
    }
    const ShpCoord centre{400, 300, kDepth};
};

TEST_F(GphDiskTest, FiftySlicesMakeExactlyFiftySegmentsOfFourTriangles) {
    GphDisk ring(100, 50, 50, 2, 0, 360, &centre, nullptr, false);
    // Two loops make four triangles per slice, so 50 slices give 200 for a full sweep and for a
    // half sweep.
    EXPECT_EQ(countTriangles(ring), 50 * 4);
    GphDisk half(100, 50, 50, 2, 180, 180, &centre, nullptr, false);
    EXPECT_EQ(countTriangles(half), 50 * 4);
}

TEST_F(GphDiskTest, WithoutSlicesNothingIsDrawn) {
    // Zero and negative slice counts both draw nothing while draw still returns 0.
    for (const int slices : {0, -3}) {
        GphDisk empty(100, 50, slices, 2, 0, 360, &centre, nullptr, false);
        EXPECT_EQ(empty.draw(), 0);
        EXPECT_EQ(countTriangles(empty), 0);
        EXPECT_EQ(pixelAt(75, 0).red, 0);
    }
}

TEST_F(GphDiskTest, QuarterSweepOfThreeSlicesCoversItsOwnSectorOnly) {
    // An inner radius of 0 makes a filled sector from 0° to 90°, split into three slices.
    GphDisk quarter(100, 0, 3, 1, 0, 90, &centre, nullptr, false);
    EXPECT_EQ(quarter.draw(), 0);
    EXPECT_EQ(pixelAt(60, 45).red, 255);
    EXPECT_EQ(pixelAt(93, 15).red, 255);  // outside a single chord from 0 to 90 degrees
    EXPECT_EQ(pixelAt(93, 75).red, 255);
    EXPECT_EQ(pixelAt(60, 135).red, 0);
    EXPECT_EQ(pixelAt(60, 315).red, 0);
    EXPECT_EQ(pixelAt(110, 45).red, 0);
}

TEST_F(GphDiskTest, RingIsDrawnFromBothSidesEvenOutOfViewOrTransparent) {
    GphDisk ring(100, 50, 30, 1, 0, 360, &centre, nullptr, false);
    // Turning 180° about x shows the back face, which is still drawn. Radius 75 lies in the ring
    // and 25 lies in the hole.
    ring.setOrientation(180, 1, 0, 0);  // seen from behind
    ring.draw();
    EXPECT_EQ(pixelAt(75, 30).red, 255);
    EXPECT_EQ(pixelAt(25, 30).red, 0);  // the hole

    TestWindow::clear();
    GphDisk clear(100, 50, 30, 1, 0, 360, &centre, nullptr, false);
    clear.setAlpha(0.0f);
    clear.getCoord()->setX(5000);  // far out of view, yet drawn
    EXPECT_FALSE(clear.isInView());
    EXPECT_EQ(clear.draw(), 0);
    // Even fully transparent and out of view, the disk is drawn and leaves blending on, which
    // TearDown undoes.
    EXPECT_TRUE(window->isBlendingEnabled());
}

TEST_F(GphDiskTest, NormalOfAFullRingPointsAwayAndOfAHalfRingTowardsTheViewer) {
    GphDisk full(100, 50, 50, 2, 0, 360, &centre, nullptr, false);
    full.rebuild();
    // rebuild computes the normal without drawing. A full sweep gives z = -1, a half sweep from
    // 180° gives +1, and zero slices give 0.
    EXPECT_EQ(full.getNormal()[2], -1.0f);
    GphDisk half(100, 50, 50, 2, 180, 180, &centre, nullptr, false);
    half.rebuild();
    EXPECT_EQ(half.getNormal()[2], 1.0f);
    GphDisk none(100, 50, 0, 2, 0, 360, &centre, nullptr, false);
    none.rebuild();
    EXPECT_EQ(none.getNormal()[2], 0.0f);
}

// A changed sweep gives the normal of the new shape at the next drawing.
TEST_F(GphDiskTest, NewSweepIsUsedForTheNormalAtTheNextDraw) {
    GphDisk ring(100, 50, 50, 2, 0, 360, &centre, nullptr, false);
    ring.draw();
    EXPECT_EQ(ring.getNormal()[2], -1.0f);
    ring.setStartAngle(180);
    ring.setSweepAngle(180);
    ring.draw();
    EXPECT_EQ(ring.getNormal()[2], 1.0f);
}

// With nothing reading the normal in between, a draw sends the normal of the
// shape it draws.
TEST_F(GphDiskTest, DrawSendsTheNormalOfTheNewShape) {
    struct Case {
        double startAngle;
        double sweepAngle;
        float sentZ;
    };
    const Case cases[] = {{0, 360, -1}, {180, 180, 1}, {0, 360, -1}};
    GphDisk ring(100, 50, 50, 2, 0, 360, &centre, nullptr, false);
    for (const Case& c : cases) {
        ring.setStartAngle(c.startAngle);
        ring.setSweepAngle(c.sweepAngle);
        // Resetting the current normal first means the value read back can only be the one the
        // draw sent.
        glNormal3f(0, 0, 0);
        ring.draw();
        GLfloat sent[4] = {};
        glGetFloatv(GL_CURRENT_NORMAL, sent);
        EXPECT_EQ(sent[2], c.sentZ) << c.startAngle << " + " << c.sweepAngle;
    }
}

TEST_F(GphDiskTest, TranslucentTexturedRingBlendsOverTheScene) {
    GphTestPictures pictures;
    pictures.write("ring.png", 8, 8, 24, GphTestPictures::solid(0, 255, 0));
    GphAnimatedTexture green("ring.png", false, false);
    // The ground is drawn white so the half-alpha green ring shows up as red dropping to about 128
    // while green stays 255.
    glColor4f(1, 1, 1, 1);
    GphRect(800, 600, &centre, nullptr, false, GphObjectType::Rect).draw();  // white ground
    GphDisk ring(100, 50, 50, 2, 0, 360, &centre, &green, false);
    ring.setAlpha(0.5f);
    ring.draw();
    const TestWindow::Pixel pixel = pixelAt(75, 100);
    EXPECT_NEAR(pixel.red, 128, 2);
    EXPECT_EQ(pixel.green, 255);
    EXPECT_EQ(pixelAt(25, 100).red, 255);  // the hole shows the ground
    EXPECT_TRUE(window->isTexturingEnabled());

    // Without a picture the ring switches texturing off and blends by alpha.
    GphDisk plain(100, 50, 50, 2, 0, 360, &centre, nullptr, false);
    plain.setAlpha(0.5f);
    plain.draw();
    // Without a picture, texturing is turned off. Blending stays on at alpha 0.5 and goes off
    // again at alpha 1.
    EXPECT_FALSE(window->isTexturingEnabled());
    EXPECT_TRUE(window->isBlendingEnabled());
    plain.setAlpha(1.0f);
    plain.draw();
    EXPECT_FALSE(window->isBlendingEnabled());
}

TEST_F(GphDiskTest, CopyKeepsTheShape) {
    GphDisk ring(100, 50, 40, 3, 10, 200, &centre, nullptr, false);
    // rebuild fills in the normal so the copy's normal can be compared with the original's.
    ring.rebuild();
    const GphDisk copy(ring);
    EXPECT_EQ(copy.getOuterRadius(), 100);
    EXPECT_EQ(copy.getInnerRadius(), 50);
    EXPECT_EQ(copy.getSlices(), 40);
    EXPECT_EQ(copy.getLoops(), 3);
    EXPECT_EQ(copy.getStartAngle(), 10);
    EXPECT_EQ(copy.getSweepAngle(), 200);
    EXPECT_EQ(copy.getNormal()[2], ring.getNormal()[2]);
    EXPECT_EQ(copy.getType(), GphObjectType::Disk);
}

}  // namespace
