/*
 * Opens the single SDL/OpenGL window in a fixed order: FreeImage is started, the display depth is
 * read, the buffer sizes and icon are handed to SDL, the mode is set, and then the OpenGL
 * defaults, camera and viewport follow. toggleFullScreen repeats these steps around a new mode. It
 * releases the textures before the change and reloads them after. The enable flags mirror what was
 * last sent to OpenGL and are set back to off at each toggle.
 */
#include "Base/Gph/GphWindow.h"

#include <FreeImage.h>
#include <GL/gl.h>

#include "Base/FatalError.h"
#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphCursor.h"
#include "Base/Gph/GphObject.h"
#include "Base/Gph/GphTexture.h"
#include "Base/Gph/GphViewportOrthogonal.h"
#include "Base/Gph/GphViewportPerspective.h"
#include "Base/Log.h"
#include "Base/Platform/PlatformMessageBox.h"

namespace {
// Depths tried, in order, when the requested one is refused.
const int kFallbackDepths[] = {16, 24, 32};
const int kColorBits = 5;
const int kDepthBits = 16;
const int kStencilBits = 8;
const float kUnknownAlpha = -1.0f;

// The message boxes keep these captions on purpose, though they do not
// name this game; they are not to be "corrected" to the window's title.
const char* const kErrorCaption = "Wes Wander: error";
const char* const kModeText =
    "Required video mode not supported.\nIt is most likely a problem with your video driver.";
const char* const kWarningCaption = "Wes Wander: warning";
const char* const kAccelerationText =
    "No OpenGL hardware acceleration detected.\nGame performance may be slow.";

// A string for SDL, or null when it is empty.
const char* orNull(const std::string& text) {
    return text.empty() ? nullptr : text.c_str();
}
}  // namespace

GphWindow* GphWindow::instance = nullptr;

GphWindow* GphWindow::createInstance(int width, int height, int depth, bool fullScreen,
                                     bool orthographic, double nearPlane, double farPlane,
                                     double fieldOfView, double halfSize,
                                     const std::string& iconFile) {
    // A second call returns the first window and ignores every argument, even a different size or
    // mode.
    if (instance != nullptr) {
        return instance;
    }
    // SDL_VideoModeOK gives 0 when the mode cannot be had, and otherwise the depth it would use,
    // which is only logged; the window still asks for the requested depth.
    const int recommended = SDL_VideoModeOK(width, height, depth, videoFlags(fullScreen));
    if (recommended == 0) {
        PlatformMessageBox::show(kErrorCaption, kModeText);
        LOG("ERROR! Requested video mode not supported!");
        return nullptr;
    }
    LOG("SDL recommends a color depth of ", recommended);
    instance = NEW_OR_EXIT(GphWindow(width, height, depth, fullScreen, orthographic, nearPlane,
                                     farPlane, fieldOfView, halfSize, iconFile));
    return instance;
}

GphWindow::GphWindow(int width, int height, int requestedDepth, bool fullScreen, bool orthographic,
                     double nearPlane, double farPlane, double fieldOfView, double halfSize,
                     const std::string& iconFile)
    : width(width),
      height(height),
      fullScreen(fullScreen),
      orthographic(orthographic),
      nearPlane(nearPlane),
      farPlane(farPlane),
      halfSize(halfSize),
      fieldOfView(fieldOfView) {
    FreeImage_Initialise(FALSE);
    readDisplayDepth();
    // The OpenGL attributes and the icon reach SDL before SDL_SetVideoMode, which reads them when
    // it creates the window.
    requestGlAttributes();
    if (!iconFile.empty()) {
        // The 1 makes SDL close the file stream after reading; a missing or unreadable file leaves
        // iconSurface null and the window without an icon.
        iconSurface = SDL_LoadBMP_RW(SDL_RWFromFile(iconFile.c_str(), "rb"), 1);
        if (iconSurface != nullptr) {
            SDL_WM_SetIcon(iconSurface, nullptr);
        }
    }
    // The requested depth is used only here; depth keeps the value read above, and
    // toggleFullScreen reopens with that one.
    openVideoMode(requestedDepth);
    // Windowed: the window manager places the window.
    checkAcceleration();
    applyGlDefaults();
    createCameraAndViewport();
}

GphWindow::~GphWindow() {
    // The graphics code must not keep seeing a camera that is gone.
    if (GphObject::getCamera() == camera) {
        GphObject::setCamera(nullptr);
    }
    if (GphViewport::getCamera() == camera) {
        GphViewport::setCamera(nullptr);
    }
    delete viewport;
    viewport = nullptr;
    delete camera;
    camera = nullptr;
    if (iconSurface != nullptr) {
        SDL_FreeSurface(iconSurface);
    }
    // Cleared so that getInstance returns null and a later createInstance builds a new window.
    instance = nullptr;
    FreeImage_DeInitialise();
}

Uint32 GphWindow::videoFlags(bool fullScreen) {
    return SDL_OPENGL | (fullScreen ? SDL_FULLSCREEN : 0);
}

void GphWindow::readDisplayDepth() {
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info == nullptr) {
        FATAL_ERROR("ERROR! Failed to get video information!");
    }
    // depth holds the bits per pixel SDL reports at the moment of the call, so it can differ
    // between the constructor and a toggle.
    depth = info->vfmt->BitsPerPixel;
}

void GphWindow::requestGlAttributes() {
    // At least 5 bits per colour channel, a 16-bit depth buffer, an 8-bit stencil buffer and
    // double buffering; SDL may grant more.
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kColorBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
}

void GphWindow::openVideoMode(int requestedDepth) {
    const Uint32 flags = videoFlags(fullScreen);
    screenSurface = SDL_SetVideoMode(width, height, requestedDepth, flags);
    if (screenSurface != nullptr) {
        return;
    }
    LOG("ERROR! Failed to set video mode!");
    LOG("SDL returned error: ", SDL_GetError());
    LOG("Trying different color depths...");
    // 16, then 24, then 32; the first accepted ends the search. A requested depth that is one of
    // these is tried twice.
    for (const int fallback : kFallbackDepths) {
        screenSurface = SDL_SetVideoMode(width, height, fallback, flags);
        if (screenSurface != nullptr) {
            return;
        }
    }
    LOG("ERROR! Failed to set video mode!");
    FATAL_ERROR((std::string("SDL returned error: ") + SDL_GetError()).c_str());
}

void GphWindow::checkAcceleration() const {
    // A failed query only logs; a 0 answer means no hardware acceleration and shows the warning
    // box.
    int accelerated = 1;
    if (SDL_GL_GetAttribute(SDL_GL_ACCELERATED_VISUAL, &accelerated) != 0) {
        LOG("Failed to retrieve hardware acceleration status");
        return;
    }
    if (accelerated == 0) {
        LOG("No OpenGL hardware acceleration detected. Game may run slow.");
        PlatformMessageBox::show(kWarningCaption, kAccelerationText);
    }
}

void GphWindow::applyGlDefaults() {
    // Flat shading matches lighting being off, and the depth test is switched off explicitly to
    // match depthTestEnabled starting false.
    glShadeModel(GL_FLAT);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
}

void GphWindow::createCameraAndViewport() {
    camera = NEW_OR_EXIT(GphCamera());
    // Set before the viewport is built, so the orthographic constructor's updateViewExtents
    // already has a camera to place extents around.
    GphViewport::setCamera(camera);
    if (orthographic) {
        viewport =
            NEW_OR_EXIT(GphViewportOrthogonal(0, 0, width, height, nearPlane, farPlane, halfSize));
        glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
    } else {
        viewport = NEW_OR_EXIT(
            GphViewportPerspective(0, 0, width, height, nearPlane, farPlane, fieldOfView));
    }
    camera->setViewport(viewport);
    GphObject::setCamera(camera);
}

int GphWindow::toggleFullScreen() {
    // Flipped first because videoFlags below reads it; a failure flips it back.
    fullScreen = !fullScreen;
    GphTexture::releaseAll();
    // All flags go to off so that the next enable call reaches OpenGL whatever the new mode holds.
    resetStateCache();
    readDisplayDepth();
    requestGlAttributes();
    if (iconSurface != nullptr) {
        SDL_WM_SetIcon(iconSurface, nullptr);
    }
    screenSurface = SDL_SetVideoMode(width, height, depth, videoFlags(fullScreen));
    if (screenSurface == nullptr) {
        LOG("ERROR! Failed to set video mode!");
        fullScreen = !fullScreen;
        GphTexture::reloadAll();
        return -1;
    }
    applyGlDefaults();
    // A new camera and viewport are made for the new mode, so pointers taken earlier from
    // getCamera or getViewport are stale after a successful toggle.
    delete camera;
    camera = nullptr;
    delete viewport;
    viewport = nullptr;
    createCameraAndViewport();
    GphTexture::reloadAll();
    return 0;
}

void GphWindow::resetStateCache() {
    blendingEnabled = false;
    lightingEnabled = false;
    texturingEnabled = false;
    depthTestEnabled = false;
    stencilTestEnabled = false;
    // No alpha equals this, so the next colour is always sent.
    currentAlpha = kUnknownAlpha;
}

int GphWindow::iconify() {
    // SDL_WM_IconifyWindow gives 0 when the window could not be iconified, reported here as -1.
    if (SDL_WM_IconifyWindow() == 0) {
        LOG("ERROR! Failed to iconify window!");
        return -1;
    }
    return 0;
}

void GphWindow::swapBuffers() {
    SDL_GL_SwapBuffers();
}

void GphWindow::clear() {
    glClear(GL_COLOR_BUFFER_BIT);
}

void GphWindow::setClearColor(float r, float g, float b, float a) {
    glClearColor(r, g, b, a);
}

void GphWindow::setCaption(const std::string& value) {
    caption = value;
    applyCaptions();
}

void GphWindow::setIconCaption(const std::string& value) {
    iconCaption = value;
    applyCaptions();
}

void GphWindow::applyCaptions() const {
    // Both captions are sent on every change, an empty one as null.
    SDL_WM_SetCaption(orNull(caption), orNull(iconCaption));
}

void GphWindow::setCursor(GphCursor* value) {
    cursor = value;
    // A null cursor, or one with no SDL cursor, is still stored but leaves SDL's cursor as it was.
    if (cursor != nullptr && cursor->getSdlCursor() != nullptr) {
        SDL_SetCursor(cursor->getSdlCursor());
    }
}

void GphWindow::showCursor() {
    SDL_ShowCursor(SDL_ENABLE);
}

void GphWindow::hideCursor() {
    SDL_ShowCursor(SDL_DISABLE);
}

bool GphWindow::isCursorShown() const {
    return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

void GphWindow::enableBlending() {
    if (!blendingEnabled) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        blendingEnabled = true;
    }
}

void GphWindow::disableBlending() {
    if (blendingEnabled) {
        glDisable(GL_BLEND);
        blendingEnabled = false;
    }
}

void GphWindow::enableLighting() {
    if (!lightingEnabled) {
        // Lighting also switches to smooth shading; disableLighting goes back to the flat shading
        // of the defaults.
        glShadeModel(GL_SMOOTH);
        glEnable(GL_LIGHTING);
        lightingEnabled = true;
    }
}

void GphWindow::disableLighting() {
    if (lightingEnabled) {
        glShadeModel(GL_FLAT);
        glDisable(GL_LIGHTING);
        lightingEnabled = false;
    }
}

void GphWindow::enableTexturing() {
    if (!texturingEnabled) {
        glEnable(GL_TEXTURE_2D);
        texturingEnabled = true;
    }
}

void GphWindow::disableTexturing() {
    if (texturingEnabled) {
        glDisable(GL_TEXTURE_2D);
        texturingEnabled = false;
    }
}

void GphWindow::enableDepthTest() {
    if (!depthTestEnabled) {
        // The depth buffer is cleared only on a real switch from off to on, so repeated calls keep
        // the depth already drawn.
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        depthTestEnabled = true;
    }
}

void GphWindow::disableDepthTest() {
    if (depthTestEnabled) {
        glDisable(GL_DEPTH_TEST);
        depthTestEnabled = false;
    }
}

void GphWindow::enableStencilTest() {
    if (!stencilTestEnabled) {
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
        stencilTestEnabled = true;
    }
}

void GphWindow::disableStencilTest() {
    if (stencilTestEnabled) {
        glDisable(GL_STENCIL_TEST);
        stencilTestEnabled = false;
    }
}

void GphWindow::enableDepthWrite() {
    // Sent on every call, outside the cache, so resetStateCache has nothing to reset here.
    glDepthMask(GL_TRUE);
}

void GphWindow::disableDepthWrite() {
    glDepthMask(GL_FALSE);
}

void GphWindow::setForceColor(bool value) {
    forceColor = value;
    // Turning the flag on sends nothing; turning it off sends white with the cached alpha.
    if (!value) {
        glColor4f(1.0f, 1.0f, 1.0f, currentAlpha);
    }
}
