"""Runs end-to-end test modules on a private desktop of their own.

    run.py [--screen WxHxDEPTH] PROGRAM MODULE...

PROGRAM is the built program; each MODULE is a unittest module of this folder
(or a class or test in one: test_menus.OptionsAndLanguage). The screen is
1024x768x24 unless given. Exits 77 (a skip for ctest) when no X server can
start here, or when every test skipped.
"""

import argparse
import os
import sys
import unittest

import harness

SKIPPED = 77


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("--screen", default="1024x768x24")
    parser.add_argument("program")
    parser.add_argument("modules", nargs="+")
    args = parser.parse_args(argv[1:])
    os.environ["E2E_PROGRAM"] = os.path.abspath(args.program)
    try:
        harness.desktop = harness.Desktop(args.screen).start()
    except harness.NoDisplay as reason:
        print(f"SKIPPED: no X server can start here: {reason}")
        return SKIPPED
    try:
        suite = unittest.defaultTestLoader.loadTestsFromNames(args.modules)
        result = unittest.TextTestRunner(verbosity=2).run(suite)
        if result.testsRun and len(result.skipped) == result.testsRun:
            return SKIPPED  # each test said why
        return 0 if result.wasSuccessful() and result.testsRun else 1
    finally:
        harness.desktop.stop()


if __name__ == "__main__":
    sys.exit(main(sys.argv))
