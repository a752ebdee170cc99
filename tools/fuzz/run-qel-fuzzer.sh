#!/usr/bin/env bash
# Fuzzes Qel's file readers (documents with what users do after a load, the
# records, the Delta T table, Qel.INI, month files, limb files and the
# archive) from seeds the program writes itself, the
# committed seed folders beside this script and, when QEL_FUZZ_DELTA_TABLE
# names it, the shipped Delta T table.
#
# Usage: run-qel-fuzzer.sh FUZZER [SECONDS] [CORPUS_DIR]
#   FUZZER      the fuzzer the sanitizer build makes: build-test/fuzz/bin/qel_fuzzer
#   SECONDS     how long to fuzz (default 30, as in the test suite)
#   CORPUS_DIR  a folder that keeps what the fuzzer found between runs
#               (default: a temporary one)
# A long run, outside the test suite (after ./test.sh has built it):
#   QEL_FUZZ_DELTA_TABLE=build-test/bin/DeltaTime.dat \
#     tools/fuzz/run-qel-fuzzer.sh build-test/fuzz/bin/qel_fuzzer 600 build-test/fuzz-corpus
#
# Prints the executions, the coverage libFuzzer counts and the number of
# functions of each program folder it reached. Fails (non-zero) when the
# fuzzer finds a crash, a leak, a sanitizer report or a broken promise of a
# reader, and then prints the report and the failing input.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$1 seconds=${2:-30} corpus=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -n "$corpus" ] || corpus=$work/corpus
mkdir -p "$corpus" "$work/seeds"

if ! QEL_FUZZ_SEED_FOLDER=$here QEL_FUZZ_WRITE_SEEDS=$work/seeds "$fuzzer" >"$work/seeds.log" 2>&1; then
  echo "the fuzzer could not write its seeds:"; tail -n 40 "$work/seeds.log"; exit 1
fi
"$fuzzer" -max_total_time="$seconds" -max_len=40960 -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 -print_coverage=1 -artifact_prefix="$work/" "$corpus" "$work/seeds" >"$work/log" 2>&1
status=$?

if [ "$status" -eq 0 ]; then
  grep -E '^#[0-9]+[[:space:]]+DONE' "$work/log" | tail -n 1
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$work/log"
  echo "functions reached, by folder (covered/all):"
  grep -E '^(UN)?COVERED_FUNC' "$work/log" |
    sed -nE 's#^(UN)?COVERED_FUNC: .* /[^ ]*/(app|registry|predictions|observations|output|platform/core)/[^/ ]+:[0-9]+$#\1 \2#p' |
    awk '{ if ($1 == "UN") { all[$2]++ } else { all[$1]++; hit[$1]++ } }
         END { for (f in all) printf "  %-14s %d/%d\n", f, hit[f], all[f] }' | sort
  exit 0
fi
grep -m1 -B2 -A60 -E '==qel_fuzzer==|ERROR|deadly signal' "$work/log" || tail -n 60 "$work/log"
for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
  [ -e "$input" ] && { echo "failing input ($(basename "$input")):"; od -An -tx1 "$input" | head -n 20; }
done
exit "$status"
