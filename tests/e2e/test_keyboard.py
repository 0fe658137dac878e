"""The real window on the office screen (1024x768): it fits, and the keyboard
path works: Tab order, notes, Qt's texts in the interface language on a
machine whose locale is C."""

import datetime
import unittest

import harness
from figures import REVERSED
from harness import row_field

NAME = "Фамилия, Имя, Отчество"


def marker(row, has_text=False):
    return f"Примечание, строка {row}, " + ("есть текст" if has_text else "нет текста")


def wait_focus(program, name):
    seen = []

    def there():
        seen[:] = [getattr(program.focused(), "name", None)]
        return seen[0] == name

    try:
        harness.wait_for(there, f"the focus on {name!r}")
    except AssertionError as error:
        raise AssertionError(f"{error}; it is on {seen[0] if seen else None!r}") from None


class OfficeScreen(harness.ProgramTest):
    def test_window_fits_the_screen(self):
        x, y, width, height = self.program.window.queryComponent().getExtents(
            harness.pyatspi.DESKTOP_COORDS)
        self.assertTrue(0 <= x and 0 <= y and x + width <= 1024 and y + height <= 768,
                        (x, y, width, height))


class TabOrder(harness.ProgramTest):
    def test_tab_walks_a_whole_row_and_shift_tab_goes_back(self):
        p = self.program
        p.click(row_field("start", 1))
        walk = [row_field("end", 1), row_field("coefficient", 1), marker(1),
                row_field("start", 2), row_field("end", 2)]
        for name in walk:
            p.key("Tab")
            wait_focus(p, name)
        for name in reversed(walk[:-1]):
            p.key("shift+Tab")
            wait_focus(p, name)
        p.key("shift+Tab")
        wait_focus(p, row_field("start", 1))

    def test_tab_leaves_the_name_and_ctrl_tab_types_a_tab(self):
        p = self.program
        p.fill(NAME, "Ivanov")
        p.key("ctrl+Tab")
        p.type("Ivan")
        p.key("Tab")
        harness.wait_for(lambda: getattr(p.focused(), "name", None) not in (NAME, None),
                         "the focus to leave the name")
        self.assertEqual(p.text(NAME), "Ivanov\tIvan")
        p.key("shift+Tab")
        wait_focus(p, NAME)
        p.key("shift+Tab")
        wait_focus(p, marker(30))
        self.assertEqual(p.text(NAME), "Ivanov\tIvan")

    def test_new_worksheet_puts_the_focus_into_the_first_row(self):
        p = self.program
        p.type_periods([("01.01.2000", "01.07.2000")], first_row=3)
        wait_focus(p, row_field("start", 4))
        p.key("ctrl+n")
        p.wait_message_box().answer("Не сохранять")
        p.wait_text(row_field("start", 3), "")
        wait_focus(p, row_field("start", 1))


class NoteByKeyboard(harness.ProgramTest):
    def editor(self):
        return harness.wait_for(
            lambda: next((w for w in self.program.windows()
                          if w.name.startswith("Примечание, строка")), None),
            "the note editor")

    def open_from_the_coefficient(self, row):
        """Tabs from row's coefficient to its note marker and opens the editor with Enter."""
        p = self.program
        p.click(row_field("coefficient", row))
        p.key("Tab")
        wait_focus(p, marker(row))
        p.key("Return")
        return self.editor()

    def type_two_lines(self):
        self.program.type("Zavod")
        self.program.key("Return")
        self.program.type("inzhener")

    def shown_lines(self, editor):
        text = next(n for n in harness._walk(editor)
                    if n.getRole() == harness.pyatspi.ROLE_TEXT)
        return text.queryText().getText(0, -1).splitlines()

    def close(self, editor, keys, what, row):
        self.program.key(*keys)
        harness.wait_for(lambda: not self.program._is_open(editor), what)
        wait_focus(self.program, marker(row, has_text=True))

    def test_note_opened_written_and_stored_with_keys_only(self):
        p = self.program
        editor = self.open_from_the_coefficient(2)
        self.assertEqual(editor.name, "Примечание, строка 2")
        self.type_two_lines()
        # Out of the text, onto "Ввести".
        self.close(editor, ("Tab", "space"), "the editor to close", 2)

        p.key("space")
        editor = self.editor()
        self.assertEqual(self.shown_lines(editor), ["Zavod", "inzhener"])
        self.close(editor, ("Escape",), "the editor to close", 2)

    def test_enter_presses_the_focused_button_and_breaks_the_line_in_the_text(self):
        p = self.program
        editor = self.open_from_the_coefficient(3)
        self.type_two_lines()
        self.close(editor, ("Tab", "Return"), "Enter on the store button to close", 3)

        p.key("Return")
        editor = self.editor()
        p.type("lost")
        self.close(editor, ("Tab", "Tab", "Return"), "Enter on the cancel button to close", 3)
        p.key("Return")
        editor = self.editor()
        self.assertEqual(self.shown_lines(editor), ["Zavod", "inzhener"])
        self.close(editor, ("Escape",), "the editor to close", 3)


class QtTextsInUkrainian(harness.ProgramTest):
    program_env = {"LANG": "C", "LC_ALL": "C"}

    def cells(self, window):
        return [n.name for n in harness._walk(window)
                if n.getRole() == harness.pyatspi.ROLE_TABLE_CELL and n.name]

    def test_the_file_dialog_writes_dates_as_the_chosen_language_does(self):
        p = self.program
        # Day and month as both languages write them; the year is short in Ukrainian.
        today = datetime.date.today().strftime("%d.%m.")
        for language, caption in (("Русский", "Тарвелон"), ("Украинский", "Тарвелин")):
            if language == "Украинский":
                p.menu("Настройки", "Язык", language)
                harness.wait_for(lambda: p.title() == caption, f"the caption {caption!r}")
            p.key("ctrl+o")
            dialog = p.wait_file_dialog()
            cells = harness.wait_for(lambda: [c for c in self.cells(dialog) if "2" in c],
                                     "the dialog's dates")
            self.assertTrue(any(today in cell for cell in cells), f"{language}: {cells}")
            p.key("Escape")
            harness.wait_for(lambda: not p._is_open(dialog), "the file dialog to close")

    def buttons(self, window):
        return {n.name for n in harness._walk(window)
                if n.getRole() == harness.pyatspi.ROLE_PUSH_BUTTON}

    def test_buttons_of_qts_own_dialogs_follow_the_switch_to_ukrainian(self):
        p = self.program
        p.menu("Настройки", "Язык", "Украинский")
        harness.wait_for(lambda: p.title() == "Тарвелин", "the Ukrainian caption")

        p.key("ctrl+o")
        dialog = p.wait_file_dialog()
        buttons = harness.wait_for(lambda: self.buttons(dialog), "the file dialog's buttons")
        self.assertIn("Скасувати", buttons)
        self.assertTrue(any(b.replace("&", "") == "Відкрити" for b in buttons), buttons)
        p.key("Escape")
        harness.wait_for(lambda: not p._is_open(dialog), "the file dialog to close")

        p.click(row_field("Початок періоду", 1, "рядок"))
        p.type("".join(REVERSED))
        box = p.wait_message_box()
        self.assertEqual(set(box.buttons), {"Скасувати", "Повторити", "Продовжити"})
        p.answer_boxes_until(lambda: p.text(row_field("Календарний", 1, "рядок")) != "",
                             "Продовжити")


if __name__ == "__main__":
    unittest.main()
