"""Menus opened by mouse and by access key: options and the interface language."""

import unittest

import harness
from figures import REVERSED
from harness import row_field


class MenuByAccessKey(harness.ProgramTest):
    def test_alt_letter_on_a_reversed_row_shows_no_box(self):
        p = self.program
        p.type_periods([REVERSED])
        p.answer_boxes_until(lambda: p.text(row_field("calendar", 1)) == "-1-00-00")
        p.click(row_field("start", 1))
        p.assert_no_message_box()
        p.key("alt+Cyrillic_ef")
        opened = harness.wait_for(lambda: p.message_box() or p.menu_item("Новый расчет"),
                                  "the file menu or a box")
        self.assertNotIsInstance(opened, harness.MessageBox)
        p.key("Escape")
        harness.wait_for(lambda: p.menu_item("Новый расчет") is None, "the menu to close")
        p.assert_no_message_box()


if __name__ == "__main__":
    unittest.main()
