#!/usr/bin/env bash
# Writes the pictures of the user's guide (docs/*.png) from the end-to-end
# test: the evening's dialogs and windows as the test drives them. Run after
# ./test.sh (or any build of the tests in build-test/).
set -euo pipefail
cd "$(dirname "$0")/../.."
test_binary=${1:-build-test/bin/end_to_end_tests}
[[ -x $test_binary ]] || { echo "no $test_binary: run ./test.sh first" >&2; exit 1; }
mkdir -p docs
export TZ=UTC QT_QPA_PLATFORM=offscreen QEL_SCREENSHOTS=$PWD/docs
export ASAN_OPTIONS=detect_leaks=0 LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp
"$test_binary"
# The run pictures every step; the guide keeps the ones it shows.
for picture in docs/*.png; do
  grep -q "($picture)" README.md || rm -f "$picture"
done
ls -l docs/*.png
