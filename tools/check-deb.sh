#!/usr/bin/env bash
# CI: builds the Debian package, holds it to lintian (no error, no
# warning), installs it with dpkg, runs the installed game (its version and a
# recorded game replayed headless, in a home of its own) and removes it.
# Needs root, as dpkg does.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
tools/build-deb.sh
# This version's package, whatever older ones lie beside it.
package=$(BUILD_DIR=$build tools/deb-path.sh)
lintian --fail-on error,warning --display-info "$package"
dpkg -i "$package"
trap 'dpkg -r zibbo-rure' EXIT
/usr/games/zibbo-rure --version
home=$(mktemp -d)
HOME=$home XDG_CONFIG_HOME=$home/config /usr/games/zibbo-rure --headless --replay tests/replays/game-over.txt
rm -rf "$home"
man -l /usr/share/man/man6/zibbo-rure.6.gz > /dev/null
dpkg -L zibbo-rure
