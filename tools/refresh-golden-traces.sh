#!/usr/bin/env bash
# Stores the golden traces in tests/golden anew from the game as it is now,
# for a change to play or timing that is intended and reviewed: all of them,
# or those whose script names are given (e.g. "title"). Each script's report
# says where its trace changed first. BUILD_DIR picks the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target zibbo-rure
ZIBBO_BIN=$(realpath "$build/bin/zibbo-rure") python3 tests/golden/golden.py refresh "$@"
