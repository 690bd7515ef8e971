#!/usr/bin/env bash
# Builds the web page (tools/build-web.sh) and tests it in Debian's
# headless Chromium: the recorded games, the frames against the native
# game's (from BUILD_DIR, built by tools/run-tests.sh), keys and settings.
# The page's screenshots are left in build-web/shots for a person to see.
# Arguments go to the page's CMake configuration (e.g. -DZIBBO_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ ! -x "$build/bin/zibbo-rure" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" -j "$(nproc)" --target zibbo-rure zibbo-assetgen zibbo-glyphtable
fi
start=$(date +%s)
ZIBBO_HOST_BUILD=$build tools/build-web.sh "$@"
echo "test-web.sh: the web build took $(( $(date +%s) - start )) s"
mkdir -p build-web/shots
start=$(date +%s)
ZIBBO_BIN="$PWD/$build/bin/zibbo-rure" ZIBBO_WEB_SHOTS="$PWD/build-web/shots" \
  node --test tests/web/web.test.mjs
echo "test-web.sh: the browser tests took $(( $(date +%s) - start )) s"
