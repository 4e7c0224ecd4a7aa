#!/usr/bin/env bash
# The Windows zip: kestrum-cli.exe that needs no DLL beyond Windows' own,
# the readme and the manual with Windows line ends, in one folder.
# Usage: package_test.sh BUILD_DIR OBJDUMP RUNNER...
set -euo pipefail
build=$1 objdump=$2
shift 2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failures=0
fail() {
  echo "$1" >&2
  failures=$((failures + 1))
}

(cd "$build" && cpack -G ZIP -B "$folder" >/dev/null)
zip=$(echo "$folder"/kestrum-cli-*-windows-x64.zip)
top=$(basename "$zip" .zip)
listing=$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')
[[ $listing == "$top/kestrum-cli.exe $top/kestrum-cli.txt $top/readme.txt " ]] ||
  fail "zip holds: $listing"

(cd "$folder" && cmake -E tar xf "$zip")
exe=$folder/$top/kestrum-cli.exe
dlls=$("$objdump" -p "$exe" | awk '/DLL Name:/ {print $3}' | sort | tr '\n' ' ')
[[ $dlls == "KERNEL32.dll msvcrt.dll " ]] || fail "kestrum-cli.exe needs $dlls"
version=$("$@" "$exe" --version | tr -d '\r')
[[ $version == "kestrum-cli "* ]] || fail "--version printed: $version"
for text in readme.txt kestrum-cli.txt; do
  file=$folder/$top/$text
  [[ $(grep -c $'\r$' "$file") == $(wc -l < "$file") ]] || fail "$text has lines without CR LF"
done
grep -q '^SYNOPSIS' "$folder/$top/kestrum-cli.txt" || fail "the manual has no SYNOPSIS"
grep -q 'kestrum-cli fit' "$folder/$top/kestrum-cli.txt" || fail "the manual names no command"
exit $((failures > 0))
