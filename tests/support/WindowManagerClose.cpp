#include "support/WindowManagerClose.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace WindowManagerClose {

bool send() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0 || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    info.info.x11.lock_func();
    Display* display = info.info.x11.display;
    // Classic SDL names the window the window manager sees apart from the
    // one it draws in; sdl12-compat has one window and leaves the other 0,
    // which as a destination means whatever window lies under the pointer.
    const Window window =
        info.info.x11.wmwindow != 0 ? info.info.x11.wmwindow : info.info.x11.window;
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    // The message comes back on this same connection before the answer to
    // the sync, so it waits in the connection's queue when this returns.
    XSync(display, False);
    info.info.x11.unlock_func();
    return true;
}

}  // namespace WindowManagerClose
