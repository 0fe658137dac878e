"""Debian's Orca on the tests' private desktop, speaking through a
speech-dispatcher of its own with espeak-ng; what it says is read back from
Orca's debug log.

Everything it writes stays in a folder of its own: Orca's settings, the
speech-dispatcher's configuration and socket, and libao's choice of the null
audio driver, so the machine's sound and settings are left as they were.

    reader = ScreenReader(harness.desktop)   # raises Unavailable with the reason
    mark = reader.mark()
    ...keys...
    reader.wait_spoken(lambda said: "строка 1" in said, "the row", since=mark)
    reader.stop()
"""

import os
import shutil
import subprocess
import sys
import tempfile

import harness

STARTED = "Screen reader on."
START_DEADLINE = 30.0  # Orca's first start reads its whole Python package

# Orca writes its debug log through a buffered file; run as Debian installs
# it, with only that file written line by line, so each utterance can be read
# as soon as it is spoken.
# Orca also refuses to start while any other Orca of the same user runs; it
# looks only among its own session's processes here, so that test runs side
# by side (each on a desktop of its own) do not keep each other silent.
LAUNCHER = """
import builtins, os, runpy, subprocess, sys
log = sys.argv[1]
_open = builtins.open
def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    return _open(file, mode, 1 if file == log else buffering, *args, **kwargs)
builtins.open = _line_buffered
_popen = subprocess.Popen
def _this_session(command, *args, **kwargs):
    if isinstance(command, str) and command.startswith("pgrep ") and command.endswith(" orca"):
        command = command.replace("pgrep ", f"pgrep -s {os.getsid(0)} ", 1)
    return _popen(command, *args, **kwargs)
subprocess.Popen = _this_session
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
"""

SPEECHD_CONF = """AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
AudioOutputMethod "libao"
"""


class Unavailable(Exception):
    """Orca or its speech cannot run here: the tests that need it skip."""


def spoken_text(line):
    """The utterance of an Orca debug line "... SPEECH OUTPUT: 'text' {...}", where
    the voice's settings in braces may follow."""
    said = line.split("SPEECH OUTPUT: '", 1)[1].rstrip("\n")
    voice = said.rfind("{")
    return (said[:voice] if voice >= 0 else said).rstrip()[:-1]


class ScreenReader:
    def __init__(self, desktop):
        for program in ("/usr/bin/orca", "speech-dispatcher", "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"):
            if not shutil.which(program) and not os.path.exists(program):
                raise Unavailable(f"{program} is not installed (scripts/install-deps.sh --test "
                                  "installs it)")
        self.root = tempfile.mkdtemp(prefix="e2e-orca-")
        self.processes = []
        self.log = os.path.join(self.root, "orca-debug.log")
        self.output = open(os.path.join(self.root, "output.log"), "w")
        env = dict(desktop.env)
        env.update(HOME=self.root, XDG_CONFIG_HOME=os.path.join(self.root, "config"),
                   XDG_DATA_HOME=os.path.join(self.root, "data"),
                   XDG_CACHE_HOME=os.path.join(self.root, "cache"),
                   XDG_RUNTIME_DIR=os.path.join(self.root, "run"))
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        with open(os.path.join(self.root, ".libao"), "w") as libao:
            libao.write("default_driver=null\n")
        try:
            self._start_speech(env)
            self._start_orca(env)
        except BaseException:
            self.stop()
            raise

    def _start_speech(self, env):
        config = os.path.join(self.root, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SPEECHD_CONF)
        open(os.path.join(config, "modules", "espeak-ng.conf"), "w").close()
        socket = os.path.join(env["XDG_RUNTIME_DIR"], "speechd.sock")
        self.processes.append(harness._start(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method",
             "unix_socket", "--socket-path", socket, "--config-dir", config],
            env, self.output))
        harness.wait_for(lambda: os.path.exists(socket), "speech-dispatcher's socket")
        env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def _start_orca(self, env):
        launcher = os.path.join(self.root, "orca-launcher.py")
        with open(launcher, "w") as file:
            file.write(LAUNCHER)
        orca = harness._start([sys.executable, launcher, self.log, "--user-prefs",
                               os.path.join(self.root, "orca-settings")], env, self.output)
        self.processes.append(orca)
        try:
            harness.wait_for(lambda: orca.poll() is None and STARTED in self.spoken(),
                             "Orca to start speaking", START_DEADLINE)
        except AssertionError:
            self.output.flush()
            with open(self.output.name) as output:
                raise Unavailable(f"Orca did not start: {output.read()[-1500:].strip()}") \
                    from None

    def spoken(self):
        """Every utterance so far, in order."""
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return [spoken_text(line) for line in log if "SPEECH OUTPUT: '" in line]
        except FileNotFoundError:
            return []

    def mark(self):
        """A place in the speech: what is said after it is what a test listens to."""
        return len(self.spoken())

    def wait_spoken(self, heard, what, since=0, deadline=harness.DEADLINE):
        """Waits until an utterance after since satisfies heard(); returns it."""
        seen = []

        def found():
            seen[:] = self.spoken()[since:]
            return next((said for said in seen if heard(said)), None)

        try:
            return harness.wait_for(found, what, deadline)
        except AssertionError as error:
            raise AssertionError(f"{error}; Orca said {seen!r}") from None

    def stop(self):
        for process in reversed(self.processes):
            harness._stop(process)
        self.processes.clear()
        self.output.close()
        shutil.rmtree(self.root, ignore_errors=True)
