#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

// Starts the program named by the arguments and prints the microseconds from
// its start until the X server maps a top-level window of its process. The
// watch on the root window is set up before the start, so the map is seen as
// it happens, not found by polling. A window manager's frame counts as the
// window it holds.
//
// Under Wine the window belongs to a process that the started one asked
// wineserver for, not to the started one: --class names the window's class
// instead (Wine's is the program's file name, e.g. servicelength.exe), and the
// window's own process is ended with the started one.
//
// Usage: time_to_map [--class <name>] <program> [arguments]; exit status 1
// when the program ended or showed nothing within 30 s.

extern char** environ;

namespace {

std::optional<long> windowPid(Display* display, Window window) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<long> pid;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

bool hasClass(Display* display, Window window, const char* name) {
    XClassHint hint{nullptr, nullptr};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool same = std::strcmp(hint.res_name, name) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return same;
}

// The window itself or, for a window manager's frame, the window it holds.
template <typename Matches>
std::optional<Window> matchingWindow(Display* display, Window window, const Matches& matches,
                                     int depth = 0) {
    if (matches(window))
        return window;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::optional<Window> found;
    if (depth < 3 && XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = matchingWindow(display, children[i], matches, depth + 1);
    }
    if (children)
        XFree(children);
    return found;
}

// A window may be gone by the time it is looked at.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

bool childEnded(pid_t child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

} // namespace

int main(int argc, char** argv) {
    const char* windowClass = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--class") == 0) {
        windowClass = argv[2];
        argv += 2;
        argc -= 2;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: time_to_map [--class <name>] <program> [arguments]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "time_to_map: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "time_to_map: cannot start %s\n", argv[1]);
        return 2;
    }
    const auto ours = [&](Window window) {
        return windowClass ? hasClass(display, window, windowClass)
                           : windowPid(display, window) == child;
    };
    std::optional<Clock::duration> elapsed;
    std::optional<long> windowOwner;
    bool ended = false;
    while (!elapsed && !ended && Clock::now() - start < std::chrono::seconds(30)) {
        if (!XPending(display)) {
            pollfd x{ConnectionNumber(display), POLLIN, 0};
            poll(&x, 1, 50);
            ended = childEnded(child);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        const Clock::time_point mapped = Clock::now();
        if (const std::optional<Window> window = matchingWindow(display, event.xmap.window, ours)) {
            elapsed = mapped - start;
            windowOwner = windowPid(display, *window);
        }
    }
    if (windowOwner && *windowOwner != child)
        kill(static_cast<pid_t>(*windowOwner), SIGKILL);
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    XCloseDisplay(display);
    if (!elapsed) {
        std::fprintf(stderr, "time_to_map: %s showed no window\n", argv[1]);
        return 1;
    }
    std::printf("%lld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::microseconds>(*elapsed).count()));
    return 0;
}
