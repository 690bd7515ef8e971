#!/usr/bin/env bash
# Builds the game for web browsers into build-web/: zibbo-rure.html with its
# .js and .wasm (pictures, sounds and glyphs inside), the music's worker,
# the manifest, icons and service worker (page-files.txt lists them all),
# for any static file server. Needs Debian's emscripten (tools/install-deps.sh installs it);
# nothing is downloaded. The tools that draw the assets and the glyph table
# are built for this machine first, in build-web/host (or taken from
# ZIBBO_HOST_BUILD, a native build folder that has them). Arguments go to
# the page's CMake configuration (e.g. -DZIBBO_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-web
jobs=${JOBS:-$(nproc)}
# Emscripten's JavaScript optimiser finds its parser (acorn) there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

host=${ZIBBO_HOST_BUILD:-$out/host}
if [ -z "${ZIBBO_HOST_BUILD:-}" ]; then
  cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DZIBBO_BENCH=OFF >/dev/null
fi
cmake --build "$host" -j "$jobs" --target zibbo-assetgen zibbo-glyphtable

emcmake cmake -S . -B "$out/wasm" -DCMAKE_BUILD_TYPE=Release -DZIBBO_HOST_TOOLS="$(realpath "$host")/bin" "$@" >/dev/null
cmake --build "$out/wasm" -j "$jobs" --target zibbo-rure
# The page's files, as the build lists them beside its service worker.
while read -r file; do cp "$out/wasm/bin/$file" "$out/"; done < "$out/wasm/bin/page-files.txt"
cp "$out/wasm/bin/page-files.txt" "$out/"
echo "build-web.sh: $out/zibbo-rure.html is ready; serve it with: python3 -m http.server -d $out"
