/*
 * Checks the single GphWindow the DrawingTest fixture opens: its SDL video surface, the camera and
 * orthographic viewport it shares with GphObject and GphViewport, captions, cursor, clearing, and
 * the full-screen toggle. The toggle test pins down what switching must renew: a new camera at the
 * origin, a state cache that starts over so the next OpenGL switch is really sent, and textures
 * loaded earlier that still draw afterwards. Pixels are checked with TestWindow::readPixel, so
 * these tests need a working OpenGL context.
 */
#include "Base/Gph/GphWindow.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "Base/Gph/GphAnimatedTexture.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphCursor.h"
#include "Base/Gph/GphObject.h"
#include "Base/Gph/GphRect.h"
#include "Base/Gph/GphViewport.h"
#include "Base/Gph/GphViewportOrthogonal.h"
#include "GphTestPictures.h"
#include "support/DrawingTest.h"
#include "support/TestWindow.h"

namespace {

bool glEnabled(GLenum capability) {
    // glIsEnabled answers with GL_TRUE or GL_FALSE, so this asks the driver directly rather than
    // the window's own cache.
    return glIsEnabled(capability) == GL_TRUE;
}

class GphWindowTest : public DrawingTest {};

// The virtual display is 1024 by 768, larger than the window, so the window
// opens windowed.
TEST_F(GphWindowTest, OpensOnce800By600WindowedOnALargerDesktop) {
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_EQ(GphWindow::getInstance(), window);
    // Asking again with other sizes and flags returns the existing window; the arguments are
    // ignored once an instance exists.
    EXPECT_EQ(GphWindow::createInstance(320, 200, 16, true, false, 1, 2, 3, 4, ""), window);

    const SDL_Surface* screen = SDL_GetVideoSurface();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->w, 800);
    EXPECT_EQ(screen->h, 600);
    EXPECT_NE(screen->flags & SDL_OPENGL, 0u);
    EXPECT_EQ(screen->flags & SDL_FULLSCREEN, 0u);
}

TEST_F(GphWindowTest, PublishesCameraAndOrthographicViewport) {
    GphCamera* camera = window->getCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(GphObject::getCamera(), camera);
    EXPECT_EQ(GphViewport::getCamera(), camera);
    EXPECT_EQ(camera->getViewport(), window->getViewport());
    const auto* viewport = dynamic_cast<GphViewportOrthogonal*>(window->getViewport());
    ASSERT_NE(viewport, nullptr);
    // Half of the 800-pixel width; with the camera centred, left is 0 and top is the 600-pixel
    // height.
    EXPECT_EQ(viewport->getHalfSize(), 400.0);
    EXPECT_EQ(viewport->getLeft(), 0.0);  // camera at the screen centre
    EXPECT_EQ(viewport->getTop(), 600.0);
    // Face culling is on and depth testing is off after the window opens.
    EXPECT_TRUE(glEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glEnabled(GL_DEPTH_TEST));
}

TEST_F(GphWindowTest, CaptionsGoToSdl) {
    window->setCaption("The Vuvozudezo of Jax Jetley");
    char* title = nullptr;
    char* icon = nullptr;
    SDL_WM_GetCaption(&title, &icon);
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title, "The Vuvozudezo of Jax Jetley");
    EXPECT_EQ(window->getCaption(), "The Vuvozudezo of Jax Jetley");
    window->setIconCaption("Jax");
    SDL_WM_GetCaption(&title, &icon);
    ASSERT_NE(icon, nullptr);
    EXPECT_STREQ(icon, "Jax");
    // An empty caption is kept as empty, not as the previous title.
    window->setCaption("");
    EXPECT_EQ(window->getCaption(), "");
}

TEST_F(GphWindowTest, ShowsAndHidesTheMouseCursor) {
    window->hideCursor();
    EXPECT_FALSE(window->isCursorShown());
    window->showCursor();
    EXPECT_TRUE(window->isCursorShown());
    // The cursor lives on the stack, so it is unset below before it goes out of scope.
    GphCursor cursor(7, 1, 2);
    window->setCursor(&cursor);
    EXPECT_EQ(window->getCursor(), &cursor);
    window->setCursor(nullptr);
    EXPECT_EQ(window->getCursor(), nullptr);
}

TEST_F(GphWindowTest, ClearPaintsTheClearColour) {
    // Pure blue with zero alpha, so the pixel reads blue 255 and red 0.
    window->setClearColor(0.0f, 0.0f, 1.0f, 0.0f);
    window->clear();
    EXPECT_EQ(TestWindow::readPixel(10, 10).blue, 255);
    EXPECT_EQ(TestWindow::readPixel(10, 10).red, 0);
}

TEST_F(GphWindowTest, FullScreenToggleRenewsCameraAndStateCache) {
    // These three settings go into the window's cache, which the toggle is expected to forget.
    window->enableTexturing();
    window->enableBlending();
    window->setCurrentAlpha(0.25f);
    const GphCamera* oldCamera = window->getCamera();

    ASSERT_EQ(window->toggleFullScreen(), 0);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(window->isTexturingEnabled());
    EXPECT_FALSE(window->isBlendingEnabled());
    // No alpha matches the forgotten colour, so the next one is sent.
    EXPECT_LT(window->getCurrentAlpha(), 0.0f);
    GphCamera* camera = window->getCamera();
    EXPECT_NE(camera, oldCamera);
    EXPECT_EQ(GphObject::getCamera(), camera);
    EXPECT_EQ(*camera->getPosition(), ShpCoord(0, 0, 0));
    EXPECT_EQ(camera->getViewport(), window->getViewport());

    // The cache starts over, so the next switch reaches OpenGL again.
    window->enableTexturing();
    // Were the cache still holding "enabled", this call would skip OpenGL and the capability would
    // stay off.
    EXPECT_TRUE(glEnabled(GL_TEXTURE_2D));

    ASSERT_EQ(window->toggleFullScreen(), 0);
    EXPECT_FALSE(window->isFullScreen());
    // Toggling twice returns to windowed mode and clears the SDL full-screen flag.
    EXPECT_EQ(SDL_GetVideoSurface()->flags & SDL_FULLSCREEN, 0u);
}

// Classic SDL keeps the OpenGL context across the switch; SDL 1.2 over SDL2
// makes a new one, which knows none of the old texture names. Either way the
// pictures loaded before the switch must draw after it.
TEST_F(GphWindowTest, TexturesLoadedBeforeTheFullScreenToggleStillDraw) {
    GphTestPictures pictures;
    pictures.write("red.png", 8, 8, 24, GphTestPictures::solid(255, 0, 0));
    GphAnimatedTexture red("red.png", false, false);
    const ShpCoord centre(400, 300, -10);
    // A 100 by 100 rectangle around the screen centre, so pixel (400, 300) lies inside it.
    GphRect rect(100, 100, &centre, &red, false, GphObjectType::Rect);

    ASSERT_EQ(window->toggleFullScreen(), 0);
    // Two switches bring the window back to windowed, and after them the texture must still be
    // usable.
    ASSERT_EQ(window->toggleFullScreen(), 0);
    TestWindow::clear();
    ASSERT_EQ(rect.draw(), 0);
    const TestWindow::Pixel centrePixel = TestWindow::readPixel(400, 300);
    EXPECT_EQ(centrePixel.red, 255);
    EXPECT_EQ(centrePixel.green, 0);
    EXPECT_EQ(centrePixel.blue, 0);
}

}  // namespace
