#!/usr/bin/env bash
# Builds the game and its tests, then runs every test: unit tests, game
# rules, headless scenarios and the SDL build under a virtual display.
# BUILD_DIR picks the build folder; extra CMake options may follow.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
