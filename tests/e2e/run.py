"""Runs end-to-end test modules on a private desktop of their own.

    run.py PROGRAM MODULE...

PROGRAM is the built program; each MODULE is a unittest module of this folder.
Exits 77 (a skip for ctest) when no X server can start here.
"""

import os
import sys
import unittest

import harness

SKIPPED = 77


def main(argv):
    program, modules = os.path.abspath(argv[1]), argv[2:]
    os.environ["E2E_PROGRAM"] = program
    try:
        harness.desktop = harness.Desktop().start()
    except harness.NoDisplay as reason:
        print(f"SKIPPED: no X server can start here: {reason}")
        return SKIPPED
    try:
        suite = unittest.defaultTestLoader.loadTestsFromNames(modules)
        result = unittest.TextTestRunner(verbosity=2).run(suite)
        return 0 if result.wasSuccessful() and result.testsRun else 1
    finally:
        harness.desktop.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
