"""Insert, Delete and New through the menu and the buttons, with their boxes answered."""

import unittest

import harness
from figures import (EMPTY, FIVE, PERIOD_BOX, REVERSED, filled, length, result, total_of,
                     type_five)
from harness import row_field


class RowCommandTest(harness.ProgramTest):
    def run_command(self, row, command, expected):
        """Puts the focus in row's start date, runs the Правка command, answers its
        boxes until rows 1..len(expected) read expected; returns the boxes' texts."""
        p = self.program
        p.click_answering(row_field("start", row))
        p.menu("Правка", command)
        seen = []

        def done():
            seen[:] = p.periods(len(expected))
            return seen == expected

        try:
            boxes = p.answer_boxes_until(done)
        except AssertionError as error:
            raise AssertionError(f"{error}; rows read {seen}") from None
        return [text for box in boxes for text in box.texts]

    def type_with_reversed(self, before, after):
        """Types before, a reversed period, then after, answering the boxes of the reversed row."""
        p = self.program
        p.type_periods(before)
        p.type_periods([REVERSED], len(before) + 1)
        p.answer_boxes_until(lambda: p.text(row_field("calendar", len(before) + 1)) == "-1-00-00")
        p.type_periods(after, len(before) + 2)
        p.wait_text(row_field("calendar", len(before) + len(after) + 1),
                    result(length(*after[-1])))


class DeleteAmongValidPeriods(RowCommandTest):
    def test_no_period_box_and_totals_drop_by_the_deleted_row(self):
        p = self.program
        type_five(p)
        kept = FIVE[:2] + FIVE[3:]
        self.assertEqual(self.run_command(3, "Удалить", filled(kept) + [EMPTY]), [])
        p.wait_text("Итого календарная", total_of(kept))
        p.wait_text("Итого льготная", total_of(kept))
        for row, period in enumerate(kept, 1):
            p.wait_text(row_field("calendar", row), result(length(*period)))
        self.assertEqual(p.text(row_field("calendar", 5)), "")
        p.assert_no_message_box()

    def test_a_moved_row_that_is_reversed_shows_its_boxes_as_typed(self):
        self.type_with_reversed(FIVE[:3], FIVE[3:])
        p = self.program
        rows = filled(FIVE[:2]) + [REVERSED + ("1",)] + filled(FIVE[3:]) + [EMPTY]
        # Typing the reversed row with its coefficient in place shows two boxes: the
        # calendar step and the integer method.
        self.assertEqual(self.run_command(3, "Удалить", rows), [PERIOD_BOX] * 2)
        p.wait_text(row_field("calendar", 3), "-1-00-00")
        p.assert_no_message_box()


class DeleteAfterBoxes(RowCommandTest):
    def test_delete_acts_on_the_row_clicked_last(self):
        # A reversed row among the moved ones brings up boxes while the command
        # moves the focus.
        before, after = FIVE[:3], FIVE[3:]
        self.type_with_reversed(before, after)
        sheet = before + [REVERSED] + after
        with_blank = filled(sheet[:2]) + [EMPTY] + filled(sheet[2:])
        self.run_command(3, "Добавить", with_blank)
        self.run_command(3, "Удалить", filled(sheet) + [EMPTY])
        # Row 3 goes and the reversed row 4 moves up into its place.
        self.run_command(3, "Удалить", filled(sheet[:2] + sheet[3:]) + [EMPTY, EMPTY])
        self.assertEqual(self.program.text(row_field("calendar", 3)), "-1-00-00")


class CaretAfterCommands(RowCommandTest):
    EIGHT = FIVE + [("01.03.2010", "31.12.2010"), ("10.01.2011", "30.06.2012"),
                    ("01.07.2012", "01.07.2014")]

    def assert_caret_stays_through_undo_and_redo(self, row, before, after):
        p = self.program
        p.wait_focus(row_field("start", row))
        for keys, rows in (("ctrl+z", before), ("ctrl+shift+z", after)):
            p.key(keys)
            p.answer_boxes_until(lambda: p.periods(len(rows)) == rows)
            p.wait_focus(row_field("start", row))

    def test_insert_and_delete_leave_the_caret_in_the_start_date_of_their_row(self):
        p = self.program
        p.type_periods(self.EIGHT)
        p.wait_text(row_field("calendar", 8), result(length(*self.EIGHT[7])))
        eight = filled(self.EIGHT)
        with_blank = eight[:5] + [EMPTY] + eight[5:]
        self.run_command(6, "Добавить", with_blank)
        self.assert_caret_stays_through_undo_and_redo(6, eight, with_blank)
        without_seventh = with_blank[:6] + with_blank[7:] + [EMPTY]
        self.run_command(7, "Удалить", without_seventh)
        self.assert_caret_stays_through_undo_and_redo(7, with_blank, without_seventh)
        p.fill(row_field("start", 30), "01.01.2020")
        self.run_command(30, "Удалить", without_seventh)
        harness.wait_for(lambda: p.text(row_field("start", 30)) == "", "row 30 emptied")
        p.wait_focus(row_field("start", 30))


class CommandsByMenuAndButton(RowCommandTest):
    def run_button(self, row, button, expected):
        p = self.program
        p.click_answering(row_field("start", row))
        p.click(button)
        p.answer_boxes_until(lambda: p.periods(len(expected)) == expected)

    def test_insert_moves_rows_down_and_keeps_the_totals(self):
        p = self.program
        type_five(self.program)
        shifted = filled(FIVE[:1]) + [EMPTY] + filled(FIVE[1:])
        self.run_button(2, "Вставить строку", shifted)
        p.wait_text(row_field("calendar", 6), result(length(*FIVE[4])))
        self.assertEqual(p.text(row_field("calendar", 2)), "")
        p.wait_text("Итого календарная", total_of(FIVE))
        self.assertEqual(self.run_command(2, "Удалить", filled(FIVE) + [EMPTY]), [])
        p.wait_text("Итого льготная", total_of(FIVE))

    def test_delete_button_drops_the_row_from_the_totals(self):
        p = self.program
        type_five(self.program)
        self.run_button(1, "Удалить строку", filled(FIVE[1:]) + [EMPTY])
        p.wait_text("Итого календарная", total_of(FIVE[1:]))
        self.assertEqual(self.run_command(1, "Добавить", [EMPTY] + filled(FIVE[1:])), [])
        p.wait_text("Итого льготная", total_of(FIVE[1:]))

    def test_new_worksheet_by_menu_and_by_shortcut_empties_everything(self):
        p = self.program
        for start_new in (lambda: p.menu("Файл", "Новый расчет"), lambda: p.key("ctrl+n")):
            type_five(self.program)
            p.fill("Фамилия, Имя, Отчество", "Ivanov")
            p.wait_text("Итого календарная", total_of(FIVE))
            p.click(row_field("start", 1))
            start_new()
            p.wait_message_box().answer("Не сохранять")
            harness.wait_for(lambda: p.periods(6) == [EMPTY] * 6, "every row emptied")
            harness.wait_for(lambda: p.find("Итого календарная") is None, "the totals hidden")
            self.assertEqual(p.text("Фамилия, Имя, Отчество"), "")
            self.assertEqual(p.text(row_field("calendar", 1)), "")
            self.assertEqual(p.title(), "Тарвелон")
            p.click(row_field("start", 1))


if __name__ == "__main__":
    unittest.main()
