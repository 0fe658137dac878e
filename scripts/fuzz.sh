#!/usr/bin/env bash
# Builds the worksheet file reader's fuzz target with clang 14 and runs it for
# a bounded time on a small seed corpus made here.
#   bash scripts/fuzz.sh [seconds]      (60 by default)
# FUZZ_BUILD_DIR chooses the build folder (build/fuzz by default).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-build/fuzz}

bash scripts/install-deps.sh --test

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

corpus="$build/corpus"
mkdir -p "$corpus"
empty_rows() {
  for ((i = 0; i < $1; i++)); do printf '";;*;**;***;-*-*"\r\n'; done
}
{ printf '""\r\n'; empty_rows 30; } >"$corpus/empty-worksheet"
{
  printf '"\xC8\xE2\xE0\xED\xEE\xE2~~\xC8\xE2\xE0\xED \x98r\x98~~"\r\n'
  printf '"01.01.2000;01.07.2002;*2;**05-00-00;***02-06-00;-*-*a~~b~~~\x98n;-*-*\"x"\r\n'
  printf '"01.01.2000;01.01.2001;*2;**01-00-00"\r\n'
  printf '"01.0;;*;**;***;-*-*"\r\n'
  printf '"01;01;2000;31;12;2000;*1.5;**;***;-*-*"\r\n'
  empty_rows 26
  printf '"extra";*;**\r\n'
} >"$corpus/rows"
printf '  "name only"  ' >"$corpus/name-only"

"$build/worksheet_file_fuzz" -max_total_time="$seconds" -timeout=10 \
  -artifact_prefix="$build/" "$corpus"
