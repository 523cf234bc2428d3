/*
 * Checks that the window's enable and disable calls for blending, lighting, texturing, depth test
 * and stencil test reach OpenGL only when its cached state differs. It does this by changing the
 * GL state directly between calls and reading it back. Other tests check what these calls do
 * besides the capability itself: the blend source factor, the shade model, a depth clear when the
 * depth test turns on, a depth mask sent on every call, and the colour sent when force colour is
 * cleared.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>

#include "Base/Gph/GphWindow.h"
#include "support/TestWindow.h"

namespace {

// glIsEnabled returns a GLboolean, so it is compared with GL_TRUE to give a bool.
bool glEnabled(GLenum capability) {
    return glIsEnabled(capability) == GL_TRUE;
}

// The window's cache of OpenGL switches: each test changes the GL state
// behind the cache's back to see whether a call reached OpenGL.
class GphStateCacheTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so window is never null inside a
    // test.
    void SetUp() override {
        window = TestWindow::open();
        ASSERT_NE(window, nullptr);
    }
    GphWindow* window = nullptr;
};

struct Switch {
    const char* name;
    GLenum capability;
    std::function<void(GphWindow&)> enable;
    std::function<void(GphWindow&)> disable;
};

TEST_F(GphStateCacheTest, SwitchesReachOpenGlOnlyWhenTheStateChanges) {
    // std::mem_fn turns each member function pointer into a callable taking a GphWindow&, which
    // fits the std::function fields.
    const Switch switches[] = {
        {"blending", GL_BLEND, std::mem_fn(&GphWindow::enableBlending),
         std::mem_fn(&GphWindow::disableBlending)},
        {"lighting", GL_LIGHTING, std::mem_fn(&GphWindow::enableLighting),
         std::mem_fn(&GphWindow::disableLighting)},
        {"texturing", GL_TEXTURE_2D, std::mem_fn(&GphWindow::enableTexturing),
         std::mem_fn(&GphWindow::disableTexturing)},
        {"depth", GL_DEPTH_TEST, std::mem_fn(&GphWindow::enableDepthTest),
         std::mem_fn(&GphWindow::disableDepthTest)},
        {"stencil", GL_STENCIL_TEST, std::mem_fn(&GphWindow::enableStencilTest),
         std::mem_fn(&GphWindow::disableStencilTest)},
    };
    // Each switch first makes the cache and GL agree as on. The GL state is then flipped directly,
    // so a repeated call that leaves it flipped shows the window sent nothing.
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.name);
        s.enable(*window);
        EXPECT_TRUE(glEnabled(s.capability));
        glDisable(s.capability);
        s.enable(*window);  // cached as on: nothing sent
        EXPECT_FALSE(glEnabled(s.capability));
        // The cache says on, so this call is sent; GL is already off, so nothing is checked here.
        s.disable(*window);
        glEnable(s.capability);
        s.disable(*window);  // cached as off: nothing sent
        EXPECT_TRUE(glEnabled(s.capability));
        // Leaves GL off to match the cache before the next switch.
        glDisable(s.capability);
    }
}

TEST_F(GphStateCacheTest, BlendingSetsTheAlphaFunctionAndLightingTheShading) {
    window->enableBlending();
    GLint source = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    window->enableLighting();
    EXPECT_TRUE(window->isLightingEnabled());
    GLint shading = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shading);
    EXPECT_EQ(shading, GL_SMOOTH);
    window->disableLighting();
    glGetIntegerv(GL_SHADE_MODEL, &shading);
    EXPECT_EQ(shading, GL_FLAT);
    window->disableBlending();
}

// Trace: with clear depth 0.5 the first enable clears and the pixel reads 0.5. With clear depth
// 0.25 the repeated enable skips the clear, so it still reads 0.5. Off and then on clears again
// and gives 0.25.
TEST_F(GphStateCacheTest, SwitchingTheDepthTestOnClearsTheDepthBufferOnce) {
    float depth = 0;
    glClearDepth(0.5);
    window->enableDepthTest();
    glReadPixels(5, 5, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_FLOAT_EQ(depth, 0.5f);
    glClearDepth(0.25);
    window->enableDepthTest();  // already on: no clear
    glReadPixels(5, 5, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_FLOAT_EQ(depth, 0.5f);
    window->disableDepthTest();
    window->enableDepthTest();
    glReadPixels(5, 5, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    EXPECT_FLOAT_EQ(depth, 0.25f);
    window->disableDepthTest();
    // Puts back GL's default clear depth for the tests that follow.
    glClearDepth(1.0);
}

TEST_F(GphStateCacheTest, DepthWriteIsSentEveryTime) {
    GLboolean mask = GL_FALSE;
    window->enableDepthWrite();
    glDepthMask(GL_FALSE);
    // Unlike the switches above, this call is not skipped: after glDepthMask(GL_FALSE) behind the
    // window's back it still turns depth writes on.
    window->enableDepthWrite();
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_TRUE);
    window->disableDepthWrite();
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_EQ(mask, GL_FALSE);
    window->enableDepthWrite();
}

// Setting force colour leaves the current colour alone, so red stays 0.1. Clearing it sends red
// and blue 1 with the alpha given to setCurrentAlpha, 0.75.
TEST_F(GphStateCacheTest, ClearingForceColourSendsWhiteWithTheCachedAlpha) {
    glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    window->setCurrentAlpha(0.75f);
    window->setForceColor(true);
    EXPECT_TRUE(window->isForceColor());
    float colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.1f);
    window->setForceColor(false);
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 1.0f);
    EXPECT_FLOAT_EQ(colour[2], 1.0f);
    EXPECT_FLOAT_EQ(colour[3], 0.75f);
    EXPECT_FALSE(window->isForceColor());
}

}  // namespace
