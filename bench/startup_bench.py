"""Start-up to the first shown window, the program against a bare Qt window.

Usage: startup_bench.py <servicelength> <bare_window> [runs]. Each run starts
both programs in turn, alternating which goes first, as processes of their own
on a private X server (Xvfb), and times each from its start until the server
maps its window: time_to_map, built beside bare_window, watches the root
window for the map event, so neither program is timed by polling. Prints the
medians, the quartiles, the ratio of the medians and the median of the
ratios within each run.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile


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


def time_to_window(timer, program, env):
    done = subprocess.run([timer, program], env=env, capture_output=True)
    if done.returncode != 0:
        sys.exit(f"{program} showed no window: "
                 f"{done.stderr.decode(errors='replace')[-500:]}")
    return int(done.stdout) / 1e6


def print_medians(ours, yardstick, over, paired=False):
    """The medians and quartiles in ms of times in seconds and their ratio; of
    paired series (run i of each, one after the other), also the median of
    each pair's ratio."""
    for name, times in (("program    ", ours), ("bare window", yardstick)):
        low, _, high = statistics.quantiles(times, n=4)
        print(f"{name}  median {statistics.median(times) * 1000:7.1f} ms"
              f"  (quartiles {low * 1000:.1f}-{high * 1000:.1f})")
    ratio = f"ratio        {statistics.median(ours) / statistics.median(yardstick):.2f}x of the medians"
    if paired:
        # A pair's two are neighbours in time, so their ratio is spared the
        # load of a shared machine drifting over the whole series.
        pairs = statistics.median(a / b for a, b in zip(ours, yardstick))
        ratio += f", {pairs:.2f}x the median of each run's pair"
    print(f"{ratio}, {over}")


def main():
    program, bare = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    timer = os.path.join(os.path.dirname(os.path.abspath(bare)), "time_to_map")
    if not shutil.which("Xvfb"):
        sys.exit("needs Xvfb (scripts/install-deps.sh --test)")
    if not os.access(timer, os.X_OK):
        sys.exit(f"needs {timer}: build the release preset")
    xvfb, display = start_x()
    try:
        with tempfile.TemporaryDirectory() as config:
            env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config,
                       QT_QPA_PLATFORM="xcb")
            times = {program: [], bare: []}
            for run in range(runs + 1):
                order = [program, bare] if run % 2 == 0 else [bare, program]
                for which in order:
                    elapsed = time_to_window(timer, which, env)
                    if run > 0:  # the first run only warms the caches
                        times[which].append(elapsed)
    finally:
        xvfb.kill()
        xvfb.wait()
    print_medians(times[program], times[bare], f"over {runs} alternated runs", paired=True)


if __name__ == "__main__":
    main()
