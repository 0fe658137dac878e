"""The installed program under Wine, as a clerk meets it: the installer runs
silently, the program starts from where it was installed, a period is typed
with real keys, Ctrl+S saves it (the file's bytes are checked), the report is
printed to a PDF (read back with pdftotext), and the uninstaller takes it all
away again. Every wait is a condition with a deadline.

Usage: smoke.py <package folder>, inside scripts/windows/wine-session.sh.
"""

import glob
import os
import shutil
import subprocess
import sys
import time

from desktop import windows_path, xdotool
import desktop

TITLE = "Тарвелон"
PREFIX = os.environ["WINEPREFIX"]
INSTALLED = os.path.join(PREFIX, "drive_c", "Program Files", TITLE)
WORKDIR = os.path.join(PREFIX, "drive_c", "users", "Public", "smoke")


def wait_for(condition, what, timeout=30.0):
    # What the screen showed then, beside the package.
    return desktop.wait_for(condition, what, timeout, on_timeout=lambda: subprocess.run(
        ["import", "-window", "root", os.path.join(sys.argv[1], "..", "smoke-failure.png")]))


def shown_windows():
    """The visible windows with their titles (Wine's file dialogs have none), by id."""
    ids = xdotool("search", "--onlyvisible", "--classname", ".")
    return {i: subprocess.run(["xdotool", "getwindowname", i], capture_output=True,
                              text=True).stdout.strip() for i in ids}


def new_window(before, what, title=None):
    """Waits for a window that was not up before (of this title, if given), for it
    to have the keyboard's focus, and returns its id and title."""
    def appeared():
        now = shown_windows()
        return next(((i, t) for i, t in now.items()
                     if i not in before and (title is None or t == title)), None)
    window, shown = wait_for(appeared, what)
    xdotool("windowactivate", "--sync", window)
    wait_for(lambda: xdotool("getwindowfocus") == [window], f"{what} to have the focus")
    return window, shown


def gone(window):
    return lambda: window not in shown_windows()


def keys(*names):
    xdotool("key", "--delay", "30", *names)


def type_text(text):
    xdotool("type", "--delay", "30", text)


def choose_file(before, path, what):
    """Types a full path into the file dialog that comes up and accepts it."""
    dialog, _ = new_window(before, what)
    # Windows' edit boxes take no Ctrl+A: the proposed name is selected by keys.
    keys("End", "shift+Home")
    type_text(windows_path(path))
    keys("Return")
    wait_for(gone(dialog), f"{what} to close")


def complete_file(path, ending=b""):
    def done():
        try:
            with open(path, "rb") as file:
                data = file.read()
        except OSError:
            return None
        return data if data and data.rstrip().endswith(ending) else None
    return done


def main():
    package = sys.argv[1]
    setup = glob.glob(os.path.join(package, "servicelength-*-setup.exe"))[0]

    started = time.monotonic()
    subprocess.run(["wine", setup, "/S"], check=True)
    program = os.path.join(INSTALLED, "servicelength.exe")
    wait_for(lambda: os.path.exists(program), "the installed program")
    print(f"installed in {time.monotonic() - started:.1f} s")
    registered = subprocess.run(["wine", "reg", "query", r"HKLM\Software\Classes\.pzm"],
                                capture_output=True, text=True).stdout
    assert "ServiceLength.Worksheet" in registered, registered

    shutil.rmtree(WORKDIR, ignore_errors=True)
    os.makedirs(WORKDIR)
    running = subprocess.Popen(["wine", program], cwd=WORKDIR)
    try:
        before = shown_windows()
        main_window, _ = new_window(before, "the main window", TITLE)
        # The first period, typed as a clerk types it into the first row. The
        # window takes keys once its first one marks the worksheet changed.
        type_text("0")
        wait_for(lambda: shown_windows().get(main_window) == TITLE + "*", "the changed mark")
        type_text("1.01.200001.07.2000")
        before = shown_windows()
        keys("ctrl+s")
        saved = os.path.join(WORKDIR, "smoke.pzm")
        choose_file(before, saved, "the save dialog")
        data = wait_for(complete_file(saved), "the saved file")
        lines = data.split(b"\r\n")
        assert len(lines) == 32 and lines[0] == b'""' and lines[-1] == b"", data
        assert lines[1] == b'"01.01.2000;01.07.2000;*1;**00-06-00;***00-06-00;-*-*"', lines[1]
        assert lines[2:31] == [b'";;*;**;***;-*-*"'] * 29, lines[2:31]
        print("saved: " + lines[1].decode("cp1251"))

        # Print, from the menu bar by keys: Alt, then right to its fourth item.
        xdotool("windowactivate", "--sync", main_window)
        before = shown_windows()
        keys("alt")
        keys("Right", "Right", "Right", "Return")
        preview, _ = new_window(before, "the print preview")
        before = shown_windows()
        keys("Return")  # the preview's Печать has the focus
        pdf = os.path.join(WORKDIR, "smoke.pdf")
        choose_file(before | {preview: ""}, pdf, "the PDF dialog")
        wait_for(complete_file(pdf, b"%%EOF"), "the whole PDF")
        told, _ = new_window(before, "the message that names the PDF")
        keys("Return")
        wait_for(gone(told), "the message to close")
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True,
                              text=True, check=True).stdout
        assert " ".join("01.01.2000 01.07.2000 1 00-06-00 00-06-00".split()) in " ".join(
            text.split()), text
        print("printed: " + " ".join(text.split())[:120])

        # Saved and printed: the program closes without a question.
        xdotool("windowactivate", "--sync", main_window)
        keys("alt+F4")
        running.wait(timeout=30)
    finally:
        if running.poll() is None:
            subprocess.run(["wineserver", "-k"])

    subprocess.run(["wine", os.path.join(INSTALLED, "uninstall.exe"), "/S"], check=True)
    wait_for(lambda: not os.path.exists(INSTALLED), "the uninstalled folder", timeout=60)
    left = subprocess.run(["wine", "reg", "query", r"HKLM\Software\Classes\.pzm"],
                          capture_output=True, text=True).stdout
    assert "ServiceLength" not in left, left
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
