#!/usr/bin/env bash
# Installs what is missing, builds Qel with AddressSanitizer and
# UndefinedBehaviorSanitizer (float-to-integer casts out of range included,
# each a stop), and runs every test (the file-reader fuzzer among them, built
# with clang, for half a minute), ending with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-packages.sh
jobs=$(nproc)
build=build-test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQEL_SANITIZE=ON -DQEL_BUILD_BENCH=ON
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
export TZ=UTC QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 1500
