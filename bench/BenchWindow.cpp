/*
 * Starts SDL's video and opens the game window for the benchmarks, with a fixed size, depth,
 * projection and icon. On either failure it prints SDL's error and returns null.
 */
#include "BenchWindow.h"

#include <SDL.h>

#include <cstdio>

namespace {
const int kWindowWidth = 800;
const int kWindowHeight = 600;
const int kWindowDepth = 24;
const bool kWindowed = false;
const bool kOrthographic = true;
const double kNearPlane = 1.0;
const double kFarPlane = 10000.0;
const double kFieldOfView = 45.0;
const double kHalfSize = 400.0;
const char* const kIconFile = "./Textures/iconwin.bmp";
}  // namespace

std::unique_ptr<GphWindow> openBenchWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No video: %s\n", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<GphWindow> window(GphWindow::createInstance(
        kWindowWidth, kWindowHeight, kWindowDepth, kWindowed, kOrthographic, kNearPlane, kFarPlane,
        kFieldOfView, kHalfSize, kIconFile));
    // A failed window is returned as the null it is, after the message, and SDL's video stays
    // started.
    if (!window) {
        std::fprintf(stderr, "No window: %s\n", SDL_GetError());
    }
    return window;
}
