"""Menus opened by mouse and by access key: options and the interface language."""

import unittest

import harness
from figures import REVERSED, russian_total
from harness import row_field


class MenuByAccessKey(harness.ProgramTest):
    def test_alt_letter_on_a_reversed_row_shows_no_box(self):
        p = self.program
        p.type_periods([REVERSED])
        p.answer_boxes_until(lambda: p.text(row_field("calendar", 1)) == "-1-00-00")
        p.click(row_field("start", 1))
        p.assert_no_message_box()
        opened = p.key_until(["alt+Cyrillic_ef"],
                             lambda: p.message_box() or p.menu_item("Новый расчет"),
                             "the file menu or a box")
        self.assertNotIsInstance(opened, harness.MessageBox)
        p.key("Escape")
        harness.wait_for(lambda: p.menu_item("Новый расчет") is None, "the menu to close")
        p.assert_no_message_box()


class OptionsAndLanguage(harness.ProgramTest):
    def restart(self):
        self.program.quit()
        self.program = self.start_program()
        return self.program

    def test_dayout_counts_after_recalculation_and_is_kept(self):
        p = self.program
        p.type_periods([("01.01.2000", "01.01.2001")])
        p.wait_text(row_field("calendar", 1), "01-00-00")
        option = ("Настройки", "Опции", "День увольнения считать рабочим днем")
        self.assertFalse(p.checked(*option))
        p.menu(*option)
        self.assertTrue(p.checked(*option))
        # The option alone recalculates nothing; the recalculation command does.
        self.assertEqual(p.text(row_field("calendar", 1)), "01-00-00")
        p.menu("Файл", "Выполнить расчет")
        p.wait_text(row_field("calendar", 1), "01-00-01")
        p.wait_text("Итого календарная", russian_total(361))
        self.assertTrue(self.restart().checked(*option))

    def test_force_structures_count_study_in_the_calendar_total(self):
        p = self.program
        p.type_periods([("01.01.2000", "01.01.2002")])
        p.fill(row_field("coefficient", 1), "0.5")
        p.click(row_field("start", 2))
        p.wait_text(row_field("preferential", 1), "01-00-00")
        self.assertEqual(p.text(row_field("calendar", 1)), "02-00-00")
        enterprise = ("Настройки", "Опции", "Тип предприятия")
        p.menu(*enterprise, "Силовые структуры")
        harness.wait_for(lambda: p.checked(*enterprise, "Силовые структуры"), "the check mark")
        self.assertFalse(p.checked(*enterprise, "Гражданское учреждение"))
        p.menu("Файл", "Выполнить расчет")
        p.wait_text(row_field("calendar", 1), "01-00-00")
        p.wait_text("Итого календарная", russian_total(360))
        p.menu(*enterprise, "Гражданское учреждение")
        # The typed worksheet is unsaved: the caption carries the mark.
        harness.wait_for(lambda: p.title() == "Расчет стажа работы*", "the civil caption")
        p.menu("Файл", "Выполнить расчет")
        p.wait_text(row_field("calendar", 1), "02-00-00")
        p.wait_text("Итого календарная", russian_total(720))

    def test_ukrainian_renames_the_window_and_stays_after_a_restart(self):
        p = self.program
        p.menu("Настройки", "Язык", "Украинский")
        p.control(row_field("Початок періоду", 1, "рядок"))
        p.control("Друк", harness.pyatspi.ROLE_PUSH_BUTTON)
        p.control("Виправлення", harness.pyatspi.ROLE_MENU_ITEM)
        self.assertTrue(p.checked("Настройки", "Язык", "Украинский"))
        self.assertFalse(p.checked("Настройки", "Язык", "Русский"))
        p = self.restart()
        p.control("Вставити рядок", harness.pyatspi.ROLE_PUSH_BUTTON)
        p.click(row_field("Початок періоду", 1, "рядок"))
        p.type("01.01.2000" "01.07.2000")
        p.wait_text(row_field("Календарний", 1, "рядок"), "00-06-00")
        p.menu("Настройки", "Язык", "Русский")
        p.wait_text("Итого календарная", russian_total(180))
        p.control(row_field("start", 1))


if __name__ == "__main__":
    unittest.main()
