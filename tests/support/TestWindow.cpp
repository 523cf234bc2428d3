#include "support/TestWindow.h"

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "Base/Gph/GphCamera.h"
#include "Base/Gph/GphObject.h"
#include "Base/Gph/GphViewport.h"
#include "Base/Gph/GphWindow.h"
#include "Base/Shp/ShpCoord.h"
#include "Base/UserPaths.h"
#include "support/Deadline.h"

namespace {
const int kDepth = 24;
const double kNearPlane = 1.0;
const double kFarPlane = 10000.0;
const double kFieldOfView = 45.0;
const double kHalfSize = 400.0;
const char* const kIconFile = "./Textures/iconwin.bmp";

// Closes the window when the test process ends, unless it was handed over.
// SDL's video stays up so the graphics driver stays loaded and the leak
// checker can still name (and ignore) the driver's own allocations.
std::unique_ptr<GphWindow> openedWindow;

// A display on a loaded machine may be slow to take a connection; it is
// tried again for up to a minute.
const auto kConnectTimeout = std::chrono::seconds(60);
const Uint32 kConnectPauseMs = 100;

// The virtual display's one pointer is shared by every test process, and
// windows of other tests come and go over it, so its motion and focus changes
// reach this window at any moment (with SDL over SDL2 even well after the
// window opened). Tests place the pointer with pushed events, which still
// arrive; the display's own are dropped.
void ignoreTheDisplaysPointer() {
    SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    SDL_EventState(SDL_ACTIVEEVENT, SDL_IGNORE);
}

bool startVideo() {
    const Deadline deadline(kConnectTimeout);
    while (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (deadline.hasPassed()) {
            return false;
        }
        SDL_Delay(kConnectPauseMs);
    }
    return true;
}
}  // namespace

GphWindow* TestWindow::open() {
    // Ours, or one handed over that its new owner still holds open.
    if (GphWindow::getInstance() != nullptr) {
        return GphWindow::getInstance();
    }
    if (!startVideo()) {
        std::fprintf(stderr, "TestWindow: no SDL video: %s\n", SDL_GetError());
        return nullptr;
    }
    int desktopWidth = 0;
    int desktopHeight = 0;
    UserPaths::getScreenSize(&desktopWidth, &desktopHeight);
    const bool fullScreen = !(desktopWidth > kWidth && desktopHeight > kHeight);
    GphWindow* window =
        GphWindow::createInstance(kWidth, kHeight, kDepth, fullScreen, true, kNearPlane, kFarPlane,
                                  kFieldOfView, kHalfSize, kIconFile);
    if (window == nullptr) {
        std::fprintf(stderr, "TestWindow: no window: %s\n", SDL_GetError());
        return nullptr;
    }
    openedWindow.reset(window);
    ignoreTheDisplaysPointer();
    clear();
    return window;
}

void TestWindow::clear() {
    GphWindow* window = GphWindow::getInstance();
    // Undo what other tests' cameras and viewports may have changed.
    GphObject::setCamera(window->getCamera());
    GphViewport::setCamera(window->getCamera());
    glViewport(0, 0, kWidth, kHeight);
    window->getViewport()->apply();
    window->getCamera()->setPosition(ShpCoord(kWidth / 2, kHeight / 2, 0));
    window->setClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    window->clear();
    window->setCurrentAlpha(1.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

GphWindow* TestWindow::handOver() {
    GphWindow* window = open();
    return window == openedWindow.get() ? openedWindow.release() : nullptr;
}

TestWindow::Pixel TestWindow::readPixel(int x, int y) {
    Pixel pixel = {0, 0, 0};
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

std::vector<TestWindow::Pixel> TestWindow::readPixels(int x, int y, int width, int height) {
    const int left = std::max(x, 0);
    const int bottom = std::max(y, 0);
    const int right = std::min(x + width, kWidth);
    const int top = std::min(y + height, kHeight);
    if (left >= right || bottom >= top) {
        return {};
    }
    std::vector<Pixel> pixels(static_cast<size_t>((right - left) * (top - bottom)));
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(left, bottom, right - left, top - bottom, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

int TestWindow::countLitPixels(int x, int y, int width, int height) {
    const std::vector<Pixel> pixels = readPixels(x, y, width, height);
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [](const Pixel& pixel) {
        return pixel.red != 0 || pixel.green != 0 || pixel.blue != 0;
    }));
}
