"""Printing with no printer: the report goes to a PDF whose text is read back."""

import os
import subprocess
import unittest

import harness
from figures import FIVE, length, result, total_of, ukrainian_total
from harness import row_field


class PrintAfterLanguageSwitch(harness.ProgramTest):
    def test_report_and_window_show_the_sum_of_the_rows(self):
        p = self.program
        p.type_periods(FIVE)
        p.wait_text(row_field("calendar", 5), result(length(*FIVE[4])))
        p.menu("Настройки", "Язык", "Украинский")
        p.wait_text("Итого календарная", total_of(FIVE, ukrainian_total))
        p.wait_text("Итого льготная", total_of(FIVE, ukrainian_total))
        p.click("Друк")
        pdf = os.path.join(p.workdir, "report.pdf")
        p.choose_file(pdf)
        harness.wait_for(lambda: os.path.getsize(pdf) > 0 if os.path.exists(pdf) else False,
                         "the PDF")
        harness.wait_for(lambda: p.find("Друк") and not p.dialog(), "the print to end")
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True, check=True).stdout
        self.assertIn(result(length(*FIVE[4])), text)
        self.assertNotIn("00-00-00", text)
        total = " ".join(total_of(FIVE, ukrainian_total).split())
        self.assertIn(total, " ".join(text.split()))


if __name__ == "__main__":
    unittest.main()
