#!/usr/bin/env bash
# Installs what is missing, builds Qel and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DQEL_BUILD_TESTS=OFF -DQEL_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)"
exec ./build/bin/qel "$@"
