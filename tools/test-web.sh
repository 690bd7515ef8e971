#!/usr/bin/env bash
# Builds the web page (tools/build-web.sh) and tests it in Debian's
# headless Chromium through CTest (the tests labelled "web"): the recorded
# games, the frames against the native game's, keys and settings. The native
# game (in BUILD_DIR, build/ by default) is built from this source first, only
# what changed, so the page is never held to a stale program.
# The page's screenshots are left in build-web/shots for a person to see.
# Arguments go to the page's CMake configuration (e.g. -DZIBBO_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
page=$PWD/build-web
configure=(-DZIBBO_WEB_BUILD="$page")
[ -f "$build/CMakeCache.txt" ] || configure+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S . -B "$build" "${configure[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target zibbo-rure
start=$(date +%s)
ZIBBO_HOST_BUILD=$build tools/build-web.sh "$@"
echo "test-web.sh: the web build took $(( $(date +%s) - start )) s"
start=$(date +%s)
ctest --test-dir "$build" -L web --no-tests=error --output-on-failure --verbose
echo "test-web.sh: the browser tests took $(( $(date +%s) - start )) s"
