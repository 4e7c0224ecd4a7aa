#!/usr/bin/env bash
# Saves PNGs of the main window after a Calculate, of the code window, of the
# readme window, of the plot window and of the open Actions and Options menus, drawn on a
# virtual X display with a window manager: scripts/screenshots.sh [DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build/screenshots}")
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
mkdir -p "$out"
cd "$root"  # kestrum.ini and readme.txt
xvfb-run -a -s "-screen 0 1280x1024x24" \
  sh -c 'openbox & sleep 1; "$0" "$1"; status=$?; kill $!; exit $status' \
  "$root/build/tests/ui/ui_screenshots" "$out"
echo "saved main.png, code.png, readme.png, plot_classic.png, plot_best.png, actions_menu.png and options_menu.png in $out"
