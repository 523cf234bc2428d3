/*
 * Tests how GphCamera drives viewports. Orthographic viewports recompute their visible area and GL
 * projection around the camera. Perspective ones take the far plane's extent once a camera is
 * placed. follow moves the camera toward a target with acceleration, in whole-unit steps. The
 * fixture opens the test window and sets the static GphViewport camera to a local camera, so each
 * test attaches a viewport with setViewport before setPosition or move.
 */
#include "Base/Gph/GphCamera.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "Base/Gph/GphViewportOrthogonal.h"
#include "Base/Gph/GphViewportPerspective.h"
#include "Base/Gph/GphWindow.h"
#include "support/LogCapture.h"
#include "support/TestWindow.h"

namespace {

// A camera of its own for the viewports under test; the window's camera and
// projection are put back afterwards.
class GphCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = TestWindow::open();
        ASSERT_NE(window, nullptr);
        // setCamera is static, so viewports built in this test read this fixture camera.
        GphViewport::setCamera(&camera);
    }
    void TearDown() override {
        if (window != nullptr) {
            TestWindow::clear();
        }
    }
    // The visible area as left, right, top, bottom.
    static std::array<double, 4> area(const GphViewport& viewport) {
        return {viewport.getLeft(), viewport.getRight(), viewport.getTop(), viewport.getBottom()};
    }
    // For a centred glOrtho the diagonal entries m[0] and m[5] are 1/halfWidth and 1/halfHeight,
    // so inverting them gives the half extents. The last two slots are unused.
    static std::array<double, 4> projectionHalves() {
        double m[16];
        glGetDoublev(GL_PROJECTION_MATRIX, m);
        return {1 / m[0], 1 / m[5], 0, 0};  // half extents of a centred glOrtho
    }
    GphWindow* window = nullptr;
    GphCamera camera;
    LogCapture log;
};

TEST_F(GphCameraTest, OrthographicAreaMatchesProjectionAroundTruncatedCamera) {
    struct Case {
        int width, height;
        double cameraX, cameraY;
        std::array<double, 4> area;  // left, right, top, bottom
        double halfX, halfY, aspect;
    };
    // The half size 400 goes to the longer side and the shorter side gets 400 times the aspect,
    // e.g. 400 by 300 for 800 by 600. Camera (400.9, -0.5) is truncated to (400, 0), giving left
    // 0, right 800, top 300 and bottom -300. At 500 by 500 both halves are 400 around (10, 20).
    const Case cases[] = {
        {800, 600, 400, 300, {0, 800, 600, 0}, 400, 300, 0.75},
        {800, 600, 400.9, -0.5, {0, 800, 300, -300}, 400, 300, 0.75},
        {600, 800, 0, 0, {-300, 300, 400, -400}, 300, 400, 0.75},
        {500, 500, 10, 20, {-390, 410, 420, -380}, 400, 400, 1.0},
    };
    for (const Case& c : cases) {
        // Width and height are packed into one number so a failure names its case.
        SCOPED_TRACE(c.width * 10000 + c.height);
        GphViewportOrthogonal viewport(0, 0, c.width, c.height, 1.0, 10000.0, 400.0);
        camera.setViewport(&viewport);
        camera.setPosition(ShpCoord(c.cameraX, c.cameraY, 7));
        EXPECT_EQ(area(viewport), c.area);
        EXPECT_DOUBLE_EQ(viewport.getAspectRatio(), c.aspect);
        const auto halves = projectionHalves();
        EXPECT_NEAR(halves[0], c.halfX, 1e-3);  // the matrix is kept in float
        EXPECT_NEAR(halves[1], c.halfY, 1e-3);
    }
    EXPECT_TRUE(log.contains("Initializing base viewport"));
}

TEST_F(GphCameraTest, MovingTheCameraShiftsTheArea) {
    GphViewportOrthogonal viewport(0, 0, 800, 600, 1.0, 10000.0, 400.0);
    camera.setViewport(&viewport);
    camera.setPosition(ShpCoord(400, 300, 0));
    // move adds to the position and the area follows: left is 500 - 400 = 100 and bottom is 250 -
    // 300 = -50.
    camera.move(100, -50, 3);
    EXPECT_EQ(*camera.getPosition(), ShpCoord(500, 250, 3));
    EXPECT_EQ(viewport.getLeft(), 100.0);
    EXPECT_EQ(viewport.getBottom(), -50.0);
    // A half size of 200 gives half extents of 200 by 150, so left is 500 - 200 = 300 and top is
    // 250 + 150 = 400.
    viewport.setHalfSize(200);
    EXPECT_EQ(viewport.getLeft(), 300.0);
    EXPECT_EQ(viewport.getTop(), 400.0);
}

TEST_F(GphCameraTest, PerspectiveAreaIsTheFarPlaneOnceTheCameraIsPlaced) {
    GphViewportPerspective viewport(0, 0, 800, 600, 1.0, 10000.0, 45.0);
    // Before a camera is attached, the perspective area stays all zeros.
    EXPECT_EQ(area(viewport), (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(log.contains("Initializing perspective viewport"));
    camera.setViewport(&viewport);
    camera.setPosition(ShpCoord(0, 0, -50));
    // The far plane's half height is tan(fov / 2) times the far distance: tan(22.5°) × 10000 ≈
    // 4142.14. The half width scales this by 800/600 to ≈ 5522.85, and the area is centred on
    // camera x = 0.
    const double e = std::tan(45.0 / 180 * M_PI / 2) * 10000.0;
    EXPECT_NEAR(e, 4142.1356, 1e-3);
    EXPECT_NEAR(viewport.getRight(), e * 800 / 600, 1e-9);
    EXPECT_NEAR(viewport.getLeft(), -5522.85, 1e-2);
    EXPECT_NEAR(viewport.getTop(), e, 1e-9);
    EXPECT_DOUBLE_EQ(viewport.getAspectRatio(), 800.0 / 600.0);

    GphViewportPerspective tall(0, 0, 600, 800, 1.0, 10000.0, 45.0);
    camera.setViewport(&tall);
    // A zero move is enough to make the tall viewport recompute, and there the horizontal and
    // vertical extents swap.
    camera.move(0, 0, 0);
    EXPECT_NEAR(tall.getRight(), e, 1e-9);
    EXPECT_NEAR(tall.getTop(), e * 800 / 600, 1e-9);
}

TEST_F(GphCameraTest, FollowSpeedsUpBrakesAndStopsOnTheTargetInWholeSteps) {
    GphViewportOrthogonal viewport(0, 0, 800, 600, 1.0, 10000.0, 400.0);
    camera.setViewport(&viewport);
    camera.setPosition(ShpCoord(0, 0, 5));
    const double acceleration = 1000;  // units per second squared
    const double seconds = 0.01;
    std::vector<double> steps;
    double x = 0;
    // The loop stops once x reaches 100, with a hundred calls as the limit.
    for (int call = 0; call < 100 && x != 100; ++call) {
        camera.follow(100, 40, acceleration, seconds, false);
        const ShpCoord* position = camera.getPosition();
        EXPECT_EQ(position->getY(), 40);
        EXPECT_EQ(position->getZ(), 5);
        const double step = position->getX() - x;
        // Every step must be a whole number of units and never move backwards or past the target.
        EXPECT_EQ(step, std::trunc(step)) << "call " << call;
        EXPECT_GE(step, 0);
        EXPECT_LE(position->getX(), 100);
        steps.push_back(step);
        x = position->getX();
    }
    ASSERT_EQ(x, 100);
    // The first step is a tenth of a unit, carried; the steps grow to the
    // middle and shrink again toward the target.
    EXPECT_EQ(steps.front(), 0);
    const auto longest = std::max_element(steps.begin(), steps.end());
    EXPECT_GT(*longest, steps.back());
    // The longest step lies more than three steps from either end, so the motion both builds up
    // and slows down.
    EXPECT_GT(longest - steps.begin(), 3);
    EXPECT_GT(steps.end() - longest, 3);
    // Standing on the target, it stays.
    camera.follow(100, 40, acceleration, seconds, false);
    EXPECT_EQ(*camera.getPosition(), ShpCoord(100, 40, 5));
    // With the camera at x = 100 the viewport's left edge is 100 - 400 = -300.
    EXPECT_EQ(viewport.getLeft(), -300.0);
}

TEST_F(GphCameraTest, FollowWithResetOrNoAccelerationJumpsToTheTarget) {
    GphViewportOrthogonal viewport(0, 0, 800, 600, 1.0, 10000.0, 400.0);
    camera.setViewport(&viewport);
    camera.setPosition(ShpCoord(0.5, 0, 0));
    for (int call = 0; call < 20; ++call) {
        camera.follow(-500, 0, 1000, 0.01, false);
    }
    // Twenty calls toward -500 build up speed in the negative direction, which the reset below
    // must discard.
    EXPECT_LT(camera.getPosition()->getX(), 0);
    camera.follow(250.25, -7, 1000, 0.01, true);
    // A reset places the camera exactly on the target, fraction included, rather than in whole
    // steps.
    EXPECT_EQ(*camera.getPosition(), ShpCoord(250.25, -7, 0));
    // The speed gathered before the jump is gone.
    camera.follow(250.25, -7, 1000, 0.01, false);
    EXPECT_EQ(*camera.getPosition(), ShpCoord(250.25, -7, 0));
    // Zero acceleration also jumps straight to the target.
    camera.follow(900, 3, 0, 0.01, false);
    EXPECT_EQ(*camera.getPosition(), ShpCoord(900, 3, 0));
}

}  // namespace
