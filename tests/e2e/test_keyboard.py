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
        p.wait_text(row_field("start", 3), "")
        wait_focus(p, row_field("start", 1))


class NoteByKeyboard(harness.ProgramTest):
    def editor(self):
        return harness.wait_for(
            lambda: next((w for w in self.program.windows()
                          if w.name.startswith("Примечание, строка")), None),
            "the note editor")

    def test_note_opened_written_and_stored_with_keys_only(self):
        p = self.program
        p.click(row_field("coefficient", 2))
        p.key("Tab")
        wait_focus(p, marker(2))
        p.key("Return")
        editor = self.editor()
        self.assertEqual(editor.name, "Примечание, строка 2")
        p.type("Zavod")
        p.key("Return")
        p.type("inzhener")
        p.key("Tab")  # out of the text, onto "Ввести"
        p.key("space")
        harness.wait_for(lambda: not p._is_open(editor), "the editor to close")
        wait_focus(p, marker(2, has_text=True))

        p.key("space")
        editor = self.editor()
        text = next(n for n in harness._walk(editor)
                    if n.getRole() == harness.pyatspi.ROLE_TEXT)
        shown = text.queryText().getText(0, -1)
        self.assertEqual(shown.splitlines(), ["Zavod", "inzhener"])
        p.key("Escape")
        harness.wait_for(lambda: not p._is_open(editor), "the editor to close")
        wait_focus(p, marker(2, has_text=True))


    def test_enter_presses_the_focused_button_and_breaks_the_line_in_the_text(self):
        p = self.program
        p.click(row_field("coefficient", 3))
        p.key("Tab")
        wait_focus(p, marker(3))
        p.key("Return")
        editor = self.editor()
        p.type("Zavod")
        p.key("Return")
        p.type("inzhener")
        p.key("Tab", "Return")  # "Ввести"
        harness.wait_for(lambda: not p._is_open(editor), "Enter on the store button to close")
        wait_focus(p, marker(3, has_text=True))

        p.key("Return")
        editor = self.editor()
        p.type("lost")
        p.key("Tab", "Tab", "Return")  # the cancel button
        harness.wait_for(lambda: not p._is_open(editor), "Enter on the cancel button to close")
        wait_focus(p, marker(3, has_text=True))
        p.key("Return")
        editor = self.editor()
        text = next(n for n in harness._walk(editor)
                    if n.getRole() == harness.pyatspi.ROLE_TEXT)
        self.assertEqual(text.queryText().getText(0, -1).splitlines(), ["Zavod", "inzhener"])
        p.key("Escape")
        harness.wait_for(lambda: not p._is_open(editor), "the editor to close")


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

        p.click(row_field("Початок перiоду", 1, "рядок"))
        p.type("".join(REVERSED))
        box = p.wait_message_box()
        self.assertEqual(set(box.buttons), {"Скасувати", "Повторити", "Продовжити"})
        p.answer_boxes_until(lambda: p.text(row_field("Календарний", 1, "рядок")) != "",
                             "Продовжити")


if __name__ == "__main__":
    unittest.main()
