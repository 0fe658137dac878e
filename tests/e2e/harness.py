"""Drive the running program through its real window.

The program runs as its own process on a private X server (Xvfb) with the
openbox window manager, a private D-Bus session and the accessibility bus.
Controls are found through AT-SPI by their accessible names ("Начало периода,
строка 1", "Итого льготная", menu items by caption without the "&"); keys and
clicks are real X events sent with xdotool.

Use it from a unittest module run by run.py, which starts one Desktop for the
module and hands it to the tests as harness.desktop:

    import unittest
    import harness
    from harness import row_field

    class Example(harness.ProgramTest):
        def test_delete(self):
            p = self.program                 # started in setUp: own HOME and folder
            p.type_periods([("01.01.2000", "01.07.2000")])   # one click, then keys
            p.wait_text(row_field("calendar", 1), "00-06-00")
            p.click_answering(row_field("start", 1))  # answers boxes the move brings
            p.menu("Правка", "Удалить")      # menus by caption, with the mouse
            boxes = p.answer_boxes_until(lambda: p.text(row_field("start", 1)) == "")
            self.assertEqual(boxes, [])      # MessageBox: title, texts, buttons

p.key("ctrl+o") presses keys, p.choose_file(path) answers the file dialog that
is up, p.clipboard() reads the clipboard and p.offer_clipboard(data, self) fills it, p.checked("Настройки", "Язык", "Русский") reads a check mark (p.enabled
whether an item can be chosen), and
p.message_box() / p.assert_no_message_box() look for boxes. Register the module
in tests/e2e/CMakeLists.txt: add_e2e_test(test_x), or add_e2e_test(test_x SCREEN
640x480x24) for another screen. Every wait polls with a deadline and fails saying what it saw;
nothing sleeps blindly. Settings go to the test's own XDG_CONFIG_HOME, the
recovery files to its XDG_STATE_HOME, and
CUPS_SERVER names a socket that does not exist, so no printer is found; a test
that prints to a queue starts a private_cups.PrivateCups and sets program_env
to its program_env() before ProgramTest.setUp.
"""

import ctypes
import os
import resource
import select
import shlex
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

DEADLINE = 10.0  # seconds any single wait may take before it fails

# Under LeakSanitizer, what the program's report leaves out, and why.
LEAK_SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                 "leak-suppressions.txt")

pyatspi = None  # imported once the accessibility bus of the desktop is up
desktop = None  # the Desktop of the running module, set by run.py

ROW_COLUMNS = {
    "start": "Начало периода",
    "end": "Конец периода",
    "coefficient": "Коэфф.",
    "calendar": "Календарный",
    "preferential": "Льготный",
    "note": "Примечание",
}


def row_field(column, row, row_word="строка"):
    """Accessible name of a row control; rows count from 1 as the clerk sees them."""
    return f"{ROW_COLUMNS.get(column, column)}, {row_word} {row}"


class NoDisplay(Exception):
    """No X server could start here: the suite skips."""


def wait_for(condition, what, deadline=DEADLINE, interval=0.02):
    """Polls condition() until it returns something truthy; fails naming what."""
    end = time.monotonic() + deadline
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except AssertionError:  # a wait inside the condition failed: say so
            raise
        except Exception as error:  # the tree changes under our feet
            last_error = error
        if time.monotonic() > end:
            detail = f" (last error: {last_error})" if last_error else ""
            raise AssertionError(f"timed out after {deadline}s waiting for {what}{detail}")
        time.sleep(interval)


_libc = ctypes.CDLL(None, use_errno=True)
_PR_SET_PDEATHSIG = 1


def _end_with_parent():
    """In the child: be ended when the test runner ends, even when it is killed
    (by ctest's timeout) before it could stop what it started."""
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def _start(argv, env, log, file_size_limit=None, **kwargs):
    def prepare():
        _end_with_parent()
        if file_size_limit is not None:
            resource.setrlimit(resource.RLIMIT_FSIZE, (file_size_limit, file_size_limit))
    return subprocess.Popen(argv, env=env, stdout=log, stderr=log, start_new_session=True,
                            preexec_fn=prepare, **kwargs)


def _stop(process):
    """Ends a process we started, with the children it left in its group."""
    if process is None or process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
        process.wait(timeout=5)
    except (ProcessLookupError, subprocess.TimeoutExpired):
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        process.wait()


class Desktop:
    """Xvfb + openbox + D-Bus session + accessibility bus, torn down as a whole."""

    def __init__(self, screen="1024x768x24"):
        self.screen = screen
        self.root = tempfile.mkdtemp(prefix="e2e-desktop-")
        self.log = open(os.path.join(self.root, "desktop.log"), "w")
        self.processes = []
        self.env = {k: v for k, v in os.environ.items() if not k.startswith(("DBUS_", "AT_SPI"))}
        self.env.update(HOME=self.root, XDG_CONFIG_HOME=os.path.join(self.root, "config"),
                        XDG_RUNTIME_DIR=self.root, LANG="C.UTF-8")
        self.env.pop("QT_QPA_PLATFORM", None)  # ctest runs the other tests offscreen

    def start(self):
        try:
            self._start_x()
            self._start_bus()
            self._start_window_manager()
        except BaseException:
            self.stop()
            raise
        return self

    def _start_x(self):
        if not shutil.which("Xvfb"):
            raise NoDisplay("Xvfb is not installed (scripts/install-deps.sh installs it)")
        read_end, write_end = os.pipe()
        x = _start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.screen, "-nolisten",
                    "tcp", "-noreset"], self.env, self.log, pass_fds=(write_end,))
        self.processes.append(x)
        os.close(write_end)
        number = b""
        end = time.monotonic() + DEADLINE
        while not number.endswith(b"\n"):
            ready, _, _ = select.select([read_end], [], [], max(0.0, end - time.monotonic()))
            chunk = os.read(read_end, 16) if ready else b""
            if not chunk:
                os.close(read_end)
                self.log.flush()
                with open(self.log.name) as log:  # the folder goes with the desktop
                    raise NoDisplay(f"Xvfb did not start: {log.read()[-2000:].strip()}")
            number += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _start_bus(self):
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               env=self.env, stdout=subprocess.PIPE, stderr=self.log,
                               start_new_session=True, preexec_fn=_end_with_parent)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.processes.append(_start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                     self.env, self.log))
        # Atspi reads the session bus from the environment when it is imported.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode == 0,
            "the accessibility bus")
        global pyatspi
        import pyatspi as atspi_module
        pyatspi = atspi_module

    def _start_window_manager(self):
        # Openbox marks the root window as its own before it has finished
        # starting, and a window mapped in between is never managed, so never
        # mapped or focused. It runs its startup command once it has started.
        started = os.path.join(self.root, "openbox-started")
        self.processes.append(_start(["openbox", "--sm-disable", "--startup",
                                      "touch " + shlex.quote(started)], self.env, self.log))
        wait_for(lambda: os.path.exists(started), "openbox to start")

    def stop(self):
        for process in reversed(self.processes):
            _stop(process)
        self.processes.clear()
        self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def xprop(self, *args):
        subprocess.run(["xprop", *args], env=self.env, check=True)

    def screenshot(self, path):
        """The whole screen as PNG, for a look when a test fails."""
        subprocess.run(["import", "-window", "root", path], env=self.env, check=False,
                       capture_output=True)


def _children(accessible):
    try:
        return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]
    except Exception:
        return []


def _walk(accessible):
    stack = [accessible]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(reversed(_children(node)))


def _menu_roles():
    return (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_CHECK_MENU_ITEM,
            pyatspi.ROLE_RADIO_MENU_ITEM)


def _field_roles():
    return (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)


def _showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


class MessageBox:
    """A message box of the program as the clerk sees it."""

    def __init__(self, program, accessible):
        self.program = program
        self.accessible = accessible
        self.title = accessible.name
        nodes = list(_walk(accessible))
        self.texts = [n.name for n in nodes if n.getRole() == pyatspi.ROLE_LABEL and n.name]
        self._buttons = {n.name: n for n in nodes if n.getRole() == pyatspi.ROLE_PUSH_BUTTON}
        self.buttons = list(self._buttons)

    def __repr__(self):
        return f"MessageBox({self.title!r}, {self.texts!r}, {self.buttons!r})"

    def answer(self, caption=None):
        """Clicks the button of this caption (or the first one) and waits until the box has gone."""
        if caption is None and self.buttons:
            caption = self.buttons[0]
        if caption not in self._buttons:
            raise AssertionError(f"{self!r} has no button {caption!r}")
        # Until the window manager has placed and activated the box, its button
        # may not be where AT-SPI says.
        wait_for(lambda: self.accessible.getState().contains(pyatspi.STATE_ACTIVE),
                 f"{self!r} to become active")
        self.program.click_accessible(self._buttons[caption])
        wait_for(lambda: not self.program._is_open(self.accessible), f"{self!r} to close")


class Program:
    """One run of the program with its own HOME, settings and working folder."""

    def __init__(self, executable, home, workdir=None, extra_env=None, log_name="program.log",
                 expect_question=False, args=(), file_size_limit=None):
        """expect_question: the program asks something at start, so its window
        is not active until the box is answered. args: its command line after
        its name. file_size_limit: RLIMIT_FSIZE in bytes, as prlimit --fsize
        sets it."""
        self.home = home
        self.workdir = workdir or os.path.join(home, "work")
        os.makedirs(self.workdir, exist_ok=True)
        env = dict(desktop.env)
        env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                   XDG_STATE_HOME=os.path.join(home, "state"),
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                   CUPS_SERVER=os.path.join(home, "no-cups.sock"))
        env["LSAN_OPTIONS"] = ":".join(filter(None, (
            env.get("LSAN_OPTIONS"), "suppressions=" + LEAK_SUPPRESSIONS, "print_suppressions=0")))
        for name, value in (extra_env or {}).items():  # None removes a variable
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        self.log = open(os.path.join(home, log_name), "a")
        self.process = _start([executable, *args], env, self.log, file_size_limit,
                              cwd=self.workdir)
        self._index = {}
        self.app = wait_for(self._find_app, "the program on the accessibility bus")
        self.window = wait_for(self._main_window, "the main window to show")
        if not expect_question:
            wait_for(self._active, "the main window to become active")

    # Finding things --------------------------------------------------------------

    def _find_app(self):
        if self.process.poll() is not None:
            raise AssertionError(self.ended_with())
        for app in _children(pyatspi.Registry.getDesktop(0)):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        return [w for w in _children(self.app) if w is not None and _showing(w)]

    def _main_window(self):
        return next((w for w in self.windows() if w.getRole() == pyatspi.ROLE_FRAME), None)

    def _active(self):
        return self.window.getState().contains(pyatspi.STATE_ACTIVE)

    def move_window(self, x, y):
        """Moves the main window's frame to x, y of the screen, as a clerk drags it."""
        desktop.xdotool("search", "--all", "--pid", str(self.process.pid), "--name", ".",
                        "windowmove", str(x), str(y))
        wait_for(lambda: self.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)[0] >= x,
                 f"the main window at x {x}")

    def _is_open(self, accessible):
        try:
            return any(w == accessible for w in self.windows())
        except Exception:
            return False

    def find(self, name, role=None):
        """The showing control of this accessible name (and role), or None.

        The main window's tree is walked once into an index of names and walked
        again only when a name is missing, as after a language switch.
        """
        for fresh in (False, True):
            if fresh:
                self._index = {}
                for node in _walk(self.window):
                    self._index.setdefault(node.name, []).append(node)
            found = next((n for n in self._index.get(name, []) if self._is(n, name, role)), None)
            if found is not None:
                return found
        return None

    @staticmethod
    def _is(node, name, role):
        try:
            roles = role if isinstance(role, tuple) else (role,)
            return node.name == name and (role is None or node.getRole() in roles) and \
                _showing(node)
        except Exception:
            return False

    def control(self, name, role=None):
        return wait_for(lambda: self.find(name, role), f"a control named {name!r}")

    # Reading ---------------------------------------------------------------------

    def text(self, name):
        """The text of a field, as shown."""
        text = self.control(name, _field_roles()).queryText()
        return text.getText(0, text.characterCount)

    def wait_text(self, name, expected, deadline=DEADLINE):
        """Waits until the field reads expected (a text, or a tuple of texts any of which will do)."""
        accepted = expected if isinstance(expected, tuple) else (expected,)
        seen = []

        def matches():
            seen[:] = [self.text(name)]
            return seen[0] in accepted

        try:
            wait_for(matches, f"{name!r} to read {expected!r}", deadline)
        except AssertionError as error:
            raise AssertionError(f"{error}; it reads {seen[0] if seen else None!r}") from None

    def wait_focus(self, name):
        wait_for(lambda: self.has_focus(name), f"the focus in {name!r}")

    def title(self):
        return self.window.name

    def periods(self, rows):
        """(start, end, coefficient) of rows 1..rows as shown."""
        return [tuple(self.text(row_field(column, row)) for column in ("start", "end", "coefficient"))
                for row in range(1, rows + 1)]

    # Acting ----------------------------------------------------------------------

    def type(self, text):
        """Types text as key presses into whatever has the focus."""
        desktop.xdotool("type", "--delay", "4", "--", text)

    def key(self, *keys):
        """Presses keys such as "Return", "ctrl+o", "alt+Cyrillic_ef"."""
        desktop.xdotool("key", "--delay", "20", "--", *keys)

    def key_until(self, keys, condition, what, tries=3):
        """Presses keys until condition() holds; returns its value.

        A keysym missing from the keymap (the Cyrillic letters) is sent through
        a spare keycode that xdotool remaps for the press; a program busy at that
        moment may read the press before the new mapping, and it is lost. Only a
        press that brought nothing is repeated, so what it brings is still seen.
        """
        for attempt in range(tries):
            self.key(*keys)
            try:
                return wait_for(condition, what, DEADLINE / tries)
            except AssertionError:
                if attempt == tries - 1:
                    raise

    def click_accessible(self, accessible):
        x, y, width, height = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        desktop.xdotool("mousemove", str(x + width // 2), str(y + height // 2),
                        "click", "1")

    def has_focus(self, name):
        return self.control(name, _field_roles()).getState().contains(pyatspi.STATE_FOCUSED)

    def focused(self, within=None, roles=None):
        """The control with the keyboard focus in within (the main window unless
        given), of one of roles if given; None when there is none."""
        return next((node for node in _walk(self.window if within is None else within)
                     if node.getState().contains(pyatspi.STATE_FOCUSED) and
                     (roles is None or node.getRole() in roles)), None)

    def click(self, name, role=None):
        """Clicks the middle of a control; a field click also waits for its focus."""
        target = self.control(name, role)
        self.click_accessible(target)
        if target.getRole() in _field_roles() and \
                target.getState().contains(pyatspi.STATE_FOCUSABLE):
            wait_for(lambda: self.has_focus(name), f"the focus in {name!r}")

    def click_answering(self, name, caption=None):
        """Clicks a field whose predecessor may show boxes on leaving; answers them
        until the field has the focus and returns them."""
        self.click_accessible(self.control(name, _field_roles()))
        return self.answer_boxes_until(lambda: self.has_focus(name), caption)

    def type_periods(self, periods, first_row=1):
        """Types (start, end) pairs from first_row on, as a clerk does: one click, then keys only."""
        self.click(row_field("start", first_row))
        self.type("".join(start + end for start, end in periods))

    def fill(self, name, text):
        """Clicks a field, selects what it holds and types text over it."""
        self.click(name, _field_roles())
        self.key("ctrl+a")
        self.type(text)

    def menu(self, *path):
        """Opens menus by caption (without "&") with the mouse and clicks the last item."""
        for caption in path:
            self.click_accessible(self.control(caption, _menu_roles()))

    def menu_item(self, caption):
        """The showing menu item of this caption, or None."""
        return self.find(caption, _menu_roles())

    def checked(self, *path):
        """Whether the menu item at path carries a check mark (opens and closes the menus)."""
        return self._menu_state(pyatspi.STATE_CHECKED, path)

    def enabled(self, *path):
        """Whether the menu item at path can be chosen (opens and closes the menus)."""
        return self._menu_state(pyatspi.STATE_ENABLED, path)

    def _menu_state(self, wanted, path):
        for caption in path[:-1]:
            self.click_accessible(self.control(caption, _menu_roles()))
        item = self.control(path[-1], _menu_roles())
        state = item.getState().contains(wanted)
        for _ in path[:-1]:
            self.key("Escape")
        wait_for(lambda: not _showing(item), "the menus to close")
        return state

    # The clipboard ---------------------------------------------------------------

    def clipboard(self, target="UTF8_STRING"):
        """The clipboard's content in target's form, as its owner serves it (bytes)."""
        return subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", target],
                              env=desktop.env, capture_output=True, check=True,
                              timeout=DEADLINE).stdout

    def offer_clipboard(self, data, test):
        """Puts bytes on the clipboard as another program does: xclip owns it,
        as UTF8_STRING, until the test ends."""
        holder = _start(["xclip", "-selection", "clipboard", "-i", "-quiet"], desktop.env,
                        self.log, stdin=subprocess.PIPE)
        test.addCleanup(_stop, holder)
        holder.stdin.write(data)
        holder.stdin.close()
        wait_for(lambda: self.clipboard() == data, "xclip to own the clipboard")

    # Message boxes and dialogs -----------------------------------------------------

    def dialog(self, roles=None):
        """A showing window of the program other than the main window, or None."""
        roles = roles or (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
        return next((w for w in self.windows() if w.getRole() in roles), None)

    def message_box(self):
        alert = self.dialog((pyatspi.ROLE_ALERT,))
        return MessageBox(self, alert) if alert is not None else None

    def wait_message_box(self, deadline=DEADLINE):
        return MessageBox(self, wait_for(lambda: self.dialog((pyatspi.ROLE_ALERT,)),
                                         "a message box", deadline))

    def answer_boxes_until(self, done, caption=None, deadline=DEADLINE):
        """Answers every message box with caption until done() holds with no box up.

        Returns the boxes answered, in order: the count is what a test checks.
        """
        answered = []

        def step():
            box = self.message_box()
            if box is not None:
                answered.append(box)
                box.answer(caption)
                return False
            return done()

        wait_for(step, "the command to finish", deadline)
        return answered

    def preview(self, start_print):
        """Starts a print (a click or keys) and waits for the preview of the report."""
        start_print()
        return wait_for(lambda: self.dialog((pyatspi.ROLE_DIALOG,)), "the preview")

    def leave_preview(self, preview, caption):
        """Clicks the preview's button of this caption and waits until the preview has gone."""
        button = wait_for(
            lambda: next((n for n in _walk(preview) if n.name == caption and
                          n.getRole() == pyatspi.ROLE_PUSH_BUTTON), None),
            f"the preview's button {caption!r}")
        self.click_accessible(button)
        wait_for(lambda: not self._is_open(preview), "the preview to close")

    def print_to_pdf(self, start_print, print_caption="Печать", proposed="Расчет стажа.pdf"):
        """Prints from the preview, names the PDF in the no-printer dialog, returns its text."""
        self.leave_preview(self.preview(start_print), print_caption)
        dialog = self.wait_file_dialog()
        wait_for(lambda: self.dialog_field_text(dialog) == proposed,
                 f"the proposed name {proposed!r}")
        pdf = os.path.join(self.workdir, "report.pdf")
        self.choose_file(pdf)

        def complete():
            with open(pdf, "rb") as file:
                return file.read().rstrip().endswith(b"%%EOF")

        wait_for(complete, "the whole PDF")
        told = self.wait_message_box()
        if not any(pdf in text for text in told.texts):
            raise AssertionError(f"{told!r} does not name {pdf}")
        told.answer(told.buttons[0])
        return subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True, check=True).stdout

    def wait_file_dialog(self):
        return wait_for(lambda: self.dialog((pyatspi.ROLE_DIALOG, pyatspi.ROLE_FILE_CHOOSER)),
                        "a file dialog")

    def choose_file(self, path):
        """Types path into the file dialog that is up and accepts it with Enter."""
        dialog = self.wait_file_dialog()
        wait_for(lambda: self.focused(dialog, _field_roles()) is not None,
                 "the file name field's focus")
        self.key("ctrl+a")
        self.type(path)
        self.key("Return")
        wait_for(lambda: not self._is_open(dialog), "the file dialog to close")

    def dialog_field_text(self, dialog):
        """The text of the focused field of a dialog (the file name of a file dialog)."""
        node = self.focused(dialog, _field_roles())
        if node is None:
            return None
        text = node.queryText()
        return text.getText(0, text.characterCount)

    def assert_no_message_box(self, quiet=0.5):
        """Fails if a message box shows within quiet seconds of a state already reached."""
        end = time.monotonic() + quiet
        while time.monotonic() < end:
            box = self.message_box()
            if box is not None:
                raise AssertionError(f"unexpected {box!r}")
            time.sleep(0.02)

    def quit(self, answer="Не сохранять"):
        """Closes the main window as a user does (through the window manager),
        answers the unsaved-changes question if it comes, and waits for the
        program to end by itself."""
        wait_for(self._active, "the main window to be active")
        self.key("alt+F4")

        def ended():
            if self.process.poll() is not None:
                return True
            box = self.message_box()
            if box is not None:
                box.answer(answer)
            return False

        wait_for(ended, "the program to end")
        if self.process.returncode != 0:
            raise AssertionError(self.ended_with())

    def ended_with(self):
        """How the program ended, with the last of what it wrote (a sanitizer's
        report, Qt's warnings): the log goes with the test's HOME."""
        self.log.flush()
        with open(self.log.name, encoding="utf-8", errors="replace") as log:
            output = log.read()[-4000:]
        return f"the program ended with {self.process.returncode}; its output ends:\n{output}"

    def kill(self):
        """Ends the program at once, as a crash or a power cut would (SIGKILL)."""
        self.process.kill()
        self.process.wait()
        self.log.close()

    def close(self):
        _stop(self.process)
        self.log.close()


class ProgramTest(unittest.TestCase):
    """Starts the program before each test in a fresh HOME; ends it after."""

    workdir_name = "work"  # the program's working folder inside the test's HOME
    program_env = {}  # further environment of the program; None removes a variable
    program_args = ()  # the program's command line after its name
    file_size_limit = None  # RLIMIT_FSIZE of the program in bytes, as prlimit --fsize sets it

    def setUp(self):
        if desktop is None:
            self.skipTest("no desktop: run the module through run.py")
        self.home = tempfile.mkdtemp(prefix="e2e-home-")
        self.addCleanup(shutil.rmtree, self.home, True)
        self.program = self.start_program()

    def start_program(self, **options):
        program = Program(os.environ["E2E_PROGRAM"], self.home,
                          os.path.join(self.home, self.workdir_name), self.program_env,
                          args=self.program_args, file_size_limit=self.file_size_limit,
                          **options)
        self.addCleanup(program.close)
        return program

    @property
    def settings_file(self):
        return os.path.join(self.home, "config", "Тарвелон.ini")

    def tearDown(self):
        # Before the cleanups end the program, so the screen still shows it.
        folder = os.environ.get("E2E_SCREENSHOTS")  # set it to look at the screen a test left
        if folder:
            os.makedirs(folder, exist_ok=True)
            desktop.screenshot(os.path.join(folder, self.id() + ".png"))
