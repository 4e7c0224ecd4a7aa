#!/usr/bin/env bash
# Sets everything up, then builds and runs every test: once optimised, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the core's and
# the CLI's once more with extended precision in software.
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
