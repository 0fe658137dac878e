"""Where the controls stand in the composition and in both layouts: no field,
button or note marker overlaps another control in view, and every button lies
in the window. The headings keep their places among themselves (in the
compact layout they touch)."""

import unittest

import harness
from harness import row_field

HEADINGS = {"Начало периода", "Конец периода", "Коэфф.", "Итог (лет, месяцев, дней)",
            "Нач. периода", "Кон. периода"}


def extents(node):
    return tuple(node.queryComponent().getExtents(harness.pyatspi.DESKTOP_COORDS))


def intersect(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


class ControlPlaces(harness.ProgramTest):
    def controls(self):
        """(name, kind, extents) of every control in view; kind is "heading",
        "label" or "control" (a field, button or note marker)."""
        roles = harness.pyatspi
        found = []
        for node in harness._walk(self.program.window):
            role = node.getRole()
            if not harness._showing(node):
                continue
            if role in (roles.ROLE_TEXT, roles.ROLE_ENTRY, roles.ROLE_PUSH_BUTTON):
                kind = "control"
            elif role == roles.ROLE_LABEL:
                kind = ("control" if node.name.startswith("Примечание, строка") else
                        "heading" if node.name in HEADINGS else "label")
            else:
                continue
            found.append((node.name, kind, extents(node), role))
        return found

    def assert_in_place(self, arrangement):
        controls = self.controls()
        window = extents(self.program.window)
        overlaps = [(a[0], a[2], b[0], b[2]) for i, a in enumerate(controls)
                    for b in controls[i + 1:]
                    if "control" in (a[1], b[1]) and intersect(a[2], b[2])]
        self.assertEqual(overlaps, [], arrangement)
        for name, _, (x, y, width, height), role in controls:
            if role == harness.pyatspi.ROLE_PUSH_BUTTON:
                self.assertTrue(window[0] <= x and x + width <= window[0] + window[2],
                                f"{arrangement}: {name!r} at {(x, y, width, height)} beside "
                                f"the window at {window}")

    def test_no_control_overlaps_another_in_the_composition_and_both_layouts(self):
        p = self.program
        # Two overlapping periods: the totals and the overlap warning show too.
        p.type_periods([("01.01.2000", "01.07.2001"), ("01.01.2001", "01.07.2002")])
        p.wait_text(row_field("calendar", 2), "01-06-00")
        harness.wait_for(lambda: p.find("Есть пересекающиеся периоды") is not None,
                         "the overlap warning")
        self.assert_in_place("the composition")
        for item in ("640*480", "Другое"):
            before = extents(p.window)
            p.menu("Настройки", "Опции", "Разрешение монитора", item)
            harness.wait_for(lambda: extents(p.window)[2] != before[2], f"the layout {item}")
            self.assert_in_place(item)


if __name__ == "__main__":
    unittest.main()
