#!/usr/bin/env bash
# Sets everything up, then builds and runs every test: once optimised, once
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the browser
# edition's in node and in headless chromium.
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

# The page against the command line just built.
"$root/scripts/web.sh" build
(cd "$root/web" && KESTRUM_CLI="$root/build/src/cli/kestrum-cli" npm test --silent)
