#!/usr/bin/env bash
# Builds the Debian package BUILD_DIR/zibbo-rure_VERSION_amd64.deb with CPack
# from a build folder (build/ unless BUILD_DIR says otherwise): it builds
# only what the package holds and is missing, so after tools/run-tests.sh
# nothing is compiled again.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target zibbo-rure zibbo_icons zibbo_manual_page zibbo_debian_changelog
(cd "$build" && cpack -G DEB)
ls "$build"/zibbo-rure_*_amd64.deb
