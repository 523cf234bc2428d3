// The soak's window helper: finds the program's window and the part of the
// screen its picture covers, and closes it the way a window manager does,
// with a WM_DELETE_WINDOW message.
//
//   soak_window find PID    prints "WINDOW X Y WIDTH HEIGHT": the window to
//                           close, and where the picture lies (X and Y from
//                           the screen's corner); exits 1 when the program
//                           shows no window. In full screen the picture is
//                           a window of its own inside a screen-wide one.
//   soak_window close WINDOW
//                           asks the window to close; exits 1 when it has
//                           no close protocol or is gone

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int kUsage = 2;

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

bool hasChildren(Display* display, Window window) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, window, &root, &parent, &children, &count);
    if (children != nullptr) {
        XFree(children);
    }
    return count > 0;
}

bool isViewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// Searches the tree below root for the window that names the process.
Window findNamedWindow(Display* display, Window root, unsigned long pid) {
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        found = windowPid(display, children[i]) == pid ? children[i]
                                                       : findNamedWindow(display, children[i], pid);
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

// The topmost viewable window below root that has no children. The soak's
// display shows the program alone, and this is the window it draws into:
// inside its named window, or in full screen inside a screen-wide one that
// stands over the named one.
Window findPicture(Display* display, Window root) {
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) == 0) {
        return 0;
    }
    Window found = 0;
    // The list runs from the bottom of the stack to the top.
    for (unsigned int i = count; i > 0 && found == 0; --i) {
        const Window child = children[i - 1];
        if (isViewable(display, child)) {
            found = findPicture(display, child);
            if (found == 0 && !hasChildren(display, child)) {
                found = child;
            }
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

int find(Display* display, unsigned long pid) {
    const Window root = DefaultRootWindow(display);
    const Window named = findNamedWindow(display, root, pid);
    const Window picture = named != 0 ? findPicture(display, root) : 0;
    XWindowAttributes attributes;
    if (picture == 0 || XGetWindowAttributes(display, picture, &attributes) == 0) {
        return EXIT_FAILURE;
    }
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, picture, root, 0, 0, &x, &y, &child);
    XSync(display, False);
    if (failed) {
        return EXIT_FAILURE;
    }
    std::printf("%lu %d %d %d %d\n", named, x, y, attributes.width, attributes.height);
    return EXIT_SUCCESS;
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s find PID | close WINDOW\n", argv[0]);
        return kUsage;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return EXIT_FAILURE;
    }
    XSetErrorHandler(rememberError);
    const std::string command = argv[1];
    const unsigned long number = std::strtoul(argv[2], nullptr, 10);
    int result = kUsage;
    if (command == "find") {
        result = find(display, number);
    } else if (command == "close") {
        result = close(display, static_cast<Window>(number));
    }
    XCloseDisplay(display);
    return result;
}
