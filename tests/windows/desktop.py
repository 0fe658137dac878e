"""What the Windows smoke test and the Wine benchmark share, inside
scripts/windows/wine-session.sh: waits that are conditions with deadlines,
xdotool, and what a command prints."""

import subprocess
import tempfile
import time


def wait_for(condition, what, timeout=30.0, on_timeout=None):
    """The condition's first true value within the timeout."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    if on_timeout:
        on_timeout()
    raise AssertionError(f"timed out waiting for {what}")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def output(*args):
    """A command's exit status and what it printed, through a file: programs
    that Wine starts on the way (its services) keep a pipe open long after
    the command has ended."""
    with tempfile.TemporaryFile() as out:
        done = subprocess.run(args, stdout=out, stderr=subprocess.DEVNULL)
        out.seek(0)
        return done.returncode, out.read().decode(errors="replace")


def windows_path(unix_path):
    status, shown = output("winepath", "-w", unix_path)
    if status != 0:
        raise RuntimeError(f"winepath cannot name {unix_path}")
    return shown.strip()
