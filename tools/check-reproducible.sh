#!/usr/bin/env bash
# Builds the Debian package a second time, from a copy of this checkout in
# another folder, and checks that it comes out byte for byte as the one
# tools/build-deb.sh made in BUILD_DIR (build/ by default): no build folder,
# checkout path or build time may go into it. When tools/build-web.sh has
# made the page in build-web/, the page is built again there too and its
# files are held to the same. Where two builds differ it names the files
# that differ.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
first=$(BUILD_DIR=$build tools/deb-path.sh)
[ -f "$first" ] || { echo "check-reproducible.sh: no package in $build; run tools/build-deb.sh first" >&2; exit 1; }

other=$(mktemp -d /tmp/zibbo-rure-again.XXXXXX)
trap 'rm -rf "$other"' EXIT
git ls-files -z | tar --null -T - -cf - | tar -xf - -C "$other"
# Configured as the first was: the options go into the program's build id.
cached() { sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt"; }
type=$(cached "$build" CMAKE_BUILD_TYPE)
werror=$(cached "$build" ZIBBO_WERROR)
(cd "$other" && cmake -S . -B build-again -DCMAKE_BUILD_TYPE="${type:-RelWithDebInfo}" -DZIBBO_WERROR="${werror:-OFF}" \
   >/dev/null && BUILD_DIR=build-again tools/build-deb.sh >/dev/null)
second=$(cd "$other" && BUILD_DIR=build-again tools/deb-path.sh)

same=true
if cmp -s "$first" "$other/$second"; then
  echo "check-reproducible.sh: $first is the same, byte for byte, when built again elsewhere"
else
  echo "check-reproducible.sh: $first differs when built again in $other:" >&2
  mkdir -p "$other/unpacked"
  dpkg-deb -R "$first" "$other/unpacked/a"
  dpkg-deb -R "$other/$second" "$other/unpacked/b"
  diff -r "$other/unpacked/a" "$other/unpacked/b" >&2 || true
  same=false
fi

if [ -f build-web/zibbo-rure.html ]; then
  page_werror=$(cached build-web/wasm ZIBBO_WERROR)
  (cd "$other" && ZIBBO_HOST_BUILD=build-again tools/build-web.sh -DZIBBO_WERROR="${page_werror:-OFF}" >/dev/null)
  # The page is every file build-web.sh leaves at the top of build-web/.
  for file in $(cd build-web && find . -maxdepth 1 -type f | sort); do
    if ! cmp "build-web/$file" "$other/build-web/$file" >&2; then
      same=false
    fi
  done
  $same && echo "check-reproducible.sh: the page's files are the same, byte for byte, when built again elsewhere"
fi
$same
