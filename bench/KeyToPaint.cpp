#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <vector>

// Presses keys, one at a time, in whatever window has the keyboard's focus, as
// the keyboard does (XTEST), and prints for each the microseconds from the
// press until the screen showed all it drew for it: the last change the X
// server reports before the screen stays still for 150 ms. Changes anywhere
// count, so what a key redraws elsewhere in the window is timed too; only
// changes within 16 by 16 pixels do not, as the text cursor blinks in those
// (Wine keeps the blink on whatever its settings say), while a typed key
// redraws its whole field.
//
// Usage: key_to_paint <count> <keysym>...; the keys are pressed in turn, count
// presses in all. Exit status 1 when a key changed nothing within 5 s.

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto stillFor = std::chrono::milliseconds(150);
constexpr auto firstChangeWithin = std::chrono::seconds(5);
constexpr int blinkSide = 16;

// Waits for the next change larger than a blink until the deadline; false
// when none came.
bool nextDamage(Display* display, int damageEvent, Clock::time_point deadline) {
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != damageEvent + XDamageNotify)
                continue;
            const XRectangle& area = reinterpret_cast<XDamageNotifyEvent&>(event).area;
            if (area.width > blinkSide || area.height > blinkSide)
                return true;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd x{ConnectionNumber(display), POLLIN, 0};
        poll(&x, 1, static_cast<int>(left.count()) + 1);
    }
}

// The time from the press to the last change of the screen it caused.
std::optional<Clock::duration> timeKey(Display* display, int damageEvent, KeyCode key) {
    const Clock::time_point pressed = Clock::now();
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
    if (!nextDamage(display, damageEvent, pressed + firstChangeWithin))
        return std::nullopt;
    Clock::time_point last = Clock::now();
    while (nextDamage(display, damageEvent, last + stillFor))
        last = Clock::now();
    return last - pressed;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: key_to_paint <count> <keysym>...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "key_to_paint: no X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    int xtest[4];
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &xtest[0], &xtest[1], &xtest[2], &xtest[3])) {
        std::fprintf(stderr, "key_to_paint: the X server lacks DAMAGE or XTEST\n");
        return 2;
    }
    std::vector<KeyCode> keys;
    for (int i = 2; i < argc; ++i) {
        const KeySym sym = XStringToKeysym(argv[i]);
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
        if (code == 0) {
            std::fprintf(stderr, "key_to_paint: no key for %s\n", argv[i]);
            return 2;
        }
        keys.push_back(code);
    }
    // Drawing into any window is drawing onto the root window's screen.
    XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
    XSync(display, False);
    // What was drawing before the first key has to be done first.
    const Clock::time_point settling = Clock::now();
    while (nextDamage(display, damageEvent, Clock::now() + stillFor)) {
        if (Clock::now() - settling > firstChangeWithin) {
            std::fprintf(stderr, "key_to_paint: the screen does not keep still\n");
            XCloseDisplay(display);
            return 1;
        }
    }

    const int count = std::atoi(argv[1]);
    for (int i = 0; i < count; ++i) {
        const std::optional<Clock::duration> elapsed =
            timeKey(display, damageEvent, keys[static_cast<std::size_t>(i) % keys.size()]);
        if (!elapsed) {
            std::fprintf(stderr, "key_to_paint: key %d changed nothing on the screen\n", i + 1);
            XCloseDisplay(display);
            return 1;
        }
        std::printf("%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(*elapsed).count()));
    }
    XCloseDisplay(display);
    return 0;
}
