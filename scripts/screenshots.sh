#!/usr/bin/env bash
# Saves PNGs of the main window after a Calculate, of the code window and of
# the readme window, drawn on a virtual X display: scripts/screenshots.sh [DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/screenshots}")
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
mkdir -p "$out"
cd "$root"  # kestrum.ini and readme.txt
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/tests/ui/ui_screenshots" "$out"
echo "saved main.png, code.png and readme.png in $out"
