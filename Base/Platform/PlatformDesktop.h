#pragma once

// The size of the desktop the game's window opens on.
class PlatformDesktop {
public:
    // The desktop's size in pixels as SDL reports it before a video mode is
    // set; both 0 when SDL's video is not running.
    static void getScreenSize(int* width, int* height);
};
