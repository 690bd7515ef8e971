#!/usr/bin/env bash
# Builds the Debian package BUILD_DIR/zibbo-rure_VERSION_ARCH.deb with CPack
# from a build folder (build/ unless BUILD_DIR says otherwise): it builds
# only what the package holds and is missing, so after tools/run-tests.sh
# nothing is compiled again. A folder built for testing (with the sanitizers,
# or other than a Release or RelWithDebInfo build) is refused: the package
# ships what the folder holds.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ -f "$build/CMakeCache.txt" ]; then
  cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
  sanitize=$(cached ZIBBO_SANITIZE)
  case "${sanitize^^}" in
    ON | YES | TRUE | Y | [1-9]*)
      echo "build-deb.sh: $build is built with the sanitizers (ZIBBO_SANITIZE=$sanitize), which no package" \
           "may ship: reconfigure it with -DZIBBO_SANITIZE=OFF or name a plain build folder with BUILD_DIR" >&2
      exit 1 ;;
  esac
  # An empty build type is the project's default, RelWithDebInfo.
  type=$(cached CMAKE_BUILD_TYPE)
  case "${type:-RelWithDebInfo}" in
    Release | RelWithDebInfo) ;;
    *)
      echo "build-deb.sh: $build is a $type build; the package is made from a Release or RelWithDebInfo" \
           "one: reconfigure it with -DCMAKE_BUILD_TYPE=RelWithDebInfo or name another with BUILD_DIR" >&2
      exit 1 ;;
  esac
else
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" -j "$(nproc)" --target zibbo-rure zibbo_icons zibbo_manual_page zibbo_debian_changelog
# Every file in the package carries the release's date, not the build's, so
# that two builds of one commit give the same package.
release=$(sed -n 's/^set(ZIBBO_RELEASE_DATE \([0-9-]*\))$/\1/p' CMakeLists.txt)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date -u -d "$release" +%s)}
(cd "$build" && cpack -G DEB)
package=$(BUILD_DIR=$build tools/deb-path.sh)
if [ ! -f "$package" ]; then
  echo "build-deb.sh: CPack made no $package" >&2
  exit 1
fi
echo "build-deb.sh: $package is ready"
