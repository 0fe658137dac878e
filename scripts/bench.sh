#!/usr/bin/env bash
# Builds the release configuration and runs every benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --test
cmake --preset release
cmake --build --preset release -j "$(nproc)"
for bench in build/release/bench/*_bench; do
  "$bench"
done
# Start-up to the first shown window, as processes of their own.
python3 bench/startup_bench.py build/release/ui/servicelength build/release/bench/bare_window
