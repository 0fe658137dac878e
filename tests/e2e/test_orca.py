"""What a blind clerk hears: Orca itself, started on the private desktop, and
what it speaks read from its debug log. Keys go about 250 ms apart, as a
person types; the module skips, saying why, where Orca cannot start."""

import unittest

import harness
import screen_reader
from harness import row_field

KEY_PACE_MS = 250


class HeardByOrca(harness.ProgramTest):
    @classmethod
    def setUpClass(cls):
        if harness.desktop is None:
            raise unittest.SkipTest("no desktop: run the module through run.py")
        try:
            cls.reader = screen_reader.ScreenReader(harness.desktop)
        except screen_reader.Unavailable as reason:
            raise unittest.SkipTest(str(reason))

    @classmethod
    def tearDownClass(cls):
        cls.reader.stop()

    def setUp(self):
        self.since = self.reader.mark()
        super().setUp()
        # Orca has found the new window once it names the field with the focus.
        self.heard_after(row_field("start", 1), "the first field")

    def type(self, text):
        harness.desktop.xdotool("type", "--delay", str(KEY_PACE_MS), "--", text)

    def key(self, *keys):
        harness.desktop.xdotool("key", "--delay", str(KEY_PACE_MS), "--", *keys)

    def heard_after(self, text, what):
        """Waits for an utterance holding text, later than the last one waited for."""
        said = self.reader.wait_spoken(lambda utterance: text in utterance, what, self.since)
        self.since = self.reader.spoken().index(said, self.since) + 1
        return said

    def test_a_rows_results_and_the_overlap_naming_the_rows_are_heard(self):
        self.type("01.01.2000" "01.07.2000")
        self.heard_after(row_field("start", 2), "the move to row 2")
        self.heard_after("строка 1: Календарный 00-06-00, Льготный 00-06-00", "row 1's results")
        self.type("01.03.2000" "01.05.2000")
        said = self.heard_after("Есть пересекающиеся периоды", "the overlap")
        self.assertIn("строка 1: Календарный 00-06-00, Льготный 00-06-00. "
                      "Период пересекается со строкой 2", said)
        self.assertIn("строка 2: Календарный 00-02-00, Льготный 00-02-00. "
                      "Период пересекается со строкой 1", said)
        # Back in row 1, its fields tell the results and the overlap after the name.
        self.key(*["shift+Tab"] * 6)
        self.heard_after(row_field("coefficient", 1), "row 1's coefficient")
        self.heard_after("Календарный 00-06-00, Льготный 00-06-00. "
                         "Период пересекается со строкой 2", "row 1's description")

    def test_the_note_marker_is_heard_as_a_button_and_a_total_whole(self):
        self.type("01.01.2000" "01.07.2000")
        self.heard_after("строка 1: Календарный 00-06-00", "row 1's results")
        self.key("shift+Tab")
        self.heard_after(row_field("note", 1) + ", нет текста push button", "the note marker")
        # Back past row 1's first field the focus goes round to the buttons and the totals.
        self.key(*["shift+Tab"] * 9)
        self.heard_after("Итого календарная", "the total's name")
        self.heard_after("00 лет 06 месяцев 00 дней", "the whole total")

    def test_names_are_ukrainian_with_cyrillic_letters_after_the_switch(self):
        self.program.menu("Настройки", "Язык", "Украинский")
        # Back from the menu, the field with the focus is told by its new name.
        self.heard_after("Початок пер\u0456оду, рядок 1", "the start date in Ukrainian")
        self.type("01.01.2000" "01.07.2000")
        self.heard_after("рядок 1: Календарний 00-06-00, Пільговий 00-06-00",
                         "row 1's results in Ukrainian")
        self.key("shift+Tab")
        self.heard_after("Прим\u0456тка, рядок 1, немає тексту push button",
                         "the note marker in Ukrainian")
        # Menu items too: the settings menu's second item, then back up to its first.
        self.key("F10", "Right", "Down")
        self.heard_after("Режими розрахунку", "the settings menu's second item")
        self.key("Up")
        self.heard_after("Опц\u0456ї", "a menu item in Ukrainian")
        self.key("Escape", "Escape")


if __name__ == "__main__":
    unittest.main()
