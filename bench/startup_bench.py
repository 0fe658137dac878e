"""Start-up to the first shown window, the program against a bare Qt window.

Usage: startup_bench.py <servicelength> <bare_window> [runs]. Each run starts
both programs in turn, alternating which goes first, as processes of their own
on a private X server (Xvfb), and times each from its start until its window
is viewable. Prints the medians and their ratio.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_x():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,),
                            stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, ":" + display


def time_to_window(program, env):
    start = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE)
    try:
        while True:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                    str(process.pid)], env=env, capture_output=True)
            if found.stdout.strip():
                return time.perf_counter() - start
            if process.poll() is not None:
                sys.exit(f"{program} ended before it showed a window: "
                         f"{process.stderr.read().decode(errors='replace')[-500:]}")
            if time.perf_counter() - start > 30:
                sys.exit(f"{program} showed no window in 30 s")
    finally:
        process.kill()
        process.wait()


def main():
    program, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    if not shutil.which("Xvfb") or not shutil.which("xdotool"):
        sys.exit("needs Xvfb and xdotool (scripts/install-deps.sh --test)")
    xvfb, display = start_x()
    try:
        with tempfile.TemporaryDirectory() as config:
            env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config,
                       QT_QPA_PLATFORM="xcb")
            times = {program: [], bare: []}
            for run in range(runs + 1):
                order = [program, bare] if run % 2 == 0 else [bare, program]
                for which in order:
                    elapsed = time_to_window(which, env)
                    if run > 0:  # the first run only warms the caches
                        times[which].append(elapsed)
    finally:
        xvfb.kill()
        xvfb.wait()
    ours, yardstick = statistics.median(times[program]), statistics.median(times[bare])
    print(f"program      median {ours * 1000:7.1f} ms")
    print(f"bare window  median {yardstick * 1000:7.1f} ms")
    print(f"ratio        {ours / yardstick:.2f}x over {runs} alternated runs")


if __name__ == "__main__":
    main()
