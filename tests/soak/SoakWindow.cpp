// The soak's window helper: finds the program's window and the part of the
// screen its picture covers, tells whether the program still draws into it,
// and closes it the way a window manager does, with a WM_DELETE_WINDOW
// message.
//
//   soak_window find PID    prints "WINDOW X Y WIDTH HEIGHT": the window to
//                           close, and where the picture lies (X and Y from
//                           the screen's corner); exits 1 when the program
//                           shows no window. In full screen the picture is
//                           a window of its own inside a screen-wide one.
//   soak_window draws PID SECONDS
//                           waits until the program draws into its picture
//                           (it draws every frame, whatever is on screen);
//                           exits 1 when it shows no window or has not drawn
//                           within the seconds: it no longer answers
//   soak_window close WINDOW
//                           asks the window to close; exits 1 when it has
//                           no close protocol or is gone

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int kUsage = 2;
const long kMillisecondsPerSecond = 1000;
const long kMicrosecondsPerSecond = 1000000;

// Whether the X server reported an error since the last call.
bool failed = false;

int rememberError(Display*, XErrorEvent*) {
    failed = true;
    return 0;
}

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

// The process that made the window, from its _NET_WM_PID; 0 when unknown.
unsigned long windowPid(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    unsigned long pid = 0;
    if (XGetWindowProperty(display, window, atom(display, "_NET_WM_PID"), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
        if (type == XA_CARDINAL && format == 32 && count == 1) {
            pid = *reinterpret_cast<unsigned long*>(data);
        }
        XFree(data);
    }
    return pid;
}

// The children of a window, from the bottom of the stack to the top; none
// when the tree cannot be read.
std::vector<Window> childrenOf(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> list;
    if (XQueryTree(display, window, &root, &parent, &children, &count) != 0 &&
        children != nullptr) {
        list.assign(children, children + count);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return list;
}

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// Searches the tree below root for the window that names the process.
Window findNamedWindow(Display* display, Window root, unsigned long pid) {
    for (const Window child : childrenOf(display, root)) {
        const Window found =
            windowPid(display, child) == pid ? child : findNamedWindow(display, child, pid);
        if (found != 0) {
            return found;
        }
    }
    return 0;
}

// The topmost viewable window below root that has no children. The soak's
// display shows the program alone, and this is the window it draws into:
// inside its named window, or in full screen inside a screen-wide one that
// stands over the named one.
Window findPicture(Display* display, Window root) {
    const std::vector<Window> children = childrenOf(display, root);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!isViewable(display, *child)) {
            continue;
        }
        const Window found = findPicture(display, *child);
        if (found != 0) {
            return found;
        }
        if (childrenOf(display, *child).empty()) {
            return *child;
        }
    }
    return 0;
}

// The window the process draws into, and the one to close; 0 for both when
// it shows none.
struct ProgramWindows {
    Window named = 0;
    Window picture = 0;
};

ProgramWindows findProgram(Display* display, unsigned long pid) {
    const Window root = DefaultRootWindow(display);
    ProgramWindows windows;
    windows.named = findNamedWindow(display, root, pid);
    if (windows.named != 0) {
        windows.picture = findPicture(display, root);
    }
    if (windows.picture == 0) {
        windows.named = 0;
    }
    return windows;
}

int find(Display* display, unsigned long pid) {
    const Window root = DefaultRootWindow(display);
    const ProgramWindows windows = findProgram(display, pid);
    XWindowAttributes attributes;
    if (windows.picture == 0 || XGetWindowAttributes(display, windows.picture, &attributes) == 0) {
        return EXIT_FAILURE;
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, windows.picture, root, 0, 0, &x, &y, &child);
    XSync(display, False);
    if (failed) {
        return EXIT_FAILURE;
    }
    std::printf("%lu %d %d %d %d\n", windows.named, x, y, attributes.width, attributes.height);
    return EXIT_SUCCESS;
}

// Waits for the display to send an event, at most until the deadline;
// false when none came.
bool waitForEvent(Display* display, std::chrono::steady_clock::time_point deadline) {
    while (XPending(display) == 0) {
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) {
            return false;
        }
        const auto leftUs = std::chrono::duration_cast<std::chrono::microseconds>(left).count();
        timeval timeout{static_cast<time_t>(leftUs / kMicrosecondsPerSecond),
                        static_cast<suseconds_t>(leftUs % kMicrosecondsPerSecond)};
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(ConnectionNumber(display), &readable);
        select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &timeout);
    }
    return true;
}

// Every drawing into the picture, even one that leaves it as it was, is
// reported as damage to it.
int draws(Display* display, unsigned long pid, const char* seconds) {
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "the display cannot report drawing\n");
        return EXIT_FAILURE;
    }
    const Window picture = findProgram(display, pid).picture;
    if (picture == 0) {
        return EXIT_FAILURE;
    }
    // A new damage object starts with the whole window damaged: that and its
    // report are dropped, so that only drawing from now on counts.
    const Damage damage = XDamageCreate(display, picture, XDamageReportNonEmpty);
    XSync(display, True);
    XDamageSubtract(display, damage, None, None);
    XSync(display, False);
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>(
                              std::strtod(seconds, nullptr) * kMillisecondsPerSecond));
    bool drawn = false;
    while (!drawn && !failed && waitForEvent(display, deadline)) {
        XEvent event;
        XNextEvent(display, &event);
        drawn = event.type == damageEvent + XDamageNotify;
    }
    if (!failed) {
        XDamageDestroy(display, damage);
        XSync(display, False);
    }
    return drawn ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool hasDeleteProtocol(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    bool found = false;
    if (XGetWMProtocols(display, window, &protocols, &count) != 0) {
        for (int i = 0; i < count; ++i) {
            found = found || protocols[i] == deleteWindow;
        }
        XFree(protocols);
    }
    return found;
}

int close(Display* display, Window window) {
    const Atom deleteWindow = atom(display, "WM_DELETE_WINDOW");
    if (!hasDeleteProtocol(display, window, deleteWindow)) {
        return EXIT_FAILURE;
    }
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(display, "WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (argc != (command == "draws" ? 4 : 3)) {
        std::fprintf(stderr, "usage: %s find PID | draws PID SECONDS | close WINDOW\n", argv[0]);
        return kUsage;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return EXIT_FAILURE;
    }
    XSetErrorHandler(rememberError);
    const unsigned long number = std::strtoul(argv[2], nullptr, 10);
    int result = kUsage;
    if (command == "find") {
        result = find(display, number);
    } else if (command == "draws") {
        result = draws(display, number, argv[3]);
    } else if (command == "close") {
        result = close(display, static_cast<Window>(number));
    }
    XCloseDisplay(display);
    return result;
}
