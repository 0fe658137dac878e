"""Save and Open through the real file dialogs, the bytes of the files compared."""

import os
import unittest

import harness
from figures import FIVE, length, result
from harness import row_field

EMPTY_ROW = ("",) * 6


def worksheet_file(name, rows):
    """The bytes of a worksheet file; rows hold (start, end, coefficient,
    preferential, calendar, note) and the rest of the 30 are empty."""
    rows = list(rows) + [EMPTY_ROW] * (30 - len(rows))
    lines = [name] + [f"{s};{e};*{k};**{pref};***{cal};-*-*{note.replace(chr(13) + chr(10), '~~')}"
                      for s, e, k, pref, cal, note in rows]
    return b"".join(f'"{line}"\r\n'.encode("cp1251") for line in lines)


class SaveAndOpenBytes(harness.ProgramTest):
    def wait_file(self, path):
        # The save replaces the file as a whole, so once it is there it is complete.
        harness.wait_for(lambda: os.path.exists(path), f"{path} to be written")
        with open(path, "rb") as file:
            return file.read()

    def test_typed_worksheet_saves_as_its_bytes(self):
        p = self.program
        # xdotool types letters outside the keyboard map by remapping a key for each,
        # which Qt does not always follow; Cyrillic names come in through the open test.
        p.fill("Фамилия, Имя, Отчество", "Ivanov Ivan")
        p.type_periods(FIVE[:2])
        p.fill(row_field("coefficient", 2), "2")
        p.click(row_field("start", 3))
        p.wait_text(row_field("preferential", 2), "05-03-20")
        expected = worksheet_file("Ivanov Ivan", [
            FIVE[0] + ("1", "00-06-00", "00-06-00", ""),
            FIVE[1] + ("2", "05-03-20", "02-07-25", "")])
        p.menu("Файл", "Сохранить данные")
        path = os.path.join(p.workdir, "ivanov.pzm")
        p.choose_file(path)
        self.assertEqual(self.wait_file(path), expected)
        self.assertIn(path, p.title())

    def test_opened_file_saves_back_byte_for_byte(self):
        p = self.program
        original = worksheet_file("Петренко Олена Іванівна", [
            FIVE[0] + ("1.5", "00-09-00", "00-06-00", "перший рядок\r\nдругий"),
            FIVE[2] + ("1", "02-04-00", "02-04-00", "")])
        source = os.path.join(p.workdir, "petrenko.pzm")
        with open(source, "wb") as file:
            file.write(original)
        p.key("ctrl+o")
        p.choose_file(source)
        p.wait_text(row_field("preferential", 1), "00-09-00")
        self.assertEqual(p.text("Фамилия, Имя, Отчество"), "Петренко Олена Іванівна")
        self.assertEqual(p.periods(3), [FIVE[0] + ("1.5",), FIVE[2] + ("1",), ("", "", "")])
        p.key("ctrl+s")
        copy = os.path.join(p.workdir, "copy.pzm")
        p.choose_file(copy)
        self.assertEqual(self.wait_file(copy), original)


class SaveUnderFileSizeLimit(harness.ProgramTest):
    """The program runs as under prlimit --fsize: a save that would pass the
    limit is refused, and the program and its worksheet live on."""

    file_size_limit = 8192

    def test_save_past_the_limit_is_refused_and_nothing_is_lost(self):
        p = self.program
        note = "длинное примечание " * 18
        rows = [FIVE[0] + ("1", "00-06-00", "00-06-00", note)] * 30
        source = os.path.join(p.workdir, "large.pzm")
        with open(source, "wb") as file:
            file.write(worksheet_file("Большой", rows))
        self.assertGreater(os.path.getsize(source), 11000)
        p.key("ctrl+o")
        p.choose_file(source)
        p.wait_text(row_field("calendar", 30), "00-06-00")
        p.key("ctrl+s")
        copy = os.path.join(p.workdir, "copy.pzm")
        p.choose_file(copy)
        box = p.wait_message_box()
        self.assertIn("Сохранение не возможно: система не разрешает файлы такого размера",
                      box.texts)
        box.answer()
        self.assertEqual(sorted(os.listdir(p.workdir)), ["large.pzm"])
        self.assertEqual(p.text("Фамилия, Имя, Отчество"), "Большой")


class OpenWhatWasSaved(harness.ProgramTest):
    """Saved under a bare name, the worksheet lands in the documents folder, not
    in the folder the program was started from, and opens again from the
    remembered name."""

    documents_name = "Documents"

    def documents(self):
        folder = os.path.join(self.home, self.documents_name)
        os.makedirs(folder, exist_ok=True)
        if self.documents_name != "Documents":
            config = os.path.join(self.home, "config")
            os.makedirs(config, exist_ok=True)
            with open(os.path.join(config, "user-dirs.dirs"), "w") as dirs:
                dirs.write(f'XDG_DOCUMENTS_DIR="$HOME/{self.documents_name}"\n')
        return folder

    def test_save_bare_name_then_open_with_enter(self):
        p = self.program
        documents = self.documents()
        p.type_periods(FIVE[:1])
        p.wait_text(row_field("calendar", 1), result(length(*FIVE[0])))
        p.key("ctrl+s")
        p.choose_file("ivanov")
        saved = os.path.join(documents, "ivanov.pzm")
        harness.wait_for(lambda: os.path.exists(saved), f"{saved} to be written")
        self.assertEqual(sorted(os.listdir(documents)), ["ivanov.pzm"])
        self.assertEqual(os.listdir(p.workdir), [])
        p.key("ctrl+n")
        p.wait_text(row_field("start", 1), "")
        p.key("ctrl+o")
        dialog = p.wait_file_dialog()
        harness.wait_for(lambda: p.dialog_field_text(dialog), "the remembered name")
        self.assertIn(p.dialog_field_text(dialog), (saved, "ivanov.pzm"))
        p.key("Return")
        harness.wait_for(lambda: p.message_box() or p.text(row_field("start", 1)),
                         "the worksheet or a box")
        p.assert_no_message_box()
        p.wait_text(row_field("end", 1), FIVE[0][1])
        # The bare name typed into the open dialog finds the file too.
        p.key("ctrl+n")
        p.wait_text(row_field("start", 1), "")
        p.key("ctrl+o")
        p.choose_file("ivanov")
        p.wait_text(row_field("end", 1), FIVE[0][1])
        self.assertEqual(p.title(), f"Тарвелон {saved}")


class OpenWhatWasSavedInDottedFolder(OpenWhatWasSaved):
    documents_name = "ivan.petrov"


class OpenFromTheCommandLine(harness.ProgramTest):
    """A name given relative to the folder the program starts in shows in the
    caption as the full path, as after the dialog."""

    program_args = ("ivanov.pzm",)

    def start_program(self, **options):
        workdir = os.path.join(self.home, self.workdir_name)
        os.makedirs(workdir, exist_ok=True)
        self.path = os.path.join(workdir, "ivanov.pzm")
        with open(self.path, "wb") as file:
            file.write(worksheet_file("Ivanov", [FIVE[0] + ("1", "", "", "")]))
        return super().start_program(**options)

    def test_caption_shows_the_full_path(self):
        p = self.program
        p.wait_text(row_field("calendar", 1), result(length(*FIVE[0])))
        harness.wait_for(lambda: p.title() == f"Тарвелон {self.path}",
                         f"the caption to show {self.path}; it reads {p.title()!r}")


class SaveOverAPlantedLink(harness.ProgramTest):
    """In a folder everyone writes to, with the sticky bit, another user has
    made the worksheet's name a link to a file of the clerk's: the save is
    refused in the interface language and the file keeps its bytes."""

    PLANTER = 61013

    def test_the_link_is_not_followed_in_either_language(self):
        if os.geteuid() != 0:
            self.skipTest("planting another user's link needs root")
        p = self.program
        notes = os.path.join(p.workdir, "notes.txt")
        with open(notes, "wb") as file:
            file.write(b"notes\n")
        shared = os.path.join(p.workdir, "shared")
        os.mkdir(shared)
        os.chmod(shared, 0o1777)
        link = os.path.join(shared, "report.pzm")
        os.symlink(notes, link)
        os.lchown(link, self.PLANTER, self.PLANTER)
        p.fill("Фамилия, Имя, Отчество", "Ivanov Ivan")
        for language, yes, refusal in (
                ("Русский", "Да", "Сохранение не возможно: ссылка принадлежит другому пользователю"),
                ("Украинский", "Так", "Збереження неможливе: посилання належить іншому користувачеві")):
            with self.subTest(language):
                p.menu("Настройки", "Язык", language)
                p.key("ctrl+s")
                p.choose_file(link)
                p.wait_message_box().answer(yes)
                box = p.wait_message_box()
                self.assertEqual(box.texts, [refusal])
                box.answer()
                with open(notes, "rb") as file:
                    self.assertEqual(file.read(), b"notes\n")
                self.assertEqual(os.listdir(shared), ["report.pzm"])
                self.assertTrue(os.path.islink(link))


if __name__ == "__main__":
    unittest.main()
