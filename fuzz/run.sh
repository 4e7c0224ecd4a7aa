#!/usr/bin/env bash
# Runs the fuzz targets, each for a bounded time:
#   fuzz/run.sh [SECONDS] [TARGET...]
# SECONDS per target defaults to 60; targets default to all. The targets are
# taken from the build tree in FUZZ_BUILD (default build-fuzz), made with
#   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DKESTRUM_FUZZ=ON \
#     -DKESTRUM_GUI=OFF -DKESTRUM_TESTS=OFF -DKESTRUM_BENCH=OFF
#   cmake --build build-fuzz --target fuzz_scan fuzz_positions_file fuzz_two_decimals
# New inputs are kept in fuzz/corpus/TARGET/, crashes in fuzz/out/artifacts/.
set -euo pipefail
fuzz=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$fuzz")
build=${FUZZ_BUILD:-$root/build-fuzz}
out=$fuzz/out
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_positions_file fuzz_scan fuzz_two_decimals)

for target in "${targets[@]}"; do
  [[ -x $build/fuzz/$target ]] || { echo "no $target in $build/fuzz: build it first (see fuzz/run.sh)" >&2; exit 2; }
done

mkdir -p "$out/artifacts"
for target in "${targets[@]}"; do
  mkdir -p "$fuzz/corpus/$target"
  echo "== $target: ${seconds}s"
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$target-" "$fuzz/corpus/$target"
done
