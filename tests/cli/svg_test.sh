#!/usr/bin/env bash
# kestrum-cli fit --output svg: a well-formed SVG document that renders, with
# one marker per recorded position and one plot per subfile.
# Usage: svg_test.sh KESTRUM_CLI XMLLINT [RSVG_CONVERT]
set -uo pipefail
cli=$(realpath "$1") xmllint=$2 rsvg=${3:-}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

# XPath on the SVG namespace's elements by their local names.
count() {
  "$xmllint" --xpath "count(//*[local-name()='$2']$3)" "$1" 2>/dev/null
}

# FILE, exit status, markers, plots (panels with axes), panels in all, then
# the fit arguments.
expect_svg() {
  local file=$1 status=$2 markers=$3 plots=$4 panels=$5
  shift 5
  "$cli" fit --output svg "$@" > "$file"
  [[ $? == "$status" ]] || fail "$*: exit status"
  "$xmllint" --noout "$file" || { fail "$*: not well-formed"; return; }
  [[ $(head -c 5 "$file") == "<?xml" ]] || fail "$*: no XML declaration"
  [[ $(count "$file" svg "") == 1 ]] || fail "$*: not one svg root"
  [[ $(count "$file" circle "[@class='recorded']") == "$markers" ]] ||
    fail "$*: $(count "$file" circle "[@class='recorded']") markers, expected $markers"
  [[ $(count "$file" clipPath "") == "$plots" ]] || fail "$*: expected $plots plots"
  [[ $(count "$file" g "") == "$panels" ]] || fail "$*: expected $panels panels"
  if [[ -n $rsvg ]]; then
    "$rsvg" "$file" -o "$file.png" && [[ -s $file.png ]] || fail "$*: rsvg-convert failed"
  fi
}

printf '0\n10\n19\n27\n34\n' > example.txt
printf '0\n13.5\n25.2\n35.1\n43.5\n50.6\n56.6\n' > slide.txt
printf '5\n' > short.txt
# Frictioned 0, 0, 5, 10 replays to infinity: the line stops, the plot stays.
printf '0\n0\n5\n10\n' > diverging.txt
"$cli" new -o doc.adp example.txt short.txt slide.txt

expect_svg one.svg 0 5 1 1 example.txt
expect_svg best.svg 0 7 1 1 --method best --decimals --move auto slide.txt
# The best fit's title is too long for the room beside the legend: two lines.
grep -q 'y="17.00" text-anchor="start">[a-z]* move, best fit, deviation [0-9.E-]*,</text>' best.svg &&
  grep -q 'y="32.00" text-anchor="start">reproduces [0-9]* of 6 steps</text>' best.svg ||
  fail "best: no title lines"
expect_svg diverging.svg 0 4 1 1 diverging.txt
grep -q 'deviation INF' diverging.svg || fail "diverging: deviation not INF"
# The subfile without enough data keeps its place with a title alone.
expect_svg all.svg 1 12 2 3 --all doc.adp
grep -q 'subfile 1: more data needed for this kind of move' all.svg || fail "--all: no message"
grep -q 'subfile 2: frictioned move, classic fit' all.svg || fail "--all: no heading"

exit $((failures > 0))
