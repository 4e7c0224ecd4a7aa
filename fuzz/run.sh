#!/usr/bin/env bash
# Builds the fuzz targets with libFuzzer and runs each for a bounded time:
#   fuzz/run.sh [SECONDS] [TARGET...]
# SECONDS per target defaults to 60; targets default to all. New inputs are
# kept in fuzz/corpus/TARGET/, crashes in fuzz/out/artifacts/.
set -euo pipefail
fuzz=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$fuzz")
out=$fuzz/out
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_positions_file fuzz_scan)

declare -A sources=(
  [fuzz_positions_file]="$root/src/document/positions_file.cpp"
  [fuzz_scan]="$(echo "$root"/src/scan/*.cpp)"
)

mkdir -p "$out/artifacts"
for target in "${targets[@]}"; do
  [[ -n ${sources[$target]:-} ]] || { echo "unknown fuzz target: $target" >&2; exit 2; }
  # shellcheck disable=SC2086 # the source list is meant to split
  clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -ffp-contract=off -I "$root/src" -I "$fuzz" \
    "$fuzz/$target.cpp" ${sources[$target]} -o "$out/$target"
done

for target in "${targets[@]}"; do
  mkdir -p "$fuzz/corpus/$target"
  echo "== $target: ${seconds}s"
  "$out/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$target-" "$fuzz/corpus/$target"
done
