"""A whole worksheet typed the way a clerk types it, every figure read back."""

import datetime
import unittest

import harness
from figures import days, result, result_days, russian_total
from harness import row_field, wait_for

# Thirty chronological periods with every day and month borrow case among them:
# (start, end).
PERIODS = [
    (f"{(7 * i) % 28 + 1:02}.{(5 * i) % 12 + 1:02}.{1950 + 2 * i}",
     f"{(11 * i) % 28 + 1:02}.{(7 * i + 3) % 12 + 1:02}.{1951 + 2 * i}")
    for i in range(30)
]
# Rows given a coefficient of their own after typing, one for each method:
# row -> (coefficient, preferential result worked out by hand; 394 x 1.25
# = 492.5 days rounds up).
COEFFICIENTS = {10: ("2", "01-06-16"), 20: ("1.5", "00-07-03"), 30: ("1.25", "01-04-13")}


class TypedWorksheet(harness.ProgramTest):
    def test_thirty_rows_give_every_result_and_both_totals(self):
        p = self.program
        # No clicks between rows: a complete date moves the focus on by itself.
        p.type_periods(PERIODS)
        calendar = [days(end) - days(start) for start, end in PERIODS]
        for row, length in enumerate(calendar[:29], 1):
            p.wait_text(row_field("calendar", row), result(length))
            p.wait_text(row_field("coefficient", row), "1")
        # Row 30's complete end date keeps the focus, so the row waits for it to leave.
        p.wait_focus(row_field("end", 30))
        self.assertEqual(p.text(row_field("calendar", 30)), "")
        preferential = list(calendar)
        for row, (coefficient, expected) in COEFFICIENTS.items():
            p.fill(row_field("coefficient", row), coefficient)
            preferential[row - 1] = result_days(expected)
        p.click(row_field("start", 1))
        p.wait_text(row_field("calendar", 30), result(calendar[29]))
        for row, length in enumerate(preferential, 1):
            p.wait_text(row_field("preferential", row), result(length))
        p.wait_text("Итого календарная", russian_total(sum(calendar)))
        p.wait_text("Итого льготная", russian_total(sum(preferential)))

    def test_a_typed_comma_is_a_decimal_point(self):
        p = self.program
        p.type_periods([("01.01.2000", "01.01.2002")])
        p.fill(row_field("coefficient", 1), "1,5")
        p.wait_text(row_field("coefficient", 1), "1.5")
        p.click(row_field("start", 2))
        p.wait_text(row_field("preferential", 1), "03-00-00")

    def test_current_date_from_a_typed_blank_and_from_ctrl_d(self):
        p = self.program
        # Either side of midnight will do.
        today = datetime.date.today().strftime("%d.%m.%Y"), \
            (datetime.date.today() + datetime.timedelta(days=1)).strftime("%d.%m.%Y")
        # Row 1's start date has the focus from the start: no click gives it anew.
        p.wait_focus(row_field("start", 1))
        p.type("1 ")
        p.wait_text(row_field("start", 1), today)
        p.wait_focus(row_field("end", 1))
        p.key("ctrl+d")
        p.wait_text(row_field("end", 1), today)
        p.wait_focus(row_field("start", 2))
        p.wait_text(row_field("calendar", 1), "00-00-00")

    def test_a_mistyped_date_is_marked_until_it_is_mended(self):
        p = self.program
        start = row_field("start", 1)
        p.type_periods([("31.04.2003", "01.05.2003")])
        p.wait_focus(row_field("start", 2))
        wait_for(lambda: p.control(start).description.startswith(
            "Такой даты нет в календаре: 31.04"), "the mark on the start date")
        p.control("Проверьте строку 1")
        p.wait_text(row_field("calendar", 1), "00-00-00")

        p.fill(start, "30.04.2003")
        p.wait_focus(row_field("end", 1))
        wait_for(lambda: "Такой даты" not in p.control(start).description, "the mark to go")
        wait_for(lambda: p.find("Проверьте строку 1") is None, "the panel line to go")
        p.click(row_field("start", 2))
        p.wait_text(row_field("calendar", 1), "00-00-01")


if __name__ == "__main__":
    unittest.main()
