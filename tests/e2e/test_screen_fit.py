"""The window on a 1366x768 laptop at 100, 125 and 200 % scaling: it fits the
screen, and every row and button can be reached, the view scrolling along."""

import unittest

import harness
from harness import row_field


def extents(accessible):
    return accessible.queryComponent().getExtents(harness.pyatspi.DESKTOP_COORDS)


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


class Laptop(harness.ProgramTest):
    scale = 1  # the accessibility bus reports places in unscaled pixels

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
        window = extents(p.window)
        self.assertTrue(inside(window, self.screen), f"window at {window}")
        # The window starts with the focus there; no click, whose place a
        # scaled screen may report otherwise.
        harness.wait_for(lambda: p.focused() is not None and
                         p.focused().name == row_field("start", 1), "the focus in row 1")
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
