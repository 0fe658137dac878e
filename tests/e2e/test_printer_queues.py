"""Printing to a real queue: the program, which opens libcups only when it
prints, on the default queue of a cupsd of the test's own."""

import os

import harness
import private_cups
from figures import FIVE

QUEUE = "PDF"


class PrintToQueue(harness.ProgramTest):
    def setUp(self):
        if harness.desktop is None:
            self.skipTest("no desktop: run the module through run.py")
        try:
            self.cups = private_cups.PrivateCups.start()
        except private_cups.Unavailable as reason:
            self.skipTest(str(reason))
        self.addCleanup(self.cups.stop)  # after the program ends: cleanups run last first
        self.cups.add_pdf_queue(QUEUE)
        self.program_env = self.cups.program_env()
        super().setUp()

    def print_report(self):
        p = self.program
        p.type_periods(FIVE[:2])
        p.leave_preview(p.preview(lambda: p.menu("Печать")), "Печать")

    def assert_refused(self, command, message):
        """The queue is put in a state where it cannot print; the clerk is told why,
        and no job reaches it."""
        self.cups.administer(command, QUEUE)
        self.print_report()
        box = self.program.wait_message_box()
        self.assertEqual((box.title, box.texts), ("Печать", [message]), self.cups.output())
        box.answer()
        self.assertEqual(self.cups.jobs(), [])

    def test_a_stopped_queue_is_told_and_gets_no_job(self):
        self.assert_refused("cupsdisable", "Печать не возможна: принтер остановлен")

    def test_a_queue_refusing_jobs_is_told(self):
        self.assert_refused("cupsreject", "Печать не возможна: принтер не принимает задания")

    def scheduler_stopped_behind_the_preview(self, language, print_caption):
        p = self.program
        p.type_periods(FIVE[:2])
        p.menu("Настройки", "Язык", language)
        preview = p.preview(lambda: p.menu(print_caption))
        harness._stop(self.cups.process)
        p.leave_preview(preview, print_caption)
        box = p.wait_message_box()
        texts = (box.title, box.texts)
        box.answer()
        return texts

    def test_a_scheduler_stopped_behind_the_preview_is_told(self):
        self.assertEqual(self.scheduler_stopped_behind_the_preview("Русский", "Печать"),
                         ("Печать", ["Печать не возможна: служба печати не отвечает"]))

    def test_a_scheduler_stopped_behind_the_preview_is_told_in_ukrainian(self):
        self.assertEqual(self.scheduler_stopped_behind_the_preview("Украинский", "Друк"),
                         ("Печать", ["Друк неможливий: служба друку не відповідає"]))

    def test_a_ready_queue_prints_with_no_message(self):
        p = self.program
        p.fill("Фамилия, Имя, Отчество", "Ivanov Ivan")
        self.print_report()

        def printed():
            names = [n for n in os.listdir(self.cups.pdf_folder) if n.endswith(".pdf")]
            if not names or self.cups.jobs("not-completed"):
                return None
            with open(os.path.join(self.cups.pdf_folder, names[0]), "rb") as file:
                return names if file.read().rstrip().endswith(b"%%EOF") else None

        names = harness.wait_for(printed, "the queue to write the report")
        p.assert_no_message_box()
        # cups-pdf names the file after the job, which carries the employee's name.
        self.assertEqual(len(names), 1, names)
        self.assertTrue(names[0].startswith("Ivanov_Ivan"), names)
        self.assertEqual(len(self.cups.jobs("completed")), 1, self.cups.output())
