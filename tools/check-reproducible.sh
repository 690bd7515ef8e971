#!/usr/bin/env bash
# Builds the Debian package a second time, from a copy of this checkout in
# another folder, and checks that it comes out byte for byte as the one
# tools/build-deb.sh made in BUILD_DIR (build/ by default): no build folder,
# checkout path or build time may go into it. Where the two differ it names
# the files inside them that differ.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
first=$(BUILD_DIR=$build tools/deb-path.sh)
[ -f "$first" ] || { echo "check-reproducible.sh: no package in $build; run tools/build-deb.sh first" >&2; exit 1; }

other=$(mktemp -d /tmp/zibbo-rure-again.XXXXXX)
trap 'rm -rf "$other"' EXIT
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$other"
# Configured as the first was: the options go into the program's build id.
cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
type=$(cached CMAKE_BUILD_TYPE)
werror=$(cached ZIBBO_WERROR)
(cd "$other" && cmake -S . -B build-again -DCMAKE_BUILD_TYPE="${type:-RelWithDebInfo}" -DZIBBO_WERROR="${werror:-OFF}" \
   >/dev/null && BUILD_DIR=build-again tools/build-deb.sh >/dev/null)
second=$(cd "$other" && BUILD_DIR=build-again tools/deb-path.sh)

if cmp -s "$first" "$other/$second"; then
  echo "check-reproducible.sh: $first is the same, byte for byte, when built again elsewhere"
  exit 0
fi
echo "check-reproducible.sh: $first differs when built again in $other:" >&2
mkdir -p "$other/unpacked"
dpkg-deb -R "$first" "$other/unpacked/a"
dpkg-deb -R "$other/$second" "$other/unpacked/b"
diff -r "$other/unpacked/a" "$other/unpacked/b" >&2 || true
exit 1
