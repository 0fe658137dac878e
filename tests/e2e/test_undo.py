"""Undo and redo as a clerk uses them: one field's edit per step."""

import unittest

import harness
from harness import row_field

NAME = "Фамилия, Имя, Отчество"


class UndoByField(harness.ProgramTest):
    def test_each_ctrl_z_takes_back_one_typed_field(self):
        p = self.program
        p.key("ctrl+n")
        p.type_periods([("01.09.2005", "31.08.2010"), ("01.09.2010", "15.06.2015")])
        p.wait_text(row_field("calendar", 2), "04-09-14")
        p.wait_focus(row_field("start", 3))
        self.assertTrue(p.enabled("Правка", "Отменить"))

        p.key("ctrl+z")
        p.wait_text(row_field("end", 2), "")
        self.assertEqual(p.text(row_field("start", 2)), "01.09.2010")
        self.assertEqual(p.text(row_field("calendar", 2)), "")
        self.assertEqual(p.periods(1), [("01.09.2005", "31.08.2010", "1")])
        p.key("ctrl+z")
        p.wait_text(row_field("start", 2), "")
        self.assertEqual(p.text(row_field("calendar", 1)), "05-00-00")

        p.key("ctrl+y")
        p.wait_text(row_field("start", 2), "01.09.2010")
        p.key("ctrl+shift+z")
        p.wait_text(row_field("end", 2), "15.06.2015")
        p.wait_text(row_field("calendar", 2), "04-09-14")

    def test_undo_after_an_undone_insert_takes_back_the_note_alone(self):
        p = self.program
        p.type_periods([("01.01.2000", "01.07.2000"), ("01.09.2000", "01.01.2002"),
                        ("01.02.2002", "01.03.2004")])
        p.wait_text(row_field("calendar", 3), "02-01-00")
        p.fill(NAME, "Petrov")
        p.click("Примечание, строка 2, нет текста")
        editor = harness.wait_for(
            lambda: next((w for w in p.windows() if w.name == "Примечание, строка 2"), None),
            "the note editor")
        p.type("Zavod")
        p.key("Tab", "space")  # onto "Ввести"
        harness.wait_for(lambda: not p._is_open(editor), "the editor to close")
        p.control("Примечание, строка 2, есть текст")
        p.click(row_field("start", 2))
        p.menu("Правка", "Добавить")
        p.wait_text(row_field("start", 2), "")

        p.key("ctrl+z")
        p.wait_text(row_field("start", 2), "01.09.2000")
        p.key("ctrl+z")
        p.control("Примечание, строка 2, нет текста")
        self.assertEqual(p.text(NAME), "Petrov")
        self.assertEqual(p.periods(3)[2], ("01.02.2002", "01.03.2004", "1"))
        self.assertTrue(p.enabled("Правка", "Повторить"))
        p.key("ctrl+y")
        p.control("Примечание, строка 2, есть текст")
        self.assertEqual(p.text(NAME), "Petrov")


if __name__ == "__main__":
    unittest.main()
