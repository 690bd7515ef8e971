#!/usr/bin/env bash
# Records the games in tests/replays anew from the game as it is now, for a
# change to play that is intended and reviewed: the same input, replayed
# headless in the display mode it was recorded in, with fresh digests and a
# fresh end line. All of them, or the files named (e.g. "game-over.txt").
# Each says first where the old recording stops matching. The description at
# the top of a file stays. BUILD_DIR picks the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target zibbo-rure
game=$(realpath "$build/bin/zibbo-rure")
if [ $# -eq 0 ]; then set -- tests/replays/*.txt; fi
for name in "$@"; do
  file=tests/replays/$(basename "$name")
  "$game" --headless --skip-loading --script "$file" --verify || true
  display=()
  if grep -qx '#display window' "$file"; then display=(--window); fi
  fresh=$(mktemp)
  "$game" --headless --skip-loading "${display[@]}" --script "$file" --record "$fresh"
  { sed -n '/^# recorded by/q;p' "$file"; cat "$fresh"; } > "$file.new"
  rm -f "$fresh"
  mv "$file.new" "$file"
  "$game" --headless --skip-loading --script "$file" --verify
done
