#!/usr/bin/env bash
# Runs an archive fuzzer for a few seconds on a copy of the seed corpus.
# Usage: run-archive-fuzzer.sh FUZZER SEED_DIR SECONDS [MAX_LEN]
# Fails (non-zero) when the fuzzer finds a crash, a leak or a sanitizer report,
# and then prints the report and the failing input.
set -uo pipefail
fuzzer=$1 seeds=$2 seconds=${3:-20} max_len=${4:-2048}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
"$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$seeds" >"$work/log" 2>&1
status=$?
if [ "$status" -eq 0 ]; then
  tail -n 6 "$work/log"
  exit 0
fi
grep -m1 -A60 -E 'ERROR|deadly signal' "$work/log" || tail -n 60 "$work/log"
for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
  [ -e "$input" ] && { echo "failing input ($(basename "$input")):"; od -An -tx1 "$input" | head -n 20; }
done
exit "$status"
