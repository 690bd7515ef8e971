#!/usr/bin/env bash
# Installs what building, running and testing the game need on Debian 12.
# Run as root (or through sudo). clang and its runtimes (libFuzzer, the
# sanitizers) build the sanitizer run and its fuzz targets.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
  g++ cmake make pkg-config \
  clang libclang-rt-14-dev \
  libsdl2-dev libsdl2-mixer-dev libfreetype-dev fonts-liberation2 libimgui-dev libpng-dev \
  libgtest-dev libgmock-dev libbenchmark-dev \
  xvfb xauth xdotool x11-utils python3 \
  desktop-file-utils appstream \
  dpkg-dev file lintian \
  emscripten nodejs chromium
