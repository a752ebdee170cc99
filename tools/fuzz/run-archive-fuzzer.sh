#!/usr/bin/env bash
# Runs the archive fuzzer for a few seconds on a copy of the seed corpus.
# Usage: run-archive-fuzzer.sh FUZZER SEED_DIR SECONDS
# Fails (non-zero) when the fuzzer finds a crash, a leak or a sanitizer report.
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=${3:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
"$fuzzer" -max_total_time="$seconds" -max_len=2048 -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$seeds" 2>&1 | tail -n 25
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
    [ -e "$crash" ] && { echo "failing input ($crash):"; od -An -tx1 "$crash" | head -n 20; }
  done
fi
exit "$status"
