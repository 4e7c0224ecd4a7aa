#!/usr/bin/env bash
# Times `kestrum-cli` against `cat` of the same file, both as whole
# processes, and prints the ratios with their goals: `fit` of single data
# texts, the best fit of a 60-line and of a 1,250-line slide and the automatic
# move with it, then `fit --all` in each output and `list` on a 10,000-subfile
# document.
# Usage: bench/cli_vs_cat.sh [path/to/kestrum-cli]
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/src/cli/kestrum-cli}
command -v hyperfine >/dev/null || { echo "hyperfine is needed (Debian package hyperfine)" >&2; exit 2; }
[[ -x $cli ]] || { echo "no kestrum-cli at $cli: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 2,500 lines of a frictioned motion, CR LF as the window stores them.
awk 'BEGIN { p = 0; v = 4000; for (i = 0; i < 2500; i++) { printf "%d\r\n", p; p += int(v); v *= 0.999 } }' \
  >"$work/lines.txt"
# 60 lines of a slide, V 14.118 and friction 0.97, and 1,250 of one with
# friction 0.998, recorded as truncated pixels.
awk 'BEGIN { p = 0; v = 14.118; for (i = 0; i < 60; i++) { printf "%d\n", int(p); v *= 0.97; p += v } }' \
  >"$work/slide.txt"
awk 'BEGIN { p = 0; v = 14.118; for (i = 0; i < 1250; i++) { printf "%d\n", int(p); v *= 0.998; p += v } }' \
  >"$work/long_slide.txt"
# A run that no token can end: every start reads to the stop byte 0xE9.
run_then_stop() { head -c 1048576 /dev/zero | tr '\0' "$1"; printf '\351'; }
run_then_stop 7 >"$work/digits.txt"
run_then_stop a >"$work/letters.txt"

# 10,000 subfiles of 12 positions each, every one a different slowing throw.
mkdir "$work/texts"
awk -v dir="$work/texts" 'BEGIN {
  for (s = 0; s < 10000; s++) {
    f = sprintf("%s/%05d.txt", dir, s); p = s % 97; v = 30 + s % 50
    for (i = 0; i < 12; i++) { printf "%d\n", p > f; p += int(v); v *= 0.9 }
    close(f)
  }
}'
(cd "$work/texts" && "$cli" new -o "$work/doc.adp" ./*.txt)

# Mean seconds of each command, cat first.
time_pair() {
  local file=$1
  shift
  hyperfine -N -i --style none --warmup 20 --min-runs 100 --export-csv "$work/times.csv" \
    "cat $file" "$cli $*" >/dev/null 2>&1
  awk -F, 'NR == 2 { cat = $2 } NR == 3 { cli = $2 } END { print cat, cli }' "$work/times.csv"
}

printf '%-32s %12s %12s %8s %6s\n' command "cli (ms)" "cat (ms)" ratio goal
while IFS=: read -r file args label goal; do
  # shellcheck disable=SC2086 # the arguments are meant to split
  read -r cat_s cli_s < <(time_pair "$work/$file" $args "$work/$file")
  awk -v l="$label" -v a="$cli_s" -v c="$cat_s" -v g="$goal" \
    'BEGIN { printf "%-32s %12.3f %12.3f %8.2f %5sx %s\n", l, a * 1000, c * 1000, a / c, g, (a / c <= g ? "ok" : "MISSED") }'
done <<'TABLE'
lines.txt:fit:fit, 2,500 lines:3
slide.txt:fit --method best:fit --method best, 60 lines:1.5
long_slide.txt:fit --method best:fit --method best, 1,250 lines:3
long_slide.txt:fit --move auto --method best:--move auto --method best, 1,250:3
digits.txt:fit:fit, 1 MB digits + 0xE9:50
letters.txt:fit:fit, 1 MB letters + 0xE9:50
doc.adp:fit --all:fit --all, 10,000 subfiles:10
doc.adp:fit --all --output table:fit --all --output table:10
doc.adp:fit --all --output json:fit --all --output json:10
doc.adp:list:list, 10,000 subfiles:3
TABLE
