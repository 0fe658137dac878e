"""The worksheet to and from the clerk's other programs through the clipboard,
and the recent files across a restart."""

import csv
import html.parser
import io
import os
import unittest

import harness
from figures import FIVE, days, length, result, russian_total, total_of
from harness import row_field

FIXTURE = os.path.join(os.path.dirname(__file__), "fixtures", "spreadsheet-periods.csv")


class TableCells(html.parser.HTMLParser):
    """The text of every <p> and every table row of an HTML document."""

    def __init__(self):
        super().__init__()
        self.paragraphs, self.rows, self._cell = [], [], None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag in ("td", "th", "p"):
            self._cell = ""

    def handle_endtag(self, tag):
        if tag in ("td", "th"):
            self.rows[-1].append(self._cell)
        elif tag == "p":
            self.paragraphs.append(self._cell)
        if tag in ("td", "th", "p"):
            self._cell = None

    def handle_data(self, data):
        if self._cell is not None:
            self._cell += data


def spreadsheet_periods():
    """(start dd.mm.yyyy, end, coefficient) of the fixture's period lines, read
    independently of the program."""
    with open(FIXTURE, encoding="utf-8-sig", newline="") as file:
        lines = list(csv.reader(file, delimiter=";"))[1:]

    def date(text):
        for separator in "./-":
            parts = text.split(separator)
            if len(parts) == 3:
                break
        if len(parts[0]) == 4:
            parts.reverse()
        return ".".join(f"{int(part):0{2 if i < 2 else 4}}" for i, part in enumerate(parts))

    def coefficient(text):
        return (text.replace(",", ".").rstrip("0").rstrip(".") if "," in text else text) or "1"

    return [(date(s), date(e), coefficient(k)) for s, e, k in filter(None, lines)]


def preferential_days(start, end, coefficient):
    """Whole coefficients, and 1.5 on whole years only, as the fixture has them."""
    calendar = length(start, end)
    if coefficient == "1.5":
        assert calendar % 360 == 0, (start, end)
    return int(calendar * float(coefficient))


class CopyTable(harness.ProgramTest):
    def test_both_forms_of_the_table_read_back(self):
        p = self.program
        p.fill("Фамилия, Имя, Отчество", "Ivanov <Ivan>")
        p.type_periods(FIVE)
        p.wait_text(row_field("calendar", 5), result(length(*FIVE[4])))
        p.key("ctrl+shift+c")
        plain = harness.wait_for(lambda: p.clipboard().decode(), "the table on the clipboard")
        lines = list(csv.reader(io.StringIO(plain), delimiter="\t"))
        self.assertEqual(lines[0], ["№", "Начало периода", "Конец периода", "Коэфф.",
                                    "Календарный", "Льготный", "Примечание"])
        expected = [[str(i + 1), start, end, "1", result(length(start, end)),
                     result(length(start, end)), ""] for i, (start, end) in enumerate(FIVE)]
        self.assertEqual(lines[1:6], expected)
        total = " ".join(total_of(FIVE).split())
        self.assertEqual(lines[6], ["Итого", "", "", "", total, total, ""])
        self.assertEqual(len(lines), 7)

        cells = TableCells()
        cells.feed(p.clipboard("text/html").decode())
        self.assertEqual(cells.paragraphs, ["Ivanov <Ivan>"])
        self.assertEqual(cells.rows, lines)


class PastePeriods(harness.ProgramTest):
    def test_spreadsheet_block_fills_twelve_rows_and_undoes_in_one_step(self):
        p = self.program
        with open(FIXTURE, "rb") as file:
            p.offer_clipboard(file.read(), self)
        periods = spreadsheet_periods()
        self.assertEqual(len(periods), 12)
        p.click(row_field("start", 1))
        p.key("ctrl+v")
        box = p.wait_message_box()
        self.assertEqual(box.texts, ["Вставлено периодов: 12, пропущено строк: 1"])
        self.assertEqual(box.title, "Вставить периоды")
        box.answer()
        p.wait_text(row_field("preferential", 12), result(preferential_days(*periods[11])))
        self.assertEqual(p.periods(13), periods + [("", "", "")])
        for row, (start, end, k) in enumerate(periods, 1):
            self.assertEqual(p.text(row_field("calendar", row)), result(length(start, end)), row)
            self.assertEqual(p.text(row_field("preferential", row)),
                             result(preferential_days(start, end, k)), row)
        p.wait_text("Итого календарная",
                    russian_total(sum(length(s, e) for s, e, _ in periods)))
        p.wait_text("Итого льготная",
                    russian_total(sum(preferential_days(*period) for period in periods)))
        p.assert_no_message_box()

        p.key("ctrl+z")
        p.wait_text(row_field("start", 12), "")
        self.assertEqual(p.periods(12), [("", "", "")] * 12)

    def test_filled_rows_are_replaced_only_after_the_question(self):
        p = self.program
        p.type_periods(FIVE[:2])
        p.wait_text(row_field("calendar", 2), result(length(*FIVE[1])))
        p.offer_clipboard(b"01.01.2020\t01.01.2021\r\n01.01.2021\t01.01.2022\r\n", self)
        p.click_answering(row_field("start", 2))
        p.key("ctrl+shift+v")
        box = p.wait_message_box()
        self.assertEqual(box.texts, ["Заменить заполненные строки?"])
        box.answer("Нет")
        p.wait_text(row_field("start", 4), "01.01.2021")
        self.assertEqual(p.periods(4), [FIVE[0] + ("1",), FIVE[1] + ("1",),
                                        ("01.01.2020", "01.01.2021", "1"),
                                        ("01.01.2021", "01.01.2022", "1")])


class RecentFiles(harness.ProgramTest):
    def recent_items(self, p, newest):
        """The recent files' items in menu order as (caption, enabled), read with
        the menu open once the newest is there."""
        p.menu("Файл", "Последние файлы")
        item = p.control(newest, harness._menu_roles())
        return [(node.name, node.getState().contains(harness.pyatspi.STATE_ENABLED))
                for node in harness._children(item.parent)]

    def test_the_list_and_the_folder_survive_a_restart(self):
        p = self.program
        # Typed into the dialog: xdotool's Cyrillic is not sure to arrive.
        folder = os.path.join(self.home, "kadry", "2026")
        os.makedirs(folder)
        first, second = os.path.join(folder, "first.pzm"), os.path.join(folder, "second.pzm")
        p.type_periods(FIVE[:1])
        p.wait_text(row_field("calendar", 1), result(length(*FIVE[0])))
        for path in (first, second):
            p.key("ctrl+s")
            p.choose_file(path)
            harness.wait_for(lambda: os.path.exists(path), f"{path} to be written")
        p.quit()

        p = self.start_program()
        os.remove(first)
        self.assertEqual(self.recent_items(p, second), [(second, True), (first, False)])
        p.key("Escape", "Escape", "Escape")
        # The save dialog starts in the folder of the last run: a bare name lands there.
        p.key("ctrl+s")
        p.choose_file("third")
        third = os.path.join(folder, "third.pzm")
        harness.wait_for(lambda: os.path.exists(third), f"{third} to be written")
        p.key("ctrl+n")
        p.wait_text(row_field("start", 1), "")
        self.assertEqual(self.recent_items(p, third)[0], (third, True))
        p.menu(second)
        p.wait_text(row_field("start", 1), FIVE[0][0])
        self.assertIn(second, p.title())


if __name__ == "__main__":
    unittest.main()
