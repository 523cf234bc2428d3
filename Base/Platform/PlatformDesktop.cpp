#include "Base/Platform/PlatformDesktop.h"

#include <SDL.h>

namespace {

// SDL reports the desktop's size until a video mode is set and the mode's
// from then on, so the size read while no mode was set is kept.
int desktopWidth = 0;
int desktopHeight = 0;

}  // namespace

void PlatformDesktop::getScreenSize(int* width, int* height) {
    *width = 0;
    *height = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    const bool modeSet = SDL_GetVideoSurface() != nullptr;
    if (info != nullptr && (!modeSet || desktopWidth == 0)) {
        desktopWidth = info->current_w;
        desktopHeight = info->current_h;
    }
    *width = desktopWidth;
    *height = desktopHeight;
}
