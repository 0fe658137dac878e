#!/usr/bin/env bash
# The program for Windows, built and tested here: installs what is missing,
# builds Qt for Windows once into ~/.cache (scripts/windows/build-qt.sh),
# cross-builds the program and its tests with mingw-w64, runs the tests under
# Wine on a private X server, and leaves in build/windows/package/ a portable
# zip and an installer, which it then installs, drives and uninstalls under
# Wine (tests/windows/smoke.py). Warnings are errors, as in scripts/test.sh.
#
# With --bench it runs, in place of the tests, the start-up and keystroke
# benchmark under Wine against a bare Qt window (bench/wine_bench.py), timed
# by the Linux release build's X clients; not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bench=false
[[ ${1:-} == --bench ]] && bench=true

bash scripts/install-deps.sh --windows
source scripts/compiler-cache.sh
jobs=${WINDOWS_JOBS:-$(nproc)}
export WINDOWS_JOBS=$jobs
qt=$(bash scripts/windows/build-qt.sh | tail -1)
gtest=$(bash scripts/windows/build-gtest.sh | tail -1)

build=$root/build/windows
# Boost is headers only: its folder alone, not the host's /usr/include,
# whose C library headers would shadow mingw's.
mkdir -p "$build/boost-include"
ln -sfn /usr/include/boost "$build/boost-include/boost"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw-w64.cmake" \
  -DWINDOWS_PREFIXES="$qt;$gtest" -DQT_HOST_PATH=/usr \
  -DBoost_INCLUDE_DIR="$build/boost-include" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" -j "$jobs"

bash scripts/windows/package.sh "$build" "$qt"

if $bench; then
  bash scripts/install-deps.sh --test
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$jobs" --target time_to_map key_to_paint
  # Both from one folder, loading the same DLLs, as the zip has them.
  rm -rf "$build/bench-stage"
  cp -r "$build/stage" "$build/bench-stage"
  x86_64-w64-mingw32-strip --strip-unneeded -o "$build/bench-stage/bare_window.exe" \
    "$build/bench/bare_window.exe"
  exec bash scripts/windows/wine-session.sh "$build" "$qt" python3 bench/wine_bench.py \
    "$root/build/release/bench" "$build/bench-stage/servicelength.exe" \
    "$build/bench-stage/bare_window.exe"
fi

# Everything under Wine runs in one private session: an X server, a Wine
# prefix of its own and, as root, a small disk for the full-disk test.
bash scripts/windows/wine-session.sh "$build" "$qt" bash -c '
  ctest --test-dir "$0" -j 4 --output-on-failure &&
  python3 tests/windows/smoke.py "$0/package"' "$build"
