#include "Base/Platform/PlatformDesktop.h"

#include <SDL.h>

void PlatformDesktop::getScreenSize(int* width, int* height) {
    *width = 0;
    *height = 0;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info != nullptr) {
        *width = info->current_w;
        *height = info->current_h;
    }
}
