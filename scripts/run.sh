#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset program
cmake --build --preset program -j "$(nproc)" --target servicelength
exec build/program/ui/servicelength "$@"
