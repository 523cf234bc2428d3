#pragma once

#include <vector>

class GphWindow;

// The game's window for drawing tests: 800 by 600 pixels, orthographic with
// half size 400 and the camera at (400, 300, 0), so one world unit is one
// pixel and (0, 0) is the bottom-left corner of the screen; the view shows
// depths between z = -1 and z = -10000, so draw at z = -10 as the game's
// overlay pictures are. It is opened once per test process (SDL video
// started on demand) and closed when the process ends; tests must not
// delete it, unless they take it over with handOver. The display's own
// pointer motion and focus events are ignored; pushed events arrive as usual.
// Run tests under a virtual display with GLX, e.g.
// `Xvfb :NN -screen 0 1024x768x24 +extension GLX`.
//
// Typical use:
//     GphWindow* window = TestWindow::open();
//     ASSERT_NE(window, nullptr);
//     TestWindow::clear();
//     rect.draw();
//     const TestWindow::Pixel centre = TestWindow::readPixel(400, 300);
class TestWindow {
public:
    struct Pixel {
        unsigned char red;
        unsigned char green;
        unsigned char blue;
    };

    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    // The window, opened on the first call; null when no window could be
    // opened (no display). Windowed unless the desktop is 800 by 600 or
    // smaller, as the game decides.
    static GphWindow* open();
    // The window as open gives it, now owned by the caller: an application
    // frame under test adopts it and deletes it with itself, and the next
    // open makes a new one. Null when there is no window, or when the window
    // was handed over before and is still open.
    static GphWindow* handOver();
    // Clears the colour buffer to black, makes the window's camera the one
    // the graphics see again, restores the window's GL viewport and
    // projection, puts the camera back at the screen centre and resets the
    // colour the draw code last sent, so each drawing starts from the same
    // state whatever earlier tests in the process did.
    static void clear();
    // The colour at a window pixel (x from the left, y from the bottom) of
    // the picture being drawn (the back buffer, before swapBuffers).
    static Pixel readPixel(int x, int y);
    // The pixels of the rectangle of width by height window pixels whose
    // lower-left pixel is (x, y), row by row from the bottom; the parts
    // outside the window are left out.
    static std::vector<Pixel> readPixels(int x, int y, int width, int height);
    // The pixels that are not black in the rectangle of width by height
    // window pixels whose lower-left pixel is (x, y); the parts outside the
    // window count as black.
    static int countLitPixels(int x, int y, int width, int height);
};
