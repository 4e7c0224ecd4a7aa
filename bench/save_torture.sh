#!/usr/bin/env bash
# Kills `kestrum-cli new` with SIGKILL at random moments while it writes a
# large document over an old one (between the opening of its temporary and
# the end of the quickest save), and checks after every kill that the folder
# holds the document and its text and nothing else, and that the document is
# either the old one or the complete new one. Prints the figures; exits 1 on any fault.
# Usage: bench/save_torture.sh [path/to/kestrum-cli] [rounds] [text MiB]
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${1:-$root/build/src/cli/kestrum-cli}
rounds=${2:-60}
mib=${3:-200}
[[ -x $cli ]] || { echo "no kestrum-cli at $cli: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder=$work/folder
mkdir "$folder"
text=$folder/text.txt
doc=$folder/doc.adp

head -c $((mib << 20)) < <(yes 1234567) >"$text"
printf '0\n10\n19\n27\n34\n' >"$work/old.txt"
"$cli" new -o "$work/old.adp" "$work/old.txt"
old_sum=$(sha256sum <"$work/old.adp")

# Whether the process has a file open in the folder other than the text:
# the temporary, named or not.
saving() {
  local fd target
  for fd in /proc/"$1"/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    [[ $target == "$folder"/* && $target != "$text" ]] && return 0
  done
  return 1
}

# Waits until the process has its temporary open; false if it ended first.
await_save() {
  until saving "$1"; do
    kill -0 "$1" 2>/dev/null || return 1
  done
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Complete saves give the new document and the shortest time the temporary
# stays open, within which the kills fall.
save_ms=
for ((run = 0; run < 3; run++)); do
  cp "$work/old.adp" "$doc"
  "$cli" new -o "$doc" --force "$text" &
  pid=$!
  await_save "$pid"
  start=$(now_ms)
  wait "$pid"
  ms=$(($(now_ms) - start))
  ((${save_ms:-ms} < ms)) || save_ms=$ms
done
new_sum=$(sha256sum <"$doc")

during=0 old=0 new=0 damaged=0 left=0
for ((round = 0; round < rounds; round++)); do
  cp "$work/old.adp" "$doc"
  "$cli" new -o "$doc" --force "$text" &
  pid=$!
  await_save "$pid" || true
  sleep "$(awk -v r=$RANDOM -v ms=$save_ms 'BEGIN { printf "%.3f", r / 32768 * ms / 1000 }')"
  if saving "$pid"; then during=$((during + 1)); fi
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  strays=$(find "$folder" -mindepth 1 ! -path "$doc" ! -path "$text")
  if [[ -n $strays ]]; then
    left=$((left + 1))
    rm -f $strays
  fi
  case $(sha256sum <"$doc") in
    "$old_sum") old=$((old + 1)) ;;
    "$new_sum") new=$((new + 1)) ;;
    *) damaged=$((damaged + 1)) ;;
  esac
done

printf 'text %d MiB, temporary open %d ms in a save, %d kill rounds\n' "$mib" "$save_ms" "$rounds"
printf 'killed with the temporary open: %d\n' "$during"
printf 'old document intact: %d, new document complete: %d, damaged: %d\n' "$old" "$new" "$damaged"
printf 'rounds that left a temporary: %d\n' "$left"
((damaged == 0 && left == 0))
