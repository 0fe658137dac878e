#!/usr/bin/env bash
# Usage: wine-run.sh <program.exe> [arguments...]
# Runs a test program under Wine for ctest. Under load, Wine now and then
# fails to load a program at all and falls back to its shell, which says
# "Application could not be started" (on its output) before any of the program's code ran.
# Only such a start is made again (up to three tries); whatever the program
# itself printed or returned is passed on as it is.
set -uo pipefail
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for try in 1 2 3; do
  wine "$@" >"$out" 2>"$err"
  status=$?
  if [[ $status -eq 0 ]] || ! head -1 "$out" | grep -q '^Application could not be started'; then
    break
  fi
  echo "wine-run: Wine could not start $1 (try $try of 3)" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
