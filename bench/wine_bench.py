"""Start-up and keystrokes under Wine, the program against a bare Qt window.

Usage: wine_bench.py <timers folder> <servicelength.exe> <bare_window.exe>
[runs], inside scripts/windows/wine-session.sh (`bash scripts/windows.sh
--bench` builds all and runs it). The timers are the Linux build's X clients:
time_to_map times each start from the spawn of `wine` until the window's map
(matched by its class, as the window belongs to a process of Wine's making),
key_to_paint each key from the press until the screen has shown all of it.

Wine stays up between the starts (a persistent wineserver), as Windows does.
The keystrokes go into the coefficient of the last row of a worksheet of 30
filled rows, opened from a file: each recalculates the row, the totals and the
overlaps, as in bench/window_bench; the bare window's into its one field.
The first key of each start, which marks the worksheet changed in the title,
is not timed.
"""

import contextlib
import getpass
import os
import shutil
import signal
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "tests", "windows")]
from desktop import output, wait_for, windows_path, xdotool  # noqa: E402
from startup_bench import print_medians  # noqa: E402

KEY_SESSIONS = 3  # starts of each program for the keystrokes
KEYS_PER_SESSION = 40


def wine_class(exe):
    """Wine names a program's windows' class after its file."""
    return os.path.basename(exe).lower()


def time_start(timers, exe):
    status, shown = output(os.path.join(timers, "time_to_map"), "--class", wine_class(exe),
                           shutil.which("wine"), exe)
    if status != 0:
        sys.exit(f"{exe} showed no window within 30 s")
    return int(shown) / 1e6


def time_keys(timers, exe, arguments, before_keys, keys, marks_change=False):
    """Starts exe, gives its window the focus, presses before_keys, then times
    KEYS_PER_SESSION presses of keys in turn. With marks_change, the window's
    title must end in the changed mark after them, as the worksheet's does."""
    running = subprocess.Popen(["wine", exe, *arguments], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = None
    try:
        window = wait_for(lambda: xdotool("search", "--onlyvisible", "--classname",
                                          wine_class(exe)), f"the window of {exe}")[0]
        xdotool("windowactivate", "--sync", window)
        wait_for(lambda: xdotool("getwindowfocus") == [window], f"{exe} to have the focus")
        if before_keys:
            xdotool("key", "--delay", "100", *before_keys)
        done = subprocess.run([os.path.join(timers, "key_to_paint"), str(KEYS_PER_SESSION),
                               *keys], capture_output=True)
        if done.returncode != 0:
            sys.exit(f"{exe}: {done.stderr.decode(errors='replace')}")
        title = subprocess.run(["xdotool", "getwindowname", window], capture_output=True,
                               text=True).stdout.strip()
        if marks_change and not title.endswith("*"):
            sys.exit(f"{exe}: the keys went elsewhere than the worksheet (title {title})")
        return [int(line) / 1e6 for line in done.stdout.split()]
    finally:
        for pid in xdotool("getwindowpid", window) if window else []:
            os.kill(int(pid), signal.SIGKILL)
        running.kill()
        running.wait()


@contextlib.contextmanager
def user_folders_kept():
    """The Wine user's settings and recovery folders as they were before: the
    programs here are killed with their work unsaved, the recent files list
    grows, and the smoke test shares the prefix."""
    user = os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", getpass.getuser())
    folders = [os.path.join(user, name) for name in ("AppData", ".local")]
    with tempfile.TemporaryDirectory() as kept:
        for i, folder in enumerate(folders):
            if os.path.isdir(folder):
                shutil.copytree(folder, os.path.join(kept, str(i)), symlinks=True)
        try:
            yield
        finally:
            for i, folder in enumerate(folders):
                shutil.rmtree(folder, ignore_errors=True)
                if os.path.isdir(os.path.join(kept, str(i))):
                    shutil.copytree(os.path.join(kept, str(i)), folder, symlinks=True)


def thirty_rows(folder):
    """A worksheet file of 30 filled rows, all overlapping."""
    path = os.path.join(folder, "thirty.pzm")
    rows = '"01.09.1990;17.03.2004;*1.5;**;***;-*-*"\r\n' * 30
    with open(path, "wb") as file:
        file.write(('"Иванова Мария Петровна"\r\n' + rows).encode("cp1251"))
    return path


def main():
    timers, program, bare = sys.argv[1], sys.argv[2], sys.argv[3]
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 20
    # The session's own wineserver, if up, ends a few seconds after its last
    # program; a persistent one stands in for it.
    subprocess.run(["wineserver", "-w"], check=True)
    subprocess.run(["wineserver", "-p"], check=True)
    starts = {program: [], bare: []}
    keys = {program: [], bare: []}
    with user_folders_kept(), tempfile.TemporaryDirectory() as folder:
        for run in range(runs + 1):
            order = [program, bare] if run % 2 == 0 else [bare, program]
            for exe in order:
                elapsed = time_start(timers, exe)
                if run > 0:  # the first run only warms the caches
                    starts[exe].append(elapsed)
        worksheet = windows_path(thirty_rows(folder))
        for _ in range(KEY_SESSIONS):
            # The file leaves the focus in the last row's end date; Tab goes
            # on to its coefficient, 1.5, typed over as 1.2 and then as 1.
            # and 1.2 in turn: never the saved text again, whose return would
            # take the changed mark off the title each time.
            # Each start as the first: no work left by the one killed before.
            with user_folders_kept():
                keys[program] += time_keys(timers, program, [worksheet],
                                           ["Tab", "End", "BackSpace", "2"], ["BackSpace", "2"],
                                           marks_change=True)
            keys[bare] += time_keys(timers, bare, [], ["5", "BackSpace"], ["5", "BackSpace"])
    print("Start-up under Wine, from the start of wine to the window shown:")
    print_medians(starts[program], starts[bare], f"over {runs} alternated runs", paired=True)
    print("A keystroke under Wine, from the press to the screen showing it:")
    print_medians(keys[program], keys[bare],
                  f"over {KEY_SESSIONS} starts of {KEYS_PER_SESSION} keys each")


if __name__ == "__main__":
    main()
