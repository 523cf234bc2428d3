/*
 * Draws GphBillboard panels into the 800 by 600 test window and reads pixels back. The tests check
 * that a billboard keeps its screen place as the camera moves and is placed at the camera position
 * plus its offsets. They also check that drawing is skipped when the billboard is hidden or fully
 * transparent, and that a clone keeps size, offsets and state. The fixture writes an 8 by 8 blue
 * picture and wraps it in a GphAnimatedTexture used by the panels.
 */
#include "Base/Gph/GphBillboard.h"

#include <gtest/gtest.h>

#include <memory>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphWindow.h"
#include "GphTestPictures.h"
#include "support/DrawingTest.h"
#include "support/TestWindow.h"

namespace {

// Billboards drawn in the game's 800 by 600 window and read back.
class GphBillboardTest : public DrawingTest {
protected:
    void SetUp() override {
        // The wrapper makes a fatal failure in DrawingTest::SetUp end this SetUp too, before any
        // picture is written.
        ASSERT_NO_FATAL_FAILURE(DrawingTest::SetUp());
        pictures.write("panel.png", 8, 8, 24, GphTestPictures::solid(0, 0, 255));
        blue = std::make_unique<GphAnimatedTexture>("panel.png", false, false);
    }
    // Only x and y are given; z is set to 0.
    void moveCamera(double x, double y) { window->getCamera()->setPosition(ShpCoord(x, y, 0)); }
    GphTestPictures pictures;
    std::unique_ptr<GphAnimatedTexture> blue;
};

TEST_F(GphBillboardTest, StaysAtItsPlaceOnScreenWhenTheCameraMoves) {
    // 100 by 60, its centre 340 left of and 203 above the screen centre.
    GphBillboard panel(-340, 203, 100, 60, -10, blue.get(), false);
    // The centre sits at 400 - 340 = 60 across and 300 + 203 = 503 up. The panel spans 10 to 110
    // across and 473 to 533 up, so (60, 503) and (105, 528) are blue and (115, 503) is not. The
    // same pixels must hold with the camera at (400, 300) and far away.
    for (const auto& eye : {std::make_pair(400.0, 300.0), std::make_pair(1400.0, 2300.0)}) {
        SCOPED_TRACE(eye.first);
        TestWindow::clear();
        moveCamera(eye.first, eye.second);
        EXPECT_EQ(panel.draw(), 0);
        EXPECT_EQ(TestWindow::readPixel(60, 503).blue, 255);
        EXPECT_EQ(TestWindow::readPixel(105, 528).blue, 255);
        EXPECT_EQ(TestWindow::readPixel(115, 503).blue, 0);
        EXPECT_EQ(TestWindow::readPixel(400, 300).blue, 0);
    }
}

TEST_F(GphBillboardTest, DrawPutsTheCentreAtTheCameraPlusTheOffsets) {
    GphBillboard panel(-340, 203, 100, 60, -10, blue.get(), false);
    // Camera (1000, 2000) plus offsets (-340, 203) and distance -10 give the centre (660, 2203,
    // -10).
    moveCamera(1000, 2000);
    panel.draw();
    EXPECT_EQ(*panel.getCoord(), ShpCoord(660, 2203, -10));
}

TEST_F(GphBillboardTest, HiddenBillboardIsNotInViewAndKeepsItsCentre) {
    GphBillboard panel(-340, 203, 100, 60, -10, blue.get(), false);
    panel.hide();
    EXPECT_FALSE(panel.isInView());
    EXPECT_EQ(panel.draw(), 0);
    // The hidden panel's draw leaves its centre at the initial (0, 0, 0) and draws no blue.
    EXPECT_EQ(*panel.getCoord(), ShpCoord(0, 0, 0));
    EXPECT_EQ(TestWindow::readPixel(60, 503).blue, 0);
    panel.show();
    EXPECT_TRUE(panel.isInView());
}

TEST_F(GphBillboardTest, TransparentBillboardIsPlacedButNotDrawn) {
    GphBillboard panel(0, 0, 100, 60, -10, blue.get(), false);
    panel.setAlpha(0.0f);
    // With alpha 0 the centre is still worked out from the camera, here giving (400, 300, -10),
    // but nothing is painted.
    EXPECT_EQ(panel.draw(), 0);
    EXPECT_EQ(*panel.getCoord(), ShpCoord(400, 300, -10));
    EXPECT_EQ(TestWindow::readPixel(400, 300).blue, 0);
}

TEST_F(GphBillboardTest, CloneIsABillboardWithTheSameSizeOffsetsAndState) {
    // The last argument true makes the panel take over blue, which is why blue is released at the
    // end instead of being deleted twice.
    GphBillboard panel(-340, 203, 100, 60, -10, blue.get(), true);
    panel.hide();
    std::unique_ptr<GphObject> copy(panel.clone());
    auto* clone = dynamic_cast<GphBillboard*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->getType(), GphObjectType::Billboard);
    EXPECT_EQ(clone->getLength(), 100);
    EXPECT_EQ(clone->getWidth(), 60);
    EXPECT_EQ(clone->getOffsetX(), -340);
    EXPECT_EQ(clone->getOffsetY(), 203);
    EXPECT_EQ(clone->getDistanceFromCamera(), -10);
    EXPECT_FALSE(clone->isShown());
    ASSERT_NE(clone->getTexture(), nullptr);
    // The clone holds its own texture object rather than the panel's pointer, with the same number
    // of frames.
    EXPECT_NE(clone->getTexture(), blue.get());
    EXPECT_EQ(clone->getTexture()->getFrameCount(), blue->getFrameCount());
    blue.release();  // the panel owns and deletes it; the clone owns a copy of its own
}

}  // namespace
