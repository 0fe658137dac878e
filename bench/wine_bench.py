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

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup_bench import print_medians  # noqa: E402

KEY_SESSIONS = 3  # starts of each program for the keystrokes
KEYS_PER_SESSION = 40


def wine_class(exe):
    """Wine names a program's windows' class after its file."""
    return os.path.basename(exe).lower()


def output(*args):
    """What a command prints, through a file: programs that Wine starts on the
    way (its services) keep a pipe open long after the command has ended."""
    with tempfile.TemporaryFile() as out:
        done = subprocess.run(args, stdout=out, stderr=subprocess.DEVNULL)
        out.seek(0)
        return done.returncode, out.read().decode(errors="replace")


def windows_path(path):
    return output("winepath", "-w", path)[1].strip()


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def wait_for(condition, what, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    sys.exit(f"timed out waiting for {what}")


def time_start(timers, exe):
    status, shown = output(os.path.join(timers, "time_to_map"), "--class", wine_class(exe),
                           shutil.which("wine"), exe)
    if status != 0:
        sys.exit(f"{exe} showed no window within 30 s")
    return int(shown) / 1e6


def time_keys(timers, exe, arguments, before_keys, keys):
    """Starts exe, gives its window the focus, presses before_keys, then times
    KEYS_PER_SESSION presses of keys in turn."""
    running = subprocess.Popen(["wine", exe, *arguments], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    window = wait_for(lambda: xdotool("search", "--onlyvisible", "--classname",
                                      wine_class(exe)), f"the window of {exe}")[0]
    try:
        xdotool("windowactivate", "--sync", window)
        wait_for(lambda: xdotool("getwindowfocus") == [window], f"{exe} to have the focus")
        if before_keys:
            xdotool("key", "--delay", "100", *before_keys)
        done = subprocess.run([os.path.join(timers, "key_to_paint"), str(KEYS_PER_SESSION),
                               *keys], capture_output=True)
        if done.returncode != 0:
            sys.exit(f"{exe}: {done.stderr.decode(errors='replace')}")
        return [int(line) / 1e6 for line in done.stdout.split()]
    finally:
        for pid in xdotool("getwindowpid", window):
            os.kill(int(pid), signal.SIGKILL)
        running.kill()
        running.wait()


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
    for run in range(runs + 1):
        order = [program, bare] if run % 2 == 0 else [bare, program]
        for exe in order:
            elapsed = time_start(timers, exe)
            if run > 0:  # the first run only warms the caches
                starts[exe].append(elapsed)
    keys = {program: [], bare: []}
    with tempfile.TemporaryDirectory() as folder:
        worksheet = windows_path(thirty_rows(folder))
        for _ in range(KEY_SESSIONS):
            # The file leaves the focus in the last row's end date; Tab goes
            # on to its coefficient, 1.5, typed over as 1. and 1.5.
            keys[program] += time_keys(timers, program, [worksheet],
                                       ["Tab", "End", "BackSpace", "5"], ["BackSpace", "5"])
            keys[bare] += time_keys(timers, bare, [], ["5", "BackSpace"], ["5", "BackSpace"])
    print("Start-up under Wine, from the start of wine to the window shown:")
    print_medians(starts[program], starts[bare], f"over {runs} alternated runs", paired=True)
    print("A keystroke under Wine, from the press to the screen showing it:")
    print_medians(keys[program], keys[bare],
                  f"over {KEY_SESSIONS} starts of {KEYS_PER_SESSION} keys each")


if __name__ == "__main__":
    main()
