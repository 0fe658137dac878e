"""Unsaved work survives a killed program: the copy kept while typing, the
question at the next start and its three answers, and two programs at once."""

import glob
import os
import re
import unittest

import harness
from harness import row_field

NAME = "Фамилия, Имя, Отчество"
TOTALS = ("Итого календарная", "Итого льготная")
COLUMNS = ("start", "end", "coefficient", "calendar", "preferential")
EMPTY_ROW = ("", "", "", "", "", "нет текста")
QUESTION = re.compile(r"Найден несохраненный расчет от \d\d\.\d\d\.\d{4} \d\d:\d\d \((.*)\)\. "
                      r"Восстановить\?")
# Seconds after a keystroke by which the copy holds it, with room for a busy machine.
TYPING_WRITE = 3.5


def shown(p):
    """The worksheet as the window shows it, read in one walk: the caption,
    the name, the totals and each row's fields and note mark; None for what is
    hidden."""
    texts, marks = {}, {}
    for node in harness._walk(p.window):
        try:
            if not harness._showing(node):
                continue
            if node.getRole() in harness._field_roles():
                text = node.queryText()
                texts[node.name] = text.getText(0, text.characterCount)
            elif node.name.startswith("Примечание, строка "):
                row, _, mark = node.name[len("Примечание, строка "):].partition(", ")
                marks[int(row)] = mark
        except Exception:  # a node that went away while walked
            continue
    rows = [tuple(texts.get(row_field(column, row)) for column in COLUMNS) + (marks.get(row),)
            for row in range(1, 31)]
    return {"caption": p.title(), "name": texts.get(NAME),
            "totals": tuple(texts.get(total) for total in TOTALS), "rows": rows}


def with_row_inserted(state, row):
    rows = state["rows"][:row - 1] + [EMPTY_ROW] + state["rows"][row - 1:29]
    return dict(state, rows=rows)


def with_field(state, row, column, text):
    rows = list(state["rows"])
    fields = list(rows[row - 1])
    fields[COLUMNS.index(column)] = text
    rows[row - 1] = tuple(fields)
    return dict(state, rows=rows)


class RecoveryTest(harness.ProgramTest):
    @property
    def state_folder(self):
        return os.path.join(self.home, "state", "invalid.servicelength.ServiceLength")

    def kept(self, ending=".recovery"):
        return sorted(glob.glob(os.path.join(self.state_folder, "*" + ending)))

    def kill(self):
        self.program.kill()

    def wait_kept(self, fragment):
        """Waits until the program's copy holds fragment, with typing's deadline."""
        def holds():
            for path in self.kept():
                with open(path, "rb") as copy:
                    if fragment in copy.read():
                        return True
            return False

        harness.wait_for(holds, f"the copy to hold {fragment!r}", TYPING_WRITE)

    def start_answering(self, answer):
        """Starts the program again, expects the question, answers it; returns
        what the question names."""
        self.program = self.start_program(expect_question=True, log_name="restarts.log")
        box = self.program.wait_message_box()
        asked = next((QUESTION.fullmatch(t) for t in box.texts if QUESTION.fullmatch(t)), None)
        self.assertIsNotNone(asked, box)
        self.assertEqual(sorted(box.buttons), ["Восстановить", "Не восстанавливать", "Отмена"])
        box.answer(answer)
        harness.wait_for(self.program._active, "the main window to become active")
        return asked.group(1)

    def start_unasked(self):
        self.program = self.start_program(log_name="restarts.log")
        self.program.assert_no_message_box()

    def restores(self, *accepted):
        """Kills the program, starts it again, answers Восстановить, and waits
        until the window shows one of the accepted states; returns it."""
        self.kill()
        self.start_answering("Восстановить")
        seen = []

        def matches():
            seen[:] = [shown(self.program)]
            return seen[0] in accepted

        try:
            harness.wait_for(matches, "the restored worksheet")
        except AssertionError as error:
            raise AssertionError(f"{error}; it shows {seen[0] if seen else None}, "
                                 f"expected one of {accepted}") from None
        return seen[0]

    def type_period(self, row, start, end):
        p = self.program
        p.click_answering(row_field("start", row))
        p.type(start + end)
        p.wait_focus(row_field("start", row + 1))

    def note_editor(self):
        return harness.wait_for(
            lambda: next((w for w in self.program.windows()
                          if w.name.startswith("Примечание, строка")), None), "the note editor")


class KilledAtTwentyMoments(RecoveryTest):
    def test_restore_brings_back_what_was_typed_up_to_the_last_finished_edit(self):
        p = lambda: self.program

        # 1: right after a field edit ends.
        self.type_period(1, "01.01.2000", "01.07.2000")
        p().wait_text(row_field("calendar", 1), "00-06-00")
        self.restores(shown(p()))

        # 2: in the middle of typing a date, killed at once.
        before = shown(p())
        p().click(row_field("start", 2))
        p().type("01.0")
        self.restores(*[with_field(before, 2, "start", "01.0"[:n]) for n in range(5)])

        # 3: a period finished after the restore; the restored program keeps its copy.
        p().fill(row_field("start", 2), "01.09.2000")
        p().wait_focus(row_field("end", 2))
        p().type("15.03.2002")
        p().wait_focus(row_field("start", 3))
        p().wait_text(row_field("calendar", 2), "01-06-14")
        self.restores(shown(p()))

        # 4: typing goes on: what is more than two seconds old is kept.
        p().click_answering(row_field("start", 3))
        p().type("10.04.2002")
        p().wait_focus(row_field("end", 3))
        p().type("3")
        self.wait_kept(b"\n1\n3\n")  # the one-character end date
        self.restores(shown(p()))

        # 5: the name, still being typed.
        p().click(NAME)
        p().type("Ivanov")
        self.wait_kept(b"Ivanov")
        self.restores(shown(p()))

        # 6: the name's edit ended by leaving the field.
        p().click(NAME)
        p().key("End")
        p().type(" Ivan")
        p().click_answering(row_field("coefficient", 1))
        self.restores(shown(p()))

        # 7: a coefficient typed and left.
        p().fill(row_field("coefficient", 1), "1.5")
        p().click_answering(row_field("start", 4))
        p().wait_text(row_field("preferential", 1), "00-09-00")
        self.restores(shown(p()))

        # 8: right after a row command.
        before = shown(p())
        p().click_answering(row_field("start", 2))
        p().menu("Правка", "Добавить")
        p().wait_text(row_field("start", 3), "01.09.2000")
        self.assertEqual(shown(p()), with_row_inserted(before, 2))
        self.restores(shown(p()))

        # 9: right after a button's row command.
        p().click_answering(row_field("start", 2))
        p().click("Удалить строку")
        p().wait_text(row_field("start", 2), "01.09.2000")
        self.restores(shown(p()))

        # 10: during a row command: before it or after it, never half of it.
        before = shown(p())
        p().click_answering(row_field("start", 1))
        p().menu("Правка", "Добавить")
        self.restores(before, with_row_inserted(before, 1))
        if shown(p())["rows"][0] == EMPTY_ROW:
            p().click_answering(row_field("start", 1))
            p().menu("Правка", "Удалить")
            p().wait_text(row_field("start", 1), "01.01.2000")

        # 11: with the note editor open: the note is not written yet.
        before = shown(p())
        p().click("Примечание, строка 2, нет текста")
        self.note_editor()
        p().type("Zavod")
        self.restores(before)

        # 12: the note stored.
        p().click("Примечание, строка 2, нет текста")
        editor = self.note_editor()
        p().type("Zavod")
        p().key("Tab")  # onto "Ввести"
        p().key("space")
        harness.wait_for(lambda: not p()._is_open(editor), "the editor to close")
        p().control("Примечание, строка 2, есть текст")
        self.restores(shown(p()))

        # 13: interval entry chosen.
        p().menu("Настройки", "Режимы расчета", "Ввод интервалов")
        harness.wait_for(lambda: p().find(row_field("start", 1)) is None, "interval entry")
        self.restores(shown(p()))

        # 14: an interval typed and left.
        p().click(row_field("preferential", 6))
        p().type("03-06-20")
        p().key("Tab")
        harness.wait_for(lambda: not p().has_focus(row_field("preferential", 6)),
                         "the focus to leave the interval")
        state = shown(p())
        self.assertEqual(state["rows"][5][4], "03-06-20")
        self.restores(state)

        # 15: an interval half typed, killed at once.
        before = shown(p())
        p().click(row_field("preferential", 7))
        p().type("01-0")
        self.restores(*[with_field(before, 7, "preferential", "01-0"[:n]) for n in range(5)])

        # 16: period entry again: the typed intervals are gone.
        p().menu("Настройки", "Режимы расчета", "Ввод периодов")
        p().control(row_field("start", 1))
        p().wait_text(row_field("preferential", 6), "")
        self.restores(shown(p()))

        # 17: the current-date command.
        p().click_answering(row_field("start", 8))
        p().key("ctrl+d")
        harness.wait_for(lambda: len(p().text(row_field("start", 8))) == 10, "today's date")
        self.restores(shown(p()))

        # 18: saved: nothing is left to restore, and nothing is asked.
        path = os.path.join(self.home, "ivanov.pzm")
        p().key("ctrl+s")
        p().choose_file(path)
        harness.wait_for(lambda: p().title() == "Тарвелон " + path, "the saved caption")
        self.assertEqual(self.kept(), [])
        self.kill()
        self.start_unasked()
        p().key("ctrl+o")
        p().choose_file(path)
        p().wait_text(row_field("start", 1), "01.01.2000")

        # 19: typed after opening: restored linked to the file.
        self.type_period(9, "01.01.2010", "01.01.2011")
        state = shown(p())
        self.assertEqual(state["caption"], "Тарвелон " + path + "*")
        self.restores(state)

        # 20: a new worksheet keeps nothing; nothing is asked.
        self.type_period(10, "01.01.2012", "01.01.2013")
        p().key("ctrl+n")
        p().wait_message_box().answer("Не сохранять")
        p().wait_text(row_field("start", 1), "")
        harness.wait_for(lambda: self.kept() == [], "the copy to go")
        self.kill()
        self.start_unasked()

        # And a close that closes takes the copy with it.
        self.type_period(1, "01.01.2000", "01.07.2000")
        harness.wait_for(lambda: len(self.kept()) == 1, "the copy")
        p().quit("Не сохранять")
        self.assertEqual(self.kept(), [])
        self.start_unasked()


class TheOtherAnswers(RecoveryTest):
    def test_dont_restore_keeps_the_copy_aside_and_starts_empty(self):
        self.type_period(1, "01.01.2000", "01.07.2000")
        harness.wait_for(lambda: len(self.kept()) == 1, "the copy")
        self.kill()
        self.assertEqual(self.start_answering("Не восстанавливать"), "")
        self.assertEqual(self.program.text(row_field("start", 1)), "")
        self.assertEqual(len(self.kept(".recovery.discarded")), 1)
        self.assertEqual(self.kept(), [])
        self.program.quit()
        self.start_unasked()

    def test_cancel_starts_empty_and_asks_again_next_time(self):
        self.type_period(1, "01.01.2000", "01.07.2000")
        self.program.fill(NAME, "Petrov")
        self.program.click_answering(row_field("start", 2))
        state = shown(self.program)
        self.kill()
        self.assertEqual(self.start_answering("Отмена"), "Petrov")
        self.assertEqual(self.program.text(row_field("start", 1)), "")
        self.program.quit()
        self.assertEqual(self.start_answering("Восстановить"), "Petrov")
        harness.wait_for(lambda: shown(self.program) == state, "the restored worksheet")

    def test_a_damaged_copy_is_kept_aside_told_once_and_never_trusted(self):
        self.type_period(1, "01.01.2000", "01.07.2000")
        harness.wait_for(lambda: len(self.kept()) == 1, "the copy")
        self.kill()
        (copy,) = self.kept()
        with open(copy, "r+b") as damaged:
            damaged.seek(-3, os.SEEK_END)
            damaged.write(b"9")
        self.program = self.start_program(expect_question=True, log_name="restarts.log")
        box = self.program.wait_message_box()
        self.assertTrue(any(copy + ".broken" in t for t in box.texts), box)
        box.answer()
        harness.wait_for(self.program._active, "the main window to become active")
        self.program.assert_no_message_box()
        self.assertEqual(self.program.text(row_field("start", 1)), "")
        self.assertEqual(self.kept(".recovery.broken"), [copy + ".broken"])
        self.program.quit()
        self.start_unasked()


class TwoPrograms(RecoveryTest):
    def test_each_keeps_its_own_and_the_next_two_starts_restore_one_each(self):
        first = self.program
        self.type_period(1, "01.01.2000", "01.07.2000")
        self.program = second = self.start_program(log_name="second.log")
        self.type_period(1, "01.01.2001", "01.01.2003")
        harness.wait_for(lambda: len(self.kept()) == 2, "a copy of each")
        # A third program started meanwhile offers neither of theirs.
        self.program = self.start_program(log_name="third.log")
        self.program.assert_no_message_box()
        self.program.quit()
        first.kill()
        second.kill()

        restored = []
        for log in ("again-1.log", "again-2.log"):
            self.program = self.start_program(expect_question=True, log_name=log)
            box = self.program.wait_message_box()
            box.answer("Восстановить")
            harness.wait_for(self.program._active, "the main window to become active")
            harness.wait_for(lambda: self.program.text(row_field("calendar", 1)) != "",
                             "the restored period")
            restored.append(self.program.text(row_field("start", 1)))
        self.assertEqual(sorted(restored), ["01.01.2000", "01.01.2001"])
        # Both run on: a further start has nothing to offer.
        self.program = self.start_program(log_name="fifth.log")
        self.program.assert_no_message_box()


if __name__ == "__main__":
    unittest.main()
