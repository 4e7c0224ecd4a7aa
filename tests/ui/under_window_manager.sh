#!/usr/bin/env bash
# Runs a command on a virtual 1280 x 1024 X display managed by openbox, and
# exits with its status: under_window_manager.sh COMMAND [ARGS...]
# Exits 77 (skipped) when xvfb-run, openbox, xdotool or the X11 utilities are
# missing; a run takes at most 2 minutes.
set -euo pipefail

if [[ ${1:-} != --inner ]]; then
  for tool in xvfb-run openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  exec timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inner "$@"
fi
shift

ready=$(mktemp -u)
# Openbox runs its start-up command once it manages windows.
openbox --startup "touch $ready" >/dev/null 2>&1 &
window_manager=$!
trap 'kill $window_manager 2>/dev/null || true; rm -f "$ready"' EXIT
for _ in $(seq 100); do [[ -e $ready ]] && break; sleep 0.1; done
[[ -e $ready ]] || { echo "FAIL: openbox did not start"; exit 1; }
"$@"
