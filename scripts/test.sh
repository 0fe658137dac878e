#!/usr/bin/env bash
# Installs what is missing, checks the layout of the sources, builds, and runs
# every test twice: in a GCC release build and in a Clang 14 debug build under
# AddressSanitizer and UndefinedBehaviorSanitizer, so both compilers prove the
# build warning-free. Warnings are errors here.
# Then the fuzz targets run on 20,000 inputs each, and the Debian package is
# built and held to lintian.
# The printing tests start a cupsd of their own; the system's printers are
# compared before and after, so a run that changed them fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test
source scripts/compiler-cache.sh

# What the system's scheduler reports, whatever CUPS server the caller chose.
system_printers() {
  env -u CUPS_SERVER -u CUPS_SERVERROOT -u PRINTER -u LPDEST lpstat -t 2>&1 || true
}
printers_before=$(system_printers)
check_printers() {
  if [[ $(system_printers) != "$printers_before" ]]; then
    echo "error: the tests changed the system's printers (lpstat -t differs)" >&2
    exit 1
  fi
}
trap check_printers EXIT

jobs=$(nproc)
for preset in release sanitize; do
  cmake --preset "$preset" -DWARNINGS_AS_ERRORS=ON
  if [[ $preset == release ]]; then
    cmake --build --preset "$preset" --target format-check
  fi
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done

# The readers of what users feed in, under libFuzzer: the same inputs on
# every machine, so a finding is a fault of the change, not of the day.
bash scripts/fuzz.sh --runs 20000

bash tests/package/check-deb.sh
