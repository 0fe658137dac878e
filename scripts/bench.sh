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
