"""Results that no longer follow the options are shown as such and never
printed unnoticed."""

import unittest

import harness
from harness import row_field

STALE = "Результаты не пересчитаны после смены настроек"
DAYOUT = "День увольнения считать рабочим днем"


class StaleResults(harness.ProgramTest):
    def stale_line(self):
        return self.program.find(STALE)

    def test_a_switched_option_marks_the_results_until_the_pass(self):
        p = self.program
        p.type_periods([("01.01.2000", "01.01.2001")])
        p.wait_text(row_field("calendar", 1), "01-00-00")
        self.assertIsNone(self.stale_line())
        p.menu("Настройки", "Опции", DAYOUT)
        harness.wait_for(self.stale_line, "the stale-results line")
        self.assertEqual(p.text(row_field("calendar", 1)), "01-00-00")
        # Back where it was, with nothing calculated in between: in line again.
        p.menu("Настройки", "Опции", DAYOUT)
        harness.wait_for(lambda: self.stale_line() is None, "the line to go")
        p.menu("Настройки", "Опции", DAYOUT)
        harness.wait_for(self.stale_line, "the stale-results line")

        p.menu("Печать")
        box = p.wait_message_box()
        self.assertIn("Пересчитать перед печатью?", box.texts)
        self.assertEqual(sorted(box.buttons), ["Да", "Нет", "Отмена"])
        box.answer("Отмена")
        p.assert_no_message_box()
        self.assertIsNone(p.dialog())
        self.assertEqual(p.text(row_field("calendar", 1)), "01-00-00")

        p.menu("Печать")
        box = p.wait_message_box()
        preview = p.preview(lambda: box.answer("Да"))
        self.assertEqual(p.text(row_field("calendar", 1)), "01-00-01")
        self.assertIsNone(self.stale_line())
        p.leave_preview(preview, "Отмена")

    def test_no_prints_what_is_shown(self):
        p = self.program
        p.type_periods([("01.01.2000", "01.01.2001")])
        p.wait_text(row_field("calendar", 1), "01-00-00")
        p.menu("Настройки", "Опции", DAYOUT)
        harness.wait_for(self.stale_line, "the stale-results line")
        p.click("Печать", harness.pyatspi.ROLE_PUSH_BUTTON)
        box = p.wait_message_box()
        preview = p.preview(lambda: box.answer("Нет"))
        self.assertEqual(p.text(row_field("calendar", 1)), "01-00-00")
        self.assertIsNotNone(self.stale_line())
        p.leave_preview(preview, "Отмена")


if __name__ == "__main__":
    unittest.main()
