"""The window on a 1366x768 laptop at 100, 125 and 200 % scaling: it fits the
screen from the moment it shows, and every row and button can be reached, the
view scrolling along."""

import os
import re
import subprocess
import unittest

import harness
from harness import row_field


def extents(accessible):
    return accessible.queryComponent().getExtents(harness.pyatspi.DESKTOP_COORDS)


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


class FramePlaces:
    """Every place the window manager gives a top-level frame, as the X server
    reports it to a watcher of the root window (xev), from before the program
    starts: a place held for a moment only is caught too."""

    GEOMETRY = re.compile(r"\((-?\d+),(-?\d+)\), width (\d+), height (\d+)")

    def __init__(self):
        self.watcher = subprocess.Popen(
            ["xev", "-root", "-event", "substructure", "-event", "property"],
            env=harness.desktop.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.seen = b""
        os.set_blocking(self.watcher.stdout.fileno(), False)
        # A property set on the root window until the watcher reports it: then
        # it listens, and nothing shown afterwards is missed.
        harness.wait_for(self._listening, "the watcher of the root window")

    def _listening(self):
        harness.desktop.xprop("-root", "-f", "E2E_WATCH", "8s", "-set", "E2E_WATCH", "1")
        self.seen += self.watcher.stdout.read() or b""
        return b"E2E_WATCH" in self.seen

    def shown(self):
        """Ends the watch; the (x, y, width, height) of each frame while it was mapped."""
        self.watcher.terminate()
        os.set_blocking(self.watcher.stdout.fileno(), True)
        text = (self.seen + self.watcher.communicate(timeout=harness.DEADLINE)[0]).decode()
        last, mapped, places = {}, set(), []
        for event in text.split("\n\n"):
            if "override YES" in event:  # menus and tooltips place themselves
                continue
            kind = event.split(" ", 1)[0]
            windows = re.findall(r"window (0x[0-9a-f]+)", event)
            if not windows:
                continue
            window = windows[-1]  # the first one names the root, which reports it
            geometry = self.GEOMETRY.search(event)
            if kind == "ReparentNotify":  # a client going into its frame
                mapped.discard(window)
                continue
            if geometry is not None:
                last[window] = tuple(int(part) for part in geometry.groups())
            if kind == "MapNotify":
                mapped.add(window)
            elif kind in ("UnmapNotify", "DestroyNotify"):
                mapped.discard(window)
            if window in mapped and kind in ("MapNotify", "ConfigureNotify"):
                places.append(last[window])
        return places


class Laptop(harness.ProgramTest):
    scale = 1  # the accessibility bus reports places in unscaled pixels

    def start_program(self):
        self.frames = FramePlaces()
        self.addCleanup(self.frames.watcher.kill)
        return super().start_program()

    @property
    def screen(self):
        return (0, 0, round(1366 / self.scale), round(768 / self.scale))

    def tab_until(self, name, limit):
        """Presses Tab until name has the focus, each press once the last has moved it."""
        node = self.program.focused()
        for press in range(limit + 1):
            if node is not None and node.name == name:
                return node
            if press == limit:
                break
            before = node.name if node is not None else None
            self.program.key("Tab")
            node = harness.wait_for(
                lambda: (lambda now: now if now is not None and now.name != before else None)(
                    self.program.focused()), f"Tab to move the focus from {before!r}")
        raise AssertionError(f"{limit} Tabs did not reach {name!r}; the focus is on "
                             f"{node.name if node is not None else None!r}")

    def assert_shown_whole(self, node):
        window = extents(self.program.window)
        self.assertTrue(inside(extents(node), window),
                        f"{node.name!r} at {extents(node)} outside the window at {window}")

    def test_window_fits_and_tab_scrolls_to_the_last_row_and_the_buttons(self):
        p = self.program
        # The window starts with the focus there; no click, whose place a
        # scaled screen may report otherwise.
        harness.wait_for(lambda: p.focused() is not None and
                         p.focused().name == row_field("start", 1), "the focus in row 1")
        places = self.frames.shown()
        self.assertTrue(places, "no frame was shown")
        for place in places:  # the whole frame, title bar included, in device pixels
            self.assertTrue(inside(place, (0, 0, 1366, 768)), f"the frame at {place}: {places}")
        window = extents(p.window)
        self.assertTrue(inside(window, self.screen), f"window at {window}")
        p.key(*["Tab"] * (29 * 4))
        last = harness.wait_for(lambda: (lambda now: now if now is not None and now.name ==
                                         row_field("start", 30) else None)(p.focused()),
                                "the focus in row 30")
        self.assert_shown_whole(last)
        self.assert_shown_whole(self.tab_until("Печать", 16))
        p.key("shift+Tab")
        harness.wait_for(lambda: p.focused() is not None and p.focused().name != "Печать",
                         "the focus to move back")
        self.assert_shown_whole(p.focused())


class LaptopAt125(Laptop):
    program_env = {"QT_FONT_DPI": "120"}
    scale = 1.25


class LaptopAt200(Laptop):
    program_env = {"QT_FONT_DPI": "192"}
    scale = 2


if __name__ == "__main__":
    unittest.main()
