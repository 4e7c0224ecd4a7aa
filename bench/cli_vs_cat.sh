#!/usr/bin/env bash
# Times `kestrum-cli fit` against `cat` of the same file, both as whole
# processes, and prints the ratios with their goals.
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
# A run that no token can end: every start reads to the stop byte 0xE9.
run_then_stop() { head -c 1048576 /dev/zero | tr '\0' "$1"; printf '\351'; }
run_then_stop 7 >"$work/digits.txt"
run_then_stop a >"$work/letters.txt"

# Mean seconds of each command, cat first.
time_pair() {
  hyperfine -N -i --style none --warmup 20 --min-runs 300 --export-csv "$work/times.csv" \
    "cat $1" "$cli fit $1" >/dev/null 2>&1
  awk -F, 'NR == 2 { cat = $2 } NR == 3 { cli = $2 } END { print cat, cli }' "$work/times.csv"
}

printf '%-28s %12s %12s %8s %6s\n' input "cli (ms)" "cat (ms)" ratio goal
for entry in "lines.txt:2,500 lines:3" "digits.txt:1 MB digits + 0xE9:50" "letters.txt:1 MB letters + 0xE9:50"; do
  IFS=: read -r file label goal <<<"$entry"
  read -r cat_s cli_s < <(time_pair "$work/$file")
  awk -v l="$label" -v a="$cli_s" -v c="$cat_s" -v g="$goal" \
    'BEGIN { printf "%-28s %12.3f %12.3f %8.2f %5sx %s\n", l, a * 1000, c * 1000, a / c, g, (a / c <= g ? "ok" : "MISSED") }'
done
