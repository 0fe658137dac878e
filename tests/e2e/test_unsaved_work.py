"""Work that is not saved is never replaced or closed without a question, and
interval entry never offers a save that cannot hold the intervals."""

import os
import unittest

import harness
from harness import row_field

NAME = "Фамилия, Имя, Отчество"
INTERVALS_LOST = "Интервалы не сохраняются в файл. Закрыть без сохранения?"


class NewAndOpenAsk(harness.ProgramTest):
    def type_a_period(self):
        p = self.program
        p.type_periods([("01.01.2000", "01.01.2001")])
        p.wait_text(row_field("calendar", 1), "01-00-00")
        harness.wait_for(lambda: p.title() == "Тарвелон*", "the unsaved-changes mark")

    def ask(self, *keys):
        self.program.key(*keys)
        box = self.program.wait_message_box()
        self.assertIn("Сохранить изменения?", box.texts)
        self.assertEqual(sorted(box.buttons), ["Не сохранять", "Отмена", "Сохранить"])
        return box

    def test_new_asks_and_cancel_keeps_the_work(self):
        p = self.program
        self.type_a_period()
        self.ask("ctrl+n").answer("Отмена")
        p.assert_no_message_box()
        self.assertEqual(p.periods(1), [("01.01.2000", "01.01.2001", "1")])
        self.assertEqual(p.title(), "Тарвелон*")

        self.ask("ctrl+n").answer("Не сохранять")
        p.wait_text(row_field("start", 1), "")
        p.key("ctrl+z")
        p.wait_text(row_field("start", 1), "01.01.2000")

    def test_open_saves_first_and_goes_on_only_when_saved(self):
        p = self.program
        self.type_a_period()
        self.ask("ctrl+o").answer("Сохранить")
        p.choose_file(os.path.join(self.home, "missing", "ivanov.pzm"))
        failure = p.wait_message_box()
        self.assertTrue(any("Сохранение не возможно" in t for t in failure.texts), failure)
        failure.answer(failure.buttons[0])
        p.assert_no_message_box()
        self.assertIsNone(p.dialog((harness.pyatspi.ROLE_DIALOG,
                                    harness.pyatspi.ROLE_FILE_CHOOSER)))
        self.assertEqual(p.title(), "Тарвелон*")

        saved = os.path.join(self.home, "ivanov.pzm")
        self.ask("ctrl+o").answer("Сохранить")
        p.choose_file(saved)
        # Saved: the open dialog follows.
        p.wait_file_dialog()
        p.key("Escape")
        with open(saved, "rb") as file:
            self.assertTrue(file.read().startswith(b'""\r\n"01.01.2000;01.01.2001'))


class IntervalEntryNeverSaves(harness.ProgramTest):
    def type_intervals(self):
        p = self.program
        p.key("ctrl+i")
        p.key("ctrl+n")
        intervals = ("05-00-00", "03-06-20", "01-11-15")
        for row, interval in enumerate(intervals, start=1):
            p.click(row_field("preferential", row))
            p.type(interval)
            p.wait_text(row_field("preferential", row), interval)
        # Latin letters: a Cyrillic key that xdotool maps for the press may be lost.
        p.fill(NAME, "Petrov")
        p.wait_text(NAME, "Petrov")

    def test_closing_with_typed_intervals_asks_to_close_without_saving(self):
        p = self.program
        self.type_intervals()
        p.key("ctrl+s")
        p.assert_no_message_box()
        self.assertIsNone(p.dialog())
        p.key("alt+F4")
        box = p.wait_message_box()
        self.assertIn(INTERVALS_LOST, box.texts)
        self.assertEqual(sorted(box.buttons), ["Закрыть", "Отмена"])
        box.answer("Отмена")
        p.assert_no_message_box()
        self.assertIsNone(p.process.poll())
        self.assertEqual(p.text(row_field("preferential", 2)), "03-06-20")
        p.quit("Закрыть")

    def test_new_with_typed_intervals_asks_and_a_name_alone_asks_nothing(self):
        p = self.program
        self.type_intervals()
        p.key("ctrl+n")
        box = p.wait_message_box()
        self.assertIn("Интервалы не сохраняются в файл. Начать новый расчет без сохранения?",
                      box.texts)
        self.assertEqual(sorted(box.buttons), ["Начать", "Отмена"])
        box.answer("Начать")
        p.wait_text(row_field("preferential", 1), "")
        p.fill(NAME, "Petrov")
        p.wait_text(NAME, "Petrov")
        p.key("alt+F4")
        harness.wait_for(lambda: p.process.poll() is not None or p.message_box(),
                         "the program to end")
        self.assertIsNone(p.message_box())


if __name__ == "__main__":
    unittest.main()
