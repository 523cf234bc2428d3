/*
 * Tests GphAnimatedTexture's time-driven frame stepping, frame clamping, behaviour with one frame
 * or none, copying and frame removal. The fixture opens the test window, writes a 96 by 32 picture
 * and cuts it into three 32-pixel frames. Every test therefore starts on frame 0 of three, and
 * picture reference counts include those three textures.
 */
#include "Base/Gph/GphAnimatedTexture.h"

#include <gtest/gtest.h>

#include "Base/Gph/GphTexture.h"
#include "GphTestPictures.h"
#include "support/LogCapture.h"
#include "support/TestWindow.h"

namespace {

// Three frames cut side by side out of one 96 by 32 picture.
class GphAnimatedTextureTest : public ::testing::Test {
protected:
    // The window must open before any texture is built. The loop offsets each cut by frame * 32,
    // giving left edges 0, 32 and 64.
    void SetUp() override {
        ASSERT_NE(TestWindow::open(), nullptr);
        pictures.write("strip.png", 96, 32, 24, GphTestPictures::solid(10, 20, 30));
        for (int frame = 0; frame < 3; ++frame) {
            strip.addFrame(new GphTexture("strip.png", false, frame * 32, 0, 32, 32, false));
        }
    }
    // Members are destroyed in reverse order, so strip goes before log and pictures, and anything
    // it logs while being destroyed is still captured.
    GphTestPictures pictures;
    LogCapture log;
    GphAnimatedTexture strip;
};

TEST_F(GphAnimatedTextureTest, UpdateStepsAtMostOneFramePerCall) {
    strip.setMillisecondsPerFrame(100);
    struct Step {
        unsigned int ms;
        unsigned int frame;
        unsigned int tick;
    };
    // At 100 ms per frame the tick gathers 30, 60 and 90. At 120 it steps one frame and keeps 20.
    // Then 20 + 250 = 270 steps only once, to frame 2, and keeps 170. An update of 0 wraps to
    // frame 0 with 70 left, and a further 0 stays there because 70 is below 100.
    const Step steps[] = {
        {30, 0, 30},   {30, 0, 60}, {30, 0, 90}, {30, 1, 20},  // gathers toward a frame
        {250, 2, 170}, {0, 0, 70},                             // one step, then catches up
        {0, 0, 70},
    };
    for (const Step& step : steps) {
        strip.update(step.ms);
        EXPECT_EQ(strip.getCurrentFrame(), step.frame) << step.ms;
        EXPECT_EQ(strip.getCurrentTick(), step.tick) << step.ms;
    }
}

TEST_F(GphAnimatedTextureTest, DefaultOneMillisecondStepsEveryUpdateAndWraps) {
    // With the default of one millisecond per frame, each update of 5 still moves exactly one
    // frame, wrapping from 2 back to 0.
    const unsigned int expected[] = {1, 2, 0, 1};
    for (const unsigned int frame : expected) {
        strip.update(5);
        EXPECT_EQ(strip.getCurrentFrame(), frame);
    }
}

TEST_F(GphAnimatedTextureTest, SetCurrentFrameClampsToTheLastAndRestartsTheTick) {
    strip.setMillisecondsPerFrame(100);
    strip.update(40);
    strip.setCurrentFrame(1);
    EXPECT_EQ(strip.getCurrentFrame(), 1u);
    EXPECT_EQ(strip.getCurrentTick(), 0u);
    strip.setCurrentFrame(7);
    EXPECT_EQ(strip.getCurrentFrame(), 2u);
    // Casting -1 to unsigned gives the largest value, which is clamped to the last frame just like
    // 7.
    strip.setCurrentFrame(static_cast<unsigned int>(-1));
    EXPECT_EQ(strip.getCurrentFrame(), 2u);
    EXPECT_EQ(strip.getCurrentTexture(), strip.getFrames().at(2));
    // Frame 2 starts 64 pixels into the 96-pixel picture, so its left texture coordinate is 64/96.
    EXPECT_FLOAT_EQ(strip.getCurrentTexture()->getSLeft(), 64.0f / 96.0f);
    EXPECT_EQ(strip.getFrameWidth(), 32);
}

TEST_F(GphAnimatedTextureTest, OneFrameIsShownWhateverTheFrameNumber) {
    // Built straight from the file, this texture holds a single frame the size of the whole
    // picture, 96 by 32.
    GphAnimatedTexture single("strip.png", false, false);
    single.setCurrentFrame(3);
    EXPECT_EQ(single.getCurrentFrame(), 0u);
    single.update(5);  // steps past the only frame and back
    ASSERT_NE(single.getCurrentTexture(), nullptr);
    EXPECT_EQ(single.getFrameWidth(), 96);
    EXPECT_EQ(single.getFrameHeight(), 32);
}

TEST_F(GphAnimatedTextureTest, WithoutFramesNothingIsBoundAndSizesAreZero) {
    GphAnimatedTexture empty;
    empty.update(10);
    EXPECT_EQ(empty.getCurrentFrame(), 0u);
    EXPECT_EQ(empty.getCurrentTexture(), nullptr);
    // Binding with no frames logs one error. getFrameWidth logs a second message that differs only
    // by the double space after "ERROR!".
    empty.bind();
    EXPECT_EQ(log.count("ERROR! Failed to find current frame!"), 1);
    EXPECT_EQ(empty.getFrameWidth(), 0);
    EXPECT_EQ(log.count("ERROR!  Failed to find current frame!"), 1);
}

TEST_F(GphAnimatedTextureTest, CopyAddsTexturesOverTheSamePictureWithoutUpload) {
    GphAnimatedTexture pair;
    pair.addFrame(new GphTexture("strip.png", false, 0, 0, 32, 32, false));
    pair.addFrame(new GphTexture("strip.png", false, 32, 0, 32, 32, false));
    pair.setCurrentFrame(1);
    const unsigned int id = pair.getCurrentTexture()->getId();
    // The fixture's three frames and these two all share one picture id, giving 5. The copy adds
    // two more textures for 7, and destroying it drops the count back to 5.
    EXPECT_EQ(GphTexture::getIdReferenceCount(id), 5);  // with the fixture's three
    {
        const GphAnimatedTexture copy(pair);
        EXPECT_EQ(GphTexture::getIdReferenceCount(id), 7);
        EXPECT_EQ(copy.getCurrentFrame(), 1u);
        EXPECT_NE(copy.getCurrentTexture(), pair.getCurrentTexture());
        EXPECT_EQ(copy.getCurrentTexture()->getId(), id);
    }
    EXPECT_EQ(GphTexture::getIdReferenceCount(id), 5);
}

TEST_F(GphAnimatedTextureTest, RemovingAFrameNeverLetsANewOneReplaceAnother) {
    GphTexture* first = strip.getFrames().at(0);
    // After the removal, a new frame is added beside the two that remain rather than overwriting
    // either, bringing the count back to three.
    strip.removeFrame(first);
    EXPECT_EQ(strip.getFrameCount(), 2u);
    EXPECT_FALSE(strip.hasFrame(first));
    GphTexture* added = new GphTexture("strip.png", false, 0, 0, 32, 32, false);
    strip.addFrame(added);
    EXPECT_EQ(strip.getFrameCount(), 3u);
    EXPECT_TRUE(strip.hasFrame(added));
}

}  // namespace
