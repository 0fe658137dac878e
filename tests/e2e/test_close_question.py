"""Closing the window with unsaved changes: the question and its three answers."""

import os
import unittest

import harness
from harness import row_field


class CloseQuestion(harness.ProgramTest):
    def type_a_period(self):
        p = self.program
        p.type_periods([("01.01.2000", "01.01.2001")])
        p.wait_text(row_field("calendar", 1), "01-00-00")
        harness.wait_for(lambda: p.title() == "Тарвелон*", "the unsaved-changes mark")

    def ask(self, close_keys=("alt+F4",)):
        self.program.key(*close_keys)
        box = self.program.wait_message_box()
        self.assertIn("Сохранить изменения?", box.texts)
        self.assertEqual(sorted(box.buttons), ["Не сохранять", "Отмена", "Сохранить"])
        return box

    def wait_ended(self):
        harness.wait_for(lambda: self.program.process.poll() is not None, "the program to end")
        with open(self.settings_file, encoding="utf-8") as settings:
            self.assertIn("XPol", settings.read())

    def test_cancel_keeps_the_window_and_its_work(self):
        self.type_a_period()
        self.ask().answer("Отмена")
        self.program.assert_no_message_box()
        self.assertIsNone(self.program.process.poll())
        self.assertEqual(self.program.text(row_field("start", 1)), "01.01.2000")
        self.assertFalse(os.path.exists(self.settings_file) and
                         "XPol" in open(self.settings_file, encoding="utf-8").read())

    def test_discard_closes_from_the_exit_item(self):
        self.type_a_period()
        # "&Выход" acts directly from the menu bar.
        box = self.program.key_until(["alt+Cyrillic_ve"], self.program.message_box,
                                     "a message box")
        self.assertIn("Сохранить изменения?", box.texts)
        box.answer("Не сохранять")
        self.wait_ended()

    def test_a_failing_save_keeps_the_window(self):
        self.type_a_period()
        self.ask().answer("Сохранить")
        self.program.choose_file(os.path.join(self.home, "missing", "ivanov.pzm"))
        failure = self.program.wait_message_box()
        self.assertTrue(any("Сохранение не возможно" in t for t in failure.texts), failure)
        failure.answer(failure.buttons[0])
        self.program.assert_no_message_box()
        self.assertIsNone(self.program.process.poll())
        self.assertEqual(self.program.title(), "Тарвелон*")

    def test_a_working_save_closes(self):
        self.type_a_period()
        self.ask().answer("Сохранить")
        path = os.path.join(self.home, "ivanov.pzm")
        self.program.choose_file(path)
        self.wait_ended()
        with open(path, "rb") as saved:
            self.assertTrue(saved.read().startswith(b'""\r\n"01.01.2000;01.01.2001'))


if __name__ == "__main__":
    unittest.main()
