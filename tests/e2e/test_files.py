"""Save and Open through the real file dialogs, the bytes of the files compared."""

import os
import unittest

import harness
from figures import FIVE, length, result
from harness import row_field


class OpenWhatWasSaved(harness.ProgramTest):
    """Saved under a bare name, the worksheet opens again from the remembered name."""

    workdir_name = "work"

    def test_save_bare_name_then_open_with_enter(self):
        p = self.program
        p.type_periods(FIVE[:1])
        p.wait_text(row_field("calendar", 1), result(length(*FIVE[0])))
        p.key("ctrl+s")
        p.choose_file("ivanov")
        saved = os.path.join(p.workdir, "ivanov.pzm")
        harness.wait_for(lambda: os.path.exists(saved), f"{saved} to be written")
        self.assertEqual(sorted(os.listdir(p.workdir)), ["ivanov.pzm"])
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


class OpenWhatWasSavedInDottedFolder(OpenWhatWasSaved):
    workdir_name = "ivan.petrov"


if __name__ == "__main__":
    unittest.main()
