"""What a screen reader and a keyboard user find in the running window, read
through the accessibility bus: totals a key cannot change, rows that describe
their results and overlaps, the note marker as a button, named windows that
the keyboard reaches and closes, the print preview's page told in words."""

import re
import unittest

import harness
from figures import FIVE, REVERSED, total_of, type_five
from harness import row_field


def words(text):
    return " ".join(text.split())


# A Latin letter touching a Cyrillic one: a speech synthesizer reads it as English.
MIXED_LETTERS = re.compile(r"[A-Za-z](?=[\u0400-\u04ff])|(?<=[\u0400-\u04ff])[A-Za-z]")


def action_names(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


class Totals(harness.ProgramTest):
    def test_a_key_typed_into_a_total_changes_nothing_and_the_report_prints_the_sums(self):
        p = self.program
        type_five(p)
        for name in ("Итого календарная", "Итого льготная"):
            p.wait_text(name, total_of(FIVE))
            p.click(name)
            p.key("End")
            p.type("9 ")
            # Keys arrive in order: once Tab has moved the focus, the typing was read.
            p.key("Tab")
            harness.wait_for(lambda: not p.has_focus(name), f"Tab out of {name!r}")
            self.assertEqual(p.text(name), total_of(FIVE))
            # Read whole, not only the first wrapped line.
            self.assertEqual(p.control(name).description, words(total_of(FIVE)))
        text = p.print_to_pdf(lambda: p.click("Печать", harness.pyatspi.ROLE_PUSH_BUTTON))
        self.assertIn(words("Календарная -   " + total_of(FIVE)), words(text))
        self.assertIn(words("Льготная        -   " + total_of(FIVE)), words(text))


class Rows(harness.ProgramTest):
    def test_each_row_describes_its_results_and_the_rows_it_overlaps(self):
        p = self.program
        p.type_periods([("01.01.2000", "01.07.2000")])
        p.wait_text(row_field("calendar", 1), "00-06-00")
        start = p.control(row_field("start", 1))
        harness.wait_for(lambda: start.description == "Календарный 00-06-00, Льготный 00-06-00",
                         "row 1 to describe its results")
        p.type("01.03.2000" "01.05.2000")
        p.wait_text(row_field("calendar", 2), "00-02-00")
        harness.wait_for(lambda: p.control(row_field("coefficient", 1)).description ==
                         "Календарный 00-06-00, Льготный 00-06-00. "
                         "Период пересекается со строкой 2", "row 1 to name its overlap")
        self.assertIn("Период пересекается со строкой 1",
                      p.control(row_field("end", 2)).description)

    def test_the_period_box_names_its_row_to_a_screen_reader(self):
        p = self.program
        p.type_periods([FIVE[0], REVERSED])
        box = p.wait_message_box()
        self.assertEqual(box.accessible.description, "Неверно введен период в строке 2")
        p.answer_boxes_until(lambda: p.text(row_field("calendar", 2)) != "", "Продолжить")

    def test_the_note_marker_is_a_button_a_screen_reader_can_press(self):
        p = self.program
        marker = p.control(row_field("note", 1) + ", нет текста",
                           harness.pyatspi.ROLE_PUSH_BUTTON)
        self.assertIn("Press", action_names(marker))
        marker.queryAction().doAction(action_names(marker).index("Press"))
        editor = harness.wait_for(lambda: p.dialog((harness.pyatspi.ROLE_DIALOG,)),
                                  "the note editor")
        self.assertEqual(editor.name, "Примечание, строка 1")
        p.key("Escape")
        harness.wait_for(lambda: not p._is_open(editor), "the note editor to close")


class MenuNames(harness.ProgramTest):
    def test_ukrainian_menu_items_are_named_in_cyrillic_letters(self):
        p = self.program
        p.menu("Настройки", "Язык", "Украинский")
        p.control("Друк", harness.pyatspi.ROLE_PUSH_BUTTON)
        bar = p.control("Файл", harness.pyatspi.ROLE_MENU_ITEM).parent
        names = [n.name for n in harness._walk(bar) if n.getRole() in harness._menu_roles()]
        self.assertIn("Вих\u0456д", names)
        self.assertIn("\u0421илов\u0456 структури", names)
        self.assertIn("Завантажити дан\u0456", names)
        self.assertEqual([n for n in names if MIXED_LETTERS.search(n)], [])


class Windows(harness.ProgramTest):
    def test_about_is_named_its_links_take_tab_and_escape_closes_it(self):
        p = self.program
        p.key("ctrl+h")
        about = harness.wait_for(lambda: p.dialog((harness.pyatspi.ROLE_DIALOG,)), "About")
        self.assertEqual(about.name, "Расчет стажа работы")
        harness.wait_for(lambda: about.getState().contains(harness.pyatspi.STATE_ACTIVE),
                         "About to become active")
        p.key("Tab")
        link = harness.wait_for(lambda: p.focused(about), "the focus on a link")
        self.assertEqual(link.getRole(), harness.pyatspi.ROLE_LINK)
        self.assertIn("Press", action_names(link))
        p.key("Escape")
        harness.wait_for(lambda: not p._is_open(about), "About to close")

    def test_help_is_a_named_window_with_a_named_text_that_escape_closes(self):
        p = self.program
        p.key("F1")
        help_window = harness.wait_for(
            lambda: next((w for w in p.windows() if w.name == "Помощь"), None), "help")
        self.assertEqual(help_window.getRole(), harness.pyatspi.ROLE_FRAME)
        text = harness.wait_for(
            lambda: next((n for n in harness._walk(help_window) if n.name == "Текст помощи"),
                         None), "the help text's name")
        self.assertIn(text.getRole(), (harness.pyatspi.ROLE_TEXT, harness.pyatspi.ROLE_ENTRY))
        harness.wait_for(lambda: help_window.getState().contains(harness.pyatspi.STATE_ACTIVE),
                         "help to become active")
        p.key("Escape")
        harness.wait_for(lambda: not p._is_open(help_window), "help to close")

    def test_the_preview_tells_what_its_page_holds(self):
        p = self.program
        p.fill("Фамилия, Имя, Отчество", "Ivanov Ivan")
        type_five(p)
        preview = p.preview(lambda: p.click("Печать", harness.pyatspi.ROLE_PUSH_BUTTON))
        self.assertEqual(preview.name, "Печать")
        page = harness.wait_for(lambda: p.focused(preview), "the focus in the preview")
        self.assertEqual(page.name, "Печать")
        self.assertEqual(page.description,
                         f"Ivanov Ivan, периодов: 5, Итого календарная {words(total_of(FIVE))}, "
                         f"Итого льготная {words(total_of(FIVE))}")
        p.leave_preview(preview, "Отмена")

    def test_f10_opens_the_menu_bar(self):
        p = self.program
        p.key("F10")
        item = p.control("Новый расчет", harness.pyatspi.ROLE_MENU_ITEM)
        p.key("Escape")
        harness.wait_for(lambda: not harness._showing(item), "the menu to close")


if __name__ == "__main__":
    unittest.main()
