#!/usr/bin/env bash
# Sets everything up, builds and starts the desktop program from a folder that
# holds its run-time files kestrum.ini and readme.txt.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build" -DKESTRUM_BENCH=OFF
cd "$root"
exec "$root/build/src/app/kestrum"
