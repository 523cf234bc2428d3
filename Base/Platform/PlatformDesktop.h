#pragma once

// The size of the desktop the game's window opens on.
class PlatformDesktop {
public:
    // The desktop's size in pixels, also while a window of another size is
    // open; both 0 when SDL's video is not running.
    static void getScreenSize(int* width, int* height);
};
