#!/usr/bin/env bash
# Saves PNGs of the main window after a Calculate, of the code window, of the
# readme window, of the plot window, of the open Actions and Options menus and
# of the question about unsaved changes, drawn on a virtual X display with a
# window manager, and of the real program's main window under a window manager
# after File > Open with a name the completer lists: scripts/screenshots.sh [DIR]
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
bash "$root/tests/ui/under_window_manager.sh" bash "$root/tests/ui/window_manager_test.sh" \
  "$root/build/src/app/kestrum" "$out/after_open.png"
echo "saved main.png, code.png, readme.png, question.png, plot_good.png, plot_bad.png," \
  "plot_long.png, plot_short.png, plot_stale.png, plot_beside.png, actions_menu.png," \
  "options_menu.png and after_open.png in $out"
