#!/usr/bin/env bash
# Sets everything up, then builds and runs every test: once optimised, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, the core's and the
# CLI's once more with extended precision in software, once as Windows
# programs under wine, whose outputs are compared with the Linux build's, and
# the browser edition's in node and in headless chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

"$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

"$root/scripts/build.sh" "$root/build-asan" -DKESTRUM_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

"$root/scripts/build.sh" "$root/build-soft" -DKESTRUM_SOFT_EXTENDED=ON -DKESTRUM_GUI=OFF \
  -DKESTRUM_BENCH=OFF
ctest --test-dir "$root/build-soft" --output-on-failure -j "$jobs"

# The Windows programs run under wine, also as the build lists their tests.
# wine's server and services are started once, apart from the tests' output,
# which they would otherwise hold open, and end with this script. A server
# made persistent before the prefix exists hangs its making.
windows=$root/build-windows
export WINEPREFIX=$windows/wine WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true' EXIT
mkdir -p "$windows"
wine wineboot --init >/dev/null 2>&1 </dev/null
wineserver -k 2>/dev/null || true
wineserver -w
wineserver -p
wine wineboot >/dev/null 2>&1 </dev/null
"$root/scripts/build.sh" "$windows" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DKESTRUM_GUI=OFF -DKESTRUM_BENCH=OFF -DKESTRUM_LINUX_BUILD="$root/build"
# wine now and then fails to start a program under load: a failed test runs once more.
ctest --test-dir "$windows" --output-on-failure -j "$jobs" --repeat until-pass:2

# The page against the command line just built.
"$root/scripts/web.sh" build
(cd "$root/web" && KESTRUM_CLI="$root/build/src/cli/kestrum-cli" npm test --silent)
