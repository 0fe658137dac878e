#!/usr/bin/env bash
# Builds the fuzz targets with clang 14 and runs every one of them at once for
# a bounded time, each on a small seed corpus of its own made here, with
# inputs of up to 64 KB. Ends with the executions and coverage of each target
# and fails when any of them found something.
#   bash scripts/fuzz.sh [seconds]      (60 by default, per target)
#   bash scripts/fuzz.sh --runs N       N inputs each from a fixed seed and the
#                                       seed corpus alone: the same inputs on
#                                       every machine, as the test command runs
# FUZZ_BUILD_DIR chooses the build folder (build/fuzz by default).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${FUZZ_BUILD_DIR:-build/fuzz}
if [[ ${1:-} == --runs ]]; then
  bound=(-runs="$2" -seed=1)
  # What earlier runs kept or found would change the inputs and the verdict.
  rm -rf "$build/corpus" "$build/findings"
else
  bound=(-max_total_time="${1:-60}")
fi
targets=(worksheet_file file_round_trip read_leading_number calculate_row settings)

bash scripts/install-deps.sh --test

cmake -S fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build"

seeds="$build/seeds"
mkdir -p "$seeds/worksheet" "$seeds/number" "$seeds/settings"
empty_rows() {
  for ((i = 0; i < $1; i++)); do printf '";;*;**;***;-*-*"\r\n'; done
}
{ printf '""\r\n'; empty_rows 30; } >"$seeds/worksheet/empty-worksheet"
{
  printf '"\xC8\xE2\xE0\xED\xEE\xE2~~\xC8\xE2\xE0\xED \x98r\x98~~"\r\n'
  printf '"01.01.2000;01.07.2002;*2;**05-00-00;***02-06-00;-*-*a~~b~~~\x98n;-*-*\"x"\r\n'
  printf '"01.01.2000;01.01.2001;*2;**01-00-00"\r\n'
  printf '"01.0;;*;**;***;-*-*"\r\n'
  printf '"01;01;2000;31;12;2000;*1.5;**;***;-*-*"\r\n'
  empty_rows 26
  printf '"extra";*;**\r\n'
} >"$seeds/worksheet/rows"
printf '  "name only"  ' >"$seeds/worksheet/name-only"
for number in 9e99 '&H1F' '&O17' 1.5 ' -0.5e-3' .5 '1e+' 1E999999; do
  printf '%s' "$number" >"$seeds/number/$(printf '%s' "$number" | md5sum | cut -c1-8)"
done
printf '[Registry]\nLang=1\nTipPredpr=0\nXPol=1110\nYPol=0\nkof05=1\nDayout=1\n' >"$seeds/settings/clerk"
printf 'top=1\r\n[Registry]\r\nLang=" 1"\r\n; note\r\n[Other]\r\na = b\r\n' >"$seeds/settings/sections"

seeds_of() {
  case $1 in
    worksheet_file | file_round_trip) echo "$seeds/worksheet" ;;
    read_leading_number | calculate_row) echo "$seeds/number" ;;
    settings) echo "$seeds/settings" ;;
  esac
}

pids=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus" "$build/findings/$target"
  "$build/${target}_fuzz" -max_len=65536 "${bound[@]}" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target/" \
    "$corpus" "$(seeds_of "$target")" >"$build/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

for target in "${targets[@]}"; do
  log="$build/$target.log"
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || echo 'cov: ?')
  findings=$(find "$build/findings/$target" -type f | wc -l)
  printf '%-22s %12s executions  %-22s %s findings\n' "$target" "$runs" "$cov" "$findings"
  [ "$findings" -eq 0 ] || failed=1
done
exit "$failed"
