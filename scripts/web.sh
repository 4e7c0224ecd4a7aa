#!/usr/bin/env bash
# Builds the page in the browser edition: the core to WebAssembly with
# Debian's emscripten into build-web/, then build-web/site/ (the page's files)
# and build-web/kestrum.html (all of it in one file that works from disk).
#   scripts/web.sh [build | serve [PORT]]
# `serve`, the default, then serves build-web/site/ on localhost:PORT (8000).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command=${1:-serve}
port=${2:-8000}
build=$root/build-web
"$root/scripts/setup.sh"

werror=OFF
[[ ${CI:-} == true ]] && werror=ON
emcmake cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKESTRUM_GUI=OFF -DKESTRUM_TESTS=OFF -DKESTRUM_BENCH=OFF -DKESTRUM_WERROR=$werror >/dev/null
cmake --build "$build" -j 6

# The packages pinned in web/package-lock.json, again only when it changed.
if [[ ! $root/web/node_modules/.package-lock.json -nt $root/web/package-lock.json ]]; then
  (cd "$root/web" && npm ci --no-audit --no-fund --loglevel=error)
fi
node "$root/web/build.mjs" "$build/web/kestrum.mjs" "$build"

if [[ $command == serve ]]; then
  echo "serving http://localhost:$port/ (Ctrl+C stops)"
  exec python3 -m http.server --bind 127.0.0.1 "$port" --directory "$build/site"
fi
