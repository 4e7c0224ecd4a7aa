#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev libmpfr-dev
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev libgl-dev libfontconfig-dev fonts-dejavu-core
  xvfb xauth openbox xdotool x11-utils imagemagick desktop-file-utils
  clang libclang-rt-14-dev hyperfine
  g++-mingw-w64-x86-64-posix googletest wine wine64 groff-base
  emscripten libfast-float-dev chromium)
# The browser edition's build and tests run on Node.js and npm; a Node.js
# from elsewhere brings its own npm, which Debian's would clash with.
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
