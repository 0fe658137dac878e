"""Printing with no printer: the report goes to a PDF whose text is read back."""

import os
import re
import unittest

import harness
from figures import FIVE, length, result, total_of, type_five, ukrainian_total
from harness import row_field


def words(text):
    return " ".join(text.split())


class PrintToPdf(harness.ProgramTest):
    def print_to_pdf(self, start_print, print_caption="Печать", proposed="Расчет стажа.pdf"):
        return self.program.print_to_pdf(start_print, print_caption, proposed)

    def test_button_prints_every_row_and_both_totals(self):
        p = self.program
        p.fill("Фамилия, Имя, Отчество", "Ivanov Ivan")
        type_five(self.program)
        text = self.print_to_pdf(lambda: p.click("Печать", harness.pyatspi.ROLE_PUSH_BUTTON),
                                 proposed="Ivanov Ivan.pdf")
        self.assertIn("Ivanov Ivan", text)
        for start, end in FIVE:
            figure = result(length(start, end))
            self.assertRegex(text, rf"{re.escape(start)}\s+{re.escape(end)}\s+1\s+{figure}\s+{figure}")
        self.assertIn(words("Календарная -   " + total_of(FIVE)), words(text))
        self.assertIn(words("Льготная        -   " + total_of(FIVE)), words(text))

    def test_after_a_language_switch_the_totals_are_the_sum_of_the_rows(self):
        p = self.program
        type_five(self.program)
        p.menu("Настройки", "Язык", "Украинский")
        # The menu takes no focus from the rows, so nothing else refreshes the totals.
        text = self.print_to_pdf(lambda: p.menu("Друк"), "Друк", "Розрахунок стажу.pdf")
        self.assertNotIn("00-00-00", text)
        self.assertIn(words("Календарна -   " + total_of(FIVE, ukrainian_total)), words(text))
        self.assertIn(words("Пiльгова        -   " + total_of(FIVE, ukrainian_total)),
                      words(text))
        p.wait_text("Всього календарна", total_of(FIVE, ukrainian_total))
        p.wait_text("Всього пільгова", total_of(FIVE, ukrainian_total))

    def test_cancelling_the_preview_prints_nothing(self):
        p = self.program
        type_five(self.program)
        p.leave_preview(p.preview(lambda: p.menu("Печать")), "Отмена")
        p.assert_no_message_box()
        self.assertIsNone(p.dialog())
        self.assertEqual(os.listdir(p.workdir), [])


if __name__ == "__main__":
    unittest.main()
