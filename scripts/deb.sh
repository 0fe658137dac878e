#!/usr/bin/env bash
# Builds the program alone and packs it as a Debian package in
# build/program/package/, with its library dependencies found by shlibdeps.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --package
cmake --preset program
cmake --build --preset program -j "$(nproc)"
cpack --config build/program/CPackConfig.cmake -G DEB -B build/program/package
ls build/program/package/*.deb
