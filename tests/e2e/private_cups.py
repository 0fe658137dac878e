"""A cupsd of the test's own for the program to print to.

Its configuration, spool, cache and logs live in a temporary folder, and it is
reached only through a Unix socket there: no network listener, and the
system's scheduler, queues and default printer are never read or changed.
Only the program (through program_env) and the administration commands run
here are pointed at it; the test process itself is not.

    cups = private_cups.PrivateCups.start()     # raises Unavailable with the reason
    self.addCleanup(cups.stop)
    cups.add_pdf_queue("PDF")                   # the first queue is the default
    cups.administer("cupsdisable", "PDF")
    self.program_env = cups.program_env()

Queues are cups-pdf queues writing into pdf_folder. cups-pdf reads only
/etc/cups/cups-pdf.conf, so cupsd runs in a mount namespace of its own where
this server's file is bound over that one; that, and the backend running as
root, is why the server needs root.
"""

import os
import shutil
import subprocess
import tempfile

import harness

SYSTEM_CUPS_PDF_CONF = "/etc/cups/cups-pdf.conf"
CUPS_PDF_PPD = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"

# The server's configuration files, shared with the widget tests' cupsd.
CONFIGURATION = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "cups")


class Unavailable(Exception):
    """cupsd cannot run here: the test skips with this reason."""


class PrivateCups:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="e2e-cups-")
        self.socket = os.path.join(self.root, "cups.sock")
        self.pdf_folder = os.path.join(self.root, "pdf")
        self.log = None
        self.process = None
        self.has_default = False

    @classmethod
    def start(cls):
        if os.geteuid() != 0:
            raise Unavailable("the private cupsd needs root: the cups-pdf backend runs as root")
        missing = [tool for tool in ("cupsd", "unshare", "lpadmin", "lpstat")
                   if not shutil.which(tool, path=os.environ.get("PATH", "") + ":/usr/sbin")]
        if missing:
            raise Unavailable(f"not installed: {', '.join(missing)}")
        if not os.path.exists(SYSTEM_CUPS_PDF_CONF):
            raise Unavailable("cups-pdf is not installed")
        server = cls()
        try:
            server._launch()
        except BaseException:
            server.stop()
            raise
        return server

    def _launch(self):
        if len(os.fsencode(self.socket)) >= 100:  # it must fit sockaddr_un
            raise Unavailable("no short temporary folder for the socket")
        os.chmod(self.root, 0o755)  # filters run as lp and must reach the spool
        for sub in ("spool", "cache", "state", "log", "pdf"):
            os.mkdir(os.path.join(self.root, sub))
        for sub in ("tmp", "pdfspool"):  # filters write their temporary files here
            os.mkdir(os.path.join(self.root, sub))
            os.chmod(os.path.join(self.root, sub), 0o1777)
        for name in ("cupsd.conf", "cups-files.conf", "cups-pdf.conf"):
            with open(os.path.join(CONFIGURATION, name)) as source:
                text = source.read().replace("@ROOT@", self.root)
            with open(os.path.join(self.root, name), "w") as file:
                file.write(text)
        self.log = open(os.path.join(self.root, "cupsd.log"), "w")
        self.process = harness._start(
            ["unshare", "--mount", "--propagation", "private", "sh", "-c",
             f'mount --bind "$1/cups-pdf.conf" {SYSTEM_CUPS_PDF_CONF} && '
             'exec cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"', "cupsd", self.root],
            self._env(), self.log)

        def listening():
            if self.process.poll() is not None:
                raise AssertionError(f"cupsd did not start: {self.output()}")
            return self.lpstat("-r").stdout.strip() == "scheduler is running"

        harness.wait_for(listening, "the private cupsd to answer on its socket")

    def _env(self):
        env = dict(os.environ, **self.program_env())
        env = {name: value for name, value in env.items() if value is not None}
        env["PATH"] = env.get("PATH", "") + ":/usr/sbin"  # lpadmin and cupsd live there
        return env

    def program_env(self):
        """What points a process at this server alone: for the program's environment
        (None removes a variable)."""
        # CUPS_SERVERROOT keeps the system's client.conf and lpoptions out.
        return {"CUPS_SERVER": self.socket, "CUPS_SERVERROOT": self.root,
                "PRINTER": None, "LPDEST": None}

    def administer(self, *argv):
        """Runs one administration command (lpadmin, cupsdisable...) against this server."""
        done = subprocess.run(argv, env=self._env(), capture_output=True, text=True,
                              timeout=harness.DEADLINE)
        if done.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} failed: {done.stderr.strip()}")

    def lpstat(self, *arguments):
        return subprocess.run(["lpstat", *arguments], env=self._env(), capture_output=True,
                              text=True, timeout=harness.DEADLINE)

    def add_pdf_queue(self, name):
        """A cups-pdf queue that writes into pdf_folder; the first one becomes the default."""
        self.administer("lpadmin", "-p", name, "-v", "cups-pdf:/", "-E", "-P", CUPS_PDF_PPD)
        if not self.has_default:
            self.administer("lpadmin", "-d", name)
            self.has_default = True

    def jobs(self, which="all"):
        """The lines lpstat gives for the server's jobs: all, completed or not-completed."""
        return self.lpstat("-W", which, "-o").stdout.splitlines()

    def output(self):
        """What cupsd said and logged, for a failure's message."""
        texts = []
        for path in (os.path.join(self.root, "cupsd.log"),
                     os.path.join(self.root, "log", "error_log")):
            try:
                with open(path, errors="replace") as file:
                    texts.append(file.read().strip())
            except OSError:
                pass
        return "\n".join(text for text in texts if text)[-3000:]

    def stop(self):
        harness._stop(self.process)
        if self.log is not None:
            self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)
