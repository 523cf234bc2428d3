#pragma once

// Closes the SDL window the way a window manager does: a WM_DELETE_WINDOW
// message sent through the display to the window SDL manages. It is put in
// SDL's own connection to the display, where SDL's next pump of events
// finds it. False when SDL has no window on an X display.
namespace WindowManagerClose {

bool send();

}  // namespace WindowManagerClose
