#!/usr/bin/env bash
# Prints where tools/build-deb.sh leaves the Debian package of this source's
# version (the project VERSION in CMakeLists.txt) in the build folder
# (build/ unless BUILD_DIR says otherwise), so that a package of another
# version lying beside it is never taken for it.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(ZibboRure VERSION \([0-9][0-9.]*\)[ )].*/\1/p' CMakeLists.txt)
if [ -z "$version" ]; then
  echo "deb-path.sh: CMakeLists.txt: no line \"project(ZibboRure VERSION x.y.z ...)\" names the version" >&2
  exit 1
fi
echo "${BUILD_DIR:-build}/zibbo-rure_${version}_$(dpkg --print-architecture).deb"
