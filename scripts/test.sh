#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a release
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
# The printing tests start a cupsd of their own; the system's printers are
# compared before and after, so a run that changed them fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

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
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DBUILD_BENCHMARKS=OFF
cmake --build build/sanitize -j "$jobs"
ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
