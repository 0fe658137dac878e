"""Two copies of the program running side by side on one settings file."""

import unittest

import harness

KOF05 = ("Настройки", "Опции", "Считать 0.5 - коэф. учебы")
DAYOUT = ("Настройки", "Опции", "День увольнения считать рабочим днем")


class TwoRunningCopies(harness.ProgramTest):
    def test_each_keeps_the_option_the_other_changed(self):
        first = self.program
        second = self.start_program()
        # Side by side, so that each one's menus are where a click finds them.
        second.move_window(720, 0)
        first.menu(*KOF05)
        harness.wait_for(lambda: first.checked(*KOF05), "the kof05 mark of the first copy")
        second.menu(*DAYOUT)
        harness.wait_for(lambda: second.checked(*DAYOUT), "the dayout mark of the second copy")
        # A click into a window makes it the active one, which Alt+F4 closes.
        first.click("Фамилия, Имя, Отчество")
        first.quit()
        second.click("Фамилия, Имя, Отчество")
        second.quit()
        third = self.start_program()
        self.assertTrue(third.checked(*KOF05))
        self.assertTrue(third.checked(*DAYOUT))


if __name__ == "__main__":
    unittest.main()
